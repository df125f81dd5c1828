// What the display layer sees of windows: read-only copies taken when asked, so that it never
// holds the window manager's own records. Internal to the platform.
//
// WindowView is what a display driver and the screen composer need to show a window: its
// surface, where it is, what its host window is titled and whether it is shown. WindowDescription
// is what the automation's dump prints of a window.
#ifndef TRAWL_PLATFORM_USER_WINDOW_VIEW_H
#define TRAWL_PLATFORM_USER_WINDOW_VIEW_H

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace platform {

struct WindowView {
  // A top-level window's drawing surface (RGB24, the size of its frame); nullptr for children.
  // The window manager owns it; it stays valid until the window is resized or destroyed.
  cairo_surface_t* surface = nullptr;
  RECT rect{};         // the frame in screen pixels
  RECT client{};       // the client area in frame coordinates (0,0: the frame's top-left corner)
  std::string title;   // the window text (ANSI)
  bool visible = false;  // WS_VISIBLE on the window itself
  // The style bits: which kind of host window shows it (WS_CAPTION, WS_THICKFRAME, WS_CHILD).
  DWORD style = 0;
};

// The view of WINDOW, or nullopt when it is not a live window.
std::optional<WindowView> ViewWindow(HWND window);

// The top-level windows, topmost first.
std::vector<HWND> TopLevelWindowList();
// The children of WINDOW, topmost first (for a dialog, the order of its template); empty when
// WINDOW is not a live window.
std::vector<HWND> ChildWindowList(HWND window);

// A menu item as the dump prints it; RECT only for the items of a menu bar (screen pixels).
struct MenuItemDescription {
  std::string text;  // "&" marks the mnemonic, "\t" precedes an accelerator's name
  UINT id = 0;
  bool separator = false;
  bool checked = false;
  bool grayed = false;  // MF_GRAYED or MF_DISABLED
  std::optional<std::vector<MenuItemDescription>> items;  // a popup's items
  std::optional<RECT> rect;
};

// A text a top-level window painted, at X, Y in its client coordinates.
struct PaintedTextDescription {
  int x = 0;
  int y = 0;
  std::string text;
};

struct WindowDescription {
  HWND handle = nullptr;
  std::string className;
  WORD id = 0;          // a child's control identifier; 0 for top-level windows
  std::string text;
  RECT rect{};          // the frame in screen pixels
  RECT client{};        // the client area in screen pixels
  bool visible = false;  // the window and every ancestor visible
  bool enabled = false;  // WS_DISABLED clear on the window itself
  bool topLevel = false;
  // Top-level windows only: the owner; the items of the menu bar, or, in a popup menu window that
  // menu tracking has open, of the popup it shows; the texts painted, in painting order.
  HWND owner = nullptr;
  std::vector<MenuItemDescription> menu;
  std::vector<PaintedTextDescription> painted;
  std::vector<HWND> children;  // topmost first: for a dialog, the order of its template
};

// The description of WINDOW, or nullopt when it is not a live window.
std::optional<WindowDescription> DescribeWindow(HWND window);

}  // namespace platform

#endif
