#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;
using Sequence = std::vector<std::string>;

class Painting : public usertest::WindowTest {};

TEST_F(Painting, InvalidatingAParentRepaintsParentThenTheChildrenItCovers) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  HWND left = Make("left", WS_CHILD | WS_VISIBLE, main, 1, {0, 0, 50, 50});
  Make("right", WS_CHILD | WS_VISIBLE, main, 2, {200, 100, 250, 150});
  usertest::PumpMessages();
  Log().clear();
  RECT corner{0, 0, 60, 60};
  InvalidateRect(main, &corner, TRUE);
  usertest::PumpMessages();
  EXPECT_EQ(Log(), (Sequence{"main:PAINT", "main:ERASEBKGND", "left:PAINT", "left:ERASEBKGND"}));
  RECT update;
  EXPECT_FALSE(GetUpdateRect(left, &update, FALSE));
  Log().clear();
  InvalidateRect(left, nullptr, FALSE);
  UpdateWindow(left);
  EXPECT_EQ(Log(), (Sequence{"left:PAINT"}));
}

TEST_F(Painting, BeginPaintErasesWithTheClassBackgroundAndClipsToTheUpdateRectangle) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 100, 100});
  usertest::PumpMessages();
  HDC dc = GetDC(main);
  RECT all{0, 0, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(main, dc);
  RECT part{10, 10, 20, 20};
  InvalidateRect(main, &part, TRUE);
  PAINTSTRUCT paint;
  HDC painting = BeginPaint(main, &paint);
  ASSERT_NE(painting, nullptr);
  EXPECT_TRUE(EqualRect(&paint.rcPaint, &part));
  EXPECT_FALSE(paint.fErase) << "the default procedure erased it";
  FillRect(painting, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  EndPaint(main, &paint);
  dc = GetDC(main);
  EXPECT_EQ(GetPixel(dc, 10, 10), RGB(128, 128, 128));
  EXPECT_EQ(GetPixel(dc, 19, 19), RGB(128, 128, 128));
  EXPECT_EQ(GetPixel(dc, 20, 20), RGB(0, 0, 0)) << "outside the update rectangle";
  ReleaseDC(main, dc);
}

TEST_F(Painting, TextIsRecordedInTopLevelClientCoordinatesAndReplacedOnRepaint) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  HWND child = Make("child", WS_CHILD | WS_VISIBLE, main, 1, {30, 40, 200, 100});
  usertest::PumpMessages();
  HDC dc = GetDC(child);
  TextOut(dc, 5, 6, "hello", 5);
  TextOut(dc, 5, 6, "again", 5);
  ReleaseDC(child, dc);
  platform::Window* top = platform::FindWindowObject(main);
  ASSERT_EQ(top->painted.size(), 1u);
  EXPECT_EQ(top->painted[0].text.x, 35);
  EXPECT_EQ(top->painted[0].text.y, 46);
  EXPECT_EQ(top->painted[0].text.text, "again");
  InvalidateRect(child, nullptr, TRUE);
  usertest::PumpMessages();
  EXPECT_TRUE(top->painted.empty()) << "the repaint drew nothing there";
}

}  // namespace
