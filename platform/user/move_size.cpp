// Moving and sizing a window from the keyboard.
#include "platform/user/move_size.h"

#include <algorithm>

#include "platform/user/window_manager.h"
#include "platform/user/message_queue.h"

namespace platform {
namespace {

constexpr int kKeepVisible = 2 * kMoveSizeStep;

// Where WINDOW may go: the screen, or a child's parent's client area.
RECT Bounds(const Window& window) {
  RECT bounds;
  GetClientRect(window.IsChild() ? window.parent : nullptr, &bounds);
  return bounds;
}

// VALUE limited to LOW..HIGH, the limits widened to CURRENT when it lies outside them already,
// so that a step never jumps a window that started outside.
int Limit(int value, int low, int high, int current) {
  return std::clamp(value, std::min(low, current), std::max(high, current));
}

// The edges picked for sizing: -1 the left (top) edge, 1 the right (bottom) edge, 0 none yet.
struct Edges {
  int horizontal = 0;
  int vertical = 0;
};

// RECT after moving by DX, DY within BOUNDS.
RECT Moved(RECT rect, int dx, int dy, const RECT& bounds) {
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  int x = Limit(rect.left + dx, bounds.left - width + kKeepVisible, bounds.right - kKeepVisible, rect.left);
  int y = Limit(rect.top + dy, bounds.top, bounds.bottom - kKeepVisible, rect.top);
  return {x, y, x + width, y + height};
}

// RECT after moving the picked EDGES by DX, DY, keeping the minimum size and the bounds.
RECT Sized(RECT rect, const Edges& edges, int dx, int dy, const RECT& bounds) {
  int minimumWidth = GetSystemMetrics(SM_CXMIN), minimumHeight = GetSystemMetrics(SM_CYMIN);
  if (edges.horizontal < 0)
    rect.left = Limit(rect.left + dx, bounds.left, rect.right - minimumWidth, rect.left);
  if (edges.horizontal > 0)
    rect.right = Limit(rect.right + dx, rect.left + minimumWidth, bounds.right, rect.right);
  if (edges.vertical < 0)
    rect.top = Limit(rect.top + dy, bounds.top, rect.bottom - minimumHeight, rect.top);
  if (edges.vertical > 0)
    rect.bottom = Limit(rect.bottom + dy, rect.top + minimumHeight, bounds.bottom, rect.bottom);
  return rect;
}

// The new rectangle after arrow KEY: a step of the window (Move) or of a picked edge (Size); the
// first arrow along an axis only picks that axis's edge.
RECT AfterArrow(UINT key, bool sizing, RECT rect, Edges& edges, const RECT& bounds) {
  int dx = key == VK_LEFT ? -kMoveSizeStep : key == VK_RIGHT ? kMoveSizeStep : 0;
  int dy = key == VK_UP ? -kMoveSizeStep : key == VK_DOWN ? kMoveSizeStep : 0;
  if (!sizing) return Moved(rect, dx, dy, bounds);
  int& edge = dx ? edges.horizontal : edges.vertical;
  if (!edge) {
    edge = (dx ? dx : dy) < 0 ? -1 : 1;
    return rect;
  }
  return Sized(rect, edges, dx, dy, bounds);
}

void Place(HWND handle, const RECT& rect) {
  SetWindowPos(handle, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void MoveOrSizeByKeyboard(HWND handle, UINT command) {
  Window* window = FindWindowObject(handle);
  if (!window || (command != SC_MOVE && command != SC_SIZE)) return;
  bool sizing = command == SC_SIZE;
  if (window->zoomed && !window->iconic) return;
  if (sizing && (window->iconic || !(window->style & WS_THICKFRAME))) return;
  const RECT original = window->rect;
  const RECT bounds = Bounds(*window);
  RECT current = original;
  Edges edges;
  bool done = false, keep = true;
  MSG message;
  while (!done && (window = FindWindowObject(handle))) {
    if (!GetModalMessage(&message)) break;
    switch (message.message) {
      case WM_KEYDOWN: case WM_SYSKEYDOWN:
        switch (message.wParam) {
          case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: {
            RECT next = AfterArrow(message.wParam, sizing, current, edges, bounds);
            if (!EqualRect(&next, &current)) Place(handle, current = next);
            break;
          }
          case VK_RETURN: done = true; break;
          case VK_ESCAPE: done = true, keep = false; break;
          default: break;
        }
        break;
      case WM_KEYUP: case WM_SYSKEYUP: case WM_CHAR: case WM_SYSCHAR:
      case WM_LBUTTONUP: case WM_NCLBUTTONUP: case WM_RBUTTONUP: case WM_MOUSEMOVE:
        break;
      case WM_LBUTTONDOWN: case WM_NCLBUTTONDOWN: case WM_RBUTTONDOWN: case WM_LBUTTONDBLCLK:
      case WM_NCLBUTTONDBLCLK:
        done = true;
        break;
      default:
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
  }
  if (!keep && FindWindowObject(handle)) Place(handle, original);
}

}  // namespace platform
