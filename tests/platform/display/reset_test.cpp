// ResetPlatformForTests gives a test a clean platform: what an earlier test left behind (windows,
// classes, queued input, held keys, the caret, a script) is gone. ReloadPlatformSettingsForTests
// inside one test rereads the settings and keeps the test's windows.
#include <gtest/gtest.h>

#include "platform/display/automation.h"
#include "platform/testing.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "tests/support/temp_dir.h"

namespace {

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeLeftover() {
  WNDCLASS leftover{};
  leftover.lpfnWndProc = PlainProc;
  leftover.lpszClassName = "Leftover";
  RegisterClass(&leftover);
  return CreateWindow("Leftover", "left behind", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0,
                      200, 100, nullptr, nullptr, nullptr, nullptr);
}

TEST(ResetPlatform, TheNextTestStartsCleanAndATestKeepsItsOwnWindows) {
  {
    // An earlier test that cleans up nothing.
    trawltest::TempDir dir;
    trawltest::ScopedEnv windir("TRAWLER_WINDIR", dir.path().string());
    platform::ResetPlatformForTests();
    HWND window = MakeLeftover();
    ASSERT_NE(window, nullptr);
    SetFocus(window);
    CreateCaret(window, nullptr, 2, 10);
    ShowCaret(window);
    SetCaretBlinkTime(100);
    platform::PostKey(VK_SHIFT, true);
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
    ASSERT_LT(GetKeyState(VK_SHIFT), 0);
    platform::PostKey('A', true);
    platform::StartAutomationForTests("key Esc\n");

    // Rereading its settings in the middle keeps the test's windows and input.
    dir.write("SYSTEM.INI", "[Codepages]\nANSI=1252\n");
    platform::ReloadPlatformSettingsForTests();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(platform::AutomationActive());
    EXPECT_TRUE(platform::HasPostedMessages());
  }

  trawltest::TempDir dir;
  trawltest::ScopedEnv windir("TRAWLER_WINDIR", dir.path().string());
  platform::ResetPlatformForTests();
  EXPECT_TRUE(platform::TopLevelWindows().empty());
  EXPECT_TRUE(platform::AllWindows().empty());
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_FALSE(platform::HasPostedMessages());
  EXPECT_FALSE(platform::AutomationActive());
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetCaretBlinkTime(), 530u);
  EXPECT_FALSE(ShowCaret(nullptr)) << "no caret";
  EXPECT_EQ(CreateWindow("Leftover", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                         nullptr),
            nullptr)
      << "the earlier test's class is gone";
}

}  // namespace
