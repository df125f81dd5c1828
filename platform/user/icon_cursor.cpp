// Icons (the system's own, drawn here, and ICON resources), BITMAP resources and cursors.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/gdi/bmp_decoder.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/user/display_driver.h"
#include "platform/user/resource_tables.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// An icon's picture, an ARGB32 surface owned by the icon table.
struct SurfaceRelease {
  // Runs when an Icons() entry is destroyed, dropping the reference that AddIcon took over.
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using IconSurface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// Keyed by the numeric value of the HICON. Entries are added but not removed while the program
// runs, so a handle stays drawable once given out.
std::map<std::uintptr_t, IconSurface>& Icons() {
  static std::map<std::uintptr_t, IconSurface> icons;
  return icons;
}

// Takes ownership of SURFACE, so callers must not destroy it. The counter steps before use: the
// first handle is 0x7004, the next 0x7008, so none is null or repeated.
HICON AddIcon(cairo_surface_t* surface) {
  static std::uintptr_t next = 0x7000;
  next += 4;
  Icons()[next] = IconSurface(surface);
  return reinterpret_cast<HICON>(next);
}

// Draws a system icon: a disc of FILL with MARK in the middle in INK.
cairo_surface_t* DrawSystemIcon(COLORREF fill, const char* mark, COLORREF ink) {
  int size = GetSystemMetrics(SM_CXICON);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cairo = cairo_create(surface);
  // The radius leaves room for the outline: at size 32 it is 14, and the 1.5 wide stroke reaches
  // 14.75 of the 16 available.
  cairo_arc(cairo, size / 2.0, size / 2.0, size / 2.0 - 2, 0, 2 * M_PI);
  SetSourceColor(cairo, fill);
  // Keeps the circle's path, which the stroke below needs.
  cairo_fill_preserve(cairo);
  cairo_set_source_rgb(cairo, 0, 0, 0);
  cairo_set_line_width(cairo, 1.5);
  cairo_stroke(cairo);
  cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, size * 0.7);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, mark, &extents);
  // Centres the inked box, not the text origin, hence the bearings. With size 32, width 20 and
  // x_bearing 2, the origin is at 4 and the ink starts at 6.
  cairo_move_to(cairo, (size - extents.width) / 2 - extents.x_bearing,
                (size - extents.height) / 2 - extents.y_bearing);
  SetSourceColor(cairo, ink);
  cairo_show_text(cairo, mark);
  cairo_destroy(cairo);
  return surface;
}

HICON SystemIcon(std::uintptr_t id) {
  static std::map<std::uintptr_t, HICON> loaded;
  // A new id starts with a null slot. Known ids are drawn once and then reused; an unknown id
  // stays null, which is also the result.
  auto& slot = loaded[id];
  if (slot) return slot;
  switch (id) {
    case 32512: slot = AddIcon(DrawSystemIcon(RGB(255, 255, 255), "W", RGB(0, 0, 128))); break;
    case 32513: slot = AddIcon(DrawSystemIcon(RGB(255, 0, 0), "X", RGB(255, 255, 255))); break;
    case 32514: slot = AddIcon(DrawSystemIcon(RGB(255, 255, 255), "?", RGB(0, 0, 255))); break;
    case 32515: slot = AddIcon(DrawSystemIcon(RGB(255, 255, 0), "!", RGB(0, 0, 0))); break;
    case 32516: slot = AddIcon(DrawSystemIcon(RGB(255, 255, 255), "i", RGB(0, 0, 255))); break;
    default: break;
  }
  return slot;
}

struct CursorState {
  HCURSOR current = nullptr;
};

CursorState& Cursors() {
  static CursorState state;
  return state;
}

}  // namespace
}  // namespace platform

using namespace platform;

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  auto value = reinterpret_cast<std::uintptr_t>(name);
  // A value below 0x10000 is an integer id, not a string pointer. A null name with no instance
  // also ends here and gives null.
  if (!instance && value < 0x10000) return SystemIcon(value);
  static std::map<std::string, HICON> loaded;
  const ImageTemplate* image = FindImageTemplate(ImageKind::Icon, name);
  if (!image) return nullptr;
  // Looked up only after the template is found, so unknown names add no entry. If decoding fails
  // the slot stays null and the next call tries again.
  HICON& slot = loaded[ResourceKey(name)];
  if (!slot) {
    cairo_surface_t* surface = DecodeBmp(image->bytes.data(), image->bytes.size());
    if (!surface) return nullptr;
    slot = AddIcon(surface);
  }
  return slot;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  DeviceContext* device = FindDeviceContext(dc);
  auto found = Icons().find(reinterpret_cast<std::uintptr_t>(icon));
  if (!device || found == Icons().end()) return FALSE;
  // Only the top-left corner is converted from logical units; the picture's size plays no part.
  POINT at = LogicalToDevice(*device, {x, y});
  DeviceCairo cairo(*device);
  cairo_set_source_surface(cairo.get(), found->second.get(), at.x, at.y);
  cairo_paint(cairo.get());
  return TRUE;
}

// Unlike LoadIcon this keeps no cache: each successful call decodes again and registers a new GDI
// object.
HBITMAP LoadBitmap(HINSTANCE, LPCSTR name) {
  const ImageTemplate* image = FindImageTemplate(ImageKind::Bitmap, name);
  if (!image) return nullptr;
  cairo_surface_t* decoded = DecodeBmp(image->bytes.data(), image->bytes.size());
  if (!decoded) return nullptr;
  auto bitmap = std::make_unique<BitmapObject>();
  // RGB24 holds no alpha, so the picture is blended onto white here: a half-transparent black
  // pixel ends up mid grey.
  bitmap->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                               cairo_image_surface_get_width(decoded),
                                               cairo_image_surface_get_height(decoded));
  // Transparent parts of a picture show white, the colour of an empty page.
  cairo_t* cairo = cairo_create(bitmap->surface);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_paint(cairo);
  cairo_set_source_surface(cairo, decoded, 0, 0);
  cairo_paint(cairo);
  cairo_destroy(cairo);
  cairo_surface_destroy(decoded);
  return static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
}

// Compares NAME by pointer value and returns that value as the handle, so nothing is allocated and
// equal names give equal handles.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (instance || (name != IDC_ARROW && name != IDC_IBEAM && name != IDC_WAIT)) return nullptr;
  return reinterpret_cast<HCURSOR>(reinterpret_cast<std::uintptr_t>(name));
}

// Returns the cursor set before, null on the first call, so that a caller can put it back later.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = Cursors().current;
  Cursors().current = cursor;
  ActiveDisplay().setCursor(cursor);
  return previous;
}

HCURSOR GetCursor() { return Cursors().current; }
