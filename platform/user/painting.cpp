// Update regions, WM_PAINT and window device contexts.
//
// A window's update region is kept as its bounding rectangle. Invalidating a window invalidates
// the parts of its children that the rectangle covers, and WM_PAINT goes to parents before
// children, so a child is drawn over what its parent painted under it.
#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/user/caret.h"
#include "platform/user/display_driver.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

RECT ClientRectOf(const Window& window) {
  RECT client = ClientAreaInFrame(window);
  return {0, 0, client.right - client.left, client.bottom - client.top};
}

void AddToUpdate(Window& window, const RECT& rect, bool erase) {
  RECT area;
  RECT client = ClientRectOf(window);
  if (!IntersectRect(&area, &rect, &client)) return;
  UnionRect(&window.update, &window.update, &area);
  window.erase = window.erase || erase;
  for (HWND handle : window.children) {
    Window* child = FindWindowObject(handle);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    RECT overlap;
    if (!IntersectRect(&overlap, &area, &child->rect)) continue;
    // Into the child's client coordinates.
    RECT inFrame = ClientAreaInFrame(*child);
    OffsetRect(&overlap, -child->rect.left - inFrame.left, -child->rect.top - inFrame.top);
    if (inFrame.left || inFrame.top) child->frameDirty = true;
    AddToUpdate(*child, overlap, erase);
  }
}

// Converts text drawn at X, Y of WINDOW's client area into its top-level window's client
// coordinates and records it.
void RecordText(HWND painter, const DrawnText& drawn) {
  Window* window = FindWindowObject(painter);
  if (!window) return;
  Window* top = TopLevelOf(window);
  POINT origin = ClientOriginOnScreen(*window);
  POINT topOrigin = ClientOriginOnScreen(*top);
  DrawnText placed{drawn.x + origin.x - topOrigin.x, drawn.y + origin.y - topOrigin.y, drawn.text};
  auto& painted = top->painted;
  std::erase_if(painted, [&](const PaintedText& item) {
    return item.painter == painter && item.text.x == placed.x && item.text.y == placed.y;
  });
  painted.push_back({painter, placed});
}

// A device clip rectangle that lies off every surface: a device context whose window cannot be
// seen at all draws nothing (an empty clip rectangle would mean the whole surface).
constexpr RECT kNothingVisible{-1000000, -1000000, -999999, -999999};

// CLIP, a rectangle relative to ORIGIN of the top-level surface, cut down to the client areas of
// WINDOW's ancestors, so that a child never draws outside its parent (nor the parent outside its
// own parent). Returns kNothingVisible when nothing of it is left.
RECT ClipToAncestors(const Window& window, POINT origin, RECT clip) {
  for (const Window* w = &window; w->IsChild();) {
    const Window* parent = FindWindowObject(w->parent);
    if (!parent) break;
    POINT parentOrigin = ClientOriginInSurface(*parent);
    RECT client = ClientRectOf(*parent);
    OffsetRect(&client, parentOrigin.x - origin.x, parentOrigin.y - origin.y);
    if (!IntersectRect(&clip, &clip, &client)) return kNothingVisible;
    w = parent;
  }
  return clip;
}

// A device context on WINDOW's client area, drawing only inside CLIP (client coordinates; empty
// means the whole client area) and inside the client areas of its ancestors.
HDC WindowDC(Window& window, RECT clip) {
  Window* top = TopLevelOf(&window);
  POINT origin = ClientOriginInSurface(window);
  RECT client = ClientRectOf(window);
  if (IsRectEmpty(&clip)) clip = client;
  bool visible = IntersectRect(&clip, &clip, &client);
  clip = visible ? ClipToAncestors(window, origin, clip) : kNothingVisible;
  HDC dc = CreateSurfaceDC(DeviceKind::Window, top->surface, origin, clip);
  DeviceContext* device = FindDeviceContext(dc);
  HWND painter = window.handle;
  device->onText = [painter](const DrawnText& drawn) { RecordText(painter, drawn); };
  return dc;
}

// A brush for a class background: a brush handle, or a system colour index + 1.
}  // namespace

HBRUSH BackgroundBrush(HBRUSH background, bool* temporary) {
  auto value = reinterpret_cast<std::uintptr_t>(background);
  *temporary = value > 0 && value <= COLOR_BTNHIGHLIGHT + 1;
  if (*temporary) return CreateSolidBrush(GetSysColor(static_cast<int>(value) - 1));
  return background;
}

void ForgetPaintedText(Window& window, const RECT* rect) {
  Window* top = TopLevelOf(&window);
  if (!top) return;
  POINT origin = ClientOriginOnScreen(window);
  POINT topOrigin = ClientOriginOnScreen(*top);
  RECT area = rect ? *rect : RECT{-100000, -100000, 100000, 100000};
  OffsetRect(&area, origin.x - topOrigin.x, origin.y - topOrigin.y);
  HWND handle = window.handle;
  std::erase_if(top->painted, [&](const PaintedText& item) {
    bool mine = item.painter == handle || IsChild(handle, item.painter);
    return mine && PtInRect(&area, POINT{item.text.x, item.text.y});
  });
}

void PresentWindow(Window& window) {
  Window* top = TopLevelOf(&window);
  if (top && (top->style & WS_VISIBLE)) ActiveDisplay().present(top->handle);
}

HDC GetFrameDC(Window& window) {
  Window* top = TopLevelOf(&window);
  RECT frame = ScreenRect(window);
  POINT origin{frame.left - top->rect.left, frame.top - top->rect.top};
  RECT clip{0, 0, frame.right - frame.left, frame.bottom - frame.top};
  return CreateSurfaceDC(DeviceKind::Window, top->surface, origin,
                         ClipToAncestors(window, origin, clip));
}

}  // namespace platform

using namespace platform;

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  if (!handle) {
    for (HWND top : TopLevelWindows()) InvalidateRect(top, nullptr, erase);
    return TRUE;
  }
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  AddToUpdate(*window, rect ? *rect : RECT{-100000, -100000, 100000, 100000}, erase);
  return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  if (!rect) {
    SetRectEmpty(&window->update);
    window->erase = false;
    return TRUE;
  }
  // The update region is a rectangle: validating a part removes it only where it cuts off a
  // whole side.
  RECT& u = window->update;
  if (rect->left <= u.left && rect->right >= u.right) {
    if (rect->top <= u.top) u.top = std::max(u.top, rect->bottom);
    if (rect->bottom >= u.bottom) u.bottom = std::min(u.bottom, rect->top);
  } else if (rect->top <= u.top && rect->bottom >= u.bottom) {
    if (rect->left <= u.left) u.left = std::max(u.left, rect->right);
    if (rect->right >= u.right) u.right = std::min(u.right, rect->left);
  }
  if (IsRectEmpty(&u)) {
    SetRectEmpty(&u);
    window->erase = false;
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  if (rect) *rect = window->update;
  return !IsRectEmpty(&window->update);
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  Window* window = FindWindowObject(handle);
  if (!window || !paint) return nullptr;
  if (window->frameDirty) {
    window->frameDirty = false;
    SendMessage(handle, WM_NCPAINT, 0, 0);
    if (!(window = FindWindowObject(handle))) return nullptr;
  }
  *paint = PAINTSTRUCT{};
  paint->rcPaint = window->update;
  bool erase = window->erase;
  SetRectEmpty(&window->update);
  window->erase = false;
  ForgetPaintedText(*window, &paint->rcPaint);
  HideCaretForPaint(handle);
  paint->hdc = WindowDC(*window, paint->rcPaint);
  if (erase) paint->fErase = !SendMessage(handle, WM_ERASEBKGND, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(paint->hdc)), 0);
  return paint->hdc;
}

void EndPaint(HWND handle, const PAINTSTRUCT* paint) {
  if (paint) DeleteDC(paint->hdc);
  ShowCaretAfterPaint(handle);
  if (Window* window = FindWindowObject(handle)) PresentWindow(*window);
}

HDC GetDC(HWND handle) {
  if (!handle) {
    static cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    return CreateSurfaceDC(DeviceKind::Window, screen, {0, 0}, {0, 0, 1, 1});
  }
  Window* window = FindWindowObject(handle);
  if (!window) return nullptr;
  return WindowDC(*window, ClientRectOf(*window));
}

int ReleaseDC(HWND handle, HDC dc) {
  if (!DeleteDC(dc)) return 0;
  if (Window* window = FindWindowObject(handle)) PresentWindow(*window);
  return 1;
}

BOOL UpdateWindow(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  if (IsShown(*window) && !IsRectEmpty(&window->update)) SendMessage(handle, WM_PAINT, 0, 0);
  return TRUE;
}
