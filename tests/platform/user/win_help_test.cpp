#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/window_recorder.h"

namespace {

class Help : public usertest::WindowTest {
 protected:
  Help() : drives_("TRAWLER_DRIVES", "C=" + dir_.path().string()) {
    platform::ReloadPlatformSettingsForTests();
  }
  // The top-level window titled TITLE, or NULL.
  HWND Titled(const std::string& title) {
    for (HWND top : platform::TopLevelWindows()) {
      char text[64];
      GetWindowText(top, text, sizeof text);
      if (title == text) return top;
    }
    return nullptr;
  }
  trawltest::ScopedEnv drives_;
};

TEST_F(Help, OpensTheFileClosesOnQuitAndReportsAMissingFile) {
  dir_.write("trawl.hlp", "Trawler Help\n\nSearching for files...\n");
  HWND main = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_INDEX, 0));
  HWND help = Titled("Help - TRAWL.HLP");
  ASSERT_NE(help, nullptr);
  usertest::PumpMessages();
  platform::Window* window = platform::FindWindowObject(help);
  ASSERT_FALSE(window->painted.empty());
  EXPECT_EQ(window->painted[0].text.text, "Trawler Help");
  EXPECT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_HELPONHELP, 0));
  EXPECT_NE(Titled("Help - Using Help"), nullptr) << "the same window, retitled";
  EXPECT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_QUIT, 0));
  EXPECT_FALSE(IsWindow(help));

  std::string shown;
  platform::SetMessageBoxHookForTests([&](HWND, LPCSTR text, LPCSTR, UINT) {
    shown = text;
    return IDOK;
  });
  EXPECT_FALSE(WinHelp(main, "C:\\DIR\\?", HELP_INDEX, 0));
  EXPECT_EQ(shown, "Cannot find the help file C:\\DIR\\?.");
  platform::SetMessageBoxHookForTests(nullptr);
}

}  // namespace
