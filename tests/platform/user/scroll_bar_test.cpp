#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/scroll_bar.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

class ScrollBars : public usertest::WindowTest {};

TEST_F(ScrollBars, RangeAndPositionAreKeptConsistent) {
  HWND list = Make("List", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  int minimum = -1, maximum = -1;
  GetScrollRange(list, SB_VERT, &minimum, &maximum);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 100);
  EXPECT_EQ(SetScrollPos(list, SB_VERT, 150, TRUE), 0);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 100) << "clamped to the range";
  SetScrollRange(list, SB_VERT, 0, 40, TRUE);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 40) << "kept inside the new range";
  RECT withBar;
  GetClientRect(list, &withBar);
  Log().clear();
  SetScrollRange(list, SB_VERT, 0, 0, TRUE);
  RECT withoutBar;
  GetClientRect(list, &withoutBar);
  EXPECT_EQ(withoutBar.right - withBar.right, GetSystemMetrics(SM_CXVSCROLL)) << "hidden";
  EXPECT_EQ(Log(), (std::vector<std::string>{"List:SIZE"}));
  EXPECT_EQ(GetScrollPos(reinterpret_cast<HWND>(0x4444), SB_VERT), 0);
}

TEST_F(ScrollBars, ClicksSendScrollCodes) {
  HWND list = Make("List", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  SetScrollRange(list, SB_VERT, 0, 10, FALSE);
  SetScrollPos(list, SB_VERT, 5, FALSE);
  platform::Window* window = platform::FindWindowObject(list);
  RECT bar = platform::ScrollBarRect(*window, SB_VERT);
  int x = window->rect.left + (bar.left + bar.right) / 2;
  int top = window->rect.top + bar.top, bottom = window->rect.top + bar.bottom;
  int arrow = bar.right - bar.left;
  struct Case {
    int y;
    std::string code;
  } cases[] = {
      {top + 2, "0"},                        // SB_LINEUP
      {bottom - 2, "1"},                     // SB_LINEDOWN
      {top + arrow + 2, "2"},                // SB_PAGEUP: the track above the thumb
      {bottom - arrow - 2, "3"},             // SB_PAGEDOWN
  };
  for (const Case& c : cases) {
    Log().clear();
    ASSERT_TRUE(platform::PostMouseClick({x, c.y}, platform::MouseAction::Click));
    ASSERT_EQ(RunScript(""), 0);
    std::vector<std::string> scrolls;
    for (const std::string& entry : Log())
      if (entry.find("VSCROLL") != std::string::npos) scrolls.push_back(entry);
    EXPECT_EQ(scrolls, (std::vector<std::string>{"List:VSCROLL " + c.code, "List:VSCROLL 8"})) << c.y;
  }
}

}  // namespace
