#include "tests/resources/compiled_resources.h"

#include "tools/rc/parser.h"

namespace restest {

namespace {

std::vector<MenuEntry> ConvertMenu(const std::vector<rc::MenuItem>& items) {
  std::vector<MenuEntry> entries;
  for (const rc::MenuItem& item : items) {
    MenuEntry entry;
    entry.text = item.text;
    entry.id = item.id;
    entry.popup = (item.flags & rc::kMenuPopup) != 0;
    entry.separator = (item.flags & rc::kMenuSeparator) != 0;
    entry.grayed = (item.flags & rc::kMenuGrayed) != 0;
    entry.checked = (item.flags & rc::kMenuChecked) != 0;
    entry.children = ConvertMenu(item.children);
    entries.push_back(std::move(entry));
  }
  return entries;
}

CompiledResources Load() {
  rc::ResourceScript script = rc::CompileScriptFile(
      std::string(TRAWL_SOURCE_DIR) + "/resources/trawl.rc", {TRAWL_RC_INCLUDE_DIR});
  CompiledResources resources;
  for (const rc::DialogTemplate& d : script.dialogs) {
    Dialog& dialog = resources.dialogs[d.name.display()];
    dialog.caption = d.caption;
    dialog.style = d.style;
    dialog.width = d.width;
    dialog.height = d.height;
    dialog.fontSize = d.fontSize;
    dialog.fontFace = d.fontFace;
    for (const rc::DialogItem& item : d.items) {
      dialog.controls.push_back({item.id, item.className, item.text, item.style, item.x, item.y,
                                 item.width, item.height});
    }
  }
  for (const rc::Menu& menu : script.menus) {
    resources.menus[menu.name.display()] = ConvertMenu(menu.items);
  }
  for (const rc::AcceleratorTable& table : script.acceleratorTables) {
    std::vector<AcceleratorEntry>& entries = resources.acceleratorTables[table.name.display()];
    for (const rc::Accelerator& a : table.entries) {
      entries.push_back({a.key, (a.flags & rc::kAccelVirtKey) != 0, (a.flags & rc::kAccelAlt) != 0,
                         (a.flags & rc::kAccelControl) != 0, (a.flags & rc::kAccelShift) != 0,
                         a.command});
    }
  }
  for (const rc::ImageResource& image : script.images) {
    auto& pictures = image.kind == rc::ImageKind::Icon ? resources.icons : resources.bitmaps;
    pictures[image.name.display()] = {image.width, image.height, image.bitsPerPixel};
  }
  return resources;
}

}  // namespace

const CompiledResources& Resources() {
  static const CompiledResources resources = Load();
  return resources;
}

}  // namespace restest
