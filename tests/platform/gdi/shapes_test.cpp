/*
 * Checks fills, outlines, lines, focus rectangles, handle errors and object lifetime by painting
 * on the fixture's memory bitmap and reading pixels back. The surface starts out all white, so ink
 * counts and bounds show only what a test painted. A test deletes the pens and brushes it creates,
 * and has to take them out of the device context first, because deletion is refused while they are
 * selected.
 */
#include <gtest/gtest.h>

#include "tests/platform/gdi/gdi_fixture.h"

namespace {

using ShapesTest = PaintTest;

TEST_F(ShapesTest, FillRectExcludesRightAndBottomEdges) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT r{10, 5, 20, 9};
  ASSERT_TRUE(FillRect(dc_, &r, red));
  EXPECT_EQ(InkBounds().left, 10);
  EXPECT_EQ(InkBounds().top, 5);
  EXPECT_EQ(InkBounds().right, 20);
  EXPECT_EQ(InkBounds().bottom, 9);
  EXPECT_EQ(Pixel(19, 8), RGB(255, 0, 0));
  // Ten columns (10 to 19) by four rows (5 to 8); together with the bounds above, the exact count
  // rules out gaps in the fill.
  EXPECT_EQ(InkIn({0, 0, kWidth, kHeight}), 10 * 4);
  DeleteObject(red);
}

TEST_F(ShapesTest, RectangleDrawsPenBorderInsideAndBrushInterior) {
  HPEN blue = CreatePen(PS_SOLID, 2, RGB(0, 0, 255));
  HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
  HPEN oldPen = SelectObject(dc_, blue);
  HBRUSH oldBrush = SelectObject(dc_, green);
  ASSERT_TRUE(Rectangle(dc_, 4, 4, 14, 12));
  EXPECT_EQ(Pixel(4, 4), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(5, 5), RGB(0, 0, 255));
  // The far edges are excluded, so (13, 11) is the last border pixel. The border is 2 pixels
  // thick, which puts the first interior pixel at (6, 6).
  EXPECT_EQ(Pixel(13, 11), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(6, 6), RGB(0, 255, 0));
  EXPECT_EQ(Pixel(14, 12), RGB(255, 255, 255));
  // A null brush leaves the inside untouched.
  SelectObject(dc_, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  Rectangle(dc_, 20, 20, 30, 30);
  EXPECT_EQ(Pixel(25, 25), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(20, 25), RGB(0, 0, 255));
  SelectObject(dc_, oldPen);
  SelectObject(dc_, oldBrush);
  DeleteObject(blue);
  DeleteObject(green);
}

TEST_F(ShapesTest, LinesExcludeTheirEndPoint) {
  MoveTo(dc_, 2, 3);
  LineTo(dc_, 10, 3);
  // Starts at (10, 3), which the first line left as the current position without painting it. This
  // one paints rows 3 and 2 and stops short of row 1.
  LineTo(dc_, 10, 1);
  EXPECT_EQ(Pixel(2, 3), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(9, 3), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(10, 3), RGB(0, 0, 0));  // drawn by the upward line, which starts there
  EXPECT_EQ(Pixel(10, 2), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(10, 1), RGB(255, 255, 255));
  EXPECT_EQ(InkIn({0, 0, kWidth, kHeight}), 8 + 2);
}

TEST_F(ShapesTest, FocusRectangleIsDottedAndUndoesItself) {
  RECT r{2, 2, 12, 8};
  DrawFocusRect(dc_, &r);
  EXPECT_EQ(Pixel(2, 2), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(3, 2), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(4, 2), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(6, 5), RGB(255, 255, 255));  // inside stays
  // The outline has 28 pixels (two rows of 10 and two columns of 4) and about half of them are
  // dots, so more than 10 must show.
  EXPECT_GT(InkIn({0, 0, kWidth, kHeight}), 10);
  // Drawing inverts the dots, so the same rectangle again turns them back to white.
  DrawFocusRect(dc_, &r);
  EXPECT_EQ(InkIn({0, 0, kWidth, kHeight}), 0);
}

TEST_F(ShapesTest, InvalidHandlesAreRefused) {
  HDC bogus = reinterpret_cast<HDC>(0x1234);
  RECT r{0, 0, 4, 4};
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(FillRect(bogus, &r, black), 0);
  EXPECT_EQ(FillRect(dc_, &r, reinterpret_cast<HBRUSH>(0x5678)), 0);
  EXPECT_FALSE(Rectangle(bogus, 0, 0, 4, 4));
  EXPECT_EQ(GetPixel(bogus, 0, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc_, kWidth, 0), CLR_INVALID);
  EXPECT_EQ(SetTextColor(bogus, 0), CLR_INVALID);
  EXPECT_EQ(SelectObject(bogus, GetStockObject(BLACK_PEN)), nullptr);
  EXPECT_EQ(SelectObject(dc_, reinterpret_cast<HGDIOBJ>(0x9990)), nullptr);
  EXPECT_FALSE(DeleteDC(bogus));
  EXPECT_EQ(GetDeviceCaps(bogus, LOGPIXELSX), 0);
  EXPECT_EQ(CreateCompatibleDC(bogus), nullptr);
  EXPECT_EQ(InkIn({0, 0, kWidth, kHeight}), 0);
}

TEST_F(ShapesTest, ObjectsCannotBeDeletedWhileSelectedOrStock) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HPEN old = SelectObject(dc_, pen);
  EXPECT_EQ(old, GetStockObject(BLACK_PEN));
  EXPECT_FALSE(DeleteObject(pen));
  LOGPEN description{};
  EXPECT_EQ(GetObject(pen, sizeof description, &description), int(sizeof description));
  EXPECT_EQ(description.lopnColor, RGB(1, 2, 3));
  EXPECT_EQ(SelectObject(dc_, old), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen));  // stale
  EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  // A bitmap lives in one memory device context at a time.
  HDC other = CreateCompatibleDC(dc_);
  // The fixture still has bitmap_ selected into dc_, hence the null result.
  EXPECT_EQ(SelectObject(other, bitmap_), nullptr);
  DeleteDC(other);
}

TEST_F(ShapesTest, RestoreDCBringsBackObjectsAndColours) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  int level = SaveDC(dc_);
  EXPECT_EQ(level, 1);
  SelectObject(dc_, red);
  SetTextColor(dc_, RGB(9, 9, 9));
  SetMapMode(dc_, MM_TWIPS);
  // -1 goes back to the latest save, which also deselects red. Level 1 is used up by this, so
  // naming it below fails.
  EXPECT_TRUE(RestoreDC(dc_, -1));
  EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0));
  EXPECT_EQ(GetMapMode(dc_), MM_TEXT);
  EXPECT_TRUE(DeleteObject(red));  // no longer selected anywhere
  EXPECT_FALSE(RestoreDC(dc_, 1));
}

}  // namespace
