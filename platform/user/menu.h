// Menus: the items behind HMENU, the menu bar's layout in a window's frame, and menu tracking.
// Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_MENU_H
#define TRAWL_PLATFORM_USER_MENU_H

#include <string>
#include <vector>

#include "platform/user/window.h"

namespace platform {

struct MenuItem {
  std::string text;  // "&" marks the mnemonic; "\t" separates an accelerator's name
  UINT id = 0;       // the command (0 for separators and popups)
  UINT flags = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR, ...
  HMENU popup = nullptr;
};

struct Menu {
  bool isPopup = false;
  bool isSystem = false;  // a window's system menu: its choices are sent as WM_SYSCOMMAND
  std::vector<MenuItem> items;
};

// The menu behind HANDLE, or nullptr.
Menu* FindMenu(HMENU handle);

// The menu bar's rectangle in WINDOW's frame coordinates (empty without a menu).
RECT MenuBarRect(const Window& window);
// The rectangles of the bar's items, in WINDOW's frame coordinates.
std::vector<RECT> MenuBarItemRects(const Window& window);
// Draws WINDOW's menu bar into DC (a frame device context), HIGHLIGHT being the index of the item
// shown selected (-1: none).
void DrawMenuBarInto(const Window& window, HDC dc, int highlight);

// The bar position that stands for the system menu in menu tracking: left of the first bar item
// (and right of the last).
constexpr int kSystemMenuPosition = -1;

// Runs menu tracking for the top-level window OWNER over its menu bar and its system menu (either
// may be missing): starts at bar item START (kSystemMenuPosition: the system menu box), opening
// its popup when OPEN_POPUP, follows keys or the mouse, and posts WM_COMMAND (WM_SYSCOMMAND for
// the system menu) for the item chosen. Returns when a command was chosen or the menu was left.
// BY_MOUSE tells that a button press on the bar or the system box started it, so the release of
// that press does not close the popup again, and a second press on the system box soon after
// the first (a double click) chooses Close.
void TrackWindowMenu(HWND owner, int start, bool openPopup, bool byMouse = false);
// The font of the menu bar and the popup menus (MS Sans Serif 8), made once.
HFONT MenuFont();
// The menu that the popup menu window WINDOW shows while menu tracking runs, or nullptr (WINDOW
// is no open popup).
HMENU MenuShownIn(HWND window);

// The bar item of OWNER's menu whose mnemonic is CHARACTER, or -1.
int MenuBarItemForMnemonic(HWND owner, int character);

}  // namespace platform

#endif
