// Rectangles, lines and single pixels.
#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster.h"

namespace platform {
namespace {

// Draws rectangles, lines and single pixels on a device context. The public calls look up the
// context, convert logical to device coordinates and then take one of two ways: solid fills and
// strokes go through cairo, while inversion and single pixels go through ForEachPixel and so have
// no effect on surfaces that are not images. MoveTo and LineTo share the current position in the
// device state, which is kept in logical coordinates.
void FillDeviceRect(const DeviceContext& device, const RECT& r, COLORREF color) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  DeviceCairo cairo(device);
  SetSourceColor(cairo.get(), color);
  cairo_rectangle(cairo.get(), r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_fill(cairo.get());
}

// Fills the frame of R, THICKNESS pixels wide, inside R.
void FillDeviceFrame(const DeviceContext& device, const RECT& r, int thickness, COLORREF color) {
  // The thickness is capped at half the shorter side, rounded up. A 5 by 5 rectangle with
  // thickness 4 gets 3, so the top and bottom strips cover it and the side strips come out empty.
  int t = std::min({thickness, (r.right - r.left + 1) / 2, (r.bottom - r.top + 1) / 2});
  FillDeviceRect(device, {r.left, r.top, r.right, r.top + t}, color);
  FillDeviceRect(device, {r.left, r.bottom - t, r.right, r.bottom}, color);
  FillDeviceRect(device, {r.left, r.top + t, r.left + t, r.bottom - t}, color);
  FillDeviceRect(device, {r.right - t, r.top + t, r.right, r.bottom - t}, color);
}

// A null pen and a missing pen both give nullptr, which callers take as no outline. The result
// points into the pen object and is not a copy.
const LOGPEN* SelectedPen(const DeviceContext& device) {
  auto* pen = FindGdiObjectOf<PenObject>(device.state.pen, GdiKind::Pen);
  return pen && pen->pen.lopnStyle != PS_NULL ? &pen->pen : nullptr;
}

}  // namespace
}  // namespace platform

using namespace platform;

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* device = FindDeviceContext(dc);
  auto* object = FindGdiObjectOf<BrushObject>(brush, GdiKind::Brush);
  if (!device || !object || !rect) return 0;
  // A null brush draws nothing but still counts as success.
  if (object->brush.lbStyle != BS_NULL)
    FillDeviceRect(*device, LogicalRectToDevice(*device, *rect), object->brush.lbColor);
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* device = FindDeviceContext(dc);
  auto* object = FindGdiObjectOf<BrushObject>(brush, GdiKind::Brush);
  if (!device || !object || !rect) return 0;
  // The frame is one device pixel wide, whatever the mapping of the context.
  if (object->brush.lbStyle != BS_NULL)
    FillDeviceFrame(*device, LogicalRectToDevice(*device, *rect), 1, object->brush.lbColor);
  return 1;
}

void InvertRect(HDC dc, const RECT* rect) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || !rect) return;
  // Inverting the same rectangle a second time restores it. The mask keeps the unused top byte
  // zero.
  ForEachPixel(*device, LogicalRectToDevice(*device, *rect),
               [](std::uint32_t& pixel, int, int) { pixel = ~pixel & 0x00FFFFFF; });
}

void DrawFocusRect(HDC dc, const RECT* rect) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || !rect) return;
  RECT r = LogicalRectToDevice(*device, *rect);
  // Every other pixel along the border, counted from the top-left corner, each once.
  ForEachPixel(*device, r, [&r](std::uint32_t& pixel, int x, int y) {
    // The test uses the unclipped rectangle, so the dot pattern does not shift when only part of
    // it is visible. As the dots are inverted, drawing the same rectangle again removes them.
    bool border = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
    if (border && ((x - r.left) + (y - r.top)) % 2 == 0) pixel = ~pixel & 0x00FFFFFF;
  });
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return FALSE;
  RECT r = LogicalRectToDevice(*device, {left, top, right, bottom});
  const LOGPEN* pen = SelectedPen(*device);
  // The pen width is used as device pixels without scaling, and width 0 still draws one pixel.
  // With no pen the thickness is 0 and the brush fills the whole rectangle.
  int thickness = pen ? std::max(1, static_cast<int>(pen->lopnWidth.x)) : 0;
  auto* brush = FindGdiObjectOf<BrushObject>(device->state.brush, GdiKind::Brush);
  // The interior is inset so that it does not run under the frame: with edges 0 and 10 and a pen
  // of 2 it spans 2 to 8. If the pen leaves no interior, FillDeviceRect skips it.
  if (brush && brush->brush.lbStyle != BS_NULL)
    FillDeviceRect(*device, {r.left + thickness, r.top + thickness, r.right - thickness,
                             r.bottom - thickness},
                   brush->brush.lbColor);
  if (pen) FillDeviceFrame(*device, r, thickness, pen->lopnColor);
  return TRUE;
}

DWORD MoveTo(HDC dc, int x, int y) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return 0;
  POINT previous = device->state.current;
  device->state.current = {x, y};
  // The old position is packed with x in the low word and y in the high word, so only 16 bits of
  // each survive.
  return MAKELONG(previous.x, previous.y);
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return FALSE;
  POINT from = LogicalToDevice(*device, device->state.current);
  POINT to = LogicalToDevice(*device, {x, y});
  // The position moves even when there is no pen to draw with.
  device->state.current = {x, y};
  const LOGPEN* pen = SelectedPen(*device);
  if (!pen) return TRUE;
  int width = std::max(1, static_cast<int>(pen->lopnWidth.x));
  // The start pixel is drawn in either direction: going from 10 to 5 gives lo 6 and hi 11, which
  // is pixels 6 to 10. Equal end points give an empty range and draw nothing.
  if (from.y == to.y) {
    // Horizontal and vertical lines are filled exactly, end point excluded.
    int lo = to.x > from.x ? from.x : to.x + 1;
    int hi = to.x > from.x ? to.x : from.x + 1;
    // Width 3 covers one row on each side of the line; width 2 puts its extra row below.
    FillDeviceRect(*device, {lo, from.y - (width - 1) / 2, hi, from.y + width / 2 + 1},
                   pen->lopnColor);
  } else if (from.x == to.x) {
    int lo = to.y > from.y ? from.y : to.y + 1;
    int hi = to.y > from.y ? to.y : from.y + 1;
    FillDeviceRect(*device, {from.x - (width - 1) / 2, lo, from.x + width / 2 + 1, hi},
                   pen->lopnColor);
  } else {
    DeviceCairo cairo(*device);
    SetSourceColor(cairo.get(), pen->lopnColor);
    cairo_set_line_width(cairo.get(), width);
    // Whole cairo coordinates lie on pixel edges, so the half moves the stroke to pixel centres.
    cairo_move_to(cairo.get(), from.x + 0.5, from.y + 0.5);
    cairo_line_to(cairo.get(), to.x + 0.5, to.y + 0.5);
    cairo_stroke(cairo.get());
  }
  return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return CLR_INVALID;
  POINT p = LogicalToDevice(*device, {x, y});
  // This value stays when the pixel is outside the clip or the surface, because the callback is
  // then not called.
  COLORREF color = CLR_INVALID;
  ForEachPixel(*device, {p.x, p.y, p.x + 1, p.y + 1},
               [&color](std::uint32_t& pixel, int, int) { color = ColorFromPixel(pixel); });
  return color;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device) return CLR_INVALID;
  POINT p = LogicalToDevice(*device, {x, y});
  COLORREF set = CLR_INVALID;
  ForEachPixel(*device, {p.x, p.y, p.x + 1, p.y + 1}, [&](std::uint32_t& pixel, int, int) {
    pixel = PixelFromColor(color);
    // The result is the requested colour without its top byte, not a value read back from the
    // surface.
    set = color & 0x00FFFFFF;
  });
  return set;
}
