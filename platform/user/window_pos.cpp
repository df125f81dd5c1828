// Showing, moving and sizing windows, and coordinate conversion.
#include <algorithm>
#include <optional>

#include "platform/user/display_driver.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Marks the area WINDOW covered (in its parent's client area, or its own surface for a top-level
// window) for repainting after it moved or disappeared.
void ExposeArea(const Window& window) {
  if (window.IsChild()) {
    InvalidateRect(window.parent, &window.rect, TRUE);
  }
}

// The rectangle a maximized WINDOW fills: the screen, or a child's parent's client area.
RECT MaximizedRect(const Window& window) {
  RECT area;
  GetClientRect(window.IsChild() ? window.parent : nullptr, &area);
  return area;
}

}  // namespace
}  // namespace platform

using namespace platform;

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  WINDOWPOS pos{handle, insertAfter, x, y, width, height, flags};
  if (flags & SWP_NOMOVE) pos.x = window->rect.left, pos.y = window->rect.top;
  if (flags & SWP_NOSIZE)
    pos.cx = window->rect.right - window->rect.left, pos.cy = window->rect.bottom - window->rect.top;
  bool visible = window->style & WS_VISIBLE;
  bool showing = (flags & SWP_SHOWWINDOW) && !visible;
  bool hiding = (flags & SWP_HIDEWINDOW) && visible;
  SendMessage(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(window = FindWindowObject(handle))) return FALSE;
  RECT before = window->rect;
  RECT after{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
  bool moved = before.left != after.left || before.top != after.top;
  bool sized = (before.right - before.left) != (after.right - after.left) ||
               (before.bottom - before.top) != (after.bottom - after.top);
  if ((moved || sized || hiding) && visible && !(flags & SWP_NOREDRAW)) ExposeArea(*window);
  window->rect = after;
  if (!(pos.flags & SWP_NOZORDER)) {
    std::vector<HWND>& siblings =
        window->IsChild() ? FindWindowObject(window->parent)->children : TopLevelWindows();
    std::erase(siblings, handle);
    if (insertAfter == HWND_BOTTOM) {
      siblings.push_back(handle);
    } else {
      auto at = std::find(siblings.begin(), siblings.end(), insertAfter);
      siblings.insert(at == siblings.end() ? siblings.begin() : at + 1, handle);
    }
  }
  if (showing) window->style |= WS_VISIBLE;
  if (showing || sized) window->frameDirty = true;
  if (hiding) {
    window->style &= ~WS_VISIBLE;
    ForgetPaintedText(*window, nullptr);
  }
  if (!window->IsChild()) ResizeSurface(*window);
  if ((window->style & WS_VISIBLE) && (moved || sized || showing) && !(flags & SWP_NOREDRAW)) {
    if (!window->IsChild()) ForgetPaintedText(*window, nullptr);
    InvalidateRect(handle, nullptr, TRUE);
  }
  if ((window = FindWindowObject(handle)) && !window->IsChild()) PresentWindow(*window);
  if ((window = FindWindowObject(handle)) && !window->IsChild() && (moved || sized || showing || hiding))
    ActiveDisplay().windowChanged(handle);
  pos.flags |= (moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE);
  SendMessage(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  // A hidden window keeps neither the focus nor the activation.
  if (hiding && (window = FindWindowObject(handle))) ReleaseFocusAndActivation(*window);
  return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(handle, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL ShowWindow(HWND handle, int command) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  bool wasVisible = window->style & WS_VISIBLE;
  bool show = command != SW_HIDE;
  bool activate = !window->IsChild() && show && command != SW_SHOWNOACTIVATE &&
                  command != SW_SHOWNA && command != SW_SHOWMINNOACTIVE;
  const bool wasIconic = window->iconic;
  // The new state, and the rectangle it takes: maximizing remembers the normal rectangle and
  // fills the screen; leaving the maximized state gives that rectangle back.
  std::optional<RECT> target;
  switch (command) {
    case SW_MINIMIZE: case SW_SHOWMINIMIZED: case SW_SHOWMINNOACTIVE:
      window->iconic = true;
      break;
    case SW_SHOWMAXIMIZED:
      if (!window->zoomed) window->normalRect = window->rect;
      window->zoomed = true;
      window->iconic = false;
      target = MaximizedRect(*window);
      break;
    case SW_RESTORE:
      // A minimized window goes back to what it was before, maximized or normal.
      if (window->iconic) {
        window->iconic = false;
        break;
      }
      [[fallthrough]];
    case SW_SHOWNORMAL:
      window->iconic = false;
      if (window->zoomed) target = window->normalRect;
      window->zoomed = false;
      break;
    default:
      break;
  }
  if (target) {
    SetWindowPos(handle, nullptr, target->left, target->top, target->right - target->left,
                 target->bottom - target->top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (!(window = FindWindowObject(handle))) return wasVisible;
    window->frameDirty = true;  // the maximize box shows the other arrows
  }
  if (window->iconic != wasIconic) {
    // Minimizing and coming back change no rectangle here, but the window hears of its new
    // state with WM_SIZE, and the host window (under a live backend) takes the state too.
    RECT client;
    GetClientRect(handle, &client);
    SendMessage(handle, WM_SIZE, SizeCode(*window), MAKELPARAM(client.right, client.bottom));
    if (!(window = FindWindowObject(handle))) return wasVisible;
    if (!window->IsChild()) ActiveDisplay().windowChanged(handle);
  }
  if (show != wasVisible) {
    SendMessage(handle, WM_SHOWWINDOW, show, 0);
    if (!FindWindowObject(handle)) return wasVisible;
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  }
  if (activate && FindWindowObject(handle)) SetActiveWindow(handle);
  return wasVisible;
}

BOOL IsWindowVisible(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && IsShown(*window);
}

BOOL IsIconic(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && window->iconic;
}

BOOL IsZoomed(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && window->zoomed && !window->iconic;
}

void GetWindowRect(HWND handle, RECT* rect) {
  Window* window = FindWindowObject(handle);
  if (!rect) return;
  if (!window) {
    SetRect(rect, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    if (handle) SetRectEmpty(rect);
    return;
  }
  *rect = ScreenRect(*window);
}

void GetClientRect(HWND handle, RECT* rect) {
  Window* window = FindWindowObject(handle);
  if (!rect) return;
  if (!window) {
    SetRect(rect, 0, 0, handle ? 0 : GetSystemMetrics(SM_CXSCREEN),
            handle ? 0 : GetSystemMetrics(SM_CYSCREEN));
    return;
  }
  RECT client = ClientAreaInFrame(*window);
  SetRect(rect, 0, 0, client.right - client.left, client.bottom - client.top);
}

void ClientToScreen(HWND handle, POINT* point) {
  Window* window = FindWindowObject(handle);
  if (!window || !point) return;
  POINT origin = ClientOriginOnScreen(*window);
  point->x += origin.x;
  point->y += origin.y;
}

void ScreenToClient(HWND handle, POINT* point) {
  Window* window = FindWindowObject(handle);
  if (!window || !point) return;
  POINT origin = ClientOriginOnScreen(*window);
  point->x -= origin.x;
  point->y -= origin.y;
}

namespace platform {

// The deepest window under the point: a visible child whose rectangle holds it, within the
// window's client area, topmost first, skipping the ones that answer the hit test as
// transparent.
HWND WindowFromPointIn(Window& window, POINT point) {
  POINT origin = ClientOriginOnScreen(window);
  POINT local{point.x - origin.x, point.y - origin.y};
  RECT client;
  GetClientRect(window.handle, &client);
  if (!PtInRect(&client, local)) return window.handle;
  const std::vector<HWND> children = window.children;  // a hit test may change the list
  for (HWND child : children) {
    Window* candidate = FindWindowObject(child);
    if (!candidate || !(candidate->style & WS_VISIBLE) || !PtInRect(&candidate->rect, local))
      continue;
    if (SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)) == HTTRANSPARENT) continue;
    if ((candidate = FindWindowObject(child))) return WindowFromPointIn(*candidate, point);
  }
  return window.handle;
}

}  // namespace platform

HWND WindowFromPoint(POINT point) {
  for (HWND top : TopLevelWindows()) {
    Window* window = FindWindowObject(top);
    if (window && (window->style & WS_VISIBLE) && PtInRect(&window->rect, point))
      return WindowFromPointIn(*window, point);
  }
  return nullptr;
}

