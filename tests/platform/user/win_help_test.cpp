/*
 * Checks the help window that WinHelp opens for a program: its title and painted text, scrolling
 * by keys, wheel and scroll bar, and closing. A test writes a help file to its temporary
 * directory, opens it through a DOS path on drive C, runs a message loop and then looks at the
 * scroll position or the painted texts. The loop stands in for a program that takes all keys for
 * itself, which shows that the help window gets its input without the program's help.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/user/scroll_bar.h"
#include "tests/support/window_recorder.h"

namespace {

// Maps drive C to the temporary directory of the test, so that "C:\TRAWL.HLP" finds the file
// written as trawl.hlp. The base class has to create dir_ first, and the settings are reloaded
// because the platform must see the new value before the first path is opened.
class Help : public usertest::WindowTest {
 protected:
  Help() : drives_("TRAWLER_DRIVES", "C=" + dir_.path().string()) {
    platform::ReloadPlatformSettingsForTests();
  }
  // The top-level window titled TITLE, or NULL.
  HWND Titled(const std::string& title) {
    // Gives the first match in the order of the list. At most 63 characters of a title are read,
    // so a longer one would never match.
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
  // Painting waits for the message loop, so the painted texts can be checked only after this.
  usertest::PumpMessages();
  platform::Window* window = platform::FindWindowObject(help);
  ASSERT_FALSE(window->painted.empty());
  EXPECT_EQ(window->painted[0].text.text, "Trawler Help");
  EXPECT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_HELPONHELP, 0));
  EXPECT_NE(Titled("Help - Using Help"), nullptr) << "the same window, retitled";
  EXPECT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_QUIT, 0));
  EXPECT_FALSE(IsWindow(help));

  std::string shown;
  // Answers in place of a real box, which would wait for a user, and keeps the text. It refers to
  // a local variable, so it has to be removed before the test ends.
  platform::SetMessageBoxHookForTests([&](HWND, LPCSTR text, LPCSTR, UINT) {
    shown = text;
    return IDOK;
  });
  EXPECT_FALSE(WinHelp(main, "C:\\DIR\\?", HELP_INDEX, 0));
  EXPECT_EQ(shown, "Cannot find the help file C:\\DIR\\?.");
  platform::SetMessageBoxHookForTests(nullptr);
}

// A help file of NUMBER short paragraphs "Line 1" to "Line NUMBER" under a heading.
std::string LongHelpFile(int number) {
  std::string text = "# Trawler Help\n";
  for (int i = 1; i <= number; ++i) text += "\nLine " + std::to_string(i) + "\n";
  return text;
}

// The program's side of the message loop, with an accelerator table that takes every key: the
// help window's keys must never come this way. Collects the windows of the messages it got.
std::vector<HWND> RunProgramLoop() {
  // Ends when the queue is empty instead of waiting for WM_QUIT, so a test can run it again after
  // each input.
  std::vector<HWND> seen;
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    seen.push_back(message.hwnd);
    // The range covers key presses, releases and characters, with and without Alt. They are
    // dropped undispatched, so a key can scroll the help only if it was handled before PeekMessage
    // returned it.
    if (message.message >= WM_KEYDOWN && message.message <= WM_SYSCHAR) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return seen;
}

// Releases in reverse order, so that for Alt+F4 the Alt key is still down while F4 is pressed and
// released.
void Press(std::initializer_list<UINT> keys) {
  for (UINT key : keys) platform::PostKey(key, true);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) platform::PostKey(*it, false);
}

TEST_F(Help, ReadingKeysAndTheWheelScrollTheHelpWithoutThePrograms) {
  dir_.write("trawl.hlp", LongHelpFile(200));
  HWND main = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_INDEX, 0));
  HWND help = Titled("Help - TRAWL.HLP");
  ASSERT_NE(help, nullptr);
  RunProgramLoop();
  int minimum = 0, last = 0;
  GetScrollRange(help, SB_VERT, &minimum, &last);
  ASSERT_GT(last, 300) << "a heading, 200 lines and the space between them";

  const struct {
    std::initializer_list<UINT> keys;
    int position;  // -1: one page below line 2
  } steps[] = {
      {{VK_DOWN}, 1}, {{VK_DOWN}, 2}, {{VK_UP}, 1}, {{VK_DOWN}, 2}, {{VK_NEXT}, -1},
      {{VK_PRIOR}, 2}, {{VK_END}, last}, {{VK_DOWN}, last}, {{VK_HOME}, 0}, {{VK_UP}, 0},
  };
  std::vector<HWND> seen;
  for (const auto& step : steps) {
    Press(step.keys);
    for (HWND window : RunProgramLoop()) seen.push_back(window);
    int position = GetScrollPos(help, SB_VERT);
    if (step.position >= 0) {
      EXPECT_EQ(position, step.position) << "after key " << *step.keys.begin();
    } else {
      EXPECT_GT(position, 2 + 10) << "a page is more than ten lines";
    }
  }
  // Each notch of the wheel towards the user scrolls three lines down, and back up.
  RECT frame;
  GetWindowRect(help, &frame);
  POINT middle{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  // The keys ended at 0, so two notches down give 2 * 3 = 6, and one notch up then gives 6 - 3 =
  // 3.
  ASSERT_TRUE(platform::PostMouseWheel(middle, -2));
  for (HWND window : RunProgramLoop()) seen.push_back(window);
  EXPECT_EQ(GetScrollPos(help, SB_VERT), 6);
  ASSERT_TRUE(platform::PostMouseWheel(middle, 1));
  for (HWND window : RunProgramLoop()) seen.push_back(window);
  EXPECT_EQ(GetScrollPos(help, SB_VERT), 3);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), help), 0)
      << "the program's loop got the help window's messages";

  // The first line shown follows the scroll position.
  platform::Window* window = platform::FindWindowObject(help);
  InvalidateRect(help, nullptr, TRUE);
  RunProgramLoop();
  ASSERT_FALSE(window->painted.empty());
  EXPECT_EQ(window->painted[0].text.text, "Line 2") << "line 3 is the space after line 1";
}

// Clicks on the scroll bar by position: the arrows move a line, the track below the thumb a page.
TEST_F(Help, ClicksOnTheScrollBarScroll) {
  dir_.write("trawl.hlp", LongHelpFile(100));
  HWND main = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_INDEX, 0));
  HWND help = Titled("Help - TRAWL.HLP");
  RunProgramLoop();
  platform::Window* window = platform::FindWindowObject(help);
  // The rectangle is relative to the window's frame, so the window's own corner is added below to
  // get screen points.
  RECT bar = platform::ScrollBarRect(*window, SB_VERT);
  const int x = window->rect.left + (bar.left + bar.right) / 2;
  const int top = window->rect.top + bar.top, bottom = window->rect.top + bar.bottom;
  // The arrows are taken to be as high as the bar is wide, so a point 2 pixels above the lower
  // arrow is on the track.
  const int arrow = bar.right - bar.left;
  const struct {
    int y;
    int position;  // -1: more than ten lines further on
  } clicks[] = {{bottom - 2, 1}, {bottom - 2, 2}, {top + 2, 1}, {bottom - arrow - 2, -1}};
  // The clicks add up as well: 1, 2, back to 1, then a page. The thumb is still near the top by
  // then, so the last click falls below it.
  for (const auto& click : clicks) {
    int before = GetScrollPos(help, SB_VERT);
    ASSERT_TRUE(platform::PostMouseClick({x, click.y}, platform::MouseAction::Click));
    RunProgramLoop();
    if (click.position >= 0) EXPECT_EQ(GetScrollPos(help, SB_VERT), click.position) << click.y;
    else EXPECT_GT(GetScrollPos(help, SB_VERT), before + 10) << click.y;
  }
}

// The main window has a system menu and could be closed by Alt+F4 too, so its survival shows that
// the keys went to the help window alone. Each round opens the help again, since the one before
// closed it.
TEST_F(Help, EscAndAltF4CloseTheHelpWindowOnly) {
  dir_.write("trawl.hlp", LongHelpFile(3));
  HWND main = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  for (std::initializer_list<UINT> keys : {std::initializer_list<UINT>{VK_ESCAPE},
                                           std::initializer_list<UINT>{VK_MENU, VK_F4}}) {
    ASSERT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_INDEX, 0));
    HWND help = Titled("Help - TRAWL.HLP");
    ASSERT_NE(help, nullptr);
    RunProgramLoop();
    Press(keys);
    RunProgramLoop();
    EXPECT_FALSE(IsWindow(help)) << "key " << *keys.begin();
    EXPECT_TRUE(IsWindow(main));
  }
}

// What the help window paints is the formatted text: no Markdown marks, table cells apart.
TEST_F(Help, PaintsFormattedText) {
  dir_.write("trawl.hlp", "# Keys\n\n| Key | Does |\n|---|---|\n| F1 | **this** help |\n");
  HWND main = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  ASSERT_TRUE(WinHelp(main, "C:\\TRAWL.HLP", HELP_INDEX, 0));
  RunProgramLoop();
  platform::Window* window = platform::FindWindowObject(Titled("Help - TRAWL.HLP"));
  std::vector<std::string> texts;
  // The texts come in painting order. The bold word ends one piece of text, so "this" and "help"
  // are separate, and the row of dashes under the table heading paints nothing.
  for (const platform::PaintedText& painted : window->painted) texts.push_back(painted.text.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Keys", "Key", "Does", "F1", "this", "help"}));
}

}  // namespace
