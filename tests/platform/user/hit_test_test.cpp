// Finding the window under the mouse: a child counts only inside its parent's client area, group
// boxes and static texts let clicks through to what lies under them, and the automation's clicks
// by position reach the same windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/raised_panel.h"
#include "tests/support/window_recorder.h"

namespace {

using Panel = usertest::RaisedPanel;

class HitTesting : public usertest::WindowTest {
 protected:
  HitTesting() : panel_("Main", {20, 20, 520, 320}) { usertest::PumpMessages(); }

  POINT MiddleOf(int id) const { return panel_.MiddleOf(id); }
  HWND Control(int id) const { return panel_.Control(id); }

  HWND At(POINT client) const {
    ClientToScreen(panel_.main, &client);
    return WindowFromPoint(client);
  }

  Panel panel_;
};

TEST_F(HitTesting, ChildrenTakeThePointOnlyInsideTheirParentsClientArea) {
  RECT group;
  GetWindowRect(Control(Panel::kGroup), &group);
  POINT groupTitle{group.left + 4, group.top + 2};
  ScreenToClient(panel_.main, &groupTitle);
  struct Case {
    const char* where;
    POINT point;
    HWND expected;
  };
  const std::vector<Case> cases = {
      {"the menu bar, over the raised panel", {10, -5}, panel_.main},
      {"the caption, over the raised panel", {10, -25}, panel_.main},
      {"the field", MiddleOf(Panel::kEdit), Control(Panel::kEdit)},
      {"the label: it lets the click through", MiddleOf(Panel::kLabel), panel_.panel},
      {"the first radio button, under its group box", MiddleOf(Panel::kFirst), Control(Panel::kFirst)},
      {"the second radio button", MiddleOf(Panel::kSecond), Control(Panel::kSecond)},
      {"the group box's title", groupTitle, panel_.panel},
      {"the push button", MiddleOf(Panel::kPush), Control(Panel::kPush)},
      {"below the panel", {10, 250}, panel_.main},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.point), c.expected) << c.where;
}

TEST_F(HitTesting, ClicksByPositionReachRadioButtonsFieldsAndTheMenuBar) {
  POINT second = MiddleOf(Panel::kSecond), edit = MiddleOf(Panel::kEdit);
  std::string script = "click Main " + std::to_string(second.x) + " " + std::to_string(second.y) +
                       "\nclick Main " + std::to_string(edit.x) + " " + std::to_string(edit.y) + "\n";
  EXPECT_EQ(RunScript(script), 0);
  EXPECT_EQ(SendDlgItemMessage(panel_.panel, Panel::kSecond, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(GetFocus(), Control(Panel::kEdit));

  // A double click on the first radio button checks it; one on the File title opens the menu,
  // whose popup shows while the script dumps it.
  POINT first = MiddleOf(Panel::kFirst);
  std::string dump = (dir_.path() / "menu.json").string();
  script = "dblclick Main " + std::to_string(first.x) + " " + std::to_string(first.y) +
           "\nclick Main 10 -5\nwait\ndump " + dump + "\nkey Esc\nkey Esc\n";
  EXPECT_EQ(RunScript(script), 0);
  EXPECT_EQ(SendDlgItemMessage(panel_.panel, Panel::kFirst, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendDlgItemMessage(panel_.panel, Panel::kSecond, BM_GETCHECK, 0, 0), 0);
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
