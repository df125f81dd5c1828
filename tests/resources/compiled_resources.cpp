/*
 * Registers the program's resources and reads them back from the platform's tables into plain
 * structures for tests to inspect. Load compiles the script only to learn the resource names, then
 * looks up each name and converts what it finds. Resources runs Load once and shares the result,
 * while ScriptModel compiles the script again on each call.
 */
#include "tests/resources/compiled_resources.h"

#include "platform/testing.h"
#include "platform/user/resource_tables.h"
#include "resources/program_resources.h"
#include "tests/support/temp_dir.h"
#include "tools/rc/parser.h"

namespace restest {

namespace {

// Copies a menu level and calls itself for the children; an item without children gives an empty
// list, which ends the recursion. Flags are independent bits: 0x0009 sets both grayed and checked.
std::vector<MenuEntry> ConvertMenu(const std::vector<platform::MenuItemTemplate>& items) {
  constexpr WORD kGrayed = 0x0001, kChecked = 0x0008, kPopup = 0x0010, kSeparator = 0x0800;
  std::vector<MenuEntry> entries;
  for (const platform::MenuItemTemplate& item : items) {
    MenuEntry entry;
    entry.text = item.text;
    entry.id = item.id;
    entry.popup = (item.flags & kPopup) != 0;
    entry.separator = (item.flags & kSeparator) != 0;
    entry.grayed = (item.flags & kGrayed) != 0;
    entry.checked = (item.flags & kChecked) != 0;
    entry.children = ConvertMenu(item.children);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The size and depth in a BMP file's info header (the compiler has checked the file).
Picture ReadPicture(const std::vector<BYTE>& bytes) {
  // Reads a little-endian number from its last byte down: the bytes 32, 1, 0, 0 give 1 * 256 + 32
  // = 288. A read past the end makes at() throw.
  auto read = [&](std::size_t at, int size) {
    std::int64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value * 256 + bytes.at(at + i);
    return value;
  };
  // The file header takes 14 bytes and the info header's own size field 4, so the width is at 18,
  // the height at 22 and the bit count at 28.
  return {static_cast<int>(read(18, 4)), static_cast<int>(read(22, 4)),
          static_cast<int>(read(28, 2))};
}

CompiledResources Load() {
  trawltest::TempDir windowsDirectory;
  // Set before the reset, so that the platform starts over with the temporary directory already in
  // place.
  trawltest::ScopedEnv windir("TRAWLER_WINDIR", windowsDirectory.path().string());
  platform::ResetPlatformForTests();
  RegisterProgramResources();

  // The script gives the names; everything else is read back from the platform's tables.
  rc::ResourceScript script = ScriptModel();
  CompiledResources resources;
  for (const rc::DialogTemplate& source : script.dialogs) {
    std::string name = source.name.display();
    const platform::DialogTemplate* d = platform::FindDialogTemplate(name.c_str());
    // A name without a table is left out, so findDialog later returns nullptr for it.
    if (d == nullptr) continue;
    Dialog& dialog = resources.dialogs[name];
    dialog.caption = d->caption;
    dialog.style = d->style;
    dialog.width = d->width;
    dialog.height = d->height;
    dialog.fontSize = d->fontSize;
    dialog.fontFace = d->fontFace;
    for (const platform::DialogItemTemplate& item : d->items) {
      dialog.controls.push_back({item.id, item.className, item.text, item.style, item.x, item.y,
                                 item.width, item.height});
    }
  }
  for (const rc::Menu& source : script.menus) {
    std::string name = source.name.display();
    const platform::MenuTemplate* menu = platform::FindMenuTemplate(name.c_str());
    if (menu != nullptr) resources.menus[name] = ConvertMenu(menu->items);
  }
  for (const rc::AcceleratorTable& source : script.acceleratorTables) {
    std::string name = source.name.display();
    const platform::AcceleratorTemplate* table = platform::FindAcceleratorTemplate(name.c_str());
    if (table == nullptr) continue;
    std::vector<AcceleratorEntry>& entries = resources.acceleratorTables[name];
    for (const platform::AcceleratorEntry& a : table->entries) {
      // The values follow the member order of AcceleratorEntry, not the order of the bits: flags
      // 0x09 give virtKey and control.
      entries.push_back({a.key, (a.flags & 0x01) != 0, (a.flags & 0x10) != 0,
                         (a.flags & 0x08) != 0, (a.flags & 0x04) != 0, a.command});
    }
  }
  for (const rc::ImageResource& source : script.images) {
    std::string name = source.name.display();
    bool icon = source.kind == rc::ImageKind::Icon;
    const platform::ImageTemplate* image = platform::FindImageTemplate(
        icon ? platform::ImageKind::Icon : platform::ImageKind::Bitmap, name.c_str());
    if (image != nullptr) (icon ? resources.icons : resources.bitmaps)[name] = ReadPicture(image->bytes);
  }
  return resources;
}

}  // namespace

rc::ResourceScript ScriptModel() {
  return rc::CompileScriptFile(std::string(TRAWL_SOURCE_DIR) + "/resources/trawl.rc",
                               {TRAWL_RC_INCLUDE_DIR});
}

const CompiledResources& Resources() {
  // The first call resets the platform, so a test makes it before creating windows of its own.
  static const CompiledResources resources = Load();
  return resources;
}

}  // namespace restest
