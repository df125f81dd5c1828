// The main window: command routing, focus, cursor, closing and the About box.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/init_instance.h"
#include "app/window_classes.h"
#include "common/globals.h"
#include "criteria/find_panel.h"
#include "resources/resource_ids.h"
#include "tests/app/shell_fixture.h"

namespace shelltest {
namespace {

// What reached the Find panel and the main window, recorded by procedures put in front of
// theirs. Only commands are recorded, not the notifications of the panel's own controls.
std::vector<UINT>& PanelCommands() {
  static std::vector<UINT> commands;
  return commands;
}
// When set, the recorded commands stop at the recorder: the routing alone is under test, not
// what the panel then does (a search, the starting-directory dialog).
bool& StopPanelCommands() {
  static bool stop;
  return stop;
}
int& MainWindowCloses() {
  static int closes;
  return closes;
}
WNDPROC panelProcedure;
WNDPROC mainProcedure;

LRESULT CALLBACK RecordingPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(lParam) == 0) {
    PanelCommands().push_back(wParam);
    if (StopPanelCommands()) return TRUE;
  }
  return CallWindowProc(panelProcedure, window, message, wParam, lParam);
}

LRESULT CALLBACK RecordingMainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) ++MainWindowCloses();
  return CallWindowProc(mainProcedure, window, message, wParam, lParam);
}

class MainWindowTest : public ShellTest {
 protected:
  MainWindowTest() {
    EXPECT_TRUE(RegisterWindowClasses(Instance()));
    EXPECT_TRUE(InitInstance(Instance(), SW_SHOWNORMAL));
    SetFocus(Pattern());
    PanelCommands().clear();
    StopPanelCommands() = false;
    MainWindowCloses() = 0;
    panelProcedure = SubclassWindow(findPanel, RecordingPanelProc);
    mainProcedure = SubclassWindow(mainWindow, RecordingMainProc);
    animationArming = 0;
    searchBusy = 0;
  }

  static HWND Pattern() { return GetDlgItem(findPanel, IDC_PATTERN); }

  std::string Path(const char* name) const { return (drive_.path() / name).string(); }
  std::string Read(const char* name) const { return drive_.read(name); }
};

TEST_F(MainWindowTest, PanelCommandsArePassedOnAndTheRestStayHere) {
  const struct {
    UINT command;
    bool passedOn;
  } kCases[] = {
      {IDM_PAGE_UP, true},
      {IDM_PAGE_DOWN, true},
      {IDM_LINE_UP, true},
      {IDM_LINE_DOWN, true},
      {IDC_SEARCH, true},
      {IDC_CLEAR, true},
      {IDC_RESET, true},
      {IDM_HOME, true},
      {IDM_END, true},
      {IDM_FIRST_DRIVE, true},
      {IDM_LAST_DRIVE, true},
      {IDM_CONTROL_HOME, false},
      {IDM_CONTROL_END, false},
      {IDM_ESCAPE, false},
      {IDM_LAST_DRIVE + 1, false},
      {410, false},
      {IDM_DRIVE_PLACEHOLDER, false},
      {999, false},
  };
  StopPanelCommands() = true;
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.command);
    PanelCommands().clear();
    EXPECT_EQ(SendMessage(mainWindow, WM_COMMAND, testCase.command, MAKELPARAM(0, 1)), 0);
    if (testCase.passedOn) {
      EXPECT_EQ(PanelCommands(), std::vector<UINT>{testCase.command});
    } else {
      EXPECT_TRUE(PanelCommands().empty());
    }
    EXPECT_TRUE(IsWindow(mainWindow));
    EXPECT_EQ(GetFocus(), Pattern());
  }
}

TEST_F(MainWindowTest, HelpOpensTheHelpPathAndClosesWithTheMainWindow) {
  // A help path that ends in "?" names no file: the help program says so.
  strcpy(helpPath, "C:\\?");
  SendMessage(mainWindow, WM_COMMAND, IDM_HELP_INDEX, 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Cannot find the help file C:\\?.");

  // An existing help file opens in the help window, which goes when the main window does.
  drive_.write("trawl.hlp", "Trawler help\n");
  strcpy(helpPath, "C:\\trawl.hlp");
  SendMessage(mainWindow, WM_COMMAND, IDM_HELP_INDEX, 0);
  EXPECT_EQ(shown_.size(), 1u);
  HWND help = GetActiveWindow();
  char title[40] = "";
  GetWindowText(help, title, sizeof title);
  EXPECT_STREQ(title, "Help - TRAWL.HLP");
  SendMessage(mainWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(mainWindow));
  EXPECT_FALSE(IsWindow(help));
}

TEST_F(MainWindowTest, FocusReturnsToThePatternFieldAndCtrlTabToggles) {
  // Tab typed to the main window, and the main window given the focus.
  SetFocus(GetDlgItem(findPanel, IDC_DATE_FROM));
  SendMessage(mainWindow, WM_CHAR, '\t', 0);
  EXPECT_EQ(GetFocus(), Pattern());
  SetFocus(mainWindow);
  EXPECT_EQ(GetFocus(), Pattern());

  // Ctrl+Tab without an output window leaves the focus in the pattern field.
  SetFocus(GetDlgItem(findPanel, IDC_SIZE_TO));
  SendMessage(mainWindow, WM_COMMAND, IDM_SWITCH_FOCUS, 0);
  EXPECT_EQ(GetFocus(), Pattern());

  // With one, it toggles between the two.
  outputWindow = CreateWindow("TRAWLOutputClass", "Output", WS_OVERLAPPED | WS_VISIBLE, 20, 300,
                              300, 200, nullptr, nullptr, Instance(), nullptr);
  ASSERT_NE(outputWindow, nullptr);
  SetFocus(Pattern());
  SendMessage(mainWindow, WM_COMMAND, IDM_SWITCH_FOCUS, 0);
  EXPECT_EQ(GetFocus(), outputWindow);
  SendMessage(mainWindow, WM_COMMAND, IDM_SWITCH_FOCUS, 0);
  EXPECT_EQ(GetFocus(), Pattern());
}

TEST_F(MainWindowTest, CursorFollowsSearchBusy) {
  for (WORD busy : {1, 0}) {
    searchBusy = busy;
    EXPECT_EQ(SendMessage(mainWindow, WM_SETCURSOR, 0, 0), 0);
    EXPECT_EQ(GetCursor(), busy ? waitCursor : arrowCursor);
  }
}

TEST_F(MainWindowTest, ExitCloseAndAltF4AllCloseTheWindowAndEndTheLoopWithZero) {
  const struct {
    const char* name;
    UINT message;  // posted to the main window before the script runs
    WPARAM wParam;
    const char* script;
  } kCases[] = {
      {"Exit", WM_COMMAND, IDM_EXIT, ""},
      {"system menu Close", WM_SYSCOMMAND, SC_CLOSE, ""},
      {"Alt+F4", WM_NULL, 0, "key Alt+F4\n"},
      {"File menu by keyboard", WM_NULL, 0, "key Alt+F\nkey X\n"},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    if (!IsWindow(mainWindow)) {
      ASSERT_TRUE(InitInstance(Instance(), SW_SHOWNORMAL));
      mainProcedure = SubclassWindow(mainWindow, RecordingMainProc);
    }
    MainWindowCloses() = 0;
    if (testCase.message != WM_NULL) PostMessage(mainWindow, testCase.message, testCase.wParam, 0);
    EXPECT_EQ(RunLoopWithScript(testCase.script), 0);
    EXPECT_FALSE(scriptEnded_);
    EXPECT_EQ(MainWindowCloses(), 1);
    EXPECT_FALSE(IsWindow(mainWindow));
    EXPECT_FALSE(IsWindow(findPanel));
  }
}

TEST_F(MainWindowTest, KeysThatMustNotCloseOrClearDoNothing) {
  // Enter, Esc, Ctrl+Home and Ctrl+End become commands of the accelerator table before the
  // panel's dialog manager could turn Enter and Esc into OK and Cancel, which would close.
  SendMessage(Pattern(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("*.TXT"));
  EXPECT_EQ(RunLoopWithScript("key Esc\nkey Ctrl+Home\nkey Ctrl+End\nkey Enter\nwait\n"), 0);
  EXPECT_TRUE(scriptEnded_);
  EXPECT_TRUE(IsWindow(mainWindow));
  EXPECT_EQ(MainWindowCloses(), 0);
  EXPECT_EQ(PanelCommands(), std::vector<UINT>{IDC_SEARCH});
  char text[20];
  GetWindowText(Pattern(), text, sizeof text);
  EXPECT_STREQ(text, "*.TXT");
  EXPECT_EQ(GetFocus(), Pattern());
}

TEST_F(MainWindowTest, AboutBoxShowsTheTitleAndClosesWithEnterEscAndDone) {
  const char* kClosings[] = {"key Enter", "key Esc", "click \"About Trawler for Windows\" 107"};
  for (const char* closing : kClosings) {
    SCOPED_TRACE(closing);
    const std::string script = "key Alt+H\nkey A\ndump " + Path("open.json") + "\n" + closing +
                               "\nwait\ndump " + Path("closed.json") + "\n";
    EXPECT_EQ(RunLoopWithScript(script), 0);
    EXPECT_TRUE(scriptEnded_);
    const std::string open = Read("open.json");
    const std::string closed = Read("closed.json");
    EXPECT_NE(open.find("\"text\": \"About Trawler for Windows\""), std::string::npos);
    EXPECT_NE(open.find("\"id\": 112, \"text\": \"Trawler Version 3.0a for Windows\""),
              std::string::npos);
    EXPECT_EQ(closed.find("About Trawler for Windows"), std::string::npos);
    EXPECT_TRUE(IsWindowEnabled(mainWindow));
    EXPECT_EQ(animationArming, 0x0F);
    EXPECT_TRUE(PanelCommands().empty());
  }
}

}  // namespace
}  // namespace shelltest
