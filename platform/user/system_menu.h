// The system menu and the caption's boxes: the system menu box at the caption's left, which
// opens the menu of window commands, and the minimize and maximize boxes at its right. Internal
// to the platform.
//
// The boxes exist only on top-level windows with a full caption (WS_CAPTION): the system menu box
// with WS_SYSMENU, the minimize box with WS_MINIMIZEBOX, the maximize box with WS_MAXIMIZEBOX
// (rightmost). Each is SM_CXSIZE pixels wide and as high as the caption bar.
#ifndef TRAWL_PLATFORM_USER_SYSTEM_MENU_H
#define TRAWL_PLATFORM_USER_SYSTEM_MENU_H

#include "platform/user/window.h"

namespace platform {

// True when WINDOW has a system menu: a top-level window with WS_SYSMENU.
bool HasSystemMenu(const Window& window);

// The caption bar in WINDOW's frame coordinates, its bottom line excluded (empty without a full
// caption).
RECT CaptionBarRect(const Window& window);
// The boxes in WINDOW's frame coordinates; empty when WINDOW does not have that box.
RECT SystemBoxRect(const Window& window);
RECT MinimizeBoxRect(const Window& window);
RECT MaximizeBoxRect(const Window& window);
// The part of the caption bar between the boxes, where the title is centred.
RECT CaptionTitleRect(const Window& window);
// Draws WINDOW's caption boxes into DC (a frame device context): the system box (highlighted while
// WINDOW's systemBoxHighlight is set), and the arrows of the minimize and maximize boxes (the
// maximize box of a maximized window shows the restore arrows).
void DrawCaptionBoxes(const Window& window, HDC dc);

// The caption box at POINT (WINDOW's frame coordinates): HTSYSMENU, HTMINBUTTON, HTMAXBUTTON, or
// HTNOWHERE when none is there.
int CaptionBoxAt(const Window& window, POINT point);

// Greys or enables the window commands of WINDOW's system menu (made if need be) to match its
// style and state, as GetSystemMenu describes. Returns the system menu, or NULL when WINDOW has
// none.
HMENU PrepareSystemMenu(HWND window);

// True when MENU is some window's system menu.
bool IsSystemMenu(HMENU menu);

}  // namespace platform

#endif
