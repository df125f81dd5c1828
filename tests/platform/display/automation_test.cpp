/*
 * Runs small automation scripts against recording windows and checks what reaches them, what the
 * dumps contain and which exit status results. A test makes its windows first, then hands a script
 * to the message loop, whose GetMessage calls let the script go on. Messages that arrive are kept
 * in a log shared by the windows, and the status comes back through a hook instead of ending the
 * test process. Both outlive a single run, so a test clears them before a step whose result it
 * compares.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

// The hook holds a pointer to the fixture, so the destructor must remove it before a later test
// could end a program through a dead object.
class Automation : public usertest::WindowTest {
 protected:
  Automation() {
    platform::SetEndProgramHookForTests([this](int status) { status_ = status; });
  }
  ~Automation() override { platform::SetEndProgramHookForTests(nullptr); }

  // Runs the message loop of a program until the script ends it; returns the exit status.
  int Run(const std::string& script) {
    platform::StartAutomationForTests(script);
    MSG message;
    // The guard stops the loop at 10000 messages, so a script that never finishes fails the test
    // instead of hanging it.
    int guard = 0;
    while (GetMessage(&message, nullptr, 0, 0) && ++guard < 10000) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    // With no status reported the result is -1, which matches neither success (0) nor a failed
    // script (2).
    return status_.value_or(-1);
  }

  std::string Read(const std::string& name) const { return dir_.read(name); }
  std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }

  // Messages the window NAME received, without the painting ones.
  std::vector<std::string> InputTo(const std::string& name) const {
    std::vector<std::string> input;
    // An entry reads "name:MESSAGE". The colon belongs to the compared prefix, so "Main" does not
    // also match a longer name that starts with it.
    for (const std::string& entry : Log())
      if (entry.rfind(name + ":", 0) == 0 &&
          (entry.find("KEY") != std::string::npos || entry.find("CHAR") != std::string::npos ||
           entry.find("BUTTON") != std::string::npos))
        input.push_back(entry.substr(name.size() + 1));
    return input;
  }

  // Empty until the hook is called; it keeps its value from one Run to the next.
  std::optional<int> status_;
};

TEST_F(Automation, KeysTypingAndClicksReachTheirWindows) {
  HWND main = Make("Find Files", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0,
                   {0, 0, 400, 300});
  HWND field = Make("field", WS_CHILD | WS_VISIBLE, main, 102, {10, 10, 110, 30});
  Make("button", WS_CHILD | WS_VISIBLE, main, 202, {10, 50, 60, 70});
  SetFocus(field);
  Log().clear();
  EXPECT_EQ(Run("# a comment\n"
                "key Shift+a\n"
                "type x#y\n"
                "wait\n"
                "click \"Find Files\" 202\n"
                "dblclick \"Find Files\" 20 15\n"),
            0);
  // Shift and A go down, one character follows, and both come up; "x#y" then adds three bare
  // characters, so a '#' inside a line starts no comment. The double click at 20,15 falls in the
  // field's 10,10 to 110,30.
  EXPECT_EQ(InputTo("field"),
            (std::vector<std::string>{"KEYDOWN", "KEYDOWN", "CHAR", "KEYUP", "KEYUP", "CHAR",
                                      "CHAR", "CHAR",
                                      "LBUTTONDOWN", "LBUTTONUP", "LBUTTONDBLCLK", "LBUTTONUP"}));
  EXPECT_EQ(InputTo("button"), (std::vector<std::string>{"LBUTTONDOWN", "LBUTTONUP"}));
}

TEST_F(Automation, FailuresEndWithStatusTwo) {
  // This window must exist so that "click Main 999" fails for its control and not for its title.
  Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  // Without a script nothing can ever arrive: waiting for input is a failed run.
  platform::StopAutomationForTests();
  MSG message;
  for (int guard = 0; GetMessage(&message, nullptr, 0, 0) && guard < 100; ++guard)
    DispatchMessage(&message);
  EXPECT_EQ(status_, 2);
  const char* scripts[] = {
      "frobnicate\n",            // unknown command
      "click Nowhere 1\n",       // no such window
      "click Main 999\n",        // no such control
      "key Hyper+Q\n",           // unknown key
      "advance soon\n",
      "clock yesterday\n",
  };
  for (const char* script : scripts) {
    // Without this, the 2 of the previous script would hide one that reported nothing.
    status_.reset();
    EXPECT_EQ(Run(script), 2) << script;
  }
}

TEST_F(Automation, WaitPassesOnlyWhenTheProgramBlocksInGetMessage) {
  HWND main = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  usertest::PumpMessages();
  platform::StartAutomationForTests("key Esc\nwait\nkey Enter\n");
  Log().clear();
  // A pump of PeekMessage, as a running search does, runs the key but stops at "wait".
  for (int i = 0; i < 20; ++i) usertest::PumpMessages();
  // Only the three messages of Esc are there; had "wait" passed, Enter would have added more.
  EXPECT_EQ(InputTo("Main"), (std::vector<std::string>{"KEYDOWN", "CHAR", "KEYUP"}));
  // Run blocks in GetMessage, unlike the pump above, and so reaches an end with status 0.
  EXPECT_EQ(Run(""), 0);
  (void)main;
}

TEST_F(Automation, DumpDescribesWindowsAndPaintedText) {
  HWND main = Make("Main \"1\"", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0,
                   {20, 20, 320, 220});
  HWND child = Make("child", WS_CHILD | WS_VISIBLE | WS_DISABLED, main, 7, {5, 5, 55, 25});
  usertest::PumpMessages();
  HDC dc = GetDC(main);
  // The text is drawn outside WM_PAINT, yet the dump must list it with its position 3,4.
  TextOut(dc, 3, 4, "Hello", 5);
  ReleaseDC(main, dc);
  EXPECT_EQ(Run("dump " + Path("dump.json") + "\nscreenshot " + Path("shot.png") + "\n"), 0);
  std::string dump = Read("dump.json");
  for (const char* expected :
       {"\"class\": \"Recorder\"", "\"text\": \"Main \\\"1\\\"\"", "\"id\": 7",
        "\"enabled\": false", "\"focus\": true", "{\"x\": 3, \"y\": 4, \"text\": \"Hello\"}",
        "\"rect\": [20, 20, 320, 220]"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
  std::ifstream png(Path("shot.png"), std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one non-text byte and then "PNG", so the comparison skips the first.
  // The zeroed buffer makes a missing file fail here.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  (void)child;
}

TEST_F(Automation, DumpListsTheItemsOfAnOpenPopupMenu) {
  Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, nullptr, 0, {20, 20, 320, 220});
  usertest::PumpMessages();
  // The dump stands between the keys because the popup exists only until Esc closes it.
  EXPECT_EQ(Run("key Alt+Space\ndump " + Path("dump.json") + "\nkey Esc\nkey Esc\n"), 0);
  std::string dump = Read("dump.json");
  // "#32768" is the system's menu class; 61456 and 61536 are SC_MOVE (0xF010) and SC_CLOSE
  // (0xF060).
  for (const char* expected :
       {"\"class\": \"#32768\"", "{\"text\": \"&Move\", \"id\": 61456",
        "{\"text\": \"&Close\\tAlt+F4\", \"id\": 61536"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
}

// Key presses as "VK" (WM_KEYDOWN) or "alt VK" (WM_SYSKEYDOWN) in hex, characters as "'c'" and
// "alt 'c'" (control characters as "#code"), for the window that records them.
std::vector<std::string>& Presses() {
  static std::vector<std::string> presses;
  return presses;
}

// Turns each key or character message into one entry and leaves the entry empty for others. Codes
// below the space are tested before printable ones, so Tab's character gives "#9" and not a raw
// tab.
LRESULT CALLBACK PressRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  char entry[32] = "";
  bool system = message == WM_SYSKEYDOWN || message == WM_SYSCHAR;
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN)
    std::snprintf(entry, sizeof entry, "%s%02X", system ? "alt " : "", static_cast<unsigned>(wParam));
  else if ((message == WM_CHAR || message == WM_SYSCHAR) && wParam < ' ')
    std::snprintf(entry, sizeof entry, "%s#%u", system ? "alt " : "", static_cast<unsigned>(wParam));
  else if (message == WM_CHAR || message == WM_SYSCHAR)
    std::snprintf(entry, sizeof entry, "%s'%c'", system ? "alt " : "", static_cast<char>(wParam));
  if (*entry) Presses().push_back(entry);
  // The default procedure would open menus for Alt keys; nothing here has one.
  return message == WM_SYSCHAR || message == WM_SYSKEYDOWN ? 0 : DefWindowProc(window, message, wParam, lParam);
}

TEST_F(Automation, KeyNamesTheProgramUses) {
  WNDCLASS keys{};
  keys.lpfnWndProc = PressRecordingProc;
  keys.lpszClassName = "PressRecorder";
  RegisterClass(&keys);
  HWND main = CreateWindow("PressRecorder", "Keys", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0,
                           300, 200, nullptr, nullptr, nullptr, nullptr);
  SetFocus(main);
  // Modifiers are listed as presses of their own: Shift+a gives 10, 41 and then 'A'. F10 comes as
  // a system key even without Alt, and Ctrl+Tab and Alt+F4 make no character.
  struct Case {
    const char* combo;
    std::vector<std::string> expected;
  } cases[] = {
      {"Space", {"20", "' '"}},
      {"Alt+Space", {"alt 12", "alt 20", "alt ' '"}},
      {"Shift+Tab", {"10", "09", "#9"}},
      {"Ctrl+Tab", {"11", "09"}},
      {"Left", {"25"}},
      {"Right", {"27"}},
      {"Delete", {"2E"}},
      {"Backspace", {"08", "#8"}},
      {"Insert", {"2D"}},
      {"PgUp", {"21"}},
      {"PgDn", {"22"}},
      {"Alt+F4", {"alt 12", "alt 73"}},
      {"F1", {"70"}},
      {"F10", {"alt 79"}},
      {"F12", {"7B"}},
      {"Alt+S", {"alt 12", "alt 53", "alt 's'"}},
      {"Shift+a", {"10", "41", "'A'"}},
  };
  for (const Case& c : cases) {
    Presses().clear();
    status_.reset();
    EXPECT_EQ(Run(std::string("key ") + c.combo + "\n"), 0) << c.combo;
    EXPECT_EQ(Presses(), c.expected) << c.combo;
  }
}

}  // namespace
