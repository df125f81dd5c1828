/*
 * Checks how fonts are chosen and measured, and how text is placed, broken into lines, clipped and
 * scaled by the mapping mode. The drawing tests select a font from MakeFont, take its metrics as
 * the unit for their expectations, and compare these with returned extents or with pixels on the
 * fixture's bitmap. Because the expectations come from the metrics, they do not depend on the
 * exact width of the installed font. Fonts go back out of the device context before they are
 * deleted.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/font_face.h"
#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using TextTest = PaintTest;

// A positive height asks for the whole character cell, a negative one for the character height
// without internal leading. Width 0 leaves the width to the font mapper. The caller owns the font
// and must delete it.
HFONT MakeFont(int height, const char* face) {
  return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

TEST(FontMapping, WindowsFacesMapToInstalledFamilies) {
  struct Case {
    const char* face;
    BYTE pitch;
    const char* family;
  } cases[] = {
      {"MS Sans Serif", DEFAULT_PITCH, "sans-serif"}, {"Helv", DEFAULT_PITCH, "sans-serif"},
      {"Courier", DEFAULT_PITCH, "Liberation Mono"},  {"courier new", DEFAULT_PITCH, "Liberation Mono"},
      {"Times New Roman", DEFAULT_PITCH, "serif"},    {"", FIXED_PITCH, "monospace"},
      {"", DEFAULT_PITCH, "sans-serif"},              {"DejaVu Sans", DEFAULT_PITCH, "DejaVu Sans"},
  };
  // The table covers old face names, a name in lower case, an empty name, where the pitch alone
  // decides between monospace and sans-serif, and a name without a mapping, which comes back as it
  // was given.
  for (const Case& c : cases)
    EXPECT_EQ(platform::FontconfigFamily(c.face, c.pitch), c.family) << c.face;
}

TEST_F(TextTest, HeightSignChoosesCellOrCharacterHeight) {
  for (int height : {12, 20, 33}) {
    HFONT cell = MakeFont(height, "Courier New");
    HFONT old = SelectObject(dc_, cell);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc_, &tm));
    EXPECT_EQ(tm.tmHeight, height) << height;
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "fixed pitch is reported as 0";
    SelectObject(dc_, old);
    DeleteObject(cell);

    HFONT character = MakeFont(-height, "Courier New");
    SelectObject(dc_, character);
    GetTextMetrics(dc_, &tm);
    // Cell height less internal leading is the character height; the tolerance of 1 allows for
    // rounding to whole pixels. The cell itself must then be taller than the request.
    EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, height, 1) << -height;
    EXPECT_GT(tm.tmHeight, height) << -height;
    SelectObject(dc_, old);
    DeleteObject(character);
  }
}

TEST_F(TextTest, CourierMatchesLiberationMonoWithEqualAdvances) {
  HFONT font = MakeFont(-13, "Courier");
  HFONT old = SelectObject(dc_, font);
  char face[LF_FACESIZE];
  ASSERT_GT(GetTextFace(dc_, sizeof face, face), 0);
  EXPECT_EQ(std::string(face), "Liberation Mono");
  TEXTMETRIC tm{};
  GetTextMetrics(dc_, &tm);
  // GetTextExtent packs the width in the low word and the height in the high word. Ten narrow
  // letters and ten wide ones must both measure ten average widths, which holds only in a
  // fixed-pitch face.
  EXPECT_EQ(LOWORD(GetTextExtent(dc_, "iiiiiiiiii", 10)), 10 * tm.tmAveCharWidth);
  EXPECT_EQ(LOWORD(GetTextExtent(dc_, "WWWWWWWWWW", 10)), 10 * tm.tmAveCharWidth);
  EXPECT_EQ(HIWORD(GetTextExtent(dc_, "W", 1)), tm.tmHeight);
  SelectObject(dc_, old);
  DeleteObject(font);
}

TEST_F(TextTest, TextOutHonoursAlignmentAndBackgroundMode) {
  HFONT font = MakeFont(16, "Courier New");
  HFONT old = SelectObject(dc_, font);
  SIZE size;
  GetTextExtentPoint(dc_, "Ab", 2, &size);
  SetBkColor(dc_, RGB(0, 255, 0));
  SetBkMode(dc_, OPAQUE);
  ASSERT_TRUE(TextOut(dc_, 5, 5, "Ab", 2));
  EXPECT_EQ(Pixel(5, 5), RGB(0, 255, 0)) << "opaque mode fills the cell";
  EXPECT_EQ(Pixel(5 + size.cx - 1, 5 + size.cy - 1), RGB(0, 255, 0));
  EXPECT_EQ(Pixel(5 + size.cx, 5), RGB(255, 255, 255));

  RECT all{0, 0, kWidth, kHeight};
  // Wipes the first text and its green background, since InkBounds counts whatever is not white.
  // Transparent mode below then leaves only the glyphs to measure.
  FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_RIGHT | TA_BOTTOM);
  // With right and bottom alignment (40, 30) is the lower right corner of the text cell, so the
  // ink has to lie within size.cx to its left and size.cy above it.
  TextOut(dc_, 40, 30, "Ab", 2);
  RECT ink = InkBounds();
  EXPECT_LE(ink.right, 40);
  EXPECT_GE(ink.left, 40 - size.cx);
  EXPECT_LE(ink.bottom, 30);
  EXPECT_GE(ink.top, 30 - size.cy);
  SelectObject(dc_, old);
  DeleteObject(font);
}

TEST_F(TextTest, DrawTextBreaksAlignsAndMeasures) {
  HFONT font = MakeFont(12, "Courier New");
  HFONT old = SelectObject(dc_, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc_, &tm);
  int w = tm.tmAveCharWidth;

  struct Case {
    const char* text;
    UINT format;
    int width;   // expected DT_CALCRECT width in characters
    int lines;   // expected line count
  } cases[] = {
      {"abc", DT_SINGLELINE, 3, 1},
      {"ab\r\ncd\nefgh", 0, 4, 3},
      {"one\rtwo", 0, 3, 2},
      {"a\r\nb", DT_SINGLELINE, 4, 1},  // a single line keeps the break characters
      {"&Save", 0, 4, 1},
      {"&Save", DT_NOPREFIX, 5, 1},
      {"a&&b", 0, 3, 1},
      {"alpha beta gamma", DT_WORDBREAK, 10, 2},  // in a box 11 characters wide
      {"a\tb", DT_EXPANDTABS, 9, 1},
  };
  for (const Case& c : cases) {
    // Set up again for each case because DT_CALCRECT overwrites the rectangle. The 11-character
    // box makes "alpha beta gamma" break after "alpha beta" (10 characters); in "a\tb" the tab
    // stop at column 8 gives a width of 9.
    RECT r{0, 0, 11 * w, 40};
    int height = DrawText(dc_, c.text, -1, &r, c.format | DT_CALCRECT);
    EXPECT_EQ(height, c.lines * tm.tmHeight) << c.text;
    if (std::string(c.text) != "a\r\nb") {
      EXPECT_EQ(r.right, c.width * w) << c.text;
    }
  }
  EXPECT_EQ(InkIn({0, 0, kWidth, kHeight}), 0) << "DT_CALCRECT draws nothing";

  RECT box{0, 0, kWidth, 20};
  DrawText(dc_, "ab", 2, &box, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
  RECT ink = InkBounds();
  EXPECT_GE(ink.left, kWidth - 2 * w);
  // The 12-pixel line in a 20-pixel box leaves 8 over, so centring starts the cell at row 4.
  EXPECT_GE(ink.top, (20 - tm.tmHeight) / 2);
  SelectObject(dc_, old);
  DeleteObject(font);
}

TEST_F(TextTest, DrawTextUnderlinesTheMnemonicAndClips) {
  HFONT font = MakeFont(16, "Courier New");
  HFONT old = SelectObject(dc_, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc_, &tm);
  RECT box{0, 0, kWidth, kHeight};
  DrawText(dc_, "_&x", -1, &box, DT_SINGLELINE);
  // The ampersand takes no cell of its own, so x sits in the second one, from w to 2 * w. The
  // check below leaves out one pixel at either side, hence w - 2.
  int baseline = tm.tmAscent;
  int w = tm.tmAveCharWidth;
  // The underline of x, one pixel under the baseline, spans the second character cell.
  EXPECT_EQ(InkIn({w + 1, baseline + 1, 2 * w - 1, baseline + 2}), w - 2);

  FillRect(dc_, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT narrow{0, 0, w, kHeight};
  DrawText(dc_, "WWWW", -1, &narrow, DT_SINGLELINE);
  EXPECT_LE(InkBounds().right, w);
  SelectObject(dc_, old);
  DeleteObject(font);
}

TEST_F(TextTest, TwipsMapOneInchToTheDeviceResolutionWithYUp) {
  EXPECT_EQ(SetMapMode(dc_, MM_TWIPS), MM_TEXT);
  int dpi = GetDeviceCaps(dc_, LOGPIXELSY);
  EXPECT_EQ(dpi, 96);
  POINT points[] = {{1440, -720}, {0, 0}, {-144, 144}};
  ASSERT_TRUE(LPtoDP(dc_, points, 3));
  EXPECT_EQ(points[0].x, 96);
  EXPECT_EQ(points[0].y, 48);
  // 144 twips are 9.6 pixels at 96 dpi, rounded to 10 and not cut to 9. The y of 144 comes out
  // negative because logical y grows upwards and device y downwards.
  EXPECT_EQ(points[2].x, -10);
  EXPECT_EQ(points[2].y, -10);
  ASSERT_TRUE(DPtoLP(dc_, points, 1));
  EXPECT_EQ(points[0].x, 1440);
  EXPECT_EQ(points[0].y, -720);
  // A 10-point font is 200 twips high: 13 or 14 pixels of character height, reported in twips.
  HFONT font = MakeFont(-200, "Courier New");
  HFONT old = SelectObject(dc_, font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc_, &tm);
  // One pixel is 15 twips at 96 dpi, so the tolerance is a single pixel.
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 200, 15);
  RECT r{150, -150, 300, -300};
  FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // GetPixel takes logical coordinates, so the mode returns to pixels before looking. The
  // rectangle from 150 to 300 twips covers pixels 10 to 19.
  SetMapMode(dc_, MM_TEXT);
  EXPECT_EQ(Pixel(10, 10), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(19, 19), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(20, 20), RGB(255, 255, 255));
  SelectObject(dc_, old);
  DeleteObject(font);
}

}  // namespace
