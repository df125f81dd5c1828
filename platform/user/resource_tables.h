// In-memory resources: dialog templates, menus, accelerator tables and images, registered by name
// and found by the calls that load them (CreateDialog, DialogBox, LoadMenu, LoadAccelerators,
// LoadIcon, LoadBitmap). Internal to the platform.
//
// The resource compiler (tools/rc) turns resources/trawl.rc into C++ that fills these structures
// and registers them at start-up; tests build them by hand. Names are found without regard to
// case; a numbered resource is registered as "#N" and found by MAKEINTRESOURCE(N) as well.
#ifndef TRAWL_PLATFORM_USER_RESOURCE_TABLES_H
#define TRAWL_PLATFORM_USER_RESOURCE_TABLES_H

#include <string>
#include <vector>

#include "platform/win16.h"

namespace platform {

// One control of a dialog template. Geometry is in dialog units.
struct DialogItemTemplate {
  std::string className;  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR" or a
                          // registered class
  WORD id = 0;
  std::string text;       // the control's text; for an SS_ICON static, the icon's name
  DWORD style = 0;        // complete, WS_CHILD included
  int x = 0, y = 0, width = 0, height = 0;
};

// A dialog: a popup (or, with WS_CHILD, a child) window of the dialog class, or of CLASS_NAME when
// set, whose controls are created from ITEMS in order (that order is the tab order).
struct DialogTemplate {
  DWORD style = 0;
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  std::string caption;
  WORD fontSize = 0;      // points; 0 for the system font
  std::string fontFace;
  std::string menu;       // a menu resource name, or empty
  std::string className;  // empty for the dialog manager's own class
  std::vector<DialogItemTemplate> items;
};

// Menu item flags as on the 16-bit platform: MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP,
// MF_MENUBARBREAK, MF_MENUBREAK, MF_SEPARATOR, MF_HELP.
struct MenuItemTemplate {
  std::string text;  // empty for a separator
  WORD id = 0;       // the command; 0 for separators and popups
  WORD flags = 0;
  std::vector<MenuItemTemplate> children;  // the items of a popup
};

struct MenuTemplate {
  std::vector<MenuItemTemplate> items;
};

// Accelerator flags: FVIRTKEY 0x01, FNOINVERT 0x02, FSHIFT 0x04, FCONTROL 0x08, FALT 0x10.
struct AcceleratorEntry {
  BYTE flags = 0;
  WORD key = 0;  // a virtual key with FVIRTKEY, else a character code
  WORD command = 0;
};

struct AcceleratorTemplate {
  std::vector<AcceleratorEntry> entries;
};

enum class ImageKind { Icon, Bitmap };

// An ICON or BITMAP resource: the bytes of a BMP file.
struct ImageTemplate {
  ImageKind kind = ImageKind::Bitmap;
  std::vector<BYTE> bytes;
};

// Register a resource under NAME, replacing any earlier one of that kind and name.
void RegisterDialogTemplate(const std::string& name, DialogTemplate dialog);
void RegisterMenuTemplate(const std::string& name, MenuTemplate menu);
void RegisterAcceleratorTemplate(const std::string& name, AcceleratorTemplate table);
void RegisterImageTemplate(const std::string& name, ImageTemplate image);

// The resource called NAME (a string, or MAKEINTRESOURCE(N)), or nullptr when none is
// registered.
const DialogTemplate* FindDialogTemplate(LPCSTR name);
const MenuTemplate* FindMenuTemplate(LPCSTR name);
const AcceleratorTemplate* FindAcceleratorTemplate(LPCSTR name);
const ImageTemplate* FindImageTemplate(ImageKind kind, LPCSTR name);

// The key a resource NAME is registered under: upper case, "#N" for MAKEINTRESOURCE(N).
std::string ResourceKey(LPCSTR name);

}  // namespace platform

#endif
