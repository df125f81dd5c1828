// Window scroll bars in the frame. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_SCROLL_BAR_H
#define TRAWL_PLATFORM_USER_SCROLL_BAR_H

#include "platform/user/window.h"

namespace platform {

// The rectangle of WINDOW's scroll bar BAR in its frame coordinates (empty without the bar).
RECT ScrollBarRect(const Window& window, int bar);
// Draws WINDOW's scroll bars into DC, a frame device context.
void DrawScrollBars(const Window& window, HDC dc);
// Acts on a click at SCREEN on WINDOW's scroll bar BAR: the WM_VSCROLL or WM_HSCROLL codes.
void ClickScrollBar(HWND window, int bar, POINT screen);

}  // namespace platform

#endif
