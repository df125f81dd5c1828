/*
 * Runs dialogs built from an in-memory template and checks how the dialog manager treats keys,
 * focus, owner windows, default buttons and item helpers. The fixture registers the template as
 * SAMPLE, and the dialog procedure records commands into the fixture's Seen object through a
 * global pointer, which is valid only while a fixture lives. Tests of modal dialogs must start an
 * automation script before opening the dialog, because the call does not return until the dialog
 * ends. Tests of modeless dialogs create the dialog first and then send keys through Press, which
 * runs the message loop itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/user/dialog.h"
#include "platform/user/resource_tables.h"
#include "tests/support/window_recorder.h"

namespace {

using platform::DialogItemTemplate;
using platform::DialogTemplate;

// Includes WS_TABSTOP and WS_VISIBLE. Items that must lack one of them spell their styles out
// instead: 118 is no tab stop and 121 is not visible.
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// A small dialog with a label, a radio group, a check box and three push buttons.
DialogTemplate SampleDialog(DWORD style) {
  DialogTemplate dialog;
  dialog.style = style;
  dialog.x = 10;
  dialog.y = 10;
  dialog.width = 200;
  dialog.height = 100;
  dialog.caption = "Sample";
  dialog.fontSize = 8;
  dialog.fontFace = "MS Sans Serif";
  // The order matters: Tab follows it, and the label's mnemonic goes to the control right after
  // the label. WS_GROUP on 117 and again on 120 bounds the radio group to 117 and 118, so arrow
  // keys wrap between those two.
  dialog.items = {
      {"STATIC", 100, "&Kind:", WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 5, 40, 8},
      {"BUTTON", 117, "&DOS", kButton | WS_GROUP | BS_AUTORADIOBUTTON, 5, 15, 60, 12},
      {"BUTTON", 118, "&Regex", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 70, 15, 60, 12},
      {"BUTTON", 120, "&Beep", kButton | WS_GROUP | BS_AUTOCHECKBOX, 5, 30, 60, 12},
      {"BUTTON", 121, "Hidden", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 5, 45, 40, 14},
      {"BUTTON", IDOK, "OK", kButton | BS_DEFPUSHBUTTON, 50, 80, 40, 14},
      {"BUTTON", IDCANCEL, "Cancel", kButton | BS_PUSHBUTTON, 95, 80, 40, 14},
      {"BUTTON", 122, "&Apply", kButton | BS_PUSHBUTTON, 140, 80, 40, 14},
  };
  return dialog;
}

// What the sample dialog's procedure saw: commands, and the WM_INITDIALOG parameter.
struct Seen {
  std::vector<int> commands;
  LPARAM init = 0;
  int endOn = 0;  // EndDialog with the command's id when it arrives
};
// A dialog procedure is a plain function without access to the fixture, so it goes through this
// pointer. It must be set before a dialog is created, since WM_INITDIALOG already writes through
// it.
Seen* seen = nullptr;

BOOL CALLBACK SampleProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      seen->init = lParam;
      // Gives the group one checked button from the start. The Tab test relies on it, as the
      // unchecked button is passed over.
      CheckRadioButton(dialog, 117, 118, 117);
      // TRUE leaves the initial focus to the dialog manager, which picks the first tab stop; FALSE
      // would mean that the procedure had set the focus itself.
      return TRUE;
    case WM_COMMAND:
      seen->commands.push_back(static_cast<int>(wParam));
      // The added 1000 tells the EndDialog value apart from the bare command id and from the -1 of
      // a failed creation: Cancel, id 2, gives 1002.
      if (static_cast<int>(wParam) == seen->endOn || wParam == IDCANCEL) EndDialog(dialog, static_cast<int>(wParam) + 1000);
      return TRUE;
    default:
      return FALSE;
  }
}

class Dialogs : public usertest::WindowTest {
 protected:
  Dialogs() {
    seen = &seen_;
    platform::SetEndProgramHookForTests([](int) {});
    // WS_VISIBLE in the template shows the dialog on creation, so no test calls ShowWindow.
    platform::RegisterDialogTemplate("SAMPLE", SampleDialog(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE));
    owner_ = Make("Owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {0, 0, 500, 400});
  }
  ~Dialogs() override {
    platform::SetEndProgramHookForTests(nullptr);
    seen = nullptr;
  }

  // Presses KEYS (automation combos) at a modeless dialog and handles them as a program's loop
  // with IsDialogMessage would.
  void Press(HWND dialog, const std::vector<std::string>& keys) {
    std::string script;
    // One line per combo: {"Tab"} becomes "key Tab" and a newline.
    for (const std::string& key : keys) script += "key " + key + "\n";
    platform::StartAutomationForTests(script);
    MSG message;
    // Normally ends when PeekMessage finds nothing more. The limit of 200 rounds keeps a dialog
    // that goes on producing messages from hanging the test.
    for (int round = 0; round < 200 && PeekMessage(&message, nullptr, 0, 0, PM_REMOVE); ++round)
      if (!IsDialogMessage(dialog, &message)) {
        // Reached only for messages IsDialogMessage did not handle; dispatching a handled one
        // would process it twice.
        TranslateMessage(&message);
        DispatchMessage(&message);
      }
    platform::StopAutomationForTests();
  }

  int FocusId() { return GetDlgCtrlID(GetFocus()); }

  Seen seen_;
  HWND owner_;
};

TEST_F(Dialogs, ModalDialogDisablesItsOwnerAndReturnsTheEndDialogValue) {
  std::string path = (dir_.path() / "modal.json").string();
  // Both commands run inside the modal loop. The dump has to come before Esc, because the owner is
  // disabled only while the dialog is open.
  platform::StartAutomationForTests("dump " + path + "\nkey Esc\n");
  // The template was registered as "SAMPLE", so the lower-case name also checks that the lookup
  // ignores case.
  int result = DialogBoxParam(nullptr, "sample", owner_, SampleProc, 77);
  platform::StopAutomationForTests();
  EXPECT_EQ(result, IDCANCEL + 1000);
  EXPECT_EQ(seen_.init, 77);
  std::string dump = dir_.read("modal.json");
  // A plain substring match: the four fields must stand next to each other in this order in the
  // dump.
  EXPECT_NE(dump.find("\"text\": \"Owner\", \"rect\": [0, 0, 500, 400], \"visible\": true, "
                      "\"enabled\": false"),
            std::string::npos)
      << dump;
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(GetActiveWindow(), owner_);
  // No script is needed here, because an unknown template fails at once instead of entering a
  // modal loop.
  EXPECT_EQ(DialogBox(nullptr, "NOSUCH", owner_, SampleProc), -1);
}

TEST_F(Dialogs, AChildOwnerStandsForItsTopLevelWindow) {
  // The panel is passed as the dialog's owner, yet the window to be disabled and activated again
  // is the top-level one above it.
  HWND panel = Make("Panel", WS_CHILD | WS_VISIBLE, owner_, 5, {0, 0, 200, 100});
  std::string path = (dir_.path() / "child-owner.json").string();
  platform::StartAutomationForTests("dump " + path + "\nkey Esc\n");
  EXPECT_EQ(DialogBox(nullptr, "SAMPLE", panel, SampleProc), IDCANCEL + 1000);
  platform::StopAutomationForTests();
  std::string dump = dir_.read("child-owner.json");
  EXPECT_NE(dump.find("\"text\": \"Owner\", \"rect\": [0, 0, 500, 400], \"visible\": true, "
                      "\"enabled\": false"),
            std::string::npos)
      << "the menu bar and every control of the owner's window are held off\n" << dump;
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_TRUE(IsWindowEnabled(panel));
  EXPECT_EQ(GetActiveWindow(), owner_);
}

TEST_F(Dialogs, ADialogWithoutAFocusableControlTakesTheFocusItself) {
  DialogTemplate bare = SampleDialog(WS_POPUP | WS_CAPTION | WS_VISIBLE);
  bare.items = {{"STATIC", 100, "Searching...", WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 5, 80, 8}};
  platform::RegisterDialogTemplate("BARE", bare);
  HWND dialog = CreateDialog(nullptr, "BARE", owner_, SampleProc);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetFocus(), dialog);
  // Moves the activation away and back, to check that the dialog gets the focus again on a later
  // activation and not just on creation.
  SetActiveWindow(owner_);
  SetActiveWindow(dialog);
  EXPECT_EQ(GetFocus(), dialog) << "activated again";
  Press(dialog, {"Esc"});
  // The template has no Cancel button, so this command comes from the key itself and not from a
  // click on a control.
  EXPECT_EQ(seen_.commands, std::vector<int>{IDCANCEL}) << "the dialog manager saw Esc";
  DestroyWindow(dialog);
}

TEST_F(Dialogs, TabAndArrowsFollowTemplateOrderAndGroups) {
  HWND dialog = CreateDialogParam(nullptr, "SAMPLE", owner_, SampleProc, 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(FocusId(), 117) << "WM_INITDIALOG answered TRUE: the first tab stop";
  // The steps form one chain: each starts from the control where the one before left the focus.
  struct Step {
    const char* key;
    int focus;
  } steps[] = {
      {"Tab", 120},        // the unchecked radio button is no tab stop; the hidden button is skipped
      {"Tab", IDOK},       {"Tab", IDCANCEL}, {"Tab", 122}, {"Tab", 117},  // wraps
      {"Shift+Tab", 122},  {"Shift+Tab", IDCANCEL},
  };
  for (const Step& step : steps) {
    Press(dialog, {step.key});
    EXPECT_EQ(FocusId(), step.focus) << step.key;
  }
  // Arrows move within the radio group and choose the automatic radio button they reach.
  SetFocus(GetDlgItem(dialog, 117));
  Press(dialog, {"Right"});
  EXPECT_EQ(FocusId(), 118);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 118), 1u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 117), 0u);
  Press(dialog, {"Down"});
  EXPECT_EQ(FocusId(), 117) << "wraps within the group";
  EXPECT_EQ(IsDlgButtonChecked(dialog, 117), 1u);
  // The list is not cleared in this test, so it also proves that the Tab steps sent no commands
  // and that each arrow press sent exactly one.
  EXPECT_EQ(seen_.commands, (std::vector<int>{118, 117}));
}

TEST_F(Dialogs, EnterEscAndMnemonics) {
  HWND dialog = CreateDialogParam(nullptr, "SAMPLE", owner_, SampleProc, 0);
  // Commands are cleared before each case but the focus carries over, so the order matters. The
  // second Enter yields 122 instead of IDOK only because Alt+a has just moved the focus to that
  // button.
  struct Case {
    std::vector<std::string> keys;
    std::vector<int> commands;
    int focus;
  } cases[] = {
      {{"Enter"}, {IDOK}, 117},                 // the default button
      {{"Esc"}, {IDCANCEL}, 117},
      {{"b"}, {120}, 120},                      // a letter alone clicks the check box
      {{"Alt+a"}, {122}, 122},                  // and with Alt the push button
      {{"Enter"}, {122}, 122},                  // a focused push button answers Enter itself
      {{"k"}, {}, 117},  // a label's letter focuses the control after it (checked already)
      {{"Alt+q"}, {}, 117},                     // no such letter: nothing
  };
  for (const Case& c : cases) {
    seen_.commands.clear();
    Press(dialog, c.keys);
    EXPECT_EQ(seen_.commands, c.commands) << c.keys[0];
    EXPECT_EQ(FocusId(), c.focus) << c.keys[0];
  }
  EXPECT_EQ(IsDlgButtonChecked(dialog, 120), 1u);
}

TEST_F(Dialogs, DefaultPushButtonLookMovesWithTheFocus) {
  HWND dialog = CreateDialogParam(nullptr, "SAMPLE", owner_, SampleProc, 0);
  // The low four bits of a button's style hold its type, which is where the default look is kept.
  auto style = [&](int id) { return GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE) & 0x0F; };
  EXPECT_EQ(style(IDOK), BS_DEFPUSHBUTTON);
  SetFocus(GetDlgItem(dialog, 122));
  EXPECT_EQ(style(122), BS_DEFPUSHBUTTON);
  EXPECT_EQ(style(IDOK), BS_PUSHBUTTON);
  // A check box cannot be the default push button, so the look returns to OK, the dialog's own
  // default.
  SetFocus(GetDlgItem(dialog, 120));
  EXPECT_EQ(style(122), BS_PUSHBUTTON);
  EXPECT_EQ(style(IDOK), BS_DEFPUSHBUTTON);
  // The default id stays IDOK wherever the focus has been. The low word of the answer holds the
  // id, the high word the flag that there is one.
  EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
}

TEST_F(Dialogs, ItemHelpersAndUnits) {
  HWND dialog = CreateDialogParam(nullptr, "SAMPLE", owner_, SampleProc, 0);
  struct IntCase {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
  } ints[] = {
      {"42", FALSE, 42, TRUE},   {" 7 ", FALSE, 7, TRUE},     {"-5", TRUE, UINT(-5), TRUE},
      {"-5", FALSE, 0, FALSE},   {"65536", FALSE, 0, FALSE},  {"12x", FALSE, 0, FALSE},
      {"", FALSE, 0, FALSE},
  };
  for (const IntCase& c : ints) {
    SetDlgItemText(dialog, 100, c.text);
    // Starts as the opposite of the expected answer, so a call that never writes it fails the
    // check.
    BOOL translated = !c.translated;
    EXPECT_EQ(GetDlgItemInt(dialog, 100, &translated, c.isSigned), c.value) << c.text;
    EXPECT_EQ(translated, c.translated) << c.text;
  }
  // Room for three characters and the terminator: "&Apply" is cut to "&Ap" and 3 is returned.
  char text[4];
  EXPECT_EQ(GetDlgItemText(dialog, 122, text, sizeof text), 3);
  EXPECT_STREQ(text, "&Ap");
  // A missing control must empty the buffer, not leave the "&Ap" of the call before.
  EXPECT_EQ(GetDlgItemText(dialog, 999, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
  // base height, so 4 by 8 units map to exactly one base unit each way.
  RECT units{0, 0, 4, 8};
  MapDialogRect(dialog, &units);
  platform::DialogState* state = platform::FindDialogState(dialog);
  EXPECT_EQ(units.right, state->baseUnits.cx);
  EXPECT_EQ(units.bottom, state->baseUnits.cy);
  RECT ok;
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  // OK spans 50 to 90 units, and each edge is converted by itself. With a base width of 6, for
  // example, that is 135 - 75 = 60 pixels.
  EXPECT_EQ(ok.right - ok.left, 90 * state->baseUnits.cx / 4 - 50 * state->baseUnits.cx / 4);
  // A template naming an unknown control class makes no dialog.
  DialogTemplate broken = SampleDialog(WS_POPUP);
  broken.items.push_back({"NOSUCHCLASS", 5, "", WS_CHILD, 0, 0, 1, 1});
  platform::RegisterDialogTemplate("BROKEN", broken);
  EXPECT_EQ(CreateDialog(nullptr, "BROKEN", owner_, SampleProc), nullptr);
}

}  // namespace
