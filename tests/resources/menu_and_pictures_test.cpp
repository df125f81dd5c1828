// The menu bar, the accelerator table and the pictures of resources/trawl.rc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win16.h"
#include "tests/resources/compiled_resources.h"

namespace {

// One expected menu row. A separator is marked by the null text alone, and its row then expects id
// 0 with neither flag set.
struct ExpectedItem {
  const char* text;  // nullptr for a separator
  int id;
  bool grayed;
  bool checked;
};

// Items are listed in menu order, separators included, because the test pairs them with the
// popup's children by index.
struct ExpectedPopup {
  const char* text;
  std::vector<ExpectedItem> items;
};

TEST(MenuBar, PopupsAndCommandsInTheirPositions) {
  const std::vector<restest::MenuEntry>* bar = restest::Resources().findMenu("FINDMENU");
  ASSERT_NE(bar, nullptr);
  // Fatal on a mismatch, since the fixed positions 0 to 3 are indexed below without another check.
  ASSERT_EQ(bar->size(), 4u);
  // Position 1 is a command on the bar itself.
  EXPECT_EQ((*bar)[1].text, "&Options");
  EXPECT_EQ((*bar)[1].id, 411);
  EXPECT_FALSE((*bar)[1].popup);

  const struct {
    std::size_t position;
    ExpectedPopup popup;
  } kPopups[] = {
      {0,
       {"&File",
        {{"&Copy to Clipboard", 402, true, false},
         {"Save &Options...", 406, false, false},
         {"Save &As...", 407, true, false},
         {nullptr, 0, false, false},
         {"&Print", 403, true, false},
         {"Printer &Setup...", 405, false, false},
         {nullptr, 0, false, false},
         {"E&xit", 404, false, false}}}},
      {2, {"&Directories", {{"A:", 101, false, true}}}},
      {3,
       {"&Help",
        {{"&Trawler Help", 400, false, false},
         {"&Using Help", 420, false, false},
         {nullptr, 0, false, false},
         {"&About Trawler...", 401, false, false}}}},
  };
  // Covers positions 0, 2 and 3; position 1 has no children to compare and was checked above.
  for (const auto& expected : kPopups) {
    SCOPED_TRACE(expected.popup.text);
    const restest::MenuEntry& popup = (*bar)[expected.position];
    EXPECT_TRUE(popup.popup);
    EXPECT_EQ(popup.text, expected.popup.text);
    // Must stay fatal: the loop uses one index for both lists, so a shorter expected list would be
    // read past its end.
    ASSERT_EQ(popup.children.size(), expected.popup.items.size());
    for (std::size_t i = 0; i < popup.children.size(); ++i) {
      const restest::MenuEntry& item = popup.children[i];
      const ExpectedItem& want = expected.popup.items[i];
      SCOPED_TRACE(i);
      EXPECT_EQ(item.separator, want.text == nullptr);
      // A std::string cannot be compared with a null pointer, so a separator is expected to have
      // empty text instead.
      EXPECT_EQ(item.text, want.text == nullptr ? "" : want.text);
      EXPECT_EQ(item.id, want.id);
      EXPECT_EQ(item.grayed, want.grayed);
      EXPECT_EQ(item.checked, want.checked);
    }
  }
}

// Equal sizes, together with exactly one match for each of the 15 distinct key and modifier
// combinations, leave no room for an extra or doubled entry in the table.
TEST(AcceleratorTable, EveryKeyGivesItsCommand) {
  const std::vector<restest::AcceleratorEntry>* table =
      restest::Resources().findAccelerators("ACCELERATOR");
  ASSERT_NE(table, nullptr);
  const struct {
    const char* name;
    std::uint16_t key;
    bool alt, control;
    std::uint16_t command;
  } kKeys[] = {
      {"F1", 0x70, false, false, 400},     {"Alt+S", 'S', true, false, 202},
      {"Alt+C", 'C', true, false, 203},    {"Alt+R", 'R', true, false, 204},
      {"Page Up", 0x21, false, false, 150}, {"Page Down", 0x22, false, false, 151},
      {"Ctrl+Home", 0x24, false, true, 152}, {"Ctrl+End", 0x23, false, true, 153},
      {"Up", 0x26, false, false, 154},     {"Down", 0x28, false, false, 155},
      {"Enter", 0x0D, false, false, 202},  {"Home", 0x24, false, false, 601},
      {"End", 0x23, false, false, 602},    {"Esc", 0x1B, false, false, 603},
      {"Ctrl+Tab", 0x09, false, true, 604},
  };
  EXPECT_EQ(table->size(), std::size(kKeys));
  for (const auto& key : kKeys) {
    SCOPED_TRACE(key.name);
    int matches = 0;
    for (const restest::AcceleratorEntry& entry : *table) {
      // The modifiers belong to the match because key codes repeat: 0x24 gives command 152 with
      // Ctrl and 601 without it.
      if (entry.key == key.key && entry.alt == key.alt && entry.control == key.control) {
        ++matches;
        // These are checked after the match rather than in it, so a wrong flag or command is
        // reported as such and not as a missing key.
        EXPECT_TRUE(entry.virtKey);
        EXPECT_FALSE(entry.shift);
        EXPECT_EQ(entry.command, key.command);
      }
    }
    // Zero means the key is absent, and two or more that the same combination is bound repeatedly.
    EXPECT_EQ(matches, 1);
  }
}

TEST(Pictures, SizesAndDepths) {
  const struct {
    const char* name;
    bool icon;
    int width, height;
    int bitsPerPixel;  // 0: any colour depth
  } kPictures[] = {
      {"THING1", false, 156, 169, 1},
      {"THING2", false, 156, 169, 1},
      {"FONT_PRINTER", false, 20, 20, 0},
      {"FONT_TRUETYPE", false, 20, 20, 0},
      {"FINDICON", true, 32, 32, 0},
  };
  for (const auto& expected : kPictures) {
    SCOPED_TRACE(expected.name);
    // Icons and bitmaps are looked up by separate calls, so a name stored under the other kind is
    // not accepted.
    const restest::Picture* picture = expected.icon
                                          ? restest::Resources().findIcon(expected.name)
                                          : restest::Resources().findBitmap(expected.name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, expected.width);
    EXPECT_EQ(picture->height, expected.height);
    // THING1 and THING2 must have exactly 1 bit per pixel; a 0 in the table accepts whatever is
    // above 1.
    if (expected.bitsPerPixel != 0) {
      EXPECT_EQ(picture->bitsPerPixel, expected.bitsPerPixel);
    } else {
      EXPECT_GT(picture->bitsPerPixel, 1);  // colour
    }
  }
}

}  // namespace

namespace {

// The platform decodes every picture the script embeds.
TEST(Pictures, ThePlatformLoadsEveryPicture) {
  restest::Resources();  // registers the program's resources
  EXPECT_NE(LoadIcon(nullptr, "FINDICON"), nullptr);
  for (const char* name : {"THING1", "THING2", "FONT_PRINTER", "FONT_TRUETYPE"}) {
    SCOPED_TRACE(name);
    HBITMAP bitmap = LoadBitmap(nullptr, name);
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    // GetObject returns the number of bytes it stored, so the full structure size shows that the
    // width and height read below were filled in.
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    const restest::Picture* picture = restest::Resources().findBitmap(name);
    ASSERT_NE(picture, nullptr);
    // The size the platform decoded has to agree with the one read from the compiled resources.
    EXPECT_EQ(info.bmWidth, picture->width);
    EXPECT_EQ(info.bmHeight, picture->height);
    // LoadBitmap gives the caller a handle to release, so each pass deletes its own and checks
    // that this succeeds.
    EXPECT_TRUE(DeleteObject(bitmap));
  }
}

}  // namespace
