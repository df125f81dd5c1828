// The caret's blink, driven by the tick count that the automation's "advance" moves: no test
// here waits for real time. The headless screen never blinks it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/display/display.h"
#include "platform/user/caret.h"
#include "platform/user/message_queue.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

class CaretBlink : public usertest::WindowTest {
 protected:
  CaretBlink() {
    main_ = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
    usertest::PumpMessages();
    SetFocus(main_);
    CreateCaret(main_, nullptr, 2, 14);
    SetCaretPos(20, 10);
    ShowCaret(main_);
    Log().clear();
  }
  ~CaretBlink() override { SetCaretBlinkTime(530); }

  // The pixel at X, Y of the main window's client area, as drawn in its surface.
  std::uint32_t Pixel(int x, int y) const {
    platform::Window* window = platform::FindWindowObject(main_);
    POINT origin = platform::ClientOriginInSurface(*window);
    cairo_surface_flush(window->surface);
    const unsigned char* row = cairo_image_surface_get_data(window->surface) +
                               (origin.y + y) * cairo_image_surface_get_stride(window->surface);
    std::uint32_t pixel;
    std::memcpy(&pixel, row + (origin.x + x) * 4, sizeof pixel);
    return pixel & 0xFFFFFF;
  }
  bool CaretAt(int x, int y) const { return Pixel(x, y) != Pixel(x + 50, y); }

  // Moves the tick count on to the next blink.
  static void ToNextBlink() { platform::AdvanceTickCount(platform::CaretBlinkDelay()); }

  HWND main_ = nullptr;
};

TEST_F(CaretBlink, BlinksEveryBlinkTimeWithoutMessagesOrRepainting) {
  EXPECT_EQ(GetCaretBlinkTime(), 530u);
  ASSERT_TRUE(CaretAt(20, 10));
  EXPECT_GT(platform::CaretBlinkDelay(), 0u);
  EXPECT_FALSE(platform::BlinkCaret()) << "not due yet";
  for (bool shown : {false, true, false}) {
    ToNextBlink();
    EXPECT_TRUE(platform::BlinkCaret());
    EXPECT_EQ(CaretAt(20, 10), shown);
  }
  RECT update;
  EXPECT_FALSE(GetUpdateRect(main_, &update, FALSE)) << "nothing to repaint";
  EXPECT_FALSE(platform::HasPostedMessages());
  EXPECT_TRUE(Log().empty());

  // A caret hidden while blinked off comes back whole when shown; moving it shows it at once and
  // starts its blink over.
  HideCaret(main_);
  EXPECT_EQ(platform::CaretBlinkDelay(), platform::kCaretNotBlinking);
  ShowCaret(main_);
  EXPECT_TRUE(CaretAt(20, 10));
  ToNextBlink();
  platform::BlinkCaret();
  SetCaretPos(60, 30);
  EXPECT_FALSE(CaretAt(20, 10)) << "nothing left behind";
  EXPECT_TRUE(CaretAt(60, 30));
  EXPECT_GT(platform::CaretBlinkDelay(), 0u);

  // Painting while it is blinked off ends with it shown; destroying it leaves nothing behind.
  ToNextBlink();
  platform::BlinkCaret();
  InvalidateRect(main_, nullptr, TRUE);
  UpdateWindow(main_);
  EXPECT_TRUE(CaretAt(60, 30));
  ToNextBlink();
  platform::BlinkCaret();
  DestroyCaret();
  EXPECT_FALSE(CaretAt(60, 30));
  EXPECT_EQ(platform::CaretBlinkDelay(), platform::kCaretNotBlinking);
}

TEST_F(CaretBlink, TheBlinkTimeCanBeChangedButNotToZero) {
  SetCaretBlinkTime(200);
  EXPECT_EQ(GetCaretBlinkTime(), 200u);
  EXPECT_LE(platform::CaretBlinkDelay(), 200u) << "the new time counts from now";
  SetCaretBlinkTime(0);
  EXPECT_EQ(GetCaretBlinkTime(), 200u);
  platform::AdvanceTickCount(200);
  EXPECT_TRUE(platform::BlinkCaret());
}

TEST_F(CaretBlink, TheHeadlessScreenKeepsTheCaretShown) {
  ASSERT_STREQ(platform::ActiveDisplay().name, "headless");
  // Time passes while the script waits and dumps: the caret stays, and "wait" passes.
  EXPECT_EQ(RunScript("advance 2\nwait\nadvance 3\nwait\n"), 0);
  EXPECT_TRUE(CaretAt(20, 10));
}

}  // namespace
