/*
 * Checks who is painted, in what order, and where drawing may land. The first tests read the order
 * from the message log, which they clear after the initial paints. The others draw through a
 * device context and then look at pixels, or at the list of texts that a top-level window keeps
 * for itself and its children. Clipping is tested by filling far more than is allowed and sampling
 * points on both sides of the edge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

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
  // This corner covers the left child, which ends at 50, and misses the right one, which starts at
  // 200. The right child must therefore be absent from the log.
  RECT corner{0, 0, 60, 60};
  InvalidateRect(main, &corner, TRUE);
  usertest::PumpMessages();
  EXPECT_EQ(Log(), (Sequence{"main:PAINT", "main:ERASEBKGND", "left:PAINT", "left:ERASEBKGND"}));
  RECT update;
  // The pump has painted the child, so it has no update area left.
  EXPECT_FALSE(GetUpdateRect(left, &update, FALSE));
  Log().clear();
  InvalidateRect(left, nullptr, FALSE);
  // No pump is needed here, since UpdateWindow has the paint carried out before it returns. The
  // request was made without erasing, so no ERASEBKGND follows.
  UpdateWindow(left);
  EXPECT_EQ(Log(), (Sequence{"left:PAINT"}));
}

TEST_F(Painting, OverlappingSiblingsPaintFromTheBottomOfTheZOrderUp) {
  // Siblings do not clip each other: the one behind is drawn first, so the one in front ends up
  // on top, as a label laid over a backdrop rectangle must.
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  Make("back", WS_CHILD | WS_VISIBLE, main, 1, {10, 10, 200, 60});
  Make("front", WS_CHILD | WS_VISIBLE, main, 2, {20, 20, 120, 40});  // newer: above "back"
  usertest::PumpMessages();
  Log().clear();
  // The invalid area is the whole parent, so both children are covered and only their stacking
  // decides which comes first.
  InvalidateRect(main, nullptr, TRUE);
  usertest::PumpMessages();
  EXPECT_EQ(Log(), (Sequence{"main:PAINT", "main:ERASEBKGND", "back:PAINT", "back:ERASEBKGND",
                             "front:PAINT", "front:ERASEBKGND"}));
}

TEST_F(Painting, BeginPaintErasesWithTheClassBackgroundAndClipsToTheUpdateRectangle) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 100, 100});
  usertest::PumpMessages();
  HDC dc = GetDC(main);
  RECT all{0, 0, 100, 100};
  // The whole client area is made black first, so a pixel that the later grey fill did not reach
  // can be recognised.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(main, dc);
  RECT part{10, 10, 20, 20};
  InvalidateRect(main, &part, TRUE);
  PAINTSTRUCT paint;
  HDC painting = BeginPaint(main, &paint);
  ASSERT_NE(painting, nullptr);
  EXPECT_TRUE(EqualRect(&paint.rcPaint, &part));
  EXPECT_FALSE(paint.fErase) << "the default procedure erased it";
  // The fill asks for the full 100 by 100 area, and only the clipping of the paint context keeps
  // it inside the update rectangle. Right and bottom edges are exclusive: 19 is the last grey row
  // and column, 20 is still black.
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
  // Both texts go to the same spot and the second replaces the first, so one record remains. It is
  // kept by the top-level window with the child's offset added: 30 + 5 gives 35 and 40 + 6 gives
  // 46.
  ASSERT_EQ(top->painted.size(), 1u);
  EXPECT_EQ(top->painted[0].text.x, 35);
  EXPECT_EQ(top->painted[0].text.y, 46);
  EXPECT_EQ(top->painted[0].text.text, "again");
  InvalidateRect(child, nullptr, TRUE);
  usertest::PumpMessages();
  EXPECT_TRUE(top->painted.empty()) << "the repaint drew nothing there";
}

// The colour of pixel X, Y of the surface of top-level window TOP (frame coordinates).
COLORREF SurfacePixel(HWND top, int x, int y) {
  cairo_surface_t* surface = platform::FindWindowObject(top)->surface;
  // Drawing that cairo still holds back has to be written out before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * x, sizeof pixel);
  // The surface has red in bits 16 to 23, while a COLORREF has it in the lowest byte, so the
  // channels are taken apart and packed again. A pixel 0x112233 becomes RGB(0x11, 0x22, 0x33),
  // which is the number 0x332211.
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// A child that sticks out of its parent's client area upwards, into the caption of the
// top-level window, draws only inside its parent: through GetDC, through BeginPaint and in its
// own border.
TEST_F(Painting, ChildrenDrawOnlyInsideTheirAncestorsClientAreas) {
  HWND main = Make("main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  HWND panel = Make("panel", WS_CHILD | WS_VISIBLE, main, 1, {0, 0, 200, 100});
  // Its top 30 rows lie above the panel, and the panel starts at the top of the client area, so
  // those rows fall on the caption. The next window runs to x = 400 in a parent 300 wide and so
  // reaches across the right border.
  HWND quick = Make("quick", WS_CHILD | WS_VISIBLE | WS_BORDER, panel, 2, {10, -30, 110, 10});
  HWND beside = Make("beside", WS_CHILD | WS_VISIBLE, main, 3, {250, 50, 400, 100});
  usertest::PumpMessages();
  POINT client = platform::ClientOriginInSurface(*platform::FindWindowObject(main));
  ASSERT_GE(client.y, 20) << "the main window has a caption above its client area";
  RECT frame;
  GetWindowRect(main, &frame);
  // These two colours are taken before anything is filled and serve as the reference for both
  // rounds. Each point lies within the span of a child that sticks out, so a missing clip would
  // turn it black.
  COLORREF caption = SurfacePixel(main, client.x + 50, client.y - 5);
  COLORREF rightBorder = SurfacePixel(main, frame.right - frame.left - 1, client.y + 60);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RECT everything{-500, -500, 500, 500};
  auto fillThroughGetDC = [&](HWND window) {
    HDC dc = GetDC(window);
    FillRect(dc, &everything, black);
    ReleaseDC(window, dc);
  };
  auto fillThroughBeginPaint = [&](HWND window) {
    // A paint context draws only inside the update area. Without this request there would be none,
    // and the fill would leave no trace.
    InvalidateRect(window, nullptr, FALSE);
    PAINTSTRUCT paint;
    FillRect(BeginPaint(window, &paint), &everything, black);
    EndPaint(window, &paint);
  };
  // The two lambdas have different types, and a braced list needs a single one, so both are
  // wrapped in std::function.
  for (const auto& fill : {std::function<void(HWND)>(fillThroughGetDC),
                           std::function<void(HWND)>(fillThroughBeginPaint)}) {
    InvalidateRect(main, nullptr, TRUE);  // every frame and client area drawn again
    usertest::PumpMessages();
    fill(quick);
    fill(beside);
    EXPECT_EQ(SurfacePixel(main, client.x + 50, client.y - 5), caption) << "caption overdrawn";
    EXPECT_EQ(SurfacePixel(main, client.x + 50, client.y + 5), RGB(0, 0, 0))
        << "the part inside the panel is drawn";
    EXPECT_EQ(SurfacePixel(main, frame.right - frame.left - 1, client.y + 60), rightBorder)
        << "a child overdrew the right border";
    EXPECT_EQ(SurfacePixel(main, client.x + 260, client.y + 60), RGB(0, 0, 0));
  }
}

}  // namespace
