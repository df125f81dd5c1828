/*
 * Checks which messages windows get, and in what order, when focus, activation, mouse clicks,
 * cursor, position and caret change. Windows made by the fixture record their messages as
 * "name:MESSAGE" in one shared log, so a test clears it just before the action it examines. Posted
 * clicks take effect only once the message queue is pumped, and creating a visible top-level
 * window already moves the activation, so the order of creation sets each starting state. Two
 * parent procedures placed over the recording one take their behavior from globals that the test
 * sets before clicking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/caret.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;
using Sequence = std::vector<std::string>;

class Focus : public usertest::WindowTest {};

TEST_F(Focus, MovingTheFocusSendsKillThenSet) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  HWND a = Make("a", WS_CHILD | WS_VISIBLE, main, 1);
  HWND b = Make("b", WS_CHILD | WS_VISIBLE, main, 2);
  SetFocus(a);
  Log().clear();
  // SetFocus returns the window that had the focus before, here a.
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(Log(), (Sequence{"a:KILLFOCUS", "b:SETFOCUS"}));
  EXPECT_EQ(GetFocus(), b);
  Log().clear();
  EXPECT_EQ(SetFocus(b), b);
  EXPECT_TRUE(Log().empty()) << "no messages when the focus stays";
}

TEST_F(Focus, DisabledAndHiddenWindowsRefuseTheFocus) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  HWND field = Make("field", WS_CHILD | WS_VISIBLE, main, 1);
  // Without WS_VISIBLE, so it is refused for being hidden, although it is enabled.
  HWND hidden = Make("hidden", WS_CHILD, main, 2);
  SetFocus(field);
  Log().clear();
  EXPECT_FALSE(EnableWindow(field, FALSE)) << "it was enabled";
  // The focus is taken away before the window learns that it is disabled, and it goes to no
  // window, not to the parent.
  EXPECT_EQ(Log(), (Sequence{"field:KILLFOCUS", "field:ENABLE"}));
  EXPECT_EQ(GetFocus(), nullptr);
  // Null may mean a refusal or simply that no window had the focus before, so GetFocus is checked
  // as well.
  EXPECT_EQ(SetFocus(field), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(field, TRUE)) << "it was disabled";
  EXPECT_TRUE(IsWindowEnabled(field));
  EXPECT_EQ(SetFocus(hidden), nullptr);
  // Disabling the parent disables input to its children too.
  EnableWindow(main, FALSE);
  // The field itself is enabled again by now; the disabled parent alone causes the refusal.
  EXPECT_EQ(SetFocus(field), nullptr);
}

TEST_F(Focus, ActivationMovesBetweenTopLevelWindowsAndRestoresTheirFocus) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  HWND field = Make("field", WS_CHILD | WS_VISIBLE, main, 1);
  SetFocus(field);
  // Becomes active as soon as it is created, and takes the focus itself as it has no child to give
  // it to.
  HWND other = Make("other", WS_OVERLAPPED | WS_VISIBLE);
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(GetFocus(), other);
  Log().clear();
  SetActiveWindow(main);
  // The old window is deactivated before the new one is activated, and the focus moves last. It
  // returns to field, the child that had it when main was last active, not to main itself.
  EXPECT_EQ(Log(), (Sequence{"other:NCACTIVATE", "other:ACTIVATE", "main:NCACTIVATE",
                             "main:ACTIVATE", "other:KILLFOCUS", "field:SETFOCUS"}));
  // Closing the active window activates its owner.
  HWND owned = Make("owned", WS_OVERLAPPED | WS_VISIBLE, other);
  EXPECT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  // The main window is open too, so this shows that ownership decides which window comes next.
  EXPECT_EQ(GetActiveWindow(), other);
}

TEST_F(Focus, ClicksActivateAndReachOnlyEnabledWindows) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  HWND button = Make("button", WS_CHILD | WS_VISIBLE, main, 1, {10, 10, 60, 30});
  // Created last and therefore active, so the click has a change of activation to cause.
  HWND other = Make("other", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {400, 0, 500, 100});
  usertest::PumpMessages();
  Log().clear();
  RECT buttonRect;
  GetWindowRect(button, &buttonRect);
  const POINT onButton{buttonRect.left + 10, buttonRect.top + 5};
  ASSERT_TRUE(platform::PostMouseClick(onButton, platform::MouseAction::DoubleClick));
  usertest::PumpMessages();
  EXPECT_EQ(GetActiveWindow(), main);
  // Keeps only the button's own mouse button messages; the activation in between logs others.
  // Finding the name at position 0 with rfind is a prefix test.
  Sequence clicks;
  for (const std::string& entry : Log())
    if (entry.rfind("button:", 0) == 0 && entry.find("BUTTON") != std::string::npos)
      clicks.push_back(entry);
  // A double click is a complete click followed by a second press, which arrives as LBUTTONDBLCLK
  // in place of LBUTTONDOWN.
  EXPECT_EQ(clicks, (Sequence{"button:LBUTTONDOWN", "button:LBUTTONUP", "button:LBUTTONDBLCLK",
                              "button:LBUTTONUP"}));
  EnableWindow(button, FALSE);
  // A false result means that no window could take the click: the button under this point is now
  // disabled.
  EXPECT_FALSE(platform::PostMouseClick(onButton, platform::MouseAction::Click));
  // The point lies between main, which ends at x = 300, and other, which begins at 400, and below
  // both.
  EXPECT_FALSE(platform::PostMouseClick({350, 300}, platform::MouseAction::Click)) << "nothing there";
  (void)other;
}

LRESULT mouseActivateAnswer = 0;
LRESULT CALLBACK AnsweringParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Answers without passing the message on, so neither the log nor the default handling sees it. A
  // nonzero answer settles the matter for the child.
  if (message == WM_MOUSEACTIVATE) return mouseActivateAnswer;
  return usertest::RecordingProc(window, message, wParam, lParam);
}

TEST_F(Focus, APressOnAChildActivatesAsItsParentAnswersMouseActivate) {
  // The answer decides two things separately: whether the top-level window is activated, and
  // whether the press still reaches the child or is swallowed.
  struct Case {
    LRESULT answer;
    bool activates, arrives;
  } cases[] = {
      {0, true, true},  // the parent leaves it to the child's default
      {MA_ACTIVATE, true, true},
      {MA_ACTIVATEANDEAT, true, false},
      {MA_NOACTIVATE, false, true},
      {MA_NOACTIVATEANDEAT, false, false},
  };
  for (const Case& c : cases) {
    HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
    HWND field = Make("field", WS_CHILD | WS_VISIBLE, main, 1, {10, 10, 60, 30});
    SubclassWindow(main, AnsweringParentProc);
    // Created after main in each round, so that it is active before the click and an activation of
    // main can be seen.
    HWND other = Make("other", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {400, 0, 500, 100});
    mouseActivateAnswer = c.answer;
    RECT rect;
    GetWindowRect(field, &rect);
    Log().clear();
    // Posting succeeds even in the cases where the press is swallowed, since the parent is asked
    // only when the messages are pumped.
    EXPECT_TRUE(platform::PostMouseClick({rect.left + 5, rect.top + 5}, platform::MouseAction::Click));
    usertest::PumpMessages();
    EXPECT_EQ(GetActiveWindow(), c.activates ? main : other) << c.answer;
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "field:LBUTTONDOWN"), c.arrives ? 1 : 0) << c.answer;
    // Clears the screen for the next case, which creates windows with the same names in the same
    // places.
    DestroyWindow(other);
    DestroyWindow(main);
  }
}

TEST_F(Focus, AClickAimedAtAWindowByTitleReachesItUnderAnotherAndActivatesIt) {
  // The output window covers the main window; the script clicks the main window's button.
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  HWND button = Make("button", WS_CHILD | WS_VISIBLE, main, 1, {10, 10, 60, 30});
  // Has the same rectangle as main and is created later, so it lies on top and an ordinary click
  // at this point would hit it.
  HWND output = Make("output", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  usertest::PumpMessages();
  ASSERT_EQ(GetActiveWindow(), output);
  Log().clear();
  // The point 20, 15 counts from the named window's client area and falls on the button, which
  // spans 10 to 60 across and 10 to 30 down.
  EXPECT_EQ(RunScript("click main 20 15\n"), 0);
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "button:LBUTTONDOWN"), 1);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "output:LBUTTONDOWN"), 0);
  RECT outside;
  GetWindowRect(main, &outside);
  // The last argument confines the click to main; the point is 5 pixels past its right edge, so
  // the click is refused.
  EXPECT_FALSE(platform::PostMouseClick({outside.right + 5, 5}, platform::MouseAction::Click, main))
      << "a point beside the named window is not in it";
  (void)button;
}

bool busy = false;
LRESULT CALLBACK BusyParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    SetCursor(LoadCursor(nullptr, busy ? IDC_WAIT : IDC_ARROW));
    // TRUE ends the cursor handling, so the child does not replace the parent's choice with its
    // own cursor.
    return TRUE;
  }
  return usertest::RecordingProc(window, message, wParam, lParam);
}

TEST_F(Focus, TheParentChoosesTheCursorFirst) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  Make("field", WS_CHILD | WS_VISIBLE, main, 1, {10, 10, 60, 30});
  SubclassWindow(main, BusyParentProc);
  // The two cases need different cursors, so the second one passes only if the parent is asked
  // again at the next click.
  struct Case {
    bool busy;
    LPCSTR cursor;
  } cases[] = {{true, IDC_WAIT}, {false, IDC_ARROW}};
  for (const Case& c : cases) {
    busy = c.busy;
    // Falls on the child, whose default handling of WM_SETCURSOR asks the parent first.
    ASSERT_TRUE(platform::PostMouseClick({20, 15}, platform::MouseAction::Click));
    usertest::PumpMessages();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, c.cursor)) << c.busy;
  }
}

TEST_F(Focus, GeometryFollowsTheFrameAndTheParent) {
  HWND main = Make("main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {20, 20, 320, 220});
  HWND child = Make("child", WS_CHILD | WS_VISIBLE | WS_BORDER, main, 1, {10, 5, 110, 55});
  RECT client;
  GetClientRect(main, &client);
  int border = GetSystemMetrics(SM_CXBORDER);
  EXPECT_EQ(client.right, 300 - 2 * border);
  // The window is 200 high on the outside. The caption metric counts one line more than the
  // caption takes from the client area, hence the - 1. With a border of 1 and a metric of 20, for
  // example, 200 - 2 - 19 = 179 remain.
  EXPECT_EQ(client.bottom, 200 - 2 * border - (GetSystemMetrics(SM_CYCAPTION) - 1));
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  EXPECT_EQ(origin.x, 20 + border);
  EXPECT_EQ(origin.y, 20 + border + GetSystemMetrics(SM_CYCAPTION) - 1);
  RECT childRect;
  GetWindowRect(child, &childRect);
  // A child's position counts from its parent's client origin, not from the outer frame.
  EXPECT_EQ(childRect.left, origin.x + 10);
  EXPECT_EQ(childRect.top, origin.y + 5);
  POINT back{childRect.left, childRect.top};
  ScreenToClient(main, &back);
  EXPECT_EQ(back.x, 10);
  EXPECT_EQ(back.y, 5);
  EXPECT_EQ(WindowFromPoint({childRect.left + 1, childRect.top + 1}), child);
  Log().clear();
  // SWP_NOSIZE makes the call ignore the zero width and height, so a move is reported but no
  // resize.
  SetWindowPos(child, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Log(), (Sequence{"child:POSCHANGING", "child:POSCHANGED", "child:MOVE"}));
  Log().clear();
  // Now the zero position is ignored, which is why the child is still expected 30 pixels from the
  // origin below.
  SetWindowPos(child, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Log(), (Sequence{"child:POSCHANGING", "child:POSCHANGED", "child:SIZE"}));
  GetWindowRect(child, &childRect);
  EXPECT_EQ(childRect.left, origin.x + 30);
  EXPECT_EQ(childRect.right - childRect.left, 50);
}

TEST_F(Focus, TheCaretFollowsTheFocusAndCountsShowsAndHides) {
  HWND main = Make("main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {0, 0, 400, 200});
  // Real edit controls are used because they create a caret of their own when they get the focus.
  auto edit = [main](int id, int y) {
    return CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, y, 200, 24, main,
                        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  };
  HWND a = edit(1, 10), b = edit(2, 50);
  // A caret counts as shown when the platform has a blink delay for it.
  auto shown = [] { return platform::CaretBlinkDelay() != platform::kCaretNotBlinking; };
  SetFocus(a);
  EXPECT_TRUE(shown());
  // Shown while the count of ShowCaret over HideCaret is positive; NULL means the owner.
  EXPECT_TRUE(HideCaret(a));
  EXPECT_TRUE(HideCaret(nullptr));
  // The edit control starts at a count of 1. Two hides bring it to -1 and this call to 0, which is
  // still hidden; the next one makes it 1 and the caret shows again.
  EXPECT_TRUE(ShowCaret(a));
  EXPECT_FALSE(shown());
  EXPECT_TRUE(ShowCaret(nullptr));
  EXPECT_TRUE(shown());
  EXPECT_FALSE(ShowCaret(b)) << "only the owner counts";
  // The focus takes the caret along; a window without the focus has none.
  SetFocus(b);
  EXPECT_TRUE(shown());
  // The caret belongs to b now, so a request on behalf of a fails and leaves the count alone.
  EXPECT_FALSE(HideCaret(a));
  SetFocus(main);
  EXPECT_FALSE(shown());
  // The main window made no caret and the edit control gave up its own along with the focus, so
  // there is none left to show or destroy.
  EXPECT_FALSE(ShowCaret(nullptr));
  EXPECT_FALSE(DestroyCaret());
}

}  // namespace
