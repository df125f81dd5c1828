// Start-up: the mode check, the class registration, the main window and the Find panel.
#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/init_instance.h"
#include "app/main_window.h"
#include "app/window_classes.h"
#include "platform/user/control.h"
#include "resources/resource_ids.h"
#include "tests/app/shell_fixture.h"

namespace shelltest {
namespace {

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// Registers a class of NAME, as another program part might have done.
void RegisterPlainClass(const char* name) {
  WNDCLASS plain{};
  plain.lpfnWndProc = PlainProc;
  plain.lpszClassName = name;
  ASSERT_NE(RegisterClass(&plain), 0);
}

TEST_F(ShellTest, FailedStartShowsOneMessageAndCreatesNoWindow) {
  const struct {
    const char* name;
    const char* systemIni;
    bool classTaken;
    bool previousInstance;
    const char* message;
  } kCases[] = {
      {"real mode", "[Platform]\nMode=Real\n", false, false,
       "Trawler requires Standard or Enhanced mode Windows."},
      {"class taken", "", true, false, "Trawler application initialization failed."},
      // A later copy does not register the classes; here there are none to create windows of.
      {"no classes", "", false, true, "Trawler instance initialization failed."},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    platform::ResetWindowManagerForTests();
    shown_.clear();
    mainWindow = nullptr;
    WriteSystemIni(testCase.systemIni);
    if (testCase.classTaken) RegisterPlainClass("TRAWLClass");
    HINSTANCE previous = testCase.previousInstance ? Instance() : nullptr;
    char noArguments[] = "";

    EXPECT_EQ(WinMain(Instance(), previous, noArguments, SW_SHOWNORMAL), 0);

    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, testCase.message);
    EXPECT_FALSE(shown_[0].hasCaption);
    EXPECT_EQ(shown_[0].type, 0x30u);
    EXPECT_EQ(mainWindow, nullptr);
    EXPECT_FALSE(platform::ThreeDLook());
    WNDCLASS info;
    EXPECT_FALSE(GetClassInfo(Instance(), "TRAWLOutputClass", &info));
  }
}

TEST_F(ShellTest, RunStartsInThePatternFieldAndEndsWithZeroAndThe3DLookOff) {
  const std::string dump = (drive_.path() / "start.json").string();
  platform::SetEndProgramHookForTests([this](int) { scriptEnded_ = true; });
  platform::StartAutomationForTests("dump " + dump + "\nkey Alt+F4\n");
  char noArguments[] = "";

  EXPECT_EQ(WinMain(Instance(), nullptr, noArguments, SW_SHOWNORMAL), 0);

  EXPECT_FALSE(scriptEnded_);
  EXPECT_TRUE(shown_.empty());
  EXPECT_FALSE(IsWindow(mainWindow));
  EXPECT_FALSE(platform::ThreeDLook());
  const std::string started = drive_.read("start.json");
  // The pattern field holds the focus: "focus": true on its own line of the dump.
  const size_t pattern = started.find("\"id\": 102,");
  ASSERT_NE(pattern, std::string::npos);
  EXPECT_NE(started.find("\"focus\": true", pattern), std::string::npos);
  EXPECT_LT(started.find("\"focus\": true", pattern), started.find('\n', pattern));
}

TEST_F(ShellTest, ClassesCarryTheirProceduresMenuAndDoubleClicks) {
  ASSERT_TRUE(RegisterWindowClasses(Instance()));
  WNDCLASS main{}, output{};
  ASSERT_TRUE(GetClassInfo(Instance(), "TRAWLClass", &main));
  ASSERT_TRUE(GetClassInfo(Instance(), "TRAWLOutputClass", &output));
  EXPECT_EQ(main.lpfnWndProc, MAINWNDPROC);
  EXPECT_EQ(main.style, 0u);
  EXPECT_STREQ(main.lpszMenuName, "FINDMENU");
  EXPECT_EQ(output.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(output.lpszMenuName, nullptr);
  for (const WNDCLASS* info : {&main, &output}) {
    EXPECT_NE(info->hIcon, nullptr);
    EXPECT_EQ(info->hCursor, LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(info->hbrBackground, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  }
  // A second registration, as a second copy in the same session would try, is refused.
  EXPECT_FALSE(RegisterWindowClasses(Instance()));
}

TEST_F(ShellTest, MainWindowOpensAtTwentyTwentySizedAroundTheVisiblePanel) {
  WriteSystemIni("[Platform]\nMode=Standard\n");
  ASSERT_TRUE(RegisterWindowClasses(Instance()));
  ASSERT_TRUE(InitInstance(Instance(), SW_SHOWNORMAL));
  ASSERT_NE(findPanel, nullptr);
  EXPECT_EQ(GetParent(findPanel), mainWindow);

  char title[80];
  GetWindowText(mainWindow, title, sizeof title);
  EXPECT_STREQ(title, "Trawler Version 3.0a for Windows");
  EXPECT_TRUE(IsWindowVisible(mainWindow));
  const LONG style = GetWindowLong(mainWindow, GWL_STYLE);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);

  RECT frame, client, panel, button;
  GetWindowRect(mainWindow, &frame);
  GetClientRect(mainWindow, &client);
  GetWindowRect(findPanel, &panel);
  GetWindowRect(GetDlgItem(findPanel, IDC_FIRST_QUICK_BUTTON), &button);
  EXPECT_EQ(frame.left, 20);
  EXPECT_EQ(frame.top, 20);
  // Quick buttons are shown and one drive is present: the first row lies above the client
  // area, which holds the rest of the panel exactly.
  const int shift = button.bottom - button.top;
  POINT origin{0, 0};
  ClientToScreen(mainWindow, &origin);
  EXPECT_EQ(panel.top, origin.y - shift);
  EXPECT_EQ(client.right, panel.right - panel.left);
  EXPECT_EQ(client.bottom, panel.bottom - panel.top - shift);

  // The list commands start greyed.
  HMENU file = GetSubMenu(GetMenu(mainWindow), 0);
  for (UINT command : {IDM_COPY, IDM_PRINT, IDM_SAVE_AS})
    EXPECT_TRUE(GetMenuState(file, command, MF_BYCOMMAND) & MF_GRAYED) << command;
  EXPECT_FALSE(GetMenuState(file, IDM_SAVE_OPTIONS, MF_BYCOMMAND) & MF_GRAYED);
}

}  // namespace
}  // namespace shelltest
