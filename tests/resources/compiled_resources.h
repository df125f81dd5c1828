// The resources of resources/trawl.rc as the program finds them: registered by the generated
// RegisterProgramResources and read back from the platform's resource tables.
#ifndef TRAWL_TESTS_RESOURCES_COMPILED_RESOURCES_H
#define TRAWL_TESTS_RESOURCES_COMPILED_RESOURCES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/rc/resource_model.h"

namespace restest {

struct Control {
  std::uint16_t id = 0;
  std::string className;
  std::string text;
  std::uint32_t style = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

struct Dialog {
  std::string caption;
  std::uint32_t style = 0;
  int width = 0, height = 0;
  int fontSize = 0;
  std::string fontFace;
  std::vector<Control> controls;
};

struct MenuEntry {
  std::string text;  // empty for a separator
  std::uint16_t id = 0;
  bool popup = false, separator = false, grayed = false, checked = false;
  std::vector<MenuEntry> children;
};

struct AcceleratorEntry {
  std::uint16_t key = 0;
  bool virtKey = false, alt = false, control = false, shift = false;
  std::uint16_t command = 0;
};

struct Picture {
  int width = 0, height = 0, bitsPerPixel = 0;
};

// Every resource by its upper-case name.
struct CompiledResources {
  std::map<std::string, Dialog> dialogs;
  std::map<std::string, std::vector<MenuEntry>> menus;
  std::map<std::string, std::vector<AcceleratorEntry>> acceleratorTables;
  std::map<std::string, Picture> bitmaps;
  std::map<std::string, Picture> icons;

  // Each returns nullptr when there is no resource of that name.
  const Dialog* findDialog(const std::string& name) const { return Find(dialogs, name); }
  const std::vector<MenuEntry>* findMenu(const std::string& name) const {
    return Find(menus, name);
  }
  const std::vector<AcceleratorEntry>* findAccelerators(const std::string& name) const {
    return Find(acceleratorTables, name);
  }
  const Picture* findBitmap(const std::string& name) const { return Find(bitmaps, name); }
  const Picture* findIcon(const std::string& name) const { return Find(icons, name); }

 private:
  template <typename Value>
  static const Value* Find(const std::map<std::string, Value>& map, const std::string& name) {
    auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
  }
};

// The resources of the program, registered and read back once.
const CompiledResources& Resources();

// resources/trawl.rc as the resource compiler's parser reads it, for the names of the resources
// and as the reference the generated tables must match.
rc::ResourceScript ScriptModel();

}  // namespace restest

#endif
