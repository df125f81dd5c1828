// Finding the window under the mouse: a child counts only inside its parent's client area, group
// boxes and static texts let clicks through to what lies under them, and the automation's clicks
// by position reach the same windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/user/resource_tables.h"
#include "tests/support/window_recorder.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr int kLabel = 10, kEdit = 11, kGroup = 12, kFirst = 13, kSecond = 14, kPush = 15;

// A child panel laid out as a find panel is: a label over its field, a group box that comes
// before the radio buttons it frames (so it lies above them in the z-order) and a push button.
platform::DialogTemplate Panel() {
  platform::DialogTemplate panel;
  panel.style = kChild;
  panel.width = 200;
  panel.height = 100;
  panel.fontSize = 8;
  panel.fontFace = "MS Sans Serif";
  panel.items = {
      {"STATIC", kLabel, "Name:", kChild | SS_LEFT, 5, 20, 50, 8},
      {"EDIT", kEdit, "", kChild | WS_BORDER | ES_AUTOHSCROLL, 5, 30, 90, 12},
      {"BUTTON", kGroup, "Type", kChild | BS_GROUPBOX, 5, 45, 140, 28},
      {"BUTTON", kFirst, "One", kChild | BS_AUTORADIOBUTTON | WS_GROUP, 10, 55, 60, 12},
      {"BUTTON", kSecond, "Two", kChild | BS_AUTORADIOBUTTON, 75, 55, 60, 12},
      {"BUTTON", kPush, "Go", kChild | BS_PUSHBUTTON, 150, 50, 40, 14},
  };
  return panel;
}

class HitTesting : public usertest::WindowTest {
 protected:
  HitTesting() {
    platform::MenuTemplate menu;
    menu.items = {{"&File", 0, MF_POPUP, {{"E&xit", 404, 0, {}}}},
                  {"&Help", 0, MF_POPUP, {{"&About", 405, 0, {}}}}};
    platform::RegisterMenuTemplate("HITMENU", menu);
    platform::RegisterDialogTemplate("HITPANEL", Panel());
    main_ = CreateWindow("Recorder", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 500, 300,
                         nullptr, LoadMenu(nullptr, "HITMENU"), nullptr, nullptr);
    panel_ = CreateDialog(nullptr, "HITPANEL", main_,
                          [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
    // The panel is moved up so that its top rows lie over the main window's menu bar and
    // caption, as a panel hiding rows it does not show.
    SetWindowPos(panel_, nullptr, 0, -kRaise, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    usertest::PumpMessages();
  }

  // The middle of control ID in the main window's client coordinates, moved by DX, DY.
  POINT MiddleOf(int id, int dx = 0, int dy = 0) const {
    RECT rect;
    GetWindowRect(GetDlgItem(panel_, id), &rect);
    POINT point{(rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2 + dy};
    ScreenToClient(main_, &point);
    return point;
  }

  HWND At(POINT client) const {
    ClientToScreen(main_, &client);
    return WindowFromPoint(client);
  }

  static constexpr int kRaise = 30;
  HWND main_ = nullptr;
  HWND panel_ = nullptr;
};

TEST_F(HitTesting, ChildrenTakeThePointOnlyInsideTheirParentsClientArea) {
  RECT group;
  GetWindowRect(GetDlgItem(panel_, kGroup), &group);
  POINT groupTitle{group.left + 4, group.top + 2};
  ScreenToClient(main_, &groupTitle);
  struct Case {
    const char* where;
    POINT point;
    HWND expected;
  };
  const std::vector<Case> cases = {
      {"the menu bar, over the raised panel", {10, -5}, main_},
      {"the caption, over the raised panel", {10, -25}, main_},
      {"the field", MiddleOf(kEdit), GetDlgItem(panel_, kEdit)},
      {"the label: it lets the click through", MiddleOf(kLabel), panel_},
      {"the first radio button, under its group box", MiddleOf(kFirst), GetDlgItem(panel_, kFirst)},
      {"the second radio button", MiddleOf(kSecond), GetDlgItem(panel_, kSecond)},
      {"the group box's title", groupTitle, panel_},
      {"the push button", MiddleOf(kPush), GetDlgItem(panel_, kPush)},
      {"below the panel", {10, 250}, main_},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.point), c.expected) << c.where;
}

TEST_F(HitTesting, ClicksByPositionReachRadioButtonsFieldsAndTheMenuBar) {
  POINT second = MiddleOf(kSecond), edit = MiddleOf(kEdit);
  std::string script = "click Main " + std::to_string(second.x) + " " + std::to_string(second.y) +
                       "\nclick Main " + std::to_string(edit.x) + " " + std::to_string(edit.y) + "\n";
  EXPECT_EQ(RunScript(script), 0);
  EXPECT_EQ(SendDlgItemMessage(panel_, kSecond, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(GetFocus(), GetDlgItem(panel_, kEdit));

  // A double click on the first radio button checks it; one on the File title opens the menu,
  // whose popup shows while the script dumps it.
  POINT first = MiddleOf(kFirst);
  std::string dump = (dir_.path() / "menu.json").string();
  script = "dblclick Main " + std::to_string(first.x) + " " + std::to_string(first.y) +
           "\nclick Main 10 -5\nwait\ndump " + dump + "\nkey Esc\nkey Esc\n";
  EXPECT_EQ(RunScript(script), 0);
  EXPECT_EQ(SendDlgItemMessage(panel_, kFirst, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendDlgItemMessage(panel_, kSecond, BM_GETCHECK, 0, 0), 0);
  EXPECT_NE(dir_.read("menu.json").find("\"class\": \"#32768\""), std::string::npos)
      << dir_.read("menu.json");
}

TEST_F(HitTesting, ClickByPositionNeedsAWindowAndThreeOrTwoArguments) {
  EXPECT_EQ(RunScript("click Main\n"), 2);
  EXPECT_EQ(RunScript("click Main 1 2 3\n"), 2);
  EXPECT_EQ(RunScript("click Nowhere 10 10\n"), 2);
  EXPECT_EQ(RunScript("dblclick Main 10\n"), 2);
}

}  // namespace
