// Font matching with fontconfig and FreeType, and metrics in the manner of the original
// platform: the cell height is the face's Windows ascent plus descent, the character height is
// the em size, and the difference is the internal leading.
#include "platform/gdi/font_face.h"

#include "platform/gdi/gdi_object.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace platform {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F have where char is signed.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// One library for the process, made at the first call. It is never shut down, as the faces opened
// from it stay in use by the cairo faces.
FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

// Opens the file fontconfig matched for FAMILY, WEIGHT and ITALIC into FACE. Returns false when
// no file could be opened.
bool OpenMatchedFile(const std::string& family, bool bold, bool italic, MatchedFace& face) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Scalable faces are asked for because RealizeFont may want any size.
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions have to run before FcFontMatch: the first applies the configured aliases,
  // which is how a generic name such as "sans-serif" finds a real family, and the second fills in
  // the properties still unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  // The strings fetched here belong to match, so it is destroyed only after the file is opened and
  // the family name copied.
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int index = 0;
  FcPatternGetString(match, FC_FILE, 0, &file);
  FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FT_Face ft = nullptr;
  // On failure face is left untouched, which lets MatchFace try again with the same object.
  bool opened = file && FT_New_Face(FreeType(), reinterpret_cast<const char*>(file), index, &ft) == 0;
  if (opened) {
    face.family = matchedFamily ? reinterpret_cast<const char*>(matchedFamily) : family;
    // Guards the divisions by unitsPerEm in RealizeFont against a face that reports 0.
    face.unitsPerEm = ft->units_per_EM ? ft->units_per_EM : 1000;
    face.ascent = ft->ascender;
    // FreeType gives the descender as a negative number below the baseline, while MatchedFace
    // keeps it positive.
    face.descent = -ft->descender;
    face.maxWidth = ft->max_advance_width;
    face.fixedPitch = FT_IS_FIXED_WIDTH(ft);
    // Not every face has an OS/2 table. Without one, or with both Windows values 0, the ascender
    // and descender read above stand.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2))) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        face.ascent = os2->usWinAscent;
        face.descent = os2->usWinDescent;
      }
      face.averageWidth = os2->xAvgCharWidth;
    }
    // Covers a missing table as well as a table with no usable average.
    if (face.averageWidth <= 0) face.averageWidth = face.maxWidth / 2;
    // The FreeType face lives as long as the cairo face that draws with it: for the process.
    face.face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  }
  FcPatternDestroy(match);
  return opened;
}

// Shapes each printable ASCII character of FONT once, as cairo would in a run of text.
void FillAsciiTable(DeviceFont& font) {
  // The last character is '~', 126, so the increment that ends the loop still fits a signed char.
  for (char ch = kFirstTabledChar; ch <= kLastTabledChar; ++ch) {
    AsciiGlyph& entry = font.ascii[static_cast<size_t>(ch - kFirstTabledChar)];
    const char text[2] = {ch, '\0'};
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // A character that fails or does not come out as exactly one glyph keeps its zeroed entry:
    // glyph 0 with no advance.
    if (cairo_scaled_font_text_to_glyphs(font.scaled, 0, 0, text, 1, &glyphs, &count, nullptr,
                                         nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1) {
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(font.scaled, glyphs, 1, &extents);
      entry = {glyphs[0].index, extents.x_advance};
    }
    cairo_glyph_free(glyphs);
  }
}

// No range check: ch must lie between ' ' and '~', which callers make sure of with IsTabledText.
// 'A' is entry 65 - 32 = 33.
const AsciiGlyph& TabledGlyph(const DeviceFont& font, char ch) {
  return font.ascii[static_cast<size_t>(ch - kFirstTabledChar)];
}

}  // namespace

std::string FontconfigFamily(std::string_view name, BYTE pitchAndFamily) {
  static const std::map<std::string, std::string> kMapped = {
      {"ms sans serif", "sans-serif"},     {"ms shell dlg", "sans-serif"},
      {"helv", "sans-serif"},              {"helvetica", "sans-serif"},
      {"system", "sans-serif"},            {"arial", "sans-serif"},
      {"courier", "Liberation Mono"},      {"courier new", "Liberation Mono"},
      {"fixedsys", "Liberation Mono"},     {"terminal", "Liberation Mono"},
      {"times new roman", "serif"},        {"tms rmn", "serif"},
      {"ms serif", "serif"}};
  std::string key = Lower(name);
  // The low two bits of pitchAndFamily hold the pitch and the rest the font family, hence the
  // mask.
  if (key.empty()) return (pitchAndFamily & 0x03) == FIXED_PITCH ? "monospace" : "sans-serif";
  auto found = kMapped.find(key);
  // An unmapped name goes back as the caller spelled it; the lower-case key serves only the
  // lookup.
  return found == kMapped.end() ? std::string(name) : found->second;
}

// Tries the wanted family, then "sans-serif", then cairo's toy face, and stores the outcome either
// way, so a failed match is not repeated. Each face is held by pointer and never removed, so the
// reference stays good and RealizeFont can use its address as a key.
const MatchedFace& MatchFace(const LOGFONT& logfont) {
  using Key = std::tuple<std::string, bool, bool>;
  static std::map<Key, std::unique_ptr<MatchedFace>> cache;
  // The name may fill the array without a terminator, so its length is bounded by LF_FACESIZE.
  std::string family = FontconfigFamily(
      std::string_view(logfont.lfFaceName, strnlen(logfont.lfFaceName, LF_FACESIZE)),
      logfont.lfPitchAndFamily);
  // Weights are reduced to two: 500 is matched as regular, 600 and 700 as bold.
  Key key{family, logfont.lfWeight >= 600, logfont.lfItalic != 0};
  auto& slot = cache[key];
  if (!slot) {
    slot = std::make_unique<MatchedFace>();
    if (!OpenMatchedFile(family, std::get<1>(key), std::get<2>(key), *slot) &&
        !OpenMatchedFile("sans-serif", std::get<1>(key), std::get<2>(key), *slot)) {
      // No scalable font at all: cairo's built-in toy face still draws.
      slot->family = "sans-serif";
      // Font units on an em of 1000, giving RealizeFont a cell of 1.117 em to work with.
      slot->ascent = 905;
      slot->descent = 212;
      slot->averageWidth = 441;
      slot->maxWidth = 1000;
      slot->unitsPerEm = 1000;
      slot->face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                              CAIRO_FONT_WEIGHT_NORMAL);
    }
  }
  return *slot;
}

const DeviceFont& RealizeFont(const LOGFONT& logfont, int deviceHeight) {
  const MatchedFace& matched = MatchFace(logfont);
  // The height of the cell for an em of 1. The toy face's 905 + 212 over 1000 gives 1.117.
  double cellPerEm = (matched.ascent + matched.descent) / matched.unitsPerEm;
  // With that ratio, a height of 16 is a cell and gives an em of 16 / 1.117 = 14.32, whereas -16
  // is the em itself and makes the cell 17 pixels high.
  double em = deviceHeight > 0   ? deviceHeight / cellPerEm
              : deviceHeight < 0 ? -deviceHeight
                                 : 16 / cellPerEm;
  // Keeps the scale matrix below usable when a tiny height would bring the em close to 0.
  em = std::max(em, 1.0);
  using Key = std::tuple<const MatchedFace*, long, bool, bool>;
  static std::map<Key, std::unique_ptr<DeviceFont>> cache;
  // The em counts in steps of 1/64 pixel, so sizes that differ only by rounding noise share one
  // entry: 14.32 becomes 917. The address of the matched face stands for family, weight and slant.
  Key key{&matched, std::lround(em * 64), logfont.lfUnderline != 0, logfont.lfStrikeOut != 0};
  auto& slot = cache[key];
  if (slot) return *slot;
  slot = std::make_unique<DeviceFont>();
  DeviceFont& font = *slot;
  font.matched = &matched;
  font.underline = logfont.lfUnderline != 0;
  font.strikeOut = logfont.lfStrikeOut != 0;
  cairo_matrix_t size, identity;
  cairo_matrix_init_scale(&size, em, em);
  // An identity device transform makes the extents and advances of the scaled font come out in
  // device pixels.
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinted metrics round advances to whole pixels, which keeps the sums in TextAdvance free of
  // fractions.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  font.scaled = cairo_scaled_font_create(matched.face, &size, &identity, options);
  cairo_font_options_destroy(options);
  // Needs font.scaled, and has to come before the fixed-pitch measurement below, which reads the
  // advance of "M" from this table.
  FillAsciiTable(font);

  double scale = em / matched.unitsPerEm;
  TEXTMETRIC& tm = font.metrics;
  tm.tmAscent = static_cast<int>(std::lround(matched.ascent * scale));
  tm.tmDescent = static_cast<int>(std::lround(matched.descent * scale));
  // The sum of the rounded parts, not a rounding of its own, so ascent plus descent is exactly the
  // height. An em of 14.32 on the toy metrics gives 13 + 3 = 16.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  // What the cell has beyond the em: 16 - 14 = 2 in the same example. A face whose cell is smaller
  // than its em gets 0.
  tm.tmInternalLeading = std::max(0, tm.tmHeight - static_cast<int>(std::lround(em)));
  tm.tmExternalLeading = 0;
  // At least 1, so that code dividing by the average width, such as tab stops in DrawText, has a
  // usable number.
  tm.tmAveCharWidth = std::max(1, static_cast<int>(std::lround(matched.averageWidth * scale)));
  tm.tmMaxCharWidth = std::max(tm.tmAveCharWidth,
                               static_cast<int>(std::lround(matched.maxWidth * scale)));
  if (matched.fixedPitch) {
    // A fixed-pitch face has one advance; measure it as drawn so widths add up exactly.
    tm.tmAveCharWidth = tm.tmMaxCharWidth = static_cast<int>(std::lround(TextAdvance(font, "M")));
  }
  tm.tmWeight = logfont.lfWeight ? logfont.lfWeight : FW_NORMAL;
  tm.tmItalic = logfont.lfItalic;
  tm.tmUnderlined = logfont.lfUnderline;
  tm.tmStruckOut = logfont.lfStrikeOut;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = '?';
  tm.tmBreakChar = ' ';
  // The upper four bits keep the family asked for. TMPF_FIXED_PITCH is set for variable pitch, the
  // reverse of its name.
  tm.tmPitchAndFamily = static_cast<BYTE>((logfont.lfPitchAndFamily & 0xF0) | TMPF_TRUETYPE |
                                          (matched.fixedPitch ? 0 : TMPF_FIXED_PITCH));
  tm.tmCharSet = logfont.lfCharSet;
  tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
  return font;
}

// True for empty text. Bytes of multi-byte UTF-8 characters fail whether char is signed or not,
// being either negative or above '~', and control characters fail as well.
bool IsTabledText(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char ch) { return ch >= kFirstTabledChar && ch <= kLastTabledChar; });
}

double TextAdvance(const DeviceFont& font, std::string_view text) {
  if (text.empty()) return 0;
  if (IsTabledText(text)) {
    double advance = 0;
    for (char ch : text) advance += TabledGlyph(font, ch).advance;
    return advance;
  }
  // The view need not be terminated and cairo wants a C string, hence the copy.
  std::string owned(text);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font.scaled, owned.c_str(), &extents);
  return extents.x_advance;
}

// Draws the glyphs only; underline and strikeOut are not looked at here. The font set on cr must
// be the scaled font of FONT, as the glyph indices in the table mean nothing in another face.
void ShowText(cairo_t* cr, const DeviceFont& font, double x, double baseline,
              std::string_view text) {
  if (!IsTabledText(text)) {
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, std::string(text).c_str());
    return;
  }
  std::vector<cairo_glyph_t> glyphs(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const AsciiGlyph& glyph = TabledGlyph(font, text[i]);
    // Each glyph starts where the advances before it end, the same sum TextAdvance makes, so drawn
    // and measured widths agree. With x at 10 and a first advance of 7, the second glyph sits at
    // 17.
    glyphs[i] = {glyph.index, x, baseline};
    x += glyph.advance;
  }
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

}  // namespace platform

using namespace platform;

// Stores a copy of the description and does no matching. The height stays in logical units,
// because the device size is known only once RealizeFont is called.
HFONT CreateFontIndirect(const LOGFONT* logfont) {
  if (!logfont) return nullptr;
  auto font = std::make_unique<FontObject>();
  font->font = *logfont;
  // Cuts a name that fills the whole array, so that later readers can treat it as a C string.
  font->font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(AddGdiObject(std::move(font)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeout, BYTE charset, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
  // The values follow the order of the fields in LOGFONT, so the two must change together. The
  // empty braces zero the name, and with a null faceName it stays empty, leaving the choice of
  // family to the pitch.
  LOGFONT logfont{height,       width,    escapement,    orientation,  weight,
                  italic,       underline, strikeout,    charset,      outPrecision,
                  clipPrecision, quality, pitchAndFamily, {}};
  if (faceName) std::strncpy(logfont.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&logfont);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Blocks that libraries below the platform lose and that are not ours to free: fontconfig 2.14
// loses one while it parses its configuration files, and libdbus (which SDL starts) one of its
// connection. LeakSanitizer is told to ignore leaks from inside those two libraries.
extern "C" const char* __lsan_default_suppressions() {
  // The sanitizer finds this function by its exact name, so it needs C linkage. Each rule ends
  // with a newline.
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif
#endif
