// The GDI object table, stock objects and the calls that create, select, describe and delete
// pens, brushes and bitmaps.
#include "platform/gdi/gdi_object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "platform/gdi/device_context.h"
#include "platform/support/handle_table.h"

namespace platform {
namespace {

// A local static, so the table exists as soon as anything asks for it, whatever the order in which
// other statics are initialized.
HandleTable<GdiObject>& Objects() {
  static HandleTable<GdiObject> table(0x100000, 8, 0x7FFFFFF8);
  return table;
}

std::unique_ptr<PenObject> MakePen(int style, int width, COLORREF color) {
  auto pen = std::make_unique<PenObject>();
  pen->pen.lopnStyle = style;
  pen->pen.lopnWidth.x = width;
  // Keeps only the three colour bytes: 0x02FF8040 is stored as 0x00FF8040.
  pen->pen.lopnColor = color & 0x00FFFFFF;
  return pen;
}

std::unique_ptr<BrushObject> MakeBrush(UINT style, COLORREF color) {
  auto brush = std::make_unique<BrushObject>();
  brush->brush.lbStyle = style;
  brush->brush.lbColor = color & 0x00FFFFFF;
  return brush;
}

// The positive height asks for a cell of 16. Fixed-pitch faces get normal weight and the others
// bold, so the pitch argument also decides how heavy the font looks.
std::unique_ptr<FontObject> MakeStockFont(LPCSTR face, BYTE pitch) {
  auto font = std::make_unique<FontObject>();
  font->font.lfHeight = 16;
  font->font.lfWeight = pitch == FIXED_PITCH ? FW_NORMAL : FW_BOLD;
  font->font.lfPitchAndFamily = pitch;
  std::strncpy(font->font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

// Stock objects, created on first use and kept for the life of the process.
const std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1>& StockObjects() {
  static const std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> stock = [] {
    // Starts out all null, so an index without an add call below stays null and GetStockObject
    // returns null for it.
    std::array<HGDIOBJ, SYSTEM_FIXED_FONT + 1> made{};
    auto add = [&made](int index, std::unique_ptr<GdiObject> object) {
      // Marked before the table takes the object over; DeleteObject refuses whatever carries this
      // mark, which keeps these handles valid for the whole process.
      object->stock = true;
      made[index] = AddGdiObject(std::move(object));
    };
    add(WHITE_BRUSH, MakeBrush(BS_SOLID, RGB(255, 255, 255)));
    add(LTGRAY_BRUSH, MakeBrush(BS_SOLID, RGB(192, 192, 192)));
    add(GRAY_BRUSH, MakeBrush(BS_SOLID, RGB(128, 128, 128)));
    add(DKGRAY_BRUSH, MakeBrush(BS_SOLID, RGB(64, 64, 64)));
    add(BLACK_BRUSH, MakeBrush(BS_SOLID, RGB(0, 0, 0)));
    add(NULL_BRUSH, MakeBrush(BS_NULL, 0));
    add(WHITE_PEN, MakePen(PS_SOLID, 0, RGB(255, 255, 255)));
    add(BLACK_PEN, MakePen(PS_SOLID, 0, RGB(0, 0, 0)));
    add(NULL_PEN, MakePen(PS_NULL, 0, 0));
    add(OEM_FIXED_FONT, MakeStockFont("Courier", FIXED_PITCH));
    add(ANSI_FIXED_FONT, MakeStockFont("Courier", FIXED_PITCH));
    add(ANSI_VAR_FONT, MakeStockFont("MS Sans Serif", VARIABLE_PITCH));
    add(SYSTEM_FONT, MakeStockFont("System", VARIABLE_PITCH));
    add(DEVICE_DEFAULT_FONT, MakeStockFont("System", VARIABLE_PITCH));
    add(SYSTEM_FIXED_FONT, MakeStockFont("Fixedsys", FIXED_PITCH));
    return made;
  }();
  return stock;
}

}  // namespace

// Also runs when CreateCompatibleBitmap gives up halfway, so the surface is released on that path
// too.
BitmapObject::~BitmapObject() {
  if (surface) cairo_surface_destroy(surface);
}

GdiObject* FindGdiObject(HGDIOBJ handle) { return Objects().Find(HandleKey(handle)); }

// The table becomes the owner. Pointers from FindGdiObject are borrowed and end when DeleteObject
// removes the entry.
HGDIOBJ AddGdiObject(std::unique_ptr<GdiObject> object) {
  return HandleFromKey<HGDIOBJ>(Objects().Add(std::move(object)));
}

// Cairo takes each channel from 0 to 1, so 255 becomes 1.0 and 128 about 0.502.
void SetSourceColor(cairo_t* cairo, COLORREF color) {
  cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                       GetBValue(color) / 255.0);
}

}  // namespace platform

using namespace platform;

HGDIOBJ GetStockObject(int index) {
  // The array is indexed unchecked below, so negative and too large indices have to be turned away
  // here.
  if (index < 0 || index >= static_cast<int>(StockObjects().size())) return nullptr;
  return StockObjects()[index];
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Any style outside these five yields no pen at all rather than a substitute.
  if (style != PS_SOLID && style != PS_DASH && style != PS_DOT && style != PS_NULL &&
      style != PS_INSIDEFRAME)
    return nullptr;
  // A negative width is treated as 0.
  return static_cast<HPEN>(AddGdiObject(MakePen(style, std::max(width, 0), color)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return static_cast<HBRUSH>(AddGdiObject(MakeBrush(BS_SOLID, color)));
}

// The context only has to exist. The bitmap gets the same 24-bit colour format whatever the
// context's kind or capabilities, and an empty size is refused.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (!FindDeviceContext(dc) || width <= 0 || height <= 0) return nullptr;
  auto bitmap = std::make_unique<BitmapObject>();
  bitmap->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // Cairo reports failure through the status of the surface it returns, never by a null pointer,
  // so the status is what has to be tested.
  if (cairo_surface_status(bitmap->surface) != CAIRO_STATUS_SUCCESS) return nullptr;
  return static_cast<HBITMAP>(AddGdiObject(std::move(bitmap)));
}

BOOL DeleteObject(HGDIOBJ handle) {
  GdiObject* object = FindGdiObject(handle);
  // An object still selected somewhere must stay, as device states refer to it by handle. The
  // caller has to select another one first and then delete again.
  if (!object || object->stock || object->selections > 0) return FALSE;
  Objects().Remove(HandleKey(handle));
  return TRUE;
}

// Returns the number of bytes copied, or the full size of the description when buffer is null, so
// a caller can ask for the size first. An unknown handle or a negative size gives 0.
int GetObject(HGDIOBJ handle, int size, void* buffer) {
  GdiObject* object = FindGdiObject(handle);
  if (!object || size < 0) return 0;
  // Declared outside the switch because description may point to it until the copy at the end. The
  // other kinds keep their description inside the object, while a bitmap's is built here from its
  // surface.
  BITMAP bitmap{};
  const void* description = nullptr;
  int length = 0;
  switch (object->kind) {
    case GdiKind::Pen:
      description = &static_cast<PenObject*>(object)->pen;
      length = sizeof(LOGPEN);
      break;
    case GdiKind::Brush:
      description = &static_cast<BrushObject*>(object)->brush;
      length = sizeof(LOGBRUSH);
      break;
    case GdiKind::Font:
      description = &static_cast<FontObject*>(object)->font;
      length = sizeof(LOGFONT);
      break;
    case GdiKind::Bitmap: {
      cairo_surface_t* surface = static_cast<BitmapObject*>(object)->surface;
      bitmap.bmWidth = cairo_image_surface_get_width(surface);
      bitmap.bmHeight = cairo_image_surface_get_height(surface);
      // Cairo's RGB24 format uses four bytes a pixel with one of them idle, so a width of 10 gives
      // 40 bytes a row and 32 bits a pixel.
      bitmap.bmWidthBytes = bitmap.bmWidth * 4;
      bitmap.bmPlanes = 1;
      bitmap.bmBitsPixel = 32;
      description = &bitmap;
      length = sizeof(BITMAP);
      break;
    }
  }
  if (!buffer) return length;
  // A short buffer receives only the first bytes of the structure, and a long one is left alone
  // past its end.
  length = std::min(length, size);
  std::memcpy(buffer, description, length);
  return length;
}
