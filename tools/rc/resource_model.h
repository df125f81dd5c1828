// The resource compiler's model of a resource script: what the parser builds and the emitter
// writes out. Every value is already resolved: names are upper case, styles are final numbers
// (defaults applied, NOT terms cleared), image files are read into memory.
#ifndef TRAWL_TOOLS_RC_RESOURCE_MODEL_H
#define TRAWL_TOOLS_RC_RESOURCE_MODEL_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// Where a piece of the script came from, for error messages: "trawl.rc:12".
struct SourceLocation {
  std::string file;
  int line = 0;
};

// A resource name: either a string (kept upper case, as resources are found without regard to
// case) or a 16-bit number (a name that a #define turned into a number).
struct ResourceName {
  bool isNumber = false;
  std::uint16_t number = 0;
  std::string text;

  // "FINDDLG", or "#7" for a numbered resource.
  std::string display() const;
  bool operator==(const ResourceName&) const = default;
};

// One control of a dialog template. Geometry is in dialog units.
struct DialogItem {
  std::string className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR" or a
                          // program-defined class, upper case for the predefined ones
  std::uint16_t id = 0;
  std::string text;  // the control's text; for an icon control the icon's resource name
  std::uint32_t style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  SourceLocation where;
};

struct DialogTemplate {
  ResourceName name;
  std::uint32_t style = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string caption;
  std::uint16_t fontSize = 0;  // 0 when the script names no font (the system font is used)
  std::string fontFace;
  std::optional<ResourceName> menu;
  std::string className;  // empty for the dialog manager's own class
  std::vector<DialogItem> items;
  SourceLocation where;
};

// Menu item flags, with the values of the 16-bit Windows API.
inline constexpr std::uint16_t kMenuGrayed = 0x0001;
inline constexpr std::uint16_t kMenuDisabled = 0x0002;  // written INACTIVE in a script
inline constexpr std::uint16_t kMenuChecked = 0x0008;
inline constexpr std::uint16_t kMenuPopup = 0x0010;
inline constexpr std::uint16_t kMenuBarBreak = 0x0020;
inline constexpr std::uint16_t kMenuBreak = 0x0040;
inline constexpr std::uint16_t kMenuSeparator = 0x0800;
inline constexpr std::uint16_t kMenuHelp = 0x4000;

// One entry of a menu: a command item, a separator, or a popup with its own items.
struct MenuItem {
  std::string text;          // empty for a separator
  std::uint16_t id = 0;      // the command; 0 for separators and popups
  std::uint16_t flags = 0;   // kMenu* bits
  std::vector<MenuItem> children;  // the items of a popup
};

struct Menu {
  ResourceName name;
  std::vector<MenuItem> items;
  SourceLocation where;
};

// Accelerator flags, with the values of the 16-bit Windows API.
inline constexpr std::uint8_t kAccelVirtKey = 0x01;
inline constexpr std::uint8_t kAccelNoInvert = 0x02;
inline constexpr std::uint8_t kAccelShift = 0x04;
inline constexpr std::uint8_t kAccelControl = 0x08;
inline constexpr std::uint8_t kAccelAlt = 0x10;

struct Accelerator {
  std::uint8_t flags = 0;    // kAccel* bits
  std::uint16_t key = 0;     // a virtual-key code with kAccelVirtKey, else a character code
  std::uint16_t command = 0;
};

struct AcceleratorTable {
  ResourceName name;
  std::vector<Accelerator> entries;
  SourceLocation where;
};

enum class ImageKind { Icon, Bitmap };

// An ICON or BITMAP resource: the bytes of its BMP file.
struct ImageResource {
  ResourceName name;
  ImageKind kind = ImageKind::Bitmap;
  std::string path;  // the file as found on disk
  std::vector<std::uint8_t> bytes;
  int width = 0, height = 0, bitsPerPixel = 0;  // from the file's header
  SourceLocation where;
};

struct ResourceScript {
  std::vector<DialogTemplate> dialogs;
  std::vector<Menu> menus;
  std::vector<AcceleratorTable> acceleratorTables;
  std::vector<ImageResource> images;
  std::vector<std::string> dependencies;  // every file read: the script, its includes, images

  const DialogTemplate* findDialog(const std::string& name) const;
  const Menu* findMenu(const std::string& name) const;
  const AcceleratorTable* findAccelerators(const std::string& name) const;
  const ImageResource* findImage(ImageKind kind, const std::string& name) const;
};

}  // namespace rc

#endif
