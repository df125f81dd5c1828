// Quit requests from the host (signals, the end of the session, the window manager): the first
// closes the main window as Alt+F4 does, once it takes input; a second ends the program at once;
// without a main window the program just ends. Also: a display that cannot be used is refused in
// one line with status 2.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

class QuitRequests : public usertest::WindowTest {
 protected:
  QuitRequests() {
    platform::SetEndProgramHookForTests([this](int status) { statuses_.push_back(status); });
  }
  ~QuitRequests() override { platform::SetEndProgramHookForTests(nullptr); }

  bool Closed(const std::string& name) const {
    return std::find(Log().begin(), Log().end(), name + ":CLOSE") != Log().end();
  }

  std::vector<int> statuses_;
};

TEST_F(QuitRequests, TheFirstClosesTheMainWindowAndTheSecondEndsTheProgram) {
  HWND main = Make("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND owned = CreateWindow("Recorder", "Owned", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                            main, nullptr, nullptr, nullptr);
  usertest::Name(owned, "Owned");
  platform::RequestHostQuit();
  usertest::PumpMessages();
  EXPECT_TRUE(Closed("Main"));
  EXPECT_FALSE(Closed("Owned"));
  EXPECT_FALSE(IsWindow(main)) << "WM_CLOSE reaches DefWindowProc, which destroys the window";
  EXPECT_TRUE(statuses_.empty());
  platform::RequestHostQuit();
  EXPECT_EQ(statuses_, std::vector<int>{platform::kSecondQuitStatus});
}

TEST_F(QuitRequests, ADisabledMainWindowIsClosedOnceItTakesInputAgain) {
  // A modal dialog or a running search disables the main window; it closes after them.
  HWND main = Make("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EnableWindow(main, FALSE);
  platform::RequestHostQuit();
  usertest::PumpMessages();
  EXPECT_FALSE(Closed("Main"));
  EnableWindow(main, TRUE);
  usertest::PumpMessages();
  EXPECT_TRUE(Closed("Main"));
}

TEST_F(QuitRequests, SignalsAreCountedAndHandedOnByThePump) {
  struct sigaction before[3];
  const int signals[] = {SIGINT, SIGTERM, SIGHUP};
  for (int i = 0; i < 3; ++i) sigaction(signals[i], nullptr, &before[i]);
  platform::WatchQuitSignals();
  Make("Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  raise(SIGTERM);
  EXPECT_FALSE(Closed("Main")) << "nothing happens inside the signal handler";
  usertest::PumpMessages();
  EXPECT_TRUE(Closed("Main"));
  raise(SIGINT);
  usertest::PumpMessages();
  EXPECT_EQ(statuses_, std::vector<int>{platform::kSecondQuitStatus});
  for (int i = 0; i < 3; ++i) sigaction(signals[i], &before[i], nullptr);
}

TEST_F(QuitRequests, WithoutAMainWindowTheProgramEnds) {
  platform::RequestHostQuit();
  usertest::PumpMessages();
  EXPECT_EQ(statuses_, std::vector<int>{0});
}

// Each case runs in a fresh process, where no display has been opened yet.
TEST(DisplayChoice, ADisplayThatCannotBeUsedIsRefusedWithStatusTwo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* trawlerDisplay;  // null: unset
    const char* display;
    const char* message;
  } cases[] = {
      {nullptr, ":987", "display: cannot open the display \":987\" \\(.*\\); set "
                        "TRAWLER_DISPLAY=headless to run without one"},
      {"sdl", nullptr, "display: cannot open the display \\(neither DISPLAY nor WAYLAND_DISPLAY"},
      {"x11", ":0", "display: TRAWLER_DISPLAY=\"x11\" names no display; use sdl or headless"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          unsetenv("WAYLAND_DISPLAY");
          if (c.trawlerDisplay) setenv("TRAWLER_DISPLAY", c.trawlerDisplay, 1);
          else unsetenv("TRAWLER_DISPLAY");
          if (c.display) setenv("DISPLAY", c.display, 1);
          else unsetenv("DISPLAY");
          platform::ResetDisplayForTests();
          platform::ActiveDisplay();
        },
        ::testing::ExitedWithCode(platform::kNoDisplayStatus), c.message)
        << c.message;
  }
}

}  // namespace
