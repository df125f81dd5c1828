/*
 * Pins down the order in which the queue hands out messages, when paint requests become visible,
 * how keys turn into characters, and which calls bypass the queue. The tests post or invalidate
 * first, then take messages one at a time and look at each. Most begin by pumping the queue dry,
 * because showing a window leaves a paint request that would be mistaken for the one under test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/user/message_queue.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;
using Sequence = std::vector<std::string>;

class MessageQueue : public usertest::WindowTest {};

TEST_F(MessageQueue, PostedMessagesComeInOrderBeforePaintAndQuitComesLast) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  usertest::PumpMessages();
  // The paint request and the quit are made before the two posts on purpose: the order of arrival
  // below must come from their rank, not from the order of these calls.
  InvalidateRect(main, nullptr, TRUE);
  PostQuitMessage(3);
  PostMessage(main, WM_USER + 1, 10, 20);
  PostMessage(main, WM_USER + 2, 0, 0);
  MSG message;
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, UINT(WM_USER + 1)) << "PM_NOREMOVE leaves it in the queue";
  ASSERT_TRUE(GetMessage(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, UINT(WM_USER + 1));
  EXPECT_EQ(message.wParam, 10u);
  EXPECT_EQ(message.lParam, 20);
  // A range filter skips over what it does not ask for.
  ASSERT_TRUE(PeekMessage(&message, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(message.message, UINT(WM_USER + 2));
  // The quit message waits until the queue is empty, and beats WM_PAINT.
  EXPECT_FALSE(GetMessage(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, UINT(WM_QUIT));
  EXPECT_EQ(message.wParam, 3u);
  // The quit is handed out once and does not close the queue, so the paint request that waited
  // behind it still arrives.
  ASSERT_TRUE(GetMessage(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, UINT(WM_PAINT));
  EXPECT_EQ(message.hwnd, main);
}

TEST_F(MessageQueue, PaintStaysQueuedUntilValidated) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  usertest::PumpMessages();
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  InvalidateRect(main, nullptr, FALSE);
  // PM_REMOVE does not take a paint request away, because it stands for the window's invalid area.
  // It comes back at each look until that area is validated.
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, UINT(WM_PAINT));
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) << "not validated yet";
  ValidateRect(main, nullptr);
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  // A hidden window is not painted.
  ShowWindow(main, SW_HIDE);
  InvalidateRect(main, nullptr, TRUE);
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PeekMessageHandsOutPaintsOnceAFrameAndGetMessageAtOnce) {
  using std::chrono::milliseconds;
  // The sleeps of 25 ms below are chosen to outlast this frame of 20 ms. The checks that expect no
  // paint need the opposite: they must run within 20 ms of the paints before them.
  platform::SetPaintFrameForTests(milliseconds(20));
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  usertest::PumpMessages();
  MSG message;
  // Within a frame of the end of the pump's round of paints, a pump sees an empty queue.
  InvalidateRect(main, nullptr, FALSE);
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
  // The two queries differ inside a frame: the window is waiting to be painted, but its turn has
  // not come.
  EXPECT_TRUE(platform::HasPendingPaint());
  EXPECT_FALSE(platform::HasDuePaint());
  // A program that waits is painted at once.
  ASSERT_TRUE(GetMessage(&message, nullptr, 0, 0));
  EXPECT_EQ(message.message, UINT(WM_PAINT));
  ValidateRect(main, nullptr);
  // Looks that find nothing to paint start no frame: a window shown after the frame is drawn at
  // the first look, however recently a pump found all painted.
  std::this_thread::sleep_for(milliseconds(25));
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  Make("shown later", WS_OVERLAPPED | WS_VISIBLE);
  EXPECT_TRUE(platform::HasDuePaint());
  usertest::PumpMessages();
  // Once the frame has passed, every pending paint is handed out in one round.
  InvalidateRect(main, nullptr, FALSE);
  // The pump just above painted the new window, and that round began a new frame, so this request
  // has to wait again.
  EXPECT_FALSE(platform::HasDuePaint());
  std::this_thread::sleep_for(milliseconds(25));
  EXPECT_TRUE(platform::HasDuePaint());
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, UINT(WM_PAINT));
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) << "the round goes on until painted";
  ValidateRect(main, nullptr);
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
}

// Press and release are both queued before the first message is read. The character must still
// come out between them, so translation has to place it ahead of the waiting release. Ctrl with C
// gives 3, the letter's place in the alphabet, and keys such as F1 give no character at all.
TEST_F(MessageQueue, TranslateMessageMakesCharactersRightAfterTheirKey) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  usertest::PumpMessages();
  struct Case {
    std::vector<UINT> held;
    UINT key;
    int character;  // 0: none
  } cases[] = {
      {{}, 'A', 'a'},          {{VK_SHIFT}, 'A', 'A'},   {{VK_CONTROL}, 'C', 3},
      {{}, '7', '7'},          {{VK_SHIFT}, '1', '!'},   {{}, VK_RETURN, 13},
      {{}, VK_ESCAPE, 27},     {{}, VK_F1, 0},           {{}, VK_HOME, 0},
  };
  for (const Case& c : cases) {
    for (UINT key : c.held) platform::PostKey(key, true);
    platform::PostKey(c.key, true);
    platform::PostKey(c.key, false);
    for (UINT key : c.held) platform::PostKey(key, false);
    std::vector<UINT> seen;
    std::vector<WPARAM> characters;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
      // The held modifiers send messages too, but with their own key codes in wParam, so only the
      // tested key and the characters are kept.
      if (message.wParam == c.key || message.message == WM_CHAR) seen.push_back(message.message);
      if (message.message == WM_CHAR) characters.push_back(message.wParam);
      // Translating comes after the message is recorded, and the WM_CHAR it makes is picked up by
      // the next turn of the loop.
      TranslateMessage(&message);
    }
    if (c.character) {
      EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP})) << c.key;
      EXPECT_EQ(characters, (std::vector<WPARAM>{WPARAM(c.character)})) << c.key;
    } else {
      EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP})) << c.key;
    }
  }
  // Each case releases what it held. A Shift left down would change the characters of later keys.
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  (void)main;
}

TEST_F(MessageQueue, AltKeysAreSystemKeysAndKeysWithoutFocusGoToTheActiveWindow) {
  HWND main = Make("main", WS_OVERLAPPED | WS_VISIBLE);
  usertest::PumpMessages();
  platform::PostKey(VK_MENU, true);
  platform::PostKey('S', true);
  MSG message;
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, UINT(WM_SYSKEYDOWN));
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, UINT(WM_SYSKEYDOWN));
  // This is bit 29 of lParam, seen as 0x2000 in its upper half.
  EXPECT_NE(HIWORD(message.lParam) & 0x2000, 0) << "context bit: Alt is down";
  TranslateMessage(&message);
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, UINT(WM_SYSCHAR));
  EXPECT_EQ(message.wParam, WPARAM('s'));
  // Both keys are released and the queue is emptied, so that the next part starts with Alt up.
  platform::PostKey('S', false);
  platform::PostKey(VK_MENU, false);
  usertest::PumpMessages();
  // With no focus window the key goes to the active window, and it arrives as a system key
  // although Alt is not held.
  SetFocus(nullptr);
  platform::PostKey('X', true);
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.hwnd, main);
  EXPECT_EQ(message.message, UINT(WM_SYSKEYDOWN));
}

TEST_F(MessageQueue, SendMessageIsADirectCall) {
  HWND main = Make("main", WS_OVERLAPPED);
  Log().clear();
  EXPECT_TRUE(SetWindowText(main, "Trawler"));
  // The log already has the entry although nothing was pumped: the window procedure ran inside the
  // call. The empty queue at the end confirms that no message was posted.
  EXPECT_EQ(Log(), (Sequence{"main:SETTEXT"}));
  EXPECT_EQ(GetWindowTextLength(main), 7);
  char small[4];
  // Four bytes hold three characters and the terminator, and the count returned leaves the
  // terminator out.
  EXPECT_EQ(GetWindowText(main, small, sizeof small), 3);
  EXPECT_STREQ(small, "Tra");
  MSG message;
  EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
}

}  // namespace
