// Device context creation, state, selection of objects and device capabilities.
#include "platform/gdi/device_context.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/gdi/gdi_object.h"
#include "platform/support/handle_table.h"

namespace platform {
namespace {

HandleTable<DeviceContext>& DeviceContexts() {
  static HandleTable<DeviceContext> table(0x80000000, 8, 0xFFFFFFF8);
  return table;
}

// The 1x1 bitmap every memory device context starts with, as on the original platform.
HBITMAP DefaultBitmap() {
  // Made on first use and shared by the memory contexts. The stock flag lets SelectObject accept
  // it while another context holds it.
  static HBITMAP bitmap = [] {
    auto made = std::make_unique<BitmapObject>();
    made->stock = true;
    made->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    return static_cast<HBITMAP>(AddGdiObject(std::move(made)));
  }();
  return bitmap;
}

// Counts one more state, current or saved, that holds the object. A handle that is not found is
// ignored.
void Select(HGDIOBJ object) {
  if (GdiObject* found = FindGdiObject(object)) ++found->selections;
}
void Deselect(HGDIOBJ object) {
  if (GdiObject* found = FindGdiObject(object)) --found->selections;
}

// Applies Select or Deselect to each object of one state, so both directions cover the same fields
// and the counts stay paired. A state may have no bitmap.
void SelectState(const DeviceState& state, void (*change)(HGDIOBJ)) {
  change(state.pen);
  change(state.brush);
  change(state.font);
  if (state.bitmap) change(state.bitmap);
}

// Replaces the pen, brush and font without deselecting the old ones, so a state in use must be
// deselected first. The bitmap is kept and counted as well.
void SelectStockObjects(DeviceState& state) {
  state.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  state.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  state.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  SelectState(state, Select);
}

HDC AddDeviceContext(std::unique_ptr<DeviceContext> device) {
  SelectStockObjects(device->state);
  return HandleFromKey<HDC>(DeviceContexts().Add(std::move(device)));
}

// Window and viewport extents of the mapping mode: logical = window, device = viewport.
struct Extents {
  double windowX, windowY, viewportX, viewportY;
};
// MM_TWIPS has 1440 units to the inch, and its negative viewport height makes logical y grow
// upwards. In the other mode one unit is one pixel.
Extents ExtentsOf(const DeviceContext& device) {
  if (device.state.mapMode == MM_TWIPS)
    return {1440, 1440, double(device.caps.pixelsPerInchX), -double(device.caps.pixelsPerInchY)};
  return {1, 1, 1, 1};
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

DeviceContext* FindDeviceContext(HDC dc) { return DeviceContexts().Find(HandleKey(dc)); }

// No cairo reference to the surface is taken here. ORIGIN shifts the drawing on it, and CLIP is
// relative to that origin.
HDC CreateSurfaceDC(DeviceKind kind, cairo_surface_t* surface, POINT origin, RECT clip) {
  auto device = std::make_unique<DeviceContext>();
  device->kind = kind;
  device->surface = surface;
  device->origin = origin;
  device->clip = clip;
  return AddDeviceContext(std::move(device));
}

void ResetDeviceState(DeviceContext& device) {
  // The saved states and the current one each hold a count on their objects. These are given back
  // before the states are dropped, or the objects would seem selected for good.
  for (const DeviceState& saved : device.saved) SelectState(saved, Deselect);
  device.saved.clear();
  SelectState(device.state, Deselect);
  device.state = DeviceState{};
  SelectStockObjects(device.state);
}

DeviceCairo::DeviceCairo(const DeviceContext& device) : cairo_(cairo_create(device.surface)) {
  // The translation comes before the clip, so that the clip rectangle is placed relative to the
  // origin.
  cairo_translate(cairo_, device.origin.x, device.origin.y);
  const RECT& clip = device.clip;
  // An empty rectangle means no clipping, not that nothing may be drawn.
  if (clip.right > clip.left && clip.bottom > clip.top) {
    cairo_rectangle(cairo_, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
    cairo_clip(cairo_);
  }
}

DeviceCairo::~DeviceCairo() { cairo_destroy(cairo_); }

// The window origin is taken off before scaling and the viewport origin added after it. In
// MM_TWIPS at 96 pixels per inch with both origins 0, (1440, 720) becomes (96, -48).
POINT LogicalToDevice(const DeviceContext& device, POINT logical) {
  Extents e = ExtentsOf(device);
  const DeviceState& s = device.state;
  return {Round((logical.x - s.windowOrigin.x) * e.viewportX / e.windowX) + s.viewportOrigin.x,
          Round((logical.y - s.windowOrigin.y) * e.viewportY / e.windowY) + s.viewportOrigin.y};
}

// The inverse of LogicalToDevice, up to rounding: at 96 pixels per inch, 20 twips become 1 pixel,
// which comes back as 15 twips.
POINT DeviceToLogical(const DeviceContext& device, POINT point) {
  Extents e = ExtentsOf(device);
  const DeviceState& s = device.state;
  return {Round((point.x - s.viewportOrigin.x) * e.windowX / e.viewportX) + s.windowOrigin.x,
          Round((point.y - s.viewportOrigin.y) * e.windowY / e.viewportY) + s.windowOrigin.y};
}

RECT LogicalRectToDevice(const DeviceContext& device, const RECT& rect) {
  POINT a = LogicalToDevice(device, {rect.left, rect.top});
  POINT b = LogicalToDevice(device, {rect.right, rect.bottom});
  // The y axis is flipped in MM_TWIPS, so the mapped corners may be swapped; sorting them keeps
  // left <= right and top <= bottom.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A length ignores the origins and the direction of the axis, so its sign is kept. In MM_TWIPS at
// 96 pixels per inch, 240 gives 16.
int LogicalHeightToDevice(const DeviceContext& device, int height) {
  Extents e = ExtentsOf(device);
  return Round(height * std::abs(e.viewportY / e.windowY));
}

int LogicalWidthToDevice(const DeviceContext& device, int width) {
  Extents e = ExtentsOf(device);
  return Round(width * std::abs(e.viewportX / e.windowX));
}

// The inverse scale for lengths: in MM_TWIPS at 96 pixels per inch, 10 pixels give 150.
int DeviceWidthToLogical(const DeviceContext& device, int width) {
  Extents e = ExtentsOf(device);
  return Round(width * std::abs(e.windowX / e.viewportX));
}

int DeviceHeightToLogical(const DeviceContext& device, int height) {
  Extents e = ExtentsOf(device);
  return Round(height * std::abs(e.windowY / e.viewportY));
}

}  // namespace platform

using namespace platform;

HDC CreateCompatibleDC(HDC dc) {
  DeviceContext* model = nullptr;
  // A null handle is allowed and leaves the default capabilities; a handle that is given but
  // unknown is an error.
  if (dc && !(model = FindDeviceContext(dc))) return nullptr;
  auto device = std::make_unique<DeviceContext>();
  device->kind = DeviceKind::Memory;
  if (model) device->caps = model->caps;
  // Set after the copy, so a memory context modelled on a printer still reports a raster display.
  device->caps.technology = DT_RASDISPLAY;
  // The bitmap must be in the state before AddDeviceContext, which counts the selections of the
  // state it finds.
  device->state.bitmap = DefaultBitmap();
  device->surface = static_cast<BitmapObject*>(FindGdiObject(DefaultBitmap()))->surface;
  return AddDeviceContext(std::move(device));
}

BOOL DeleteDC(HDC dc) {
  // Taking the context out of the table ends the handle and leaves ownership here, so the context
  // is freed on return, after its objects are deselected.
  std::unique_ptr<DeviceContext> device = DeviceContexts().Remove(HandleKey(dc));
  if (!device) return FALSE;
  SelectState(device->state, Deselect);
  for (const DeviceState& saved : device->saved) SelectState(saved, Deselect);
  // Lets another memory context select the bitmap.
  if (auto* bitmap = FindGdiObjectOf<BitmapObject>(device->state.bitmap, GdiKind::Bitmap))
    bitmap->inMemoryDC = false;
  return TRUE;
}

int SaveDC(HDC dc) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return 0;
  device->saved.push_back(device->state);
  // The handles now stand in two states, the saved copy and the current one, so each object is
  // counted once more.
  SelectState(device->state, Select);
  // The result is the level to give RestoreDC: 1 for the first save, 2 for the next.
  return static_cast<int>(device->saved.size());
}

BOOL RestoreDC(HDC dc, int level) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return FALSE;
  int count = static_cast<int>(device->saved.size());
  // A negative level counts back from the newest save: with 3 saved, -1 means level 3 and -3 means
  // level 1.
  if (level < 0) level = count + 1 + level;
  if (level < 1 || level > count) return FALSE;
  // Newer saves are discarded, and the requested one is used up below. With 3 saved and level 2,
  // the third is dropped, the second becomes current and one remains.
  while (static_cast<int>(device->saved.size()) > level) {
    SelectState(device->saved.back(), Deselect);
    device->saved.pop_back();
  }
  // Only the outgoing state is deselected. The restored one was counted when it was saved, and
  // that count moves with it.
  SelectState(device->state, Deselect);
  device->state = device->saved.back();
  device->saved.pop_back();
  // The state holds just the bitmap's handle, so the surface to draw on has to be looked up again.
  if (device->kind == DeviceKind::Memory)
    device->surface = static_cast<BitmapObject*>(FindGdiObject(device->state.bitmap))->surface;
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return 0;
  const DeviceCaps& caps = device->caps;
  switch (index) {
    case TECHNOLOGY: return caps.technology;
    case HORZRES: return caps.horizontalPixels;
    case VERTRES: return caps.verticalPixels;
    // The size in millimetres: 960 pixels at 96 per inch are 10 inches, or 254.
    case HORZSIZE: return Round(caps.horizontalPixels * 25.4 / caps.pixelsPerInchX);
    case VERTSIZE: return Round(caps.verticalPixels * 25.4 / caps.pixelsPerInchY);
    case LOGPIXELSX: return caps.pixelsPerInchX;
    case LOGPIXELSY: return caps.pixelsPerInchY;
    case BITSPIXEL: return caps.bitsPerPixel;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    default: return 0;
  }
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
  DeviceContext* device = FindDeviceContext(dc);
  GdiObject* object = FindGdiObject(handle);
  if (!device || !object) return nullptr;
  DeviceState& state = device->state;
  HGDIOBJ previous = nullptr;
  switch (object->kind) {
    case GdiKind::Pen:
      previous = state.pen;
      state.pen = static_cast<HPEN>(handle);
      break;
    case GdiKind::Brush:
      previous = state.brush;
      state.brush = static_cast<HBRUSH>(handle);
      break;
    case GdiKind::Font:
      previous = state.font;
      state.font = static_cast<HFONT>(handle);
      break;
    case GdiKind::Bitmap: {
      auto* bitmap = static_cast<BitmapObject*>(object);
      if (device->kind != DeviceKind::Memory) return nullptr;
      // Selecting the current bitmap again changes nothing. This must come before the next test,
      // which would refuse a bitmap already marked as in use by this context.
      if (handle == state.bitmap) return handle;
      // A bitmap can be in one memory context at a time, except for the shared stock bitmap.
      if (bitmap->inMemoryDC && !bitmap->stock) return nullptr;
      previous = state.bitmap;
      if (auto* old = FindGdiObjectOf<BitmapObject>(previous, GdiKind::Bitmap))
        old->inMemoryDC = false;
      bitmap->inMemoryDC = true;
      state.bitmap = static_cast<HBITMAP>(handle);
      // Drawing goes to the surface of the device, so it has to follow the bitmap.
      device->surface = bitmap->surface;
      break;
    }
  }
  // Choosing the pen, brush or font that is already selected takes one off and adds one, leaving
  // its count unchanged.
  Deselect(previous);
  ++object->selections;
  return previous;
}

namespace {

// Sets FIELD of DC's state to VALUE and returns the value it had, or FAILURE for an unknown DC.
template <typename Value>
Value ExchangeState(HDC dc, Value DeviceState::*field, Value value, Value failure) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return failure;
  Value previous = device->state.*field;
  device->state.*field = value;
  return previous;
}

// FIELD of DC's state, or FAILURE for an unknown DC.
template <typename Value>
Value ReadState(HDC dc, Value DeviceState::*field, Value failure) {
  DeviceContext* device = FindDeviceContext(dc);
  return device ? device->state.*field : failure;
}

// Sets the origin FIELD of DC's state to X, Y; returns the old origin packed as MAKELONG(x, y),
// or 0 for an unknown DC.
DWORD ExchangeOrigin(HDC dc, POINT DeviceState::*field, int x, int y) {
  // An unknown context yields the point 0, 0, which packs to 0, the same result as an old origin
  // of 0, 0. MAKELONG keeps the low 16 bits of each coordinate.
  POINT previous = ExchangeState(dc, field, POINT{x, y}, POINT{0, 0});
  return MAKELONG(previous.x, previous.y);
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
  // Clearing the top byte also keeps a stored colour from ever equalling CLR_INVALID, the failure
  // result.
  return ExchangeState(dc, &DeviceState::textColor, color & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc) { return ReadState(dc, &DeviceState::textColor, CLR_INVALID); }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return ExchangeState(dc, &DeviceState::backgroundColor, color & 0x00FFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc) { return ReadState(dc, &DeviceState::backgroundColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode) {
  // Another mode is refused and the state left alone; 0 is neither of the two modes, so it can
  // mark failure.
  if (mode != OPAQUE && mode != TRANSPARENT) return 0;
  return ExchangeState(dc, &DeviceState::backgroundMode, mode, 0);
}

int GetBkMode(HDC dc) { return ReadState(dc, &DeviceState::backgroundMode, 0); }

UINT SetTextAlign(HDC dc, UINT align) {
  return ExchangeState(dc, &DeviceState::textAlign, align, 0u);
}

int SetMapMode(HDC dc, int mode) {
  // These are the two modes ExtentsOf tells apart. The new mode applies to later conversions;
  // nothing stored is rescaled.
  if (mode != MM_TEXT && mode != MM_TWIPS) return 0;
  return ExchangeState(dc, &DeviceState::mapMode, mode, 0);
}

int GetMapMode(HDC dc) { return ReadState(dc, &DeviceState::mapMode, 0); }

DWORD SetWindowOrg(HDC dc, int x, int y) {
  return ExchangeOrigin(dc, &DeviceState::windowOrigin, x, y);
}

DWORD SetViewportOrg(HDC dc, int x, int y) {
  return ExchangeOrigin(dc, &DeviceState::viewportOrigin, x, y);
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
  DeviceContext* device = FindDeviceContext(dc);
  // A null array is accepted when there is nothing to convert. The points are replaced in place.
  if (!device || (count > 0 && !points)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = LogicalToDevice(*device, points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || (count > 0 && !points)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = DeviceToLogical(*device, points[i]);
  return TRUE;
}
