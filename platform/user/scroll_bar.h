// Window scroll bars in the frame. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_SCROLL_BAR_H
#define TRAWL_PLATFORM_USER_SCROLL_BAR_H

#include "platform/user/window.h"

namespace platform {

// The rectangle of WINDOW's scroll bar BAR in its frame coordinates (empty without the bar).
RECT ScrollBarRect(const Window& window, int bar);
// Draws WINDOW's scroll bars into DC, a frame device context. While a thumb is dragged it is
// drawn at the tracked position; afterwards at the position the window set again.
void DrawScrollBars(const Window& window, HDC dc);
// Acts on a left-button press at SCREEN on WINDOW's scroll bar BAR with WM_VSCROLL or
// WM_HSCROLL: SB_LINEUP/SB_LINEDOWN on the arrows, SB_PAGEUP/SB_PAGEDOWN on the track, each
// followed by SB_ENDSCROLL. A press on the thumb drags it until the button is released:
// SB_THUMBTRACK with the position under it at the press and at every change, then
// SB_THUMBPOSITION with the last tracked position and SB_ENDSCROLL.
void ClickScrollBar(HWND window, int bar, POINT screen);

}  // namespace platform

#endif
