// TextOut, ExtTextOut, text extents and metrics.
#include "platform/gdi/text_output.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/gdi/gdi_object.h"
#include "platform/text/codepage.h"

namespace platform {

// Measures and draws ANSI text in the font selected into a device context. TextOut forwards to
// ExtTextOut, which settles clipping, width and alignment in device pixels and passes runs to
// DrawTextRun. Measuring and drawing convert text through the same HostText and use the same
// realized font, so they agree. The query functions convert their results back to logical units,
// and text is reported to onText with the logical position the caller gave.
const DeviceFont& SelectedFont(const DeviceContext& device) {
  auto* font = FindGdiObjectOf<FontObject>(device.state.font, GdiKind::Font);
  if (!font) font = FindGdiObjectOf<FontObject>(GetStockObject(SYSTEM_FONT), GdiKind::Font);
  int height = font->font.lfHeight;
  int deviceHeight = LogicalHeightToDevice(device, std::abs(height));
  return RealizeFont(font->font, height < 0 ? -deviceHeight : deviceHeight);
}

namespace {

// ANSI text as host text. Printable ASCII is the same text in every code page and is used as it
// is; other text is converted into STORAGE.
std::string_view HostText(std::string_view ansi, std::string& storage) {
  // The result refers either to the input or to storage, so both must outlive its use.
  if (IsTabledText(ansi)) return ansi;
  storage = AnsiToHost(ansi);
  return storage;
}

}  // namespace

int TextWidth(const DeviceFont& font, std::string_view ansi) {
  std::string storage;
  // Rounding is done once for the whole run. If two characters advance 5.4 each, the run is 11
  // wide, while measured separately they add up to 10.
  return static_cast<int>(std::lround(TextAdvance(font, HostText(ansi, storage))));
}

void DrawTextRun(const DeviceContext& device, POINT topLeft, std::string_view ansi,
                 int underlineIndex, POINT logical) {
  const DeviceFont& font = SelectedFont(device);
  const TEXTMETRIC& tm = font.metrics;
  int width = TextWidth(font, ansi);
  DeviceCairo cairo(device);
  cairo_t* cr = cairo.get();
  if (device.state.backgroundMode == OPAQUE && width > 0) {
    SetSourceColor(cr, device.state.backgroundColor);
    cairo_rectangle(cr, topLeft.x, topLeft.y, width, tm.tmHeight);
    cairo_fill(cr);
  }
  SetSourceColor(cr, device.state.textColor);
  cairo_set_scaled_font(cr, font.scaled);
  // ShowText is given the baseline, while the caller gives the top of the cell.
  int baseline = topLeft.y + tm.tmAscent;
  std::string storage;
  ShowText(cr, font, topLeft.x, baseline, HostText(ansi, storage));
  // The rule is a sixteenth of the text height but at least one pixel: height 40 gives 2, and
  // anything below 32 gives 1.
  int lineHeight = std::max(1, tm.tmHeight / 16);
  auto rule = [&](int from, int to, int y) {
    cairo_rectangle(cr, from, y, to - from, lineHeight);
    cairo_fill(cr);
  };
  if (font.underline) rule(topLeft.x, topLeft.x + width, baseline + 1);
  if (font.strikeOut) rule(topLeft.x, topLeft.x + width, baseline - tm.tmAscent / 3);
  if (underlineIndex >= 0 && underlineIndex < static_cast<int>(ansi.size())) {
    // Both ends come from measuring prefixes of the run, so rounding does not build up towards
    // later characters.
    int from = topLeft.x + TextWidth(font, ansi.substr(0, underlineIndex));
    int to = topLeft.x + TextWidth(font, ansi.substr(0, underlineIndex + 1));
    rule(from, to, baseline + 1);
  }
  if (device.onText && !ansi.empty()) device.onText({logical.x, logical.y, std::string(ansi)});
}

}  // namespace platform

using namespace platform;

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || !metrics) return FALSE;
  *metrics = SelectedFont(*device).metrics;
  // Heights and widths are converted separately because the two axes can have different scales.
  // Only the caller's copy changes, not the font's own metrics.
  for (int* height : {&metrics->tmHeight, &metrics->tmAscent, &metrics->tmDescent,
                      &metrics->tmInternalLeading, &metrics->tmExternalLeading})
    *height = DeviceHeightToLogical(*device, *height);
  for (int* width : {&metrics->tmAveCharWidth, &metrics->tmMaxCharWidth})
    *width = DeviceWidthToLogical(*device, *width);
  return TRUE;
}

int GetTextFace(HDC dc, int size, LPSTR face) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || !face || size <= 0) return 0;
  const std::string& family = SelectedFont(*device).matched->family;
  // One byte is kept for the terminator: size 5 copies at most 4 characters, and the returned
  // length leaves the NUL out.
  std::size_t length = std::min(family.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(face, family.data(), length);
  face[length] = '\0';
  return static_cast<int>(length);
}

BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size) {
  DeviceContext* device = FindDeviceContext(dc);
  // Null text is accepted with count 0; the extent then has the full font height.
  if (!device || !size || count < 0 || (count > 0 && !text)) return FALSE;
  const DeviceFont& font = SelectedFont(*device);
  size->cx = DeviceWidthToLogical(*device, TextWidth(font, std::string_view(text, count)));
  size->cy = DeviceHeightToLogical(*device, font.metrics.tmHeight);
  return TRUE;
}

DWORD GetTextExtent(HDC dc, LPCSTR text, int count) {
  SIZE size;
  if (!GetTextExtentPoint(dc, text, count, &size)) return 0;
  // Width goes into the low word and height into the high word, so each keeps only 16 bits.
  return MAKELONG(size.cx, size.cy);
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || (count > 0 && !text)) return FALSE;
  std::string_view ansi(text ? text : "", count);
  // The clip and the callback are changed for this call only, so they are changed on a copy.
  DeviceContext drawing = *device;
  if (rect) {
    RECT r = LogicalRectToDevice(*device, *rect);
    // ETO_OPAQUE fills the rectangle whatever the background mode is, and also when there is no
    // text.
    if (options & ETO_OPAQUE) {
      DeviceCairo cairo(*device);
      SetSourceColor(cairo.get(), device->state.backgroundColor);
      cairo_rectangle(cairo.get(), r.left, r.top, r.right - r.left, r.bottom - r.top);
      cairo_fill(cairo.get());
    }
    if (options & ETO_CLIPPED) {
      RECT& clip = drawing.clip;
      bool whole = clip.right <= clip.left || clip.bottom <= clip.top;
      clip = whole ? r
                   : RECT{std::max(clip.left, r.left), std::max(clip.top, r.top),
                          std::min(clip.right, r.right), std::min(clip.bottom, r.bottom)};
      // This return is needed because an empty clip would be read as no clipping and the text
      // would appear everywhere.
      if (clip.right <= clip.left || clip.bottom <= clip.top) return TRUE;
    }
  }
  const DeviceFont& font = SelectedFont(*device);
  const TEXTMETRIC& tm = font.metrics;
  int width = TextWidth(font, ansi);
  if (dx) {
    width = 0;
    // Each advance is converted on its own, just as in the drawing loop below, so the aligned
    // width matches the final offset.
    for (UINT i = 0; i < count; ++i) width += LogicalWidthToDevice(*device, dx[i]);
  }
  POINT anchor = LogicalToDevice(*device, {x, y});
  UINT align = device->state.textAlign;
  POINT topLeft = anchor;
  // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE the TA_BOTTOM bit, so the wider value has
  // to be tested in full first.
  if ((align & TA_CENTER) == TA_CENTER) topLeft.x -= width / 2;
  else if (align & TA_RIGHT) topLeft.x -= width;
  if ((align & TA_BASELINE) == TA_BASELINE) topLeft.y -= tm.tmAscent;
  else if (align & TA_BOTTOM) topLeft.y -= tm.tmHeight;
  if (!dx) {
    DrawTextRun(drawing, topLeft, ansi, -1, {x, y});
    return TRUE;
  }
  // Explicit advances: each character where the advances before it put it.
  drawing.onText = nullptr;
  int offset = 0;
  for (UINT i = 0; i < count; ++i) {
    DrawTextRun(drawing, {topLeft.x + offset, topLeft.y}, ansi.substr(i, 1), -1, {x, y});
    offset += LogicalWidthToDevice(*device, dx[i]);
  }
  // The string is reported once as a whole; the copy used for the single characters has no
  // callback.
  if (device->onText && count > 0) device->onText({x, y, std::string(ansi)});
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
  // The check comes before the cast, which would turn a negative count into a huge one.
  if (count < 0) return FALSE;
  return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}
