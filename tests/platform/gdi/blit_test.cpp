/*
 * Checks block transfers by painting known colours and reading single pixels back. Each test draws
 * into a small bitmap selected in a memory device context, transfers it to the fixture's dc_ and
 * compares the result with colours worked out by hand. The bitmap selected before is put back
 * first at the end, because GDI does not delete a bitmap while it is selected in a device context.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using BlitTest = PaintTest;

// Each expected value follows from the three bytes: SRCINVERT gives 0x0F ^ 0x33 = 0x3C, and
// MERGECOPY gives 0x0F & 0x55 = 0x05.
TEST_F(BlitTest, RasterOperationsCombinePatternSourceAndDestination) {
  // Source pixel 0x0F0F0F-ish, destination 0x333333, brush 0x555555: every bit combination.
  struct Case {
    const char* name;
    DWORD rop;
    COLORREF expected;
  } cases[] = {
      {"SRCCOPY", SRCCOPY, RGB(0x0F, 0x0F, 0x0F)},
      {"SRCAND", SRCAND, RGB(0x03, 0x03, 0x03)},
      {"SRCPAINT", SRCPAINT, RGB(0x3F, 0x3F, 0x3F)},
      {"SRCINVERT", SRCINVERT, RGB(0x3C, 0x3C, 0x3C)},
      {"NOTSRCCOPY", NOTSRCCOPY, RGB(0xF0, 0xF0, 0xF0)},
      {"MERGECOPY", MERGECOPY, RGB(0x05, 0x05, 0x05)},
      {"PATCOPY", PATCOPY, RGB(0x55, 0x55, 0x55)},
      {"DSTINVERT", DSTINVERT, RGB(0xCC, 0xCC, 0xCC)},
      {"BLACKNESS", BLACKNESS, RGB(0, 0, 0)},
      {"WHITENESS", WHITENESS, RGB(0xFF, 0xFF, 0xFF)},
  };
  HDC source = CreateCompatibleDC(dc_);
  HBITMAP sourceBitmap = CreateCompatibleBitmap(dc_, 4, 4);
  HBITMAP oldSource = SelectObject(source, sourceBitmap);
  RECT r{0, 0, 4, 4};
  HBRUSH sourceColor = CreateSolidBrush(RGB(0x0F, 0x0F, 0x0F));
  HBRUSH destColor = CreateSolidBrush(RGB(0x33, 0x33, 0x33));
  HBRUSH pattern = CreateSolidBrush(RGB(0x55, 0x55, 0x55));
  FillRect(source, &r, sourceColor);
  HBRUSH oldBrush = SelectObject(dc_, pattern);
  for (const Case& c : cases) {
    // Several operations read the destination, so it is repainted before each case; otherwise a
    // case would combine with the result of the one before.
    FillRect(dc_, &r, destColor);
    ASSERT_TRUE(BitBlt(dc_, 0, 0, 4, 4, source, 0, 0, c.rop)) << c.name;
    EXPECT_EQ(Pixel(3, 3), c.expected) << c.name;
    // Column 4 is the first one outside the 4 pixel wide target and must stay white.
    EXPECT_EQ(Pixel(4, 3), RGB(255, 255, 255)) << c.name;
  }
  SelectObject(dc_, oldBrush);
  SelectObject(source, oldSource);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(sourceBitmap), static_cast<HGDIOBJ>(sourceColor),
                         static_cast<HGDIOBJ>(destColor), static_cast<HGDIOBJ>(pattern)})
    DeleteObject(object);
  DeleteDC(source);
}

TEST_F(BlitTest, StretchBltScalesToNearestPixelAndMirrors) {
  HDC source = CreateCompatibleDC(dc_);
  HBITMAP sourceBitmap = CreateCompatibleBitmap(dc_, 2, 1);
  HBITMAP old = SelectObject(source, sourceBitmap);
  SetPixel(source, 0, 0, RGB(255, 0, 0));
  SetPixel(source, 1, 0, RGB(0, 0, 255));
  // Two source pixels across eight columns give four columns each: 0 to 3 red, 4 to 7 blue.
  ASSERT_TRUE(StretchBlt(dc_, 0, 0, 8, 2, source, 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(3, 1), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(4, 0), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(7, 1), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(8, 0), RGB(255, 255, 255));
  // A negative width runs left from x = 4 and covers columns 0 to 3. The first source pixel, red,
  // lands at the right end, so the image is mirrored.
  ASSERT_TRUE(StretchBlt(dc_, 4, 10, -4, 1, source, 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(Pixel(0, 10), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(3, 10), RGB(255, 0, 0));
  // Copying from an unknown device context is refused; PatBlt needs none.
  EXPECT_FALSE(BitBlt(dc_, 0, 0, 2, 2, reinterpret_cast<HDC>(0x40), 0, 0, SRCCOPY));
  EXPECT_TRUE(PatBlt(dc_, 20, 20, 2, 2, BLACKNESS));
  EXPECT_EQ(Pixel(21, 21), RGB(0, 0, 0));
  SelectObject(source, old);
  DeleteObject(sourceBitmap);
  DeleteDC(source);
}

}  // namespace
