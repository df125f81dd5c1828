// GDI objects behind HGDIOBJ handles: pens, brushes, fonts and bitmaps. Internal to the platform.
#ifndef TRAWL_PLATFORM_GDI_GDI_OBJECT_H
#define TRAWL_PLATFORM_GDI_GDI_OBJECT_H

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/win16/gdi.h"

namespace platform {

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct GdiObject {
  explicit GdiObject(GdiKind kind) : kind(kind) {}
  virtual ~GdiObject() = default;
  GdiKind kind;
  bool stock = false;
  int selections = 0;  // device contexts that have it selected
};

struct PenObject : GdiObject {
  PenObject() : GdiObject(GdiKind::Pen) {}
  LOGPEN pen{};
};

struct BrushObject : GdiObject {
  BrushObject() : GdiObject(GdiKind::Brush) {}
  LOGBRUSH brush{};
};

struct FontObject : GdiObject {
  FontObject() : GdiObject(GdiKind::Font) {}
  LOGFONT font{};
};

// A bitmap is a cairo image surface in CAIRO_FORMAT_RGB24 (one 32-bit word per pixel, 0x00RRGGBB).
struct BitmapObject : GdiObject {
  BitmapObject() : GdiObject(GdiKind::Bitmap) {}
  ~BitmapObject() override;
  cairo_surface_t* surface = nullptr;
  bool inMemoryDC = false;
};

// The object behind HANDLE, or nullptr when it is unknown.
GdiObject* FindGdiObject(HGDIOBJ handle);
// The object behind HANDLE when it is of kind Wanted, else nullptr.
template <typename Wanted>
Wanted* FindGdiObjectOf(HGDIOBJ handle, GdiKind kind) {
  GdiObject* object = FindGdiObject(handle);
  return object && object->kind == kind ? static_cast<Wanted*>(object) : nullptr;
}
// Takes OBJECT into the handle table and returns its handle.
HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object);

// Colour conversion between COLORREF (0x00BBGGRR) and RGB24 pixels (0x00RRGGBB).
inline std::uint32_t PixelFromColor(COLORREF color) {
  return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}
inline COLORREF ColorFromPixel(std::uint32_t pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}
// Makes COLOR the source colour of CAIRO.
void SetSourceColor(cairo_t* cairo, COLORREF color);

}  // namespace platform

#endif
