/*
 * Reads and changes the pixels of cairo image surfaces directly. ForEachPixel limits a rectangle
 * to the clip and the surface and hands each pixel to a callback by reference, while ApplyRop3 and
 * BrushPixel compute pixel words in the same format for such callers. No state is kept between
 * calls.
 */
#include "platform/gdi/raster.h"

#include <algorithm>

#include "platform/gdi/gdi_object.h"

namespace platform {

void ForEachPixel(const DeviceContext& device, const RECT& rect,
                  const std::function<void(std::uint32_t& pixel, int x, int y)>& visit) {
  cairo_surface_t* surface = device.surface;
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return;
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  RECT area = rect;
  const RECT& clip = device.clip;
  // An empty clip rectangle means no clipping at all, so it must not be intersected.
  if (clip.right > clip.left && clip.bottom > clip.top) {
    area.left = std::max(area.left, clip.left);
    area.top = std::max(area.top, clip.top);
    area.right = std::min(area.right, clip.right);
    area.bottom = std::min(area.bottom, clip.bottom);
  }
  // The surface bounds are expressed in device coordinates: with origin.x 10 and width 100, x runs
  // from -10 to 89 and the row index from 0 to 99.
  area.left = std::max(area.left, -device.origin.x);
  area.top = std::max(area.top, -device.origin.y);
  area.right = std::min(area.right, width - device.origin.x);
  area.bottom = std::min(area.bottom, height - device.origin.y);
  if (area.left >= area.right || area.top >= area.bottom) return;
  // Cairo needs a flush before its pixels are touched directly and mark_dirty afterwards, or it
  // may work with stale contents.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = area.top; y < area.bottom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + (y + device.origin.y) * stride);
    for (int x = area.left; x < area.right; ++x) visit(row[x + device.origin.x], x, y);
  }
  cairo_surface_mark_dirty(surface);
}

std::uint32_t ApplyRop3(DWORD rop, std::uint32_t pattern, std::uint32_t source,
                        std::uint32_t destination) {
  unsigned table = (rop >> 16) & 0xFF;
  std::uint32_t result = 0;
  // Bit i of the table is the result where pattern, source and destination bits form i = PSD.
  for (unsigned i = 0; i < 8; ++i) {
    // For SRCCOPY the table is 0xCC, bits 2, 3, 6 and 7. Those are the cases with the source bit
    // set, so the result equals the source.
    if (!(table & (1u << i))) continue;
    result |= ((i & 4) ? pattern : ~pattern) & ((i & 2) ? source : ~source) &
              ((i & 1) ? destination : ~destination);
  }
  return result & 0x00FFFFFF;
}

std::uint32_t BrushPixel(const DeviceContext& device) {
  auto* brush = FindGdiObjectOf<BrushObject>(device.state.brush, GdiKind::Brush);
  if (!brush || brush->brush.lbStyle == BS_NULL) return 0x00FFFFFF;
  return PixelFromColor(brush->brush.lbColor);
}

}  // namespace platform
