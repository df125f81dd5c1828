// The static control: text (left, centred, right), filled and framed rectangles, and icons.
#include <cstdint>

#include "platform/user/control.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Implements a control that shows text, a coloured rectangle or frame, or an icon, as chosen by
// the low four bits of the window style. StaticWindowProc keeps the font and icon in the
// per-window state and invalidates the window when something visible changes. WM_PAINT then hands
// Paint to PaintControl, and Paint reads that state, the style and the window text afresh.
struct StaticState : ControlState {
  HFONT font = nullptr;
  HICON icon = nullptr;
};

void Paint(HWND handle, HDC dc) {
  Window& window = *FindWindowObject(handle);
  StaticState& state = ControlStateOf<StaticState>(handle);
  RECT r;
  GetClientRect(handle, &r);
  DWORD kind = window.style & 0x0F;
  // Creates and deletes its own brush on each call, so repeated painting leaks none.
  auto colored = [&](int color, bool frame) {
    HBRUSH brush = CreateSolidBrush(GetSysColor(color));
    if (frame) FrameRect(dc, &r, brush);
    else FillRect(dc, &r, brush);
    DeleteObject(brush);
  };
  // The range test relies on the six rectangle and frame styles being consecutive, rectangles
  // first; the comparison with SS_WHITERECT below splits the two groups.
  if (ThreeDLook() && kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
    // With the 3-D look, rectangles and frames are panels sunk into the dialog's face: a
    // rectangle is a recessed backdrop for the controls laid over it, a frame only its edge.
    if (kind <= SS_WHITERECT) FillRect(dc, &r, SystemColorBrush(COLOR_BTNFACE));
    DrawEdge3d(dc, &r, true);
    return;
  }
  switch (kind) {
    case SS_BLACKRECT: colored(COLOR_WINDOWFRAME, false); return;
    case SS_GRAYRECT: colored(COLOR_BACKGROUND, false); return;
    case SS_WHITERECT: colored(COLOR_WINDOW, false); return;
    case SS_BLACKFRAME: colored(COLOR_WINDOWFRAME, true); return;
    case SS_GRAYFRAME: colored(COLOR_BACKGROUND, true); return;
    case SS_WHITEFRAME: colored(COLOR_WINDOW, true); return;
    case SS_ICON:
      // Filling first clears what an earlier icon left behind, and leaves a plain background when
      // there is no icon.
      FillRect(dc, &r, ControlColors(handle, dc, CTLCOLOR_STATIC));
      if (state.icon) DrawIcon(dc, 0, 0, state.icon);
      return;
    default: break;
  }
  HBRUSH background = ControlColors(handle, dc, CTLCOLOR_STATIC);
  FillRect(dc, &r, background);
  HFONT old = SelectObject(dc, FontOrSystem(state.font));
  SetBkMode(dc, TRANSPARENT);
  // Set after ControlColors, so grey wins over any text colour chosen there.
  if (window.style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  UINT format = DT_EXPANDTABS | ((window.style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
  switch (kind) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE: format |= DT_SINGLELINE; break;
    // Without DT_WORDBREAK or DT_SINGLELINE, lines break only at the line ends in the text itself.
    case SS_LEFTNOWORDWRAP: break;
    default: format |= DT_WORDBREAK; break;
  }
  DrawText(dc, window.text.c_str(), -1, &r, format);
  // The font belongs to the control's state or the system, so the device context must not keep it
  // selected.
  SelectObject(dc, old);
}

LRESULT CALLBACK StaticWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  StaticState& state = ControlStateOf<StaticState>(handle);
  switch (message) {
    case WM_CREATE:
      if ((window->style & 0x0F) == SS_ICON) {
        auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // For an icon static the window name is the resource name to load, not text to show. If
        // loading fails, the control keeps its template size and paints only its background.
        state.icon = LoadIcon(window->instance, create->lpszName);
        if (state.icon) {
          int size = GetSystemMetrics(SM_CXICON);
          SetWindowPos(handle, nullptr, 0, 0, size, size, SWP_NOMOVE | SWP_NOZORDER);
        }
      }
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case WM_PAINT:
      return PaintControl(handle, Paint);
    case WM_ERASEBKGND:
      // Claims the erase as done, since Paint fills the background itself; this avoids flicker.
      // Outside the 3-D look, a frame style draws just its outline and leaves the interior as it
      // was.
      return 1;
    case WM_SETFONT:
      state.font = FontOfMessage(wParam);
      if (lParam) InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return FontAnswer(state.font);
    case STM_SETICON: {
      // The previous icon goes back to the sender and is not destroyed here. Unlike WM_CREATE,
      // this does not resize the control to fit.
      HICON previous = state.icon;
      state.icon = reinterpret_cast<HICON>(static_cast<std::uintptr_t>(wParam));
      InvalidateRect(handle, nullptr, TRUE);
      return static_cast<LRESULT>(reinterpret_cast<std::uintptr_t>(previous));
    }
    case STM_GETICON:
      return static_cast<LRESULT>(reinterpret_cast<std::uintptr_t>(state.icon));
    case WM_SETTEXT:
    case WM_ENABLE: {
      LRESULT result = DefWindowProc(handle, message, wParam, lParam);
      // An icon static draws neither its text nor a disabled look, so these changes need no
      // repaint.
      if ((window->style & 0x0F) != SS_ICON) InvalidateRect(handle, nullptr, TRUE);
      return result;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // a static takes no clicks; they go to what lies under it
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

const SystemClass kStaticClass{"Static", StaticWindowProc, 0, true};

}  // namespace platform
