/*
 * Checks the system menu from the program's side: what it holds, how keys and clicks reach it,
 * which messages its owner gets and what its commands do to the window. Input is typed by a script
 * or posted to the queue, the window procedures write what they receive to a shared log, and the
 * tests filter that log and compare it with the expected entries. Input has to be queued before
 * the messages are pumped, and the log cleared before each new expectation, since entries pile up.
 * Popups opened by TrackPopupMenu and the Close command of a message box are tested by the same
 * means.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Hex;
using usertest::Log;
using Sequence = std::vector<std::string>;

// Has the sizing border and both boxes, so its system menu holds all six commands and the
// separator.
constexpr DWORD kSizable = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
constexpr RECT kNormal{10, 20, 210, 170};  // where WindowTest::Make puts a window

// The log entries of the message kinds KINDS ("SYSCOMMAND", "CLOSE", ...), in order.
Sequence Only(std::initializer_list<const char*> kinds) {
  // An entry reads "title:MESSAGE arguments". A kind has to end where the entry ends or at a
  // space, so "INITMENU" does not pick up "INITMENUPOPUP", while "SYSCOMMAND F060" picks out one
  // command of a kind. An entry that fits two of the kinds would be kept twice, so the kinds
  // passed together should not overlap.
  Sequence kept;
  for (const std::string& entry : Log()) {
    std::string message = entry.substr(entry.find(':') + 1);
    for (const char* kind : kinds)
      if (message.rfind(kind, 0) == 0 && (message.size() == std::string(kind).size() ||
                                          message[std::string(kind).size()] == ' '))
        kept.push_back(entry);
  }
  return kept;
}

// WM_MENUSELECT carries the menu that holds the item as a 16-bit number, so the expected entries
// need the low word of the handle, in the same hex form as the log.
std::string Number(HMENU menu) { return Hex(LOWORD(reinterpret_cast<std::uintptr_t>(menu))); }

// Where the popup menu window was while the owner last heard of a selection, from "Catcher".
RECT& PopupSeen() {
  // Written by CatchingProc and read after the tracking has ended, when the popup itself is gone.
  // The value stays until the next selection, even from one test to the next.
  static RECT seen;
  return seen;
}

// The class "Catcher": records like "Recorder", but keeps every window command (WM_SYSCOMMAND
// other than SC_KEYMENU) to itself, as a program that handles them does.
LRESULT CALLBACK CatchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The WM_MENUSELECT that ends a tracking has wParam 0 and is left out, so the rectangle of the
  // last real selection survives. The popup is taken to be the first of the top-level windows at
  // this moment.
  if (message == WM_MENUSELECT && wParam) GetWindowRect(platform::TopLevelWindows().front(), &PopupSeen());
  // The low four bits of a system command are not part of its number, so they are masked off
  // before comparing. SC_KEYMENU has to go on to the default handling, because it is what starts
  // the menu tracking by keyboard.
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) != SC_KEYMENU) {
    char title[32];
    GetWindowText(window, title, sizeof title);
    // The command does not reach RecordingProc, so it is logged here in the same form for Only to
    // find. Returning 0 without the default handling means that the window is neither closed,
    // moved nor minimized, and one window can serve many cases.
    Log().push_back(std::string(title) + ":SYSCOMMAND " + Hex(wParam));
    return 0;
  }
  return usertest::RecordingProc(window, message, wParam, lParam);
}

// The fixture adds two window classes to those of WindowTest: "Catcher" for tests that only want
// to know which command was chosen, and "Sizer" for tests that follow the WM_SIZE codes.
class SystemMenu : public usertest::WindowTest {
 protected:
  // The empty hook takes the end-of-program call while a test closes its main window, and the
  // destructor removes it again. GoogleTest builds a new fixture for each test, so the classes are
  // registered and the shared size codes emptied every time.
  SystemMenu() {
    platform::SetEndProgramHookForTests([](int) {});
    for (auto [name, procedure] : {std::pair<LPCSTR, WNDPROC>{"Catcher", CatchingProc},
                                   std::pair<LPCSTR, WNDPROC>{"Sizer", usertest::SizeRecordingProc}}) {
      WNDCLASS info{};
      info.lpfnWndProc = procedure;
      info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
      info.lpszClassName = name;
      RegisterClass(&info);
    }
    usertest::SizeCodes().clear();
  }
  ~SystemMenu() override { platform::SetEndProgramHookForTests(nullptr); }

  // A window of CLASS_NAME titled and logged as "main", at kNormal.
  HWND MakeOf(const char* className, DWORD style, HMENU menu = nullptr) {
    // CreateWindow wants a width and a height, not the far corner: 210 - 10 = 200 and 170 - 20 =
    // 150.
    return CreateWindow(className, "main", style, kNormal.left, kNormal.top,
                        kNormal.right - kNormal.left, kNormal.bottom - kNormal.top, nullptr, menu,
                        nullptr, nullptr);
  }

  // Runs the program's loop while SCRIPT types, the log cleared first.
  void Run(const std::string& script) {
    // Drops the messages from creating and showing the window, so that the log holds just what the
    // script causes.
    Log().clear();
    RunScript(script);
  }

  // Posts a press and release of each key, with Alt held around them when ALT is set.
  static void Press(std::initializer_list<UINT> keys, bool alt = false) {
    // Nothing is handled here, the events only join the queue. Press({'F'}, true) gives Alt down,
    // F down, F up, Alt up, which is the order a real Alt+F has.
    if (alt) platform::PostKey(VK_MENU, true);
    for (UINT key : keys) {
      platform::PostKey(key, true);
      platform::PostKey(key, false);
    }
    if (alt) platform::PostKey(VK_MENU, false);
  }

  // The screen point in the middle of a box of WINDOW whose frame-relative rectangle is BOX.
  static POINT Middle(HWND window, RECT box) {
    // Reads the present rectangle, so the point is right after a move as well. For kSystemBox in a
    // window at kNormal it is 10 + (4 + 22) / 2 = 23 across and 20 + 13 = 33 down.
    RECT frame;
    GetWindowRect(window, &frame);
    return {frame.left + (box.left + box.right) / 2, frame.top + (box.top + box.bottom) / 2};
  }
};

// Frame-relative boxes of a kNormal WS_OVERLAPPEDWINDOW: a 4-pixel frame, an 18-pixel bar.
constexpr RECT kSystemBox{4, 4, 22, 22};
// The boxes are counted from the right edge: 200 wide less the 4-pixel frame is 196, and two boxes
// of 18 pixels start at 178 and 160.
constexpr RECT kMinimizeBox{160, 4, 178, 22};
constexpr RECT kMaximizeBox{178, 4, 196, 22};

// The sizing border decides between the long and the short menu. The third case has a minimize box
// but no such border, and still gets just Move, the separator and Close.
TEST_F(SystemMenu, EachWindowGetsItsOwnCopyShapedByItsFrame) {
  struct Case {
    DWORD style;
    DWORD exStyle;
    std::vector<UINT> commands;  // 0: the separator
  } cases[] = {
      {WS_OVERLAPPEDWINDOW, 0,
       {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE}},
      {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, {SC_MOVE, 0, SC_CLOSE}},
      {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, {SC_MOVE, 0, SC_CLOSE}},
  };
  for (const Case& c : cases) {
    HWND window = CreateWindowEx(c.exStyle, "Recorder", "w", c.style, 0, 0, 100, 100, nullptr,
                                 nullptr, nullptr, nullptr);
    HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_NE(menu, nullptr) << std::hex << c.style;
    EXPECT_EQ(GetSystemMenu(window, FALSE), menu) << "the same copy on every call";
    std::vector<UINT> commands;
    // GetMenuItemID gives 0 for a separator, which is how the separator shows up in the expected
    // lists.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) commands.push_back(GetMenuItemID(menu, i));
    EXPECT_EQ(commands, c.commands) << std::hex << c.style;
    DestroyWindow(window);
    // A count of -1 means that the handle no longer names a menu.
    EXPECT_EQ(GetMenuItemCount(menu), -1) << "the copy goes with its window";
  }
  HWND main = Make("main", kSizable);
  HMENU menu = GetSystemMenu(main, FALSE);
  char text[32];
  const std::pair<UINT, const char*> texts[] = {
      {SC_RESTORE, "&Restore"}, {SC_MOVE, "&Move"},       {SC_SIZE, "&Size"},
      {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {SC_CLOSE, "&Close\tAlt+F4"}};
  for (auto [command, expected] : texts) {
    // The text comes back as it was stored, with the & of the mnemonic and the tab before the
    // shortcut.
    GetMenuString(menu, command, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, expected);
  }
  // The program's changes stay until it reverts to a fresh copy.
  AppendMenu(menu, MF_STRING, 0x1000, "&About");
  // The seven items of the long menu and the one just appended.
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(main, FALSE)), 8);
  // Reverting returns no handle and ends the old one. A program has to call again with FALSE to
  // get the fresh copy, which is back to seven items.
  EXPECT_EQ(GetSystemMenu(main, TRUE), nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), -1);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(main, FALSE)), 7);
  // No system menu without WS_SYSMENU, for a child, or for a bad handle.
  EXPECT_EQ(GetSystemMenu(Make("plain", WS_OVERLAPPED | WS_CAPTION), FALSE), nullptr);
  EXPECT_EQ(GetSystemMenu(Make("child", WS_CHILD | WS_SYSMENU, main), FALSE), nullptr);
  EXPECT_EQ(GetSystemMenu(reinterpret_cast<HWND>(0x7777), FALSE), nullptr);
}

// The states are set when the menu opens, so each case opens and leaves it before looking. The
// menu is still there to be asked afterwards, because it belongs to the window and not to the
// popup.
TEST_F(SystemMenu, CommandsAreGreyedByStyleAndState) {
  constexpr DWORD kOutputLike = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                WS_MAXIMIZEBOX | WS_VSCROLL | WS_VISIBLE;
  // Without a sizing border the menu lacks Size, Minimize, Maximize and Restore, so Move is the
  // one command that can turn grey here, and does when the window is maximized.
  constexpr DWORD kFixed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
  struct Case {
    DWORD style;
    int show;  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_MINIMIZE before the menu opens
    std::vector<UINT> greyed;
  } cases[] = {
      {kSizable, SW_SHOWNORMAL, {SC_RESTORE}},
      {kSizable, SW_SHOWMAXIMIZED, {SC_MOVE, SC_SIZE, SC_MAXIMIZE}},
      {kSizable, SW_MINIMIZE, {SC_SIZE, SC_MINIMIZE}},
      {kOutputLike, SW_SHOWNORMAL, {SC_RESTORE, SC_MINIMIZE}},
      {kOutputLike, SW_SHOWMAXIMIZED, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}},
      {kFixed, SW_SHOWNORMAL, {}},
      {kFixed, SW_SHOWMAXIMIZED, {SC_MOVE}},
  };
  for (const Case& c : cases) {
    HWND main = Make("main", c.style);
    ShowWindow(main, c.show);
    // The first Esc closes the popup and leaves the system box selected, the second ends the
    // tracking.
    Run("key Alt+Space\nkey Esc\nkey Esc\n");
    EXPECT_EQ(Only({"INITMENUPOPUP"}), Sequence{"main:INITMENUPOPUP system"});
    HMENU menu = GetSystemMenu(main, FALSE);
    std::vector<UINT> greyed;
    // For a command the menu does not have, GetMenuState returns -1, whose bits are all set and
    // would look greyed, hence the test for it first. The commands are asked in menu order, so the
    // expected lists must keep that order too.
    for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
      if (GetMenuState(menu, command, MF_BYCOMMAND) != UINT(-1) &&
          (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED))
        greyed.push_back(command);
    EXPECT_EQ(greyed, c.greyed) << std::hex << c.style << " shown " << c.show;
    DestroyWindow(main);
  }
}

// Whichever way Close is chosen, the window gets SC_CLOSE (F060), which the default handling turns
// into WM_CLOSE and then the destruction of the window. Leaving the menu by Esc must cause none of
// the three.
TEST_F(SystemMenu, AltSpaceOpensItAndCloseReachesWmClose) {
  struct Case {
    const char* script;
    bool closes;
  } cases[] = {
      {"key Alt+Space\nkey C\n", true},
      {"key Alt+Space\nkey Up\nkey Enter\n", true},  // up from the first item wraps to Close
      {"key Alt+Space\nkey Esc\nkey Esc\n", false},
      {"key Alt\nkey Enter\nkey c\n", true},  // Alt alone selects the box of a window without a bar
      {"key Alt\nkey Esc\n", false},
      {"key Alt+F4\n", true},
  };
  for (const Case& c : cases) {
    HWND main = Make("main", kSizable);
    Run(c.script);
    EXPECT_EQ(!IsWindow(main), c.closes) << c.script;
    Sequence expected = {"main:SYSCOMMAND F060", "main:CLOSE", "main:DESTROY"};
    if (!c.closes) expected.clear();
    EXPECT_EQ(Only({"SYSCOMMAND F060", "CLOSE", "DESTROY"}), expected) << c.script;
    // After a case that ended with Esc the window is still there and has to go before the next
    // "main" is made.
    DestroyWindow(main);
  }
  // The whole conversation of a choice, in order.
  HWND main = Make("main", kSizable);
  // The handle is taken before the script runs, because the window and its menu are gone
  // afterwards.
  HMENU system = GetSystemMenu(main, FALSE);
  Run("key Alt+Space\nkey c\n");
  std::string menu = Number(system);
  // SC_KEYMENU (F100) starts the tracking. The box is selected first, with flags 2010: MF_SYSMENU
  // and MF_POPUP. Opening then selects Restore (F120), greyed in a normal window, hence 2001. The
  // entry "0 FFFF 0" tells the owner that the menu is closed, and it has to come before the chosen
  // command is sent.
  EXPECT_EQ(Only({"SYSCOMMAND", "INITMENU", "INITMENUPOPUP", "MENUSELECT", "CLOSE"}),
            (Sequence{"main:SYSCOMMAND F100", "main:INITMENU", "main:MENUSELECT " + Hex(
                          reinterpret_cast<std::uintptr_t>(system)) + " 2010 " + menu,
                      "main:INITMENUPOPUP system", "main:MENUSELECT F120 2001 " + menu,
                      "main:MENUSELECT 0 FFFF 0", "main:SYSCOMMAND F060", "main:CLOSE"}));
}

// Alt+F4 and the menu both send the command to the window procedure instead of closing the window
// directly. WM_CLOSE comes from the default handling alone, so it is missing when the procedure
// keeps the command.
TEST_F(SystemMenu, AProcedureThatCatchesTheCloseCommandKeepsItsWindow) {
  HWND main = MakeOf("Catcher", kSizable);
  Run("key Alt+F4\nkey Alt+Space\nkey c\n");
  EXPECT_TRUE(IsWindow(main));
  EXPECT_EQ(Only({"SYSCOMMAND F060", "CLOSE"}),
            (Sequence{"main:SYSCOMMAND F060", "main:SYSCOMMAND F060"}));
}

// The system box, File and Help form a ring: Left of File and Right of Help both lead to the
// system menu. A popup reached this way has its first item selected, so Enter chooses it at once,
// as 101 under File and 201 under Help show.
TEST_F(SystemMenu, LeftAndRightWalkBetweenTheBarAndTheSystemMenu) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 101, "&Open");
  AppendMenu(file, MF_STRING, 102, "E&xit");
  HMENU help = CreatePopupMenu();
  AppendMenu(help, MF_STRING, 201, "&About");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "&Help");
  // "Catcher" keeps Close and Minimize from acting, so the one window lasts through all the cases.
  HWND main = MakeOf("Catcher", kSizable, bar);
  struct Case {
    const char* script;
    Sequence chosen;
  } cases[] = {
      {"key Alt+F\nkey Left\nkey n\n", {"main:SYSCOMMAND F020"}},  // left of the first item
      {"key Alt+H\nkey Right\nkey c\n", {"main:SYSCOMMAND F060"}},  // right of the last
      {"key Alt+Space\nkey Right\nkey Enter\n", {"main:COMMAND 101"}},
      {"key Alt+Space\nkey Left\nkey Enter\n", {"main:COMMAND 201"}},
      {"key Alt\nkey Left\nkey Down\nkey m\n", {"main:SYSCOMMAND F010"}},  // the box, then open
      {"key Alt+Space\nkey Esc\nkey Right\nkey Enter\nkey x\n", {"main:COMMAND 102"}},
      {"key Alt+Space\nkey Esc\nkey Esc\n", {}},
  };
  for (const Case& c : cases) {
    Run(c.script);
    Sequence chosen = Only({"COMMAND", "SYSCOMMAND"});
    std::erase(chosen, "main:SYSCOMMAND F100");  // SC_KEYMENU, which starts the tracking
    EXPECT_EQ(chosen, c.chosen) << c.script;
  }
  // A press on the system box while a bar popup is open switches to the system menu.
  Log().clear();
  // Key, click and key are all queued before the pump, because the tracking reads its input from
  // the queue while it runs. The N then has to reach the system menu, where it is the mnemonic of
  // Minimize, and not the File popup that was open first.
  Press({'F'}, true);
  platform::PostMouseClick(Middle(main, kSystemBox), platform::MouseAction::Click);
  Press({'N'});
  usertest::PumpMessages();
  EXPECT_EQ(Only({"INITMENUPOPUP", "SYSCOMMAND F020"}),
            (Sequence{"main:INITMENUPOPUP", "main:INITMENUPOPUP system", "main:SYSCOMMAND F020"}));
  // WM_INITMENU comes once for each of the two menus a tracking reaches.
  Run("key Alt+F\nkey Left\nkey Left\nkey Left\nkey Esc\nkey Esc\n");
  // The three Lefts go from File to the system menu, to Help and to File again. Coming back to the
  // bar does not announce it a second time.
  EXPECT_EQ(Only({"INITMENU"}), (Sequence{"main:INITMENU", "main:INITMENU"}));
  ASSERT_TRUE(IsWindow(main));
}

// For a popup item WM_MENUSELECT gives the handle of the popup, for any other item its command,
// followed by the flags and the number of the menu that holds the item.
TEST_F(SystemMenu, MenuSelectFollowsTheSelection) {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING | MF_CHECKED, 101, "&Open");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_STRING | MF_GRAYED, 102, "E&xit");
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  AppendMenu(bar, MF_STRING, 300, "&Go");
  HWND main = MakeOf("Catcher", kSizable, bar);
  // Alt selects File on the bar (flag 10, MF_POPUP), Down opens it on item 101 (65 in hex, 8 for
  // checked), and the next Down reaches 102 (66, 1 for greyed), which can be selected though not
  // chosen. Right closes the popup and selects Go, 300 or 12C. One Esc is enough to end from
  // there, as no popup is open.
  Run("key Alt\nkey Down\nkey Down\nkey Right\nkey Esc\n");
  std::string barNumber = Number(bar), fileNumber = Number(file);
  EXPECT_EQ(Only({"MENUSELECT", "INITMENU", "INITMENUPOPUP"}),
            (Sequence{"main:INITMENU",
                      "main:MENUSELECT " + Hex(reinterpret_cast<std::uintptr_t>(file)) + " 10 " + barNumber,
                      "main:INITMENUPOPUP", "main:MENUSELECT 65 8 " + fileNumber,
                      "main:MENUSELECT 66 1 " + fileNumber,  // the separator is skipped
                      "main:MENUSELECT 12C 0 " + barNumber, "main:MENUSELECT 0 FFFF 0"}));
  // The menu number gives the handle back.
  EXPECT_EQ(MENUFROMNUMBER(LOWORD(reinterpret_cast<std::uintptr_t>(file))), file);
  ASSERT_TRUE(IsWindow(main));
}

// The steps build on each other: each starts from the state the one before it left, so their order
// matters. The normal rectangle has to outlast a maximizing and a minimizing, and a command that
// changes nothing must send no WM_SIZE.
TEST_F(SystemMenu, MaximizeAndRestoreGiveBackTheExactRectangle) {
  const RECT kScreen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  HWND main = MakeOf("Sizer", kSizable);
  struct Step {
    const char* what;
    UINT command;  // a WM_SYSCOMMAND, or 0 for SHOW
    int show;
    RECT rect;
    bool zoomed;
    bool iconic;
    std::vector<WPARAM> sizes;
  } steps[] = {
      {"maximize", SC_MAXIMIZE, 0, kScreen, true, false, {SIZE_MAXIMIZED}},
      {"maximize again", SC_MAXIMIZE, 0, kScreen, true, false, {}},
      {"restore", SC_RESTORE, 0, kNormal, false, false, {SIZE_RESTORED}},
      {"restore again", SC_RESTORE, 0, kNormal, false, false, {}},
      {"maximize by ShowWindow", 0, SW_MAXIMIZE, kScreen, true, false, {SIZE_MAXIMIZED}},
      {"minimize", SC_MINIMIZE, 0, kScreen, false, true, {SIZE_MINIMIZED}},  // the rectangle stays
      {"minimize again", SC_MINIMIZE, 0, kScreen, false, true, {}},
      {"restore to maximized", SC_RESTORE, 0, kScreen, true, false, {SIZE_MAXIMIZED}},
      {"normal", 0, SW_SHOWNORMAL, kNormal, false, false, {SIZE_RESTORED}},
  };
  for (const Step& step : steps) {
    usertest::SizeCodes().clear();
    // A system command goes through the window procedure, as it does when it is chosen from the
    // menu, while ShowWindow changes the state directly. Both ways must end in the same state.
    if (step.command) SendMessage(main, WM_SYSCOMMAND, step.command, 0);
    else ShowWindow(main, step.show);
    RECT rect;
    GetWindowRect(main, &rect);
    EXPECT_TRUE(EqualRect(&rect, &step.rect))
        << step.what << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    EXPECT_EQ(IsZoomed(main), step.zoomed) << step.what;
    EXPECT_EQ(IsIconic(main), step.iconic) << step.what;
    EXPECT_EQ(usertest::SizeCodes(), step.sizes) << step.what;
  }
}

TEST_F(SystemMenu, TheCaptionBoxesAreHitAndClicked) {
  HWND main = Make("main", kSizable);
  struct Case {
    RECT box;
    LRESULT hit;
  } cases[] = {{kSystemBox, HTSYSMENU}, {kMinimizeBox, HTMINBUTTON}, {kMaximizeBox, HTMAXBUTTON},
               {{60, 4, 100, 22}, HTCAPTION}, {{60, 60, 100, 100}, HTCLIENT}};
  for (const Case& c : cases) {
    // WM_NCHITTEST takes screen coordinates, which Middle provides. The point for the maximize box
    // is 10 + 187 = 197 across and 20 + 13 = 33 down.
    POINT at = Middle(main, c.box);
    EXPECT_EQ(SendMessage(main, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), c.hit) << at.x << "," << at.y;
  }
  // No boxes without their styles.
  HWND plain = Make("plain", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  // Where a box would be, a window without the style has plain caption.
  for (RECT box : {kSystemBox, kMaximizeBox}) {
    POINT at = Middle(plain, box);
    EXPECT_EQ(SendMessage(plain, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), HTCAPTION);
  }
  DestroyWindow(plain);
  SetActiveWindow(main);
  // The maximize box maximizes, then (showing the restore arrows) restores; the minimize box
  // minimizes.
  platform::PostMouseClick(Middle(main, kMaximizeBox), platform::MouseAction::Click);
  usertest::PumpMessages();
  EXPECT_TRUE(IsZoomed(main));
  // The maximize box keeps to the right edge, so in the maximized window it is clicked 828 pixels
  // further right: from 1006 to 1024, with the middle at 1015.
  platform::PostMouseClick(Middle(main, {kMaximizeBox.left + 828, 4, kMaximizeBox.right + 828, 22}),
                           platform::MouseAction::Click);
  usertest::PumpMessages();
  EXPECT_FALSE(IsZoomed(main));
  // The window is back at kNormal, so the box can be used without the shift.
  platform::PostMouseClick(Middle(main, kMinimizeBox), platform::MouseAction::Click);
  usertest::PumpMessages();
  EXPECT_TRUE(IsIconic(main));
}

// A click opens the menu instead of sending Close, so a double click has to be recognized while
// the menu is already being tracked, both as two separate clicks and as one double-click event.
TEST_F(SystemMenu, AClickOnTheSystemBoxOpensTheMenuAndADoubleClickCloses) {
  HWND main = Make("main", kSizable);
  usertest::PumpMessages();
  Log().clear();
  platform::PostMouseClick(Middle(main, kSystemBox), platform::MouseAction::Click);
  // Queued along with the click, since the menu takes these keys while it is open: Down goes on
  // from Restore to Move, and the two Escs leave the popup and then the box.
  Press({VK_DOWN, VK_ESCAPE, VK_ESCAPE});
  usertest::PumpMessages();
  // The flags A010 of the box are the 2010 of the keyboard with MF_MOUSESELECT (8000) added. The
  // items after it are selected by opening and by key, so they lack that bit.
  EXPECT_EQ(Only({"INITMENUPOPUP", "MENUSELECT"}),
            (Sequence{"main:MENUSELECT " + Hex(reinterpret_cast<std::uintptr_t>(GetSystemMenu(main, FALSE))) +
                          " A010 " + Number(GetSystemMenu(main, FALSE)),
                      "main:INITMENUPOPUP system",
                      "main:MENUSELECT F120 2001 " + Number(GetSystemMenu(main, FALSE)),
                      "main:MENUSELECT F010 2000 " + Number(GetSystemMenu(main, FALSE)),
                      "main:MENUSELECT 0 FFFF 0"}));
  ASSERT_TRUE(IsWindow(main));
  // Two clicks in quick succession: the second press arrives while the menu is open.
  platform::PostMouseClick(Middle(main, kSystemBox), platform::MouseAction::Click);
  platform::PostMouseClick(Middle(main, kSystemBox), platform::MouseAction::Click);
  usertest::PumpMessages();
  EXPECT_FALSE(IsWindow(main));
  // A double click closes just the same.
  HWND other = Make("other", kSizable);
  platform::PostMouseClick(Middle(other, kSystemBox), platform::MouseAction::DoubleClick);
  usertest::PumpMessages();
  EXPECT_FALSE(IsWindow(other));
  // On the caption, the input delivers a double click as WM_NCLBUTTONDBLCLK, which maximizes a
  // window with a maximize box.
  HWND third = Make("third", kSizable);
  Log().clear();
  platform::PostMouseClick(Middle(third, {60, 4, 100, 22}), platform::MouseAction::DoubleClick);
  usertest::PumpMessages();
  EXPECT_EQ(Only({"NCLBUTTONDBLCLK"}), (Sequence{"third:NCLBUTTONDBLCLK"}));
  EXPECT_TRUE(IsZoomed(third));
}

// Each arrow moves by 8 pixels. Two Rights and a Down take the corner from 10,20 to 26,28 with the
// size unchanged. Four Ups would end at 20 - 32 = -12, but the top stops at 0. In sizing, three
// Rights move the right edge by 16 only, because the first one just picks the edge. The last case
// asks for 200 - 14 * 8 = 88 pixels and must stop at the minimum width.
TEST_F(SystemMenu, KeyboardMoveAndSizeKeepOnEnterAndPutBackOnEsc) {
  const int kMinWidth = GetSystemMetrics(SM_CXMIN);
  struct Case {
    const char* script;
    RECT rect;
  } cases[] = {
      {"key Alt+Space\nkey m\nkey Right\nkey Right\nkey Down\nkey Enter\n", {26, 28, 226, 178}},
      {"key Alt+Space\nkey m\nkey Right\nkey Down\nkey Esc\n", kNormal},
      {"key Alt+Space\nkey m\nkey Up\nkey Up\nkey Up\nkey Up\nkey Enter\n", {10, 0, 210, 150}},
      // Size: the first arrow of each axis picks the edge, the next ones move it.
      {"key Alt+Space\nkey s\nkey Right\nkey Right\nkey Right\nkey Enter\n", {10, 20, 226, 170}},
      {"key Alt+Space\nkey s\nkey Left\nkey Left\nkey Up\nkey Up\nkey Enter\n", {2, 12, 210, 170}},
      {"key Alt+Space\nkey s\nkey Down\nkey Down\nkey Esc\n", kNormal},
      {"key Alt+Space\nkey s\nkey Right\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\n"
       "key Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\n"
       "key Enter\n",
       {10, 20, 10 + kMinWidth, 170}},
  };
  for (const Case& c : cases) {
    HWND main = Make("main", kSizable);
    Run(c.script);
    RECT rect;
    GetWindowRect(main, &rect);
    EXPECT_TRUE(EqualRect(&rect, &c.rect))
        << c.script << "-> " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    DestroyWindow(main);
  }
}

// Opened by TrackPopupMenu, the popup starts with nothing selected: the first Down reaches Alpha
// and the second skips the separator to Beta. Up from there reaches the greyed Gamma, and Enter on
// it gives no command.
TEST_F(SystemMenu, TrackPopupMenuPostsTheChosenCommand) {
  HWND main = Make("main", kSizable);
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 1, "&Alpha");
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, 2, "&Beta");
  AppendMenu(menu, MF_STRING | MF_GRAYED, 3, "&Gamma");
  // The popup opens at 100,100: a 1-pixel border, items 18 pixels high, the separator 8.
  const POINT onBeta{111, 101 + 18 + 8 + 9}, outside{50, 50};
  // Contains the point "outside" but lies clear of the popup. The middle of Beta is 101 + 18 + 8 +
  // 9 = 136 down, past the border, Alpha and the separator.
  const RECT keep{0, 0, 90, 90};
  // lParam is 0 for both points, so the tracking has to go by the screen point stored in the
  // message itself.
  auto click = [&](POINT at) { platform::PostQueuedMessage(MSG{main, WM_LBUTTONUP, 0, 0, 0, at}); };
  struct Case {
    const char* what;
    std::function<void()> input;
    const RECT* keepOpen;
    Sequence commands;
  } cases[] = {
      {"Down Down Enter", [] { Press({VK_DOWN, VK_DOWN, VK_RETURN}); }, nullptr, {"main:COMMAND 2"}},
      {"mnemonic", [] { Press({'B'}); }, nullptr, {"main:COMMAND 2"}},
      {"greyed mnemonic", [] { Press({'G'}); }, nullptr, {}},
      {"Up to greyed, Enter", [] { Press({VK_UP, VK_RETURN}); }, nullptr, {}},
      {"Esc", [] { Press({VK_ESCAPE}); }, nullptr, {}},
      {"click", [&] { click(onBeta); }, nullptr, {"main:COMMAND 2"}},
      {"click outside", [&] { click(outside); Press({'A'}); }, nullptr, {}},
      {"click in the kept rectangle", [&] { click(outside); Press({'A'}); }, &keep, {"main:COMMAND 1"}},
  };
  for (const Case& c : cases) {
    Log().clear();
    // The input must be waiting beforehand, as TrackPopupMenu does not return until the tracking
    // is over.
    c.input();
    // The result says that the menu could be shown, not that something was chosen: it is TRUE
    // after Esc as well.
    EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN, 100, 100, 0, main, c.keepOpen)) << c.what;
    EXPECT_EQ(Only({"COMMAND"}), Sequence{}) << c.what << ": the command is posted, not sent";
    usertest::PumpMessages();
    EXPECT_EQ(Only({"COMMAND"}), c.commands) << c.what;
    EXPECT_EQ(Only({"INITMENUPOPUP"}), Sequence{"main:INITMENUPOPUP"}) << c.what;
  }
  // The system menu chosen through TrackPopupMenu is a window command.
  Log().clear();
  Press({'N'});
  EXPECT_TRUE(TrackPopupMenu(GetSystemMenu(main, FALSE), TPM_RIGHTALIGN, 500, 500, 0, main, nullptr));
  usertest::PumpMessages();
  EXPECT_EQ(Only({"SYSCOMMAND"}), Sequence{"main:SYSCOMMAND F020"});
  EXPECT_TRUE(IsIconic(main));
  // An unknown menu and an unknown owner window are both refused, without any tracking.
  EXPECT_FALSE(TrackPopupMenu(reinterpret_cast<HMENU>(0x1234), 0, 0, 0, 0, main, nullptr));
  EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, reinterpret_cast<HWND>(0x7777), nullptr));
}

TEST_F(SystemMenu, PopupsStayOnTheScreen) {
  HWND main = MakeOf("Catcher", kSizable);
  HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_STRING, 1, "&Alpha");
  AppendMenu(menu, MF_STRING, 2, "&Beta");
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  struct Case {
    POINT at;
    UINT align;
  } cases[] = {{{width - 5, height - 5}, TPM_LEFTALIGN}, {{5, 5}, TPM_RIGHTALIGN},
               {{width / 2, height / 2}, TPM_CENTERALIGN}};
  for (const Case& c : cases) {
    // Down is needed for its WM_MENUSELECT, at which CatchingProc notes where the popup is. Esc
    // then closes it without a command.
    Press({VK_DOWN, VK_ESCAPE});
    ASSERT_TRUE(TrackPopupMenu(menu, c.align, c.at.x, c.at.y, 0, main, nullptr));
    const RECT& seen = PopupSeen();
    EXPECT_TRUE(seen.left >= 0 && seen.top >= 0 && seen.right <= width && seen.bottom <= height)
        << c.at.x << "," << c.at.y << " -> " << seen.left << "," << seen.top << "," << seen.right
        << "," << seen.bottom;
    // In the middle of the screen nothing needs to be shifted, so the popup has to stay centred on
    // the point.
    if (c.align == TPM_CENTERALIGN) {
      EXPECT_EQ((seen.left + seen.right) / 2, c.at.x);
    }
  }
}

// Close gives Cancel where there is such a button and OK where that is the only one. With Yes and
// No neither would be a fair answer, so the box stays open until the script presses n.
TEST_F(SystemMenu, CloseInAMessageBoxAnswersAsEscDoes) {
  HWND owner = Make("owner", kSizable);
  struct Case {
    UINT type;
    const char* script;
    int answer;
  } cases[] = {
      {MB_OKCANCEL, "key Alt+Space\nkey c\n", IDCANCEL},
      {MB_OK, "key Alt+Space\nkey Up\nkey Enter\n", IDOK},
      {MB_YESNO, "key Alt+Space\nkey c\nkey n\n", IDNO},  // Close does nothing; No answers
  };
  for (const Case& c : cases) {
    // MessageBox runs its own loop and returns only with an answer, so the script has to be
    // started before the call and feeds the box from within it.
    platform::StartAutomationForTests(c.script);
    EXPECT_EQ(MessageBox(owner, "Clear existing list?", "Trawler", c.type), c.answer) << c.script;
    platform::StopAutomationForTests();
  }
}

}  // namespace
