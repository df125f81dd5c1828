// The window table, the window tree and window geometry.
#include "platform/user/window.h"

#include <algorithm>

#include "platform/support/handle_table.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Keeps the live windows in a handle table and works out their place by following parent handles.
// Geometry is built up in steps: ClientAreaInFrame finds the client area inside one frame,
// ScreenRect and ClientOriginOnScreen call each other up the parent chain until a top-level window
// gives screen pixels, and ClientOriginInSurface takes the top-level corner off again for drawing.
HandleTable<Window>& Windows() {
  static HandleTable<Window> table(0x0100, 4, 0xFFFC);
  return table;
}

}  // namespace

Window::~Window() {
  if (surface) cairo_surface_destroy(surface);
}

Window* FindWindowObject(HWND handle) { return handle ? Windows().Find(HandleKey(handle)) : nullptr; }

// The table takes the object over, so a plain pointer is kept to write the handle into it
// afterwards. A key of 0 means it was not added; the pointer is then left alone and the result is
// null.
HWND AddWindowObject(std::unique_ptr<Window> window) {
  Window* raw = window.get();
  std::uintptr_t key = Windows().Add(std::move(window));
  if (key) raw->handle = HandleFromKey<HWND>(key);
  return key ? raw->handle : nullptr;
}

void RemoveWindowObject(HWND handle) { Windows().Remove(HandleKey(handle)); }

std::vector<HWND>& TopLevelWindows() {
  static std::vector<HWND> windows;
  return windows;
}

std::vector<HWND> AllWindows() {
  std::vector<HWND> all;
  for (const auto& [key, window] : Windows().Objects()) all.push_back(window->handle);
  return all;
}

Window* TopLevelOf(Window* window) {
  while (window && window->IsChild()) window = FindWindowObject(window->parent);
  return window;
}

// A 400 by 300 top-level window with a thick frame, full caption and menu bar starts at
// 0,0,400,300. The frame makes it 4,4,396,296, then the top moves down by 20 - 1 and by 18, giving
// 4,41,396,296.
RECT ClientAreaInFrame(const Window& window) {
  RECT client{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
  int frame = 0;
  // One frame width applies, the first that matches. WS_CAPTION is WS_BORDER and WS_DLGFRAME
  // together, so the masked test finds a dialog frame without a full caption.
  if (window.style & WS_THICKFRAME) frame = GetSystemMetrics(SM_CXFRAME);
  else if ((window.style & WS_CAPTION) == WS_DLGFRAME || (window.exStyle & WS_EX_DLGMODALFRAME))
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (window.style & WS_BORDER) frame = GetSystemMetrics(SM_CXBORDER);
  InflateRect(&client, -frame, -frame);
  if ((window.style & WS_CAPTION) == WS_CAPTION) client.top += GetSystemMetrics(SM_CYCAPTION) - 1;
  if (!window.IsChild() && window.menu) client.top += GetSystemMetrics(SM_CYMENU);
  if (window.style & WS_VSCROLL) client.right -= GetSystemMetrics(SM_CXVSCROLL);
  if (window.style & WS_HSCROLL) client.bottom -= GetSystemMetrics(SM_CYHSCROLL);
  // A window smaller than its frame and bars gets an empty client area, not an inverted one.
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  return client;
}

RECT ScreenRect(const Window& window) {
  if (!window.IsChild()) return window.rect;
  Window* parent = FindWindowObject(window.parent);
  POINT origin = parent ? ClientOriginOnScreen(*parent) : POINT{0, 0};
  RECT rect = window.rect;
  OffsetRect(&rect, origin.x, origin.y);
  return rect;
}

POINT ClientOriginOnScreen(const Window& window) {
  RECT frame = ScreenRect(window);
  RECT client = ClientAreaInFrame(window);
  return {frame.left + client.left, frame.top + client.top};
}

POINT ClientOriginInSurface(const Window& window) {
  Window* top = TopLevelOf(const_cast<Window*>(&window));
  POINT origin = ClientOriginOnScreen(window);
  return {origin.x - top->rect.left, origin.y - top->rect.top};
}

bool IsShown(const Window& window) {
  for (const Window* w = &window; w; w = w->IsChild() ? FindWindowObject(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

bool AcceptsInput(const Window& window) {
  for (const Window* w = &window; w; w = w->IsChild() ? FindWindowObject(w->parent) : nullptr)
    if (w->style & WS_DISABLED) return false;
  return true;
}

// The surface is at least 1 by 1, even for an empty window. An unchanged size keeps the pixels and
// the recorded text; a new surface starts without either, so the text list is cleared with it.
void ResizeSurface(Window& window) {
  int width = std::max(1, static_cast<int>(window.rect.right - window.rect.left));
  int height = std::max(1, static_cast<int>(window.rect.bottom - window.rect.top));
  if (window.surface && cairo_image_surface_get_width(window.surface) == width &&
      cairo_image_surface_get_height(window.surface) == height)
    return;
  if (window.surface) cairo_surface_destroy(window.surface);
  window.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  window.painted.clear();
}

// Walks a copy, since DestroyWindow erases from the list itself. Classes go after the windows,
// which point to them.
void ResetWindowManagerForTests() {
  std::vector<HWND> tops = TopLevelWindows();
  for (HWND handle : tops) DestroyWindow(handle);
  for (HWND handle : AllWindows()) RemoveWindowObject(handle);
  TopLevelWindows().clear();
  ResetQueueForTests();
  ResetClassesForTests();
  ResetClipboardForTests();
}

}  // namespace platform
