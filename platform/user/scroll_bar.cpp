// Window scroll bars: range, position, drawing in the frame, and clicks.
#include <algorithm>

#include "platform/user/control.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window_manager.h"
#include "platform/user/message_queue.h"

namespace platform {
namespace {

Window::ScrollBarState* BarOf(HWND handle, int bar) {
  Window* window = FindWindowObject(handle);
  if (!window || (bar != SB_HORZ && bar != SB_VERT)) return nullptr;
  return &window->scrollBars[bar];
}

DWORD StyleOf(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

// The thumb being dragged, if any: while the drag lasts it is drawn at the tracked position,
// whatever position the window has set. Only one drag can run at a time (it holds the mouse).
struct ThumbDrag {
  HWND window = nullptr;
  int bar = SB_VERT;
  int position = 0;
};
ThumbDrag thumbDrag;

// The position at which WINDOW's bar BAR draws its thumb.
int DrawnPosition(const Window& window, int bar) {
  if (thumbDrag.window == window.handle && thumbDrag.bar == bar) return thumbDrag.position;
  return window.scrollBars[bar].position;
}

// Moves the dragged thumb to POSITION (or ends the drag when WINDOW is null) and has the frame
// drawn again.
void SetThumbDrag(HWND window, int bar, int position) {
  HWND previous = thumbDrag.window;
  thumbDrag = {window, bar, position};
  for (HWND handle : {previous, window})
    if (Window* object = FindWindowObject(handle)) object->frameDirty = true;
}

// The thumb's rectangle for POSITION within the bar rectangle BAR (frame coordinates).
RECT ThumbRect(const Window::ScrollBarState& state, int position, const RECT& bar, bool vertical) {
  int arrow = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  int length = (vertical ? bar.bottom - bar.top : bar.right - bar.left) - 2 * arrow;
  int thumb = std::min(arrow, std::max(length, 0));
  int span = std::max(state.maximum - state.minimum, 1);
  int offset = arrow + (length - thumb) * (position - state.minimum) / span;
  return vertical ? RECT{bar.left, bar.top + offset, bar.right, bar.top + offset + thumb}
                  : RECT{bar.left + offset, bar.top, bar.left + offset + thumb, bar.bottom};
}

void DrawArrowBox(HDC dc, RECT box, bool vertical, bool forward) {
  FillRect(dc, &box, SystemColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &box, SystemColorBrush(COLOR_WINDOWFRAME));
  RECT inner = box;
  InflateRect(&inner, -1, -1);
  DrawEdge3d(dc, &inner, false);
  // A small solid triangle pointing the way the arrow scrolls.
  int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  for (int i = 0; i < 4; ++i) {
    int along = forward ? 2 - i : i - 2;  // the point of the arrow is its narrowest row
    RECT row = vertical ? RECT{cx - i, cy + along, cx + i + 1, cy + along + 1}
                        : RECT{cx + along, cy - i, cx + along + 1, cy + i + 1};
    FillRect(dc, &row, SystemColorBrush(COLOR_BTNTEXT));
  }
}

// The position that puts the thumb's leading edge OFFSET pixels along the bar BAR (frame
// coordinates), clamped to the range.
int PositionAt(const Window::ScrollBarState& state, const RECT& bar, bool vertical, int offset) {
  int arrow = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  int length = (vertical ? bar.bottom - bar.top : bar.right - bar.left) - 2 * arrow;
  int thumb = std::min(arrow, std::max(length, 0));
  int travel = length - thumb;
  if (travel <= 0) return state.position;
  int span = state.maximum - state.minimum;
  int moved = std::clamp(offset - arrow, 0, travel);
  // Rounded to the nearest position, so the thumb lands where it was let go.
  return state.minimum + (moved * span + (span >= 0 ? travel / 2 : -(travel / 2))) / travel;
}

// Drags the thumb of WINDOW's bar BAR (RECT, frame coordinates), taken GRAB pixels from its
// leading edge, until the left button is released: SB_THUMBTRACK with the position under the
// thumb as it moves (and once at the press), then SB_THUMBPOSITION with the last of them and
// SB_ENDSCROLL. The window moves the thumb itself with SetScrollPos. A new press ends the drag
// as a release would, in case the release went where no window could report it.
void TrackThumb(HWND handle, int bar, const RECT& r, int grab) {
  bool vertical = bar == SB_VERT;
  UINT scroll = vertical ? WM_VSCROLL : WM_HSCROLL;
  Window* window = FindWindowObject(handle);
  int tracked = window->scrollBars[bar].position;
  SetThumbDrag(handle, bar, tracked);
  SendMessage(handle, scroll, SB_THUMBTRACK, MAKELPARAM(tracked, 0));
  MSG message;
  bool released = false;
  while (!released && IsWindow(handle)) {
    if (!GetModalMessage(&message)) break;
    switch (message.message) {
      case WM_MOUSEMOVE: {
        if (!(window = FindWindowObject(handle))) break;
        RECT frame = ScreenRect(*window);
        int along = vertical ? message.pt.y - frame.top - r.top : message.pt.x - frame.left - r.left;
        int position = PositionAt(window->scrollBars[bar], r, vertical, along - grab);
        if (position == tracked) break;
        tracked = position;
        SetThumbDrag(handle, bar, tracked);
        SendMessage(handle, scroll, SB_THUMBTRACK, MAKELPARAM(tracked, 0));
        break;
      }
      case WM_LBUTTONUP: case WM_NCLBUTTONUP: case WM_LBUTTONDOWN: case WM_NCLBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        released = true;
        break;
      case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP:
      case WM_SYSCHAR: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
        break;  // the drag holds the keyboard and the other button
      default:
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
  }
  SetThumbDrag(nullptr, bar, 0);
  if (!IsWindow(handle)) return;
  SendMessage(handle, scroll, SB_THUMBPOSITION, MAKELPARAM(tracked, 0));
  if (IsWindow(handle)) SendMessage(handle, scroll, SB_ENDSCROLL, 0);
}

}  // namespace

RECT ScrollBarRect(const Window& window, int bar) {
  if (!(window.style & StyleOf(bar))) return {0, 0, 0, 0};
  RECT client = ClientAreaInFrame(window);
  if (bar == SB_VERT)
    return {client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
  return {client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

void DrawScrollBars(const Window& window, HDC dc) {
  for (int bar : {SB_HORZ, SB_VERT}) {
    RECT r = ScrollBarRect(window, bar);
    if (IsRectEmpty(&r)) continue;
    bool vertical = bar == SB_VERT;
    FillRect(dc, &r, SystemColorBrush(COLOR_SCROLLBAR));
    int arrow = vertical ? r.right - r.left : r.bottom - r.top;
    RECT first = vertical ? RECT{r.left, r.top, r.right, r.top + arrow}
                          : RECT{r.left, r.top, r.left + arrow, r.bottom};
    RECT last = vertical ? RECT{r.left, r.bottom - arrow, r.right, r.bottom}
                         : RECT{r.right - arrow, r.top, r.right, r.bottom};
    DrawArrowBox(dc, first, vertical, false);
    DrawArrowBox(dc, last, vertical, true);
    RECT thumb = ThumbRect(window.scrollBars[bar], DrawnPosition(window, bar), r, vertical);
    if (!IsRectEmpty(&thumb)) {
      FillRect(dc, &thumb, SystemColorBrush(COLOR_BTNFACE));
      FrameRect(dc, &thumb, SystemColorBrush(COLOR_WINDOWFRAME));
    }
  }
}

void ClickScrollBar(HWND handle, int bar, POINT screen) {
  Window* window = FindWindowObject(handle);
  if (!window) return;
  RECT r = ScrollBarRect(*window, bar);
  RECT frame = ScreenRect(*window);
  POINT at{screen.x - frame.left, screen.y - frame.top};
  bool vertical = bar == SB_VERT;
  int arrow = vertical ? r.right - r.left : r.bottom - r.top;
  int along = vertical ? at.y - r.top : at.x - r.left;
  int length = vertical ? r.bottom - r.top : r.right - r.left;
  RECT thumb = ThumbRect(window->scrollBars[bar], window->scrollBars[bar].position, r, vertical);
  int thumbStart = vertical ? thumb.top - r.top : thumb.left - r.left;
  int thumbEnd = vertical ? thumb.bottom - r.top : thumb.right - r.left;
  UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
  if (along < arrow) SendMessage(handle, message, SB_LINEUP, 0);
  else if (along >= length - arrow) SendMessage(handle, message, SB_LINEDOWN, 0);
  else if (along < thumbStart) SendMessage(handle, message, SB_PAGEUP, 0);
  else if (along >= thumbEnd) SendMessage(handle, message, SB_PAGEDOWN, 0);
  else {
    TrackThumb(handle, bar, r, along - thumbStart);
    return;
  }
  if (IsWindow(handle)) SendMessage(handle, message, SB_ENDSCROLL, 0);
}

}  // namespace platform

using namespace platform;

void SetScrollRange(HWND handle, int bar, int minimum, int maximum, BOOL redraw) {
  Window::ScrollBarState* state = BarOf(handle, bar);
  if (!state) return;
  Window* window = FindWindowObject(handle);
  state->minimum = minimum;
  state->maximum = maximum;
  state->position = std::clamp(state->position, std::min(minimum, maximum), std::max(minimum, maximum));
  bool show = minimum != maximum;
  bool shown = window->style & StyleOf(bar);
  if (show != shown) {
    // The bar appears or goes: the client area changes size.
    if (show) window->style |= StyleOf(bar);
    else window->style &= ~StyleOf(bar);
    RECT client;
    GetClientRect(handle, &client);
    SendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    InvalidateRect(handle, nullptr, TRUE);
  }
  if (redraw || show != shown) window->frameDirty = true;
}

void GetScrollRange(HWND handle, int bar, LPINT minimum, LPINT maximum) {
  Window::ScrollBarState* state = BarOf(handle, bar);
  if (minimum) *minimum = state ? state->minimum : 0;
  if (maximum) *maximum = state ? state->maximum : 0;
}

int SetScrollPos(HWND handle, int bar, int position, BOOL redraw) {
  Window::ScrollBarState* state = BarOf(handle, bar);
  if (!state) return 0;
  int previous = state->position;
  state->position = std::clamp(position, std::min(state->minimum, state->maximum),
                               std::max(state->minimum, state->maximum));
  if (redraw && previous != state->position) FindWindowObject(handle)->frameDirty = true;
  return previous;
}

int GetScrollPos(HWND handle, int bar) {
  Window::ScrollBarState* state = BarOf(handle, bar);
  return state ? state->position : 0;
}
