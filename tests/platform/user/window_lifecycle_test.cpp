/*
 * Checks which messages windows receive, and in what order, as they are created, focused, closed
 * and destroyed. Tests build windows with Make, whose first argument is the name that prefixes the
 * window's entries in the log, and compare Log() with an expected Sequence. The log is shared and
 * mutable: a test about a later step clears it after the setup, so that creation messages do not
 * count. Several tests then also ask for the state left behind, such as focus, activation and
 * whether a handle is still valid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;
using Sequence = std::vector<std::string>;

class WindowLifecycle : public usertest::WindowTest {};

TEST_F(WindowLifecycle, CreatingAVisibleTopLevelWindowSendsCreationShowAndActivation) {
  HWND main = Make("main", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Log(), (Sequence{"main:NCCREATE", "main:NCCALCSIZE", "main:CREATE", "main:SIZE",
                             "main:MOVE", "main:SHOWWINDOW", "main:POSCHANGING",
                             "main:POSCHANGED", "main:NCACTIVATE", "main:ACTIVATE",
                             "main:SETFOCUS"}));
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
  char title[16];
  EXPECT_EQ(GetWindowText(main, title, sizeof title), 4);
  EXPECT_STREQ(title, "main");
}

TEST_F(WindowLifecycle, OverlappedWindowsAlwaysHaveACaption) {
  const struct {
    DWORD style;
    bool caption;
  } kCases[] = {
      {WS_OVERLAPPED, true},
      {WS_OVERLAPPED | WS_VSCROLL | WS_THICKFRAME | WS_MAXIMIZEBOX, true},
      {WS_POPUP, false},
      {WS_POPUP | WS_BORDER, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.style);
    HWND window = Make("window", c.style);
    // WS_CAPTION is two bits, one of them WS_BORDER, so the masked value is compared with the
    // whole mask. A plain nonzero test would take WS_POPUP | WS_BORDER for a captioned window.
    EXPECT_EQ((GetWindowLong(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION, c.caption);
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    // The client rectangle starts at 0, so client.bottom is the client height and the difference
    // is the height taken by the frame.
    EXPECT_EQ(frame.bottom - frame.top - client.bottom >= GetSystemMetrics(SM_CYCAPTION),
              c.caption);
    DestroyWindow(window);
  }
}

TEST_F(WindowLifecycle, ChildCreationNotifiesTheParent) {
  HWND main = Make("main", WS_OVERLAPPED);
  Log().clear();
  HWND child = Make("child", WS_CHILD | WS_VISIBLE, main, 42, {5, 5, 50, 25});
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(Log(), (Sequence{"child:NCCREATE", "child:NCCALCSIZE", "child:CREATE", "child:SIZE",
                             "child:MOVE", "main:PARENTNOTIFY", "child:SHOWWINDOW",
                             "child:POSCHANGING", "child:POSCHANGED"}));
  EXPECT_EQ(GetParent(child), main);
  EXPECT_EQ(GetWindowWord(child, GWW_ID), 42);
  EXPECT_EQ(GetFocus(), nullptr) << "showing a child does not give it the focus";
  EXPECT_EQ(CreateWindow("Recorder", "orphan", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                         nullptr),
            nullptr);
  EXPECT_EQ(CreateWindow("NoSuchClass", "x", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
}

TEST_F(WindowLifecycle, DestroyingGoesOwnedFirstThenDestroyParentFirstThenNcDestroyChildFirst) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  HWND panel = Make("panel", WS_CHILD | WS_VISIBLE, main);
  HWND button = Make("button", WS_CHILD | WS_VISIBLE, panel);
  HWND output = Make("output", WS_OVERLAPPED | WS_VISIBLE, main);
  // Creating a visible top-level window activates it, so output has taken the activation by now.
  // These two calls put the focus in button and the activation back on main, which the expected
  // KILLFOCUS and NCACTIVATE entries depend on.
  SetFocus(button);
  SetActiveWindow(main);
  Log().clear();
  ASSERT_TRUE(DestroyWindow(main));
  Sequence expected{
      // The owned window goes first, whole.
      "output:POSCHANGING", "output:POSCHANGED", "output:DESTROY",
      "output:NCDESTROY",
      // Then the window itself: hidden, focus and activation leave, WM_DESTROY downwards,
      // WM_NCDESTROY upwards.
      "main:POSCHANGING", "main:POSCHANGED", "button:KILLFOCUS", "main:NCACTIVATE",
      "main:ACTIVATE", "main:DESTROY", "panel:DESTROY", "button:DESTROY", "button:NCDESTROY",
      "panel:NCDESTROY", "main:NCDESTROY"};
  EXPECT_EQ(Log(), expected);
  for (HWND gone : {main, panel, button, output}) EXPECT_FALSE(IsWindow(gone));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_FALSE(DestroyWindow(main));
}

TEST_F(WindowLifecycle, DestroyingAChildNotifiesTheParentAndMovesTheFocusUp) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  HWND child = Make("child", WS_CHILD | WS_VISIBLE, main, 7);
  SetFocus(child);
  Log().clear();
  // The child is hidden first, then the focus passes to its parent, and the parent is notified
  // before the child gets WM_DESTROY.
  DestroyWindow(child);
  EXPECT_EQ(Log(), (Sequence{"child:POSCHANGING", "child:POSCHANGED", "child:KILLFOCUS",
                             "main:SETFOCUS", "main:PARENTNOTIFY", "child:DESTROY",
                             "child:NCDESTROY"}));
  EXPECT_EQ(GetFocus(), main);
}

TEST_F(WindowLifecycle, AltF4AndCloseCommandCloseTheTopLevelWindow) {
  HWND main = Make("main", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  HWND child = Make("child", WS_CHILD | WS_VISIBLE, main);
  SetFocus(child);
  // Handles what the setup left in the queue, so that only the two keys below can add to the
  // cleared log.
  usertest::PumpMessages();
  Log().clear();
  platform::PostKey(VK_MENU, true);
  platform::PostKey(VK_F4, true);
  usertest::PumpMessages();
  EXPECT_FALSE(IsWindow(main));
  // Both key presses go to the focused child, and the close command (F060) then goes to main. Five
  // entries reach the start of the destruction; the rest is left uncompared.
  Sequence head(Log().begin(), Log().begin() + 5);
  EXPECT_EQ(head, (Sequence{"child:SYSKEYDOWN", "child:SYSKEYDOWN", "main:SYSCOMMAND F060",
                            "main:CLOSE", "main:POSCHANGING"}));
}

TEST_F(WindowLifecycle, InvalidHandlesAreRefused) {
  HWND bogus = reinterpret_cast<HWND>(0x7777);
  // Both buffers start with recognisable contents: the failed GetWindowText must leave "keep"
  // alone, while GetClientRect must overwrite the non-empty rectangle with an empty one.
  char text[8] = "keep";
  RECT rect{1, 2, 3, 4};
  EXPECT_FALSE(IsWindow(bogus));
  EXPECT_FALSE(IsWindow(nullptr));
  EXPECT_FALSE(ShowWindow(bogus, SW_SHOW));
  EXPECT_FALSE(SetWindowPos(bogus, nullptr, 0, 0, 1, 1, 0));
  EXPECT_EQ(SendMessage(bogus, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(bogus, WM_USER, 0, 0));
  EXPECT_EQ(GetWindowText(bogus, text, sizeof text), 0);
  EXPECT_STREQ(text, "keep");
  EXPECT_EQ(SetFocus(bogus), nullptr);
  EXPECT_FALSE(EnableWindow(bogus, FALSE));
  EXPECT_EQ(GetDC(bogus), nullptr);
  EXPECT_FALSE(InvalidateRect(bogus, nullptr, TRUE));
  GetClientRect(bogus, &rect);
  EXPECT_TRUE(IsRectEmpty(&rect));
}

}  // namespace
