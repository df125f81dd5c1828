// The tables that the generated RegisterProgramResources registers hold exactly what the
// resource compiler read from resources/trawl.rc: every field, every byte.
#include <gtest/gtest.h>

#include "platform/user/resource_tables.h"
#include "tests/resources/compiled_resources.h"

namespace {

// Compares one menu level by position and calls itself for each item's children, down to empty
// lists. A failed ASSERT leaves only the current call, so the levels above continue with their
// next item.
void ExpectSameMenu(const std::vector<rc::MenuItem>& source,
                    const std::vector<platform::MenuItemTemplate>& table) {
  // Must come before the loop, which uses the source's index for both lists.
  ASSERT_EQ(table.size(), source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    // Traces pile up through the recursion, so a failure in a submenu names the popups that lead
    // to it.
    SCOPED_TRACE(source[i].text);
    EXPECT_EQ(table[i].text, source[i].text);
    EXPECT_EQ(table[i].id, source[i].id);
    EXPECT_EQ(table[i].flags, source[i].flags);
    ExpectSameMenu(source[i].children, table[i].children);
  }
}

TEST(GeneratedTables, MatchTheScriptFieldForField) {
  // Called for its effect, not its result: without it the lookups below could run before anything
  // is registered.
  restest::Resources();  // registers the program's resources
  rc::ResourceScript script = restest::ScriptModel();
  // An empty script would let the loops below pass without comparing anything.
  ASSERT_FALSE(script.dialogs.empty());

  for (const rc::DialogTemplate& source : script.dialogs) {
    SCOPED_TRACE(source.name.display());
    const platform::DialogTemplate* table =
        platform::FindDialogTemplate(source.name.display().c_str());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->style, source.style);
    EXPECT_EQ(table->x, source.x);
    EXPECT_EQ(table->y, source.y);
    EXPECT_EQ(table->width, source.width);
    EXPECT_EQ(table->height, source.height);
    EXPECT_EQ(table->caption, source.caption);
    EXPECT_EQ(table->fontSize, source.fontSize);
    EXPECT_EQ(table->fontFace, source.fontFace);
    // The script's menu is optional, and the table stores an absent one as an empty name.
    EXPECT_EQ(table->menu, source.menu ? source.menu->display() : "");
    EXPECT_EQ(table->className, source.className);
    ASSERT_EQ(table->items.size(), source.items.size());
    // Items are compared by position, so the table must keep the order of the script as well as
    // the values.
    for (std::size_t i = 0; i < source.items.size(); ++i) {
      const rc::DialogItem& item = source.items[i];
      const platform::DialogItemTemplate& entry = table->items[i];
      SCOPED_TRACE("item " + std::to_string(i));
      EXPECT_EQ(entry.className, item.className);
      EXPECT_EQ(entry.id, item.id);
      EXPECT_EQ(entry.text, item.text);
      EXPECT_EQ(entry.style, item.style);
      EXPECT_EQ(entry.x, item.x);
      EXPECT_EQ(entry.y, item.y);
      EXPECT_EQ(entry.width, item.width);
      EXPECT_EQ(entry.height, item.height);
    }
  }
  for (const rc::Menu& source : script.menus) {
    const platform::MenuTemplate* table = platform::FindMenuTemplate(source.name.display().c_str());
    ASSERT_NE(table, nullptr);
    ExpectSameMenu(source.items, table->items);
  }
  for (const rc::AcceleratorTable& source : script.acceleratorTables) {
    const platform::AcceleratorTemplate* table =
        platform::FindAcceleratorTemplate(source.name.display().c_str());
    ASSERT_NE(table, nullptr);
    // Stops on a different count, because the loop reads the table at each index of the source.
    ASSERT_EQ(table->entries.size(), source.entries.size());
    for (std::size_t i = 0; i < source.entries.size(); ++i) {
      EXPECT_EQ(table->entries[i].flags, source.entries[i].flags);
      EXPECT_EQ(table->entries[i].key, source.entries[i].key);
      EXPECT_EQ(table->entries[i].command, source.entries[i].command);
    }
  }
  for (const rc::ImageResource& source : script.images) {
    SCOPED_TRACE(source.name.display());
    // The compiler and the platform have separate enums for the kind, so it is translated here;
    // whatever is not an icon is looked up as a bitmap.
    const platform::ImageTemplate* table = platform::FindImageTemplate(
        source.kind == rc::ImageKind::Icon ? platform::ImageKind::Icon
                                           : platform::ImageKind::Bitmap,
        source.name.display().c_str());
    ASSERT_NE(table, nullptr);
    // Compares length and contents together, so a single changed, lost or added byte fails.
    EXPECT_EQ(table->bytes, source.bytes);
  }
}

// Names are found without regard to case, as the program's LoadMenu and DialogBox calls expect.
TEST(GeneratedTables, FoundWithoutRegardToCase) {
  restest::Resources();
  EXPECT_NE(platform::FindDialogTemplate("FindDlg"), nullptr);
  EXPECT_NE(platform::FindMenuTemplate("findmenu"), nullptr);
  EXPECT_NE(platform::FindAcceleratorTemplate("Accelerator"), nullptr);
  EXPECT_NE(platform::FindImageTemplate(platform::ImageKind::Icon, "FindIcon"), nullptr);
  EXPECT_NE(platform::FindImageTemplate(platform::ImageKind::Bitmap, "thing2"), nullptr);
  // The kind is part of the key: the name that has just been found as an icon must not turn up
  // among the bitmaps.
  EXPECT_EQ(platform::FindImageTemplate(platform::ImageKind::Bitmap, "FINDICON"), nullptr);
}

}  // namespace
