// The window manager's own view of a window. Internal to the platform.
//
// Top-level windows keep their rectangle in screen pixels and own a drawing surface covering
// their whole frame; child windows keep their rectangle in their parent's client coordinates and
// draw into their top-level window's surface. Children are kept in z-order, topmost first.
#ifndef TRAWL_PLATFORM_USER_WINDOW_H
#define TRAWL_PLATFORM_USER_WINDOW_H

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/win16.h"

namespace platform {

struct WindowClass {
  std::string name;
  WNDCLASS info{};
  std::string menuName;
};

// Per-window state of a control class; each control derives its own.
struct ControlState {
  virtual ~ControlState() = default;
};

// A piece of text a window painted, in its top-level window's client coordinates.
struct PaintedText {
  HWND painter;
  DrawnText text;
};

struct Window {
  HWND handle = nullptr;
  const WindowClass* windowClass = nullptr;
  WNDPROC procedure = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  std::string text;
  RECT rect{};          // screen pixels (top-level) or parent client coordinates (child)
  HWND parent = nullptr;  // children only
  HWND owner = nullptr;   // top-level windows only
  std::vector<HWND> children;  // topmost first
  WORD id = 0;            // control identifier of a child
  HMENU menu = nullptr;   // menu bar of a top-level window
  HMENU systemMenu = nullptr;  // the window's own system menu, made by GetSystemMenu
  bool iconic = false;
  bool zoomed = false;    // maximized: RECT normalRect is where SW_RESTORE puts it back
  RECT normalRect{};
  bool destroying = false;
  RECT update{};          // update region's bounding box, client coordinates
  bool erase = false;
  bool frameDirty = false;  // the frame (border, caption, menu bar) needs WM_NCPAINT
  std::vector<BYTE> extraBytes;
  std::unique_ptr<ControlState> control;
  // Top-level windows only: the surface of the frame, and the text painted into it.
  cairo_surface_t* surface = nullptr;
  std::vector<PaintedText> painted;
  HWND lastFocus = nullptr;  // the focus to give back when the window is activated again
  int menuHighlight = -1;    // the menu bar item shown selected while the menu is tracked
  bool systemBoxHighlight = false;  // the system menu box shown selected while it is tracked
  // Window scroll bars: range and thumb position, [0] horizontal, [1] vertical.
  struct ScrollBarState {
    int minimum = 0;
    int maximum = 100;
    int position = 0;
  } scrollBars[2];

  ~Window();
  bool IsChild() const { return (style & WS_CHILD) != 0; }
};

// The window behind HANDLE, or nullptr when it is not a live window.
Window* FindWindowObject(HWND handle);
// Top-level windows, topmost first.
std::vector<HWND>& TopLevelWindows();
// The top-level window that WINDOW is or lies in.
Window* TopLevelOf(Window* window);
// Every live window, in creation order.
std::vector<HWND> AllWindows();

// The window at POINT (screen pixels) inside the top-level window TOP, found as WindowFromPoint
// finds it when TOP lies above every other window; TOP itself when the point is on its frame or
// no child takes it.
HWND WindowFromPointIn(Window& top, POINT point);

// The non-client area: the client rectangle in WINDOW's own frame coordinates (0,0 the frame's
// top-left corner).
RECT ClientAreaInFrame(const Window& window);
// The client area's top-left corner in screen pixels.
POINT ClientOriginOnScreen(const Window& window);
// The client area's top-left corner in the top-level window's surface.
POINT ClientOriginInSurface(const Window& window);
// The window's frame rectangle in screen pixels.
RECT ScreenRect(const Window& window);
// True when WINDOW and every ancestor is visible.
bool IsShown(const Window& window);
// True when WINDOW and every ancestor is enabled.
bool AcceptsInput(const Window& window);

// The WM_SIZE code of WINDOW's state: SIZE_MINIMIZED, SIZE_MAXIMIZED or SIZE_RESTORED.
inline WPARAM SizeCode(const Window& window) {
  return window.iconic ? SIZE_MINIMIZED : window.zoomed ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

// Gives a top-level window a surface matching its frame size (after creation and resizing).
void ResizeSurface(Window& window);

// Forgets every window and class, for tests of the window manager.
void ResetWindowManagerForTests();

}  // namespace platform

#endif
