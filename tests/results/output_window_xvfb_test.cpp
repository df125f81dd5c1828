// The output window as a host window of the SDL backend on an Xvfb display, driven through
// xdotool as a user would: a double click at a position of the host window opens the file of
// that row, typed navigation characters move the view, and Alt+F4 clears the list through the
// Find panel. Skipped when Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/display/display.h"
#include "tests/results/output_window_fixture.h"
#include "tests/support/window_recorder.h"
#include "tests/support/xvfb_display.h"

namespace shelltest {
namespace {

class OutputWindowOnXvfb : public OutputWindowTest {
 protected:
  static void SetUpTestSuite() { server_ = new trawltest::XvfbServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    if (server_->display().empty()) GTEST_SKIP() << "Xvfb or xdotool is missing or did not start";
    trawltest::UseXvfbDisplay(*server_);
    ASSERT_STREQ(platform::ActiveDisplay().name, "sdl");
    OutputWindowTest::SetUp();
  }
  void TearDown() override {
    OutputWindowTest::TearDown();
    platform::ResetWindowManagerForTests();
    trawltest::UseHeadlessDisplay();
  }

  // The X window of the output window, focused.
  static std::string FocusedHost() {
    std::string id = server_->Xdotool("search --sync --name '^Trawler Output $'");
    id = id.substr(0, id.find('\n'));
    if (!id.empty()) server_->Xdotool("windowfocus --sync " + id);
    return id;
  }

  inline static trawltest::XvfbServer* server_ = nullptr;
};

TEST_F(OutputWindowOnXvfb, DoubleClickAndKeysOnTheHostWindow) {
  ASSERT_EQ(AppendLine("Start time: Wed Dec 16 12:00:00 2026", Info), 0);
  ASSERT_EQ(AppendLine("C:\\DOCS", Directory), 0);
  ASSERT_EQ(AppendLine("     README.TXT      1,234  1 January 2026   12:00:00", File), 0);
  ASSERT_EQ(AppendLine("C:\\DOCS(FOO.ZIP/SUB/)", Archive), 0);
  ASSERT_EQ(AppendLine("     \"My File.txt\"     7  1 January 2026   12:00:00 CRC:12ab", File), 0);
  ASSERT_EQ(ShowOutputWindow(), 0);
  usertest::PumpMessages();
  std::string host = FocusedHost();
  ASSERT_FALSE(host.empty());
  ASSERT_TRUE(usertest::PumpUntil([] { return GetFocus() == outputWindow; }));

  // Rows 2 and 4 of the host window's client area, as a user double-clicks them, far enough
  // apart in time that the second pair does not continue the first.
  for (size_t row : {2, 4}) {
    server_->Xdotool("mousemove --window " + host + " 30 " +
                     std::to_string(row * lineHeight + lineHeight / 2) +
                     " click --repeat 2 --delay 60 1");
    EXPECT_TRUE(usertest::PumpUntil([row] { return Opened().size() == row / 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"C:\\DOCS", "README.TXT"}, {"C:\\DOCS(FOO.ZIP/SUB/)", "My File.txt"}};
  EXPECT_EQ(Opened(), expected);

  // "(" is code 40, line down; "$" code 36, back to the first line.
  server_->Xdotool("type --window " + host + " '(('");
  EXPECT_TRUE(usertest::PumpUntil([] { return viewTopIndex == 2; }));
  EXPECT_EQ(Painted().front().text, "     README.TXT      1,234  1 January 2026   12:00:00");
  server_->Xdotool("type --window " + host + " '$'");
  EXPECT_TRUE(usertest::PumpUntil([] { return viewTopIndex == 0; }));

  server_->Xdotool("key --window " + host + " alt+F4");
  EXPECT_TRUE(usertest::PumpUntil([] { return !PanelCommands().empty(); }));
  EXPECT_EQ(PanelCommands(), std::vector<WPARAM>{IDC_CLEAR});
}

}  // namespace
}  // namespace shelltest
