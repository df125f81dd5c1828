// Fonts: matching a logical font to an installed face through fontconfig, and the face at a
// device size with its metrics. Internal to the platform.
#ifndef TRAWL_PLATFORM_GDI_FONT_FACE_H
#define TRAWL_PLATFORM_GDI_FONT_FACE_H

#include <cairo.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/win16/gdi.h"

namespace platform {

// An installed face that a logical font was matched to, with its design metrics in font units.
struct MatchedFace {
  std::string family;            // the installed family name ("Liberation Mono")
  cairo_font_face_t* face = nullptr;
  double unitsPerEm = 1000;
  double ascent = 0;             // above the baseline: the face's Windows ascent
  double descent = 0;            // below the baseline, positive
  double averageWidth = 0;       // the face's average character width
  double maxWidth = 0;
  bool fixedPitch = false;
};

// The glyph that draws one printable ASCII character, and how far it moves the pen.
struct AsciiGlyph {
  unsigned long index = 0;
  double advance = 0;  // device pixels
};

// The printable ASCII characters, ' ' to '~': text made only of them (nearly all text a window
// draws) is measured and laid out from this table instead of being shaped afresh each time.
constexpr char kFirstTabledChar = ' ';
constexpr char kLastTabledChar = '~';

// A matched face realized at a size in device pixels.
struct DeviceFont {
  const MatchedFace* matched = nullptr;
  cairo_scaled_font_t* scaled = nullptr;
  bool underline = false;
  bool strikeOut = false;
  TEXTMETRIC metrics{};  // device pixels
  std::array<AsciiGlyph, kLastTabledChar - kFirstTabledChar + 1> ascii{};
};

// The fontconfig family that stands in for the Windows face NAME: "MS Sans Serif", "Helv",
// "System" and the like map to "sans-serif"; "Courier", "Courier New", "Fixedsys" and "Terminal"
// to "Liberation Mono"; "Times New Roman" and "Tms Rmn" to "serif"; an empty name to
// "monospace" for FIXED_PITCH and "sans-serif" otherwise; any other name to itself.
std::string FontconfigFamily(std::string_view name, BYTE pitchAndFamily);

// The face matched for LOGFONT (cached for the process). Never null: fontconfig always answers
// with some installed face.
const MatchedFace& MatchFace(const LOGFONT& logfont);

// LOGFONT realized so that its lfHeight, already converted to device pixels as DEVICE_HEIGHT,
// holds: positive is the cell height, negative the character height, 0 the default of 16 pixels
// of cell. Cached for the process.
const DeviceFont& RealizeFont(const LOGFONT& logfont, int deviceHeight);

// True when every byte of TEXT is a printable ASCII character, so FONT's table lays it out.
bool IsTabledText(std::string_view text);

// The advance width in device pixels of UTF-8 TEXT in FONT: the sum of its glyphs' advances,
// as cairo lays text out.
double TextAdvance(const DeviceFont& font, std::string_view text);

// Shows UTF-8 TEXT in FONT with the pen at (X, BASELINE) on CR, whose source and font are set.
void ShowText(cairo_t* cr, const DeviceFont& font, double x, double baseline,
              std::string_view text);

}  // namespace platform

#endif
