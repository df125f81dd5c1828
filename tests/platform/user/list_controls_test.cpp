/*
 * Drives list boxes and drop-down combo boxes with messages, scripted keys and mouse events, then
 * compares their answers, selection, scrolling and what they tell their parent. The fixture makes
 * one parent window, "Main", and the tests put their controls in it. Plain tests count WM_COMMAND
 * entries in the shared log; owner-drawn ones replace the parent's window procedure first, because
 * a control asks for its item height while it is being created. The replacement procedures write
 * through file-level pointers, which must point to a living vector while a test records and be
 * null otherwise. Many steps build on the state left by the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

// The match is on the whole entry, which holds the control's ID but no notification code. Callers
// can therefore count notices but not tell a selection change from a double click; RecordingParent
// below keeps the codes.
std::vector<std::string> Notifications(int id) {
  std::vector<std::string> found;
  for (const std::string& entry : Log())
    if (entry == "Main:COMMAND " + std::to_string(id)) found.push_back(entry);
  return found;
}

// Controls go into main_, so the parent has to exist before Control() is called; the constructor
// sees to that.
class ListControls : public usertest::WindowTest {
 protected:
  ListControls() { main_ = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {0, 0, 400, 300}); }

  // The ID travels in the menu parameter, as CreateWindow expects for child windows. All controls
  // get the same place and width, so a test with several of them reaches each by handle and focus,
  // not by position. For a drop-down combo box the height includes the dropped list: a box created
  // with 120 can measure 26 when closed.
  HWND Control(const char* className, DWORD style, int id, int height = 60) {
    return CreateWindow(className, "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, 150, height,
                        main_, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                        nullptr);
  }

  // MESSAGE must be one that copies an item's text, such as LB_GETTEXT or CB_GETLBTEXT. The buffer
  // starts empty, so a refused index gives "" here; a text must fit in 64 bytes with its
  // terminator.
  std::string Item(HWND control, UINT message, int index) {
    char text[64] = "";
    SendMessage(control, message, index, reinterpret_cast<LPARAM>(text));
    return text;
  }

  HWND main_;
};

// The names are added out of order and in mixed case, so the expected order shows a sort that
// ignores case. The later steps work on the indexes Alpha 0, bravo 1, charlie 2, delta 3.
TEST_F(ListControls, ListBoxKeepsSortedItemsAndFindsThem) {
  HWND list = Control("ListBox", LBS_SORT | LBS_NOTIFY | WS_VSCROLL, 300);
  for (const char* name : {"delta", "Alpha", "charlie", "bravo"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 4);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) order.push_back(Item(list, LB_GETTEXT, i));
  EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "bravo", "charlie", "delta"}));
  // A search begins at the item after START, and -1 begins at the top. An empty prefix matches
  // whatever comes next, so starting from 2 gives 3. From 3 there is nothing left below, so "a" is
  // found at 0.
  struct Find {
    UINT message;
    int start;
    const char* text;
    LRESULT index;
  } finds[] = {
      {LB_FINDSTRING, -1, "CH", 2},     {LB_FINDSTRING, 2, "", 3},
      {LB_FINDSTRING, 3, "a", 0},       // wraps around
      {LB_FINDSTRING, -1, "x", LB_ERR}, {LB_FINDSTRINGEXACT, -1, "BRAVO", 1},
      {LB_FINDSTRINGEXACT, -1, "brav", LB_ERR},
  };
  for (const Find& f : finds)
    EXPECT_EQ(SendMessage(list, f.message, f.start, reinterpret_cast<LPARAM>(f.text)), f.index) << f.text;
  // "charlie" has 7 characters; the terminator is not counted.
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 2, 0), 7);
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 9, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
  // LB_DELETESTRING returns how many items remain. Removing Alpha moves charlie from 2 to 1, and
  // the selection has to follow it.
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1) << "the selection moves with its item";
  // An index out of range is refused and also clears the selection that was there, as the next
  // check shows.
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 7, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), -1);
  SendMessage(list, LB_SETITEMDATA, 1, 1234);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 1234);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

// The list is only 40 pixels high, so five items cannot all show, which is what makes the scroll
// bar and the top index worth checking.
TEST_F(ListControls, ListBoxSelectionByKeysAndMouseNotifies) {
  HWND list = Control("ListBox", LBS_NOTIFY | WS_VSCROLL, 300, 40);
  for (const char* name : {"C:\\", "DOCS", "GAMES", "MUSIC", "WORK"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL) << "five items overflow: the bar shows";
  SetFocus(list);
  Log().clear();
  // The selection goes from none to 0, 1 and 4, stays at 4 on the second End, then jumps to GAMES
  // at 2 on the typed letter. That is four changes from five keys.
  ASSERT_EQ(RunScript("key Down\nkey Down\nkey End\nkey End\ntype g\n"), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Notifications(300).size(), 4u) << "no notice when End changes nothing";
  EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0) << "scrolled to show the selection";
  // Scrolling back to the top puts item 0 in the first row. The list starts at (10, 10) in Main,
  // so the double click at (20, 14) falls just inside that row.
  SendMessage(list, LB_SETTOPINDEX, 0, 0);
  Log().clear();
  ASSERT_EQ(RunScript("dblclick Main 20 14\n"), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Notifications(300).size(), 2u) << "LBN_SELCHANGE, then LBN_DBLCLK";
}

// The horizontal bar must come and go with the widest item, although WS_HSCROLL is given at
// creation. The style bit read back tells whether the bar is there at the moment.
TEST_F(ListControls, ListBoxScrollsSidewaysToItsWidestItem) {
  HWND list = Control("ListBox", LBS_SORT | WS_VSCROLL | WS_HSCROLL, 300);
  auto bar = [&] { return (GetWindowLong(list, GWL_STYLE) & WS_HSCROLL) != 0; };
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("DOCS"));
  EXPECT_FALSE(bar()) << "every item fits";
  const char* wide = "A DIRECTORY NAME FAR TOO LONG FOR THE LIST";
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide));
  ASSERT_TRUE(bar());
  int minimum = 0, maximum = 0;
  GetScrollRange(list, SB_HORZ, &minimum, &maximum);
  EXPECT_GT(maximum, 50);
  SendMessage(list, WM_HSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), maximum);
  SendMessage(list, WM_HSCROLL, SB_LINEUP, 0);
  EXPECT_LT(GetScrollPos(list, SB_HORZ), maximum);
  // The list is sorted, so the long name does not stay where it was added; its index is looked up
  // before the deletion. Once the bar is gone the position must be 0 again, or the short items
  // would stay shifted out of view.
  SendMessage(list, LB_DELETESTRING, SendMessage(list, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(wide)), 0);
  EXPECT_FALSE(bar()) << "the wide item is gone";
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), 0);
}

// A parent that measures and draws owner-drawn items and records the WM_DRAWITEM calls.
std::vector<std::string>* drawn = nullptr;
// Each draw is noted as "ITEM/DATA", with "/selected" added when that state is set. The item
// number is made signed so that the -1 of an empty field reads as -1. Other messages, and draws
// while nothing is recording, go on to RecordingProc.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MEASUREITEM) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    measure->itemHeight = measure->itemID == UINT(-1) ? 22 : 20;
    return TRUE;
  }
  if (message == WM_DRAWITEM && drawn) {
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    drawn->push_back(std::to_string(static_cast<int>(draw->itemID)) + "/" + std::to_string(draw->itemData) +
                     ((draw->itemState & ODS_SELECTED) ? "/selected" : ""));
    return TRUE;
  }
  return usertest::RecordingProc(window, message, wParam, lParam);
}

TEST_F(ListControls, OwnerDrawnDropDownListAsksItsParent) {
  // This must come before the combo box is created, or the request for the field's height would go
  // to the old procedure and the height checked below would not be 22 + 4.
  SubclassWindow(main_, OwnerProc);
  std::vector<std::string> calls;
  drawn = &calls;
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_TABSTOP, 301, 120);
  RECT rect;
  GetWindowRect(combo, &rect);
  EXPECT_EQ(rect.bottom - rect.top, 22 + 4) << "the field's measured height";
  for (const char* face : {"Courier", "Arial Mono", "Line Printer"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face));
  // Sorting gives Arial Mono 0, Courier 1, Line Printer 2. The value 7 thus belongs to Courier and
  // identifies it in the recorded draws.
  SendMessage(combo, CB_SETITEMDATA, 1, 7);
  EXPECT_EQ(Item(combo, CB_GETLBTEXT, 1), "Courier");
  EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("line")), 2);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
  usertest::PumpMessages();
  EXPECT_EQ(calls, (std::vector<std::string>{"2/0"})) << "the field shows the selection";
  SetFocus(combo);
  // Cleared after SetFocus, so that the notice of the focus arriving is not counted with the four
  // expected below.
  Log().clear();
  calls.clear();
  // Up moves the selection from 2 to 1, and F4 opens the list with Courier marked. The second Up
  // moves only the mark, to 0; Enter makes it the selection and closes the list.
  ASSERT_EQ(RunScript("key Up\nkey F4\nkey Up\nkey Enter\n"), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "1/7/selected"), calls.end())
      << "the dropped list drew the item marked by the keys";
  // CBN_SELCHANGE twice (Up, then Enter in the list), CBN_DROPDOWN and CBN_CLOSEUP.
  EXPECT_EQ(Notifications(301).size(), 4u);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 1, 0), 7);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 5, 0), CB_ERR);
  // The vector is local to this test while the window and its procedure live on, so the pointer
  // must not outlast it.
  drawn = nullptr;
}

// A parent that measures owner-drawn items (20 pixels; 22 for a combo box's field) and records
// what its controls tell and ask it: "command ID CODE", "measure ITEM" and "draw ITEM ACTION
// STATE DATA", the action as entire, select or focus and the state as letters (S selected,
// F focus, D disabled, - none).
std::vector<std::string>* events = nullptr;
// The control's ID is read from the whole of wParam and the notification code from the high word
// of lParam. Commands are recorded and still passed on to RecordingProc, whereas measuring and
// drawing are answered here with TRUE. With no recording active, everything goes to RecordingProc.
LRESULT CALLBACK RecordingParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!events) return usertest::RecordingProc(window, message, wParam, lParam);
  if (message == WM_COMMAND) {
    events->push_back("command " + std::to_string(wParam) + " " + std::to_string(HIWORD(lParam)));
  } else if (message == WM_MEASUREITEM) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    measure->itemHeight = measure->itemID == UINT(-1) ? 22 : 20;
    events->push_back("measure " + std::to_string(static_cast<int>(measure->itemID)));
    return TRUE;
  } else if (message == WM_DRAWITEM) {
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    // The letters are added in a fixed order, so a selected, focused item is always written "SF"
    // and a selected, disabled one "SD".
    std::string state;
    if (draw->itemState & ODS_SELECTED) state += "S";
    if (draw->itemState & ODS_FOCUS) state += "F";
    if (draw->itemState & ODS_DISABLED) state += "D";
    const char* action = draw->itemAction == ODA_DRAWENTIRE ? "entire"
                         : draw->itemAction == ODA_SELECT   ? "select"
                         : draw->itemAction == ODA_FOCUS    ? "focus"
                                                            : "?";
    events->push_back("draw " + std::to_string(static_cast<int>(draw->itemID)) + " " + action + " " +
                      (state.empty() ? "-" : state) + " " + std::to_string(draw->itemData));
    return TRUE;
  }
  return usertest::RecordingProc(window, message, wParam, lParam);
}

// Recording starts in the constructor, before a test makes its controls, so seen_ already holds
// the measuring requests from their creation. The destructor clears the pointer before seen_ is
// destroyed; messages that arrive during the rest of the teardown then go to RecordingProc.
class RecordedControls : public ListControls {
 protected:
  RecordedControls() {
    SubclassWindow(main_, RecordingParent);
    events = &seen_;
  }
  ~RecordedControls() override { events = nullptr; }

  // What the parent heard while ACT ran, after the messages already waiting were handled.
  template <typename Act>
  std::vector<std::string> During(Act act) {
    // Paints wait in the queue until messages are pumped. Without this first pump the initial
    // paint of a new control would be counted as an effect of ACT; without the second, the
    // repaints that ACT causes would be missed.
    usertest::PumpMessages();
    seen_.clear();
    act();
    usertest::PumpMessages();
    return seen_;
  }

  std::vector<std::string> seen_;
};

// The rows form one continuous story, run from the start for each control. After the failed insert
// at 9 and the append at -1 the order is Alpha, charlie, delta, bravo. "d" then selects 2, and
// inserting zulu at 0 pushes that selection to 3, where the value is set and the item is later
// deleted. Adding or moving a row changes the indexes of those after it.
TEST_F(RecordedControls, ListBoxAndComboBoxAnswerTheSharedItemMessagesAlike) {
  HWND list = Control("ListBox", LBS_SORT, 300);
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST | CBS_SORT, 301, 120);
  struct Row {
    UINT listMessage, comboMessage;
    int index;
    const char* text;  // lParam when set
    LPARAM value;      // lParam otherwise
    LRESULT want;
  } rows[] = {
      {LB_ADDSTRING, CB_ADDSTRING, 0, "delta", 0, 0},
      {LB_ADDSTRING, CB_ADDSTRING, 0, "Alpha", 0, 0},  // sorted, case ignored
      {LB_ADDSTRING, CB_ADDSTRING, 0, "charlie", 0, 1},
      {LB_INSERTSTRING, CB_INSERTSTRING, 9, "echo", 0, LB_ERR},
      {LB_INSERTSTRING, CB_INSERTSTRING, -1, "bravo", 0, 3},  // at the end, whatever the order
      {LB_GETCOUNT, CB_GETCOUNT, 0, nullptr, 0, 4},
      {LB_FINDSTRING, CB_FINDSTRING, -1, "CH", 0, 1},
      {LB_FINDSTRING, CB_FINDSTRING, 1, "", 0, 2},
      {LB_FINDSTRING, CB_FINDSTRING, 3, "al", 0, 0},  // wraps round
      {LB_FINDSTRING, CB_FINDSTRING, -1, nullptr, 0, LB_ERR},
      {LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT, -1, "ALPHA", 0, 0},
      {LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT, -1, "alph", 0, LB_ERR},
      {LB_GETCURSEL, CB_GETCURSEL, 0, nullptr, 0, LB_ERR},
      {LB_SETCURSEL, CB_SETCURSEL, 4, nullptr, 0, LB_ERR},
      {LB_SELECTSTRING, CB_SELECTSTRING, -1, "d", 0, 2},
      {LB_INSERTSTRING, CB_INSERTSTRING, 0, "zulu", 0, 0},
      {LB_GETCURSEL, CB_GETCURSEL, 0, nullptr, 0, 3},  // the selection moves with its item
      {LB_SETITEMDATA, CB_SETITEMDATA, 3, nullptr, 77, 0},
      {LB_GETITEMDATA, CB_GETITEMDATA, 3, nullptr, 0, 77},
      {LB_GETITEMDATA, CB_GETITEMDATA, 5, nullptr, 0, LB_ERR},
      {LB_SETITEMDATA, CB_SETITEMDATA, -1, nullptr, 1, LB_ERR},
      {LB_GETTEXTLEN, CB_GETLBTEXTLEN, 2, nullptr, 0, 7},
      {LB_GETTEXTLEN, CB_GETLBTEXTLEN, 5, nullptr, 0, LB_ERR},
      {LB_GETTEXT, CB_GETLBTEXT, 0, nullptr, 0, LB_ERR},  // no buffer
      {LB_DELETESTRING, CB_DELETESTRING, 3, nullptr, 0, 4},
      {LB_GETCURSEL, CB_GETCURSEL, 0, nullptr, 0, LB_ERR},  // dropped with its item
      {LB_DELETESTRING, CB_DELETESTRING, 4, nullptr, 0, LB_ERR},
      {LB_RESETCONTENT, CB_RESETCONTENT, 0, nullptr, 0, 0},
      {LB_GETCOUNT, CB_GETCOUNT, 0, nullptr, 0, 0},
  };
  // One expected column serves both controls only because their error codes are equal.
  static_assert(LB_ERR == CB_ERR && LB_ERRSPACE == CB_ERRSPACE);
  for (HWND control : {list, combo}) {
    bool isList = control == list;
    for (const Row& row : rows) {
      UINT message = isList ? row.listMessage : row.comboMessage;
      LPARAM lParam = row.text ? reinterpret_cast<LPARAM>(row.text) : row.value;
      EXPECT_EQ(SendMessage(control, message, static_cast<WPARAM>(row.index), lParam), row.want)
          << (isList ? "list box " : "combo box ") << std::hex << message << std::dec << " " << row.index << " "
          << (row.text ? row.text : "");
    }
    // Each control answers only its own numbers: CB_ADDSTRING is not LB_ADDSTRING.
    SendMessage(control, isList ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("x"));
    // The rows end with an empty control, so a count of 0 proves that the other control's message
    // added nothing.
    EXPECT_EQ(SendMessage(control, isList ? LB_GETCOUNT : CB_GETCOUNT, 0, 0), 0);
  }
  EXPECT_EQ(Item(list, LB_GETTEXT, 0), "") << "no text copied for a bad index";
}

// The codes differ for the same event: focus arriving is 4 from a list box but 3 from a combo box,
// and focus leaving is 5 against 4. A selection change is 1 from both.
TEST_F(RecordedControls, NotificationsDifferBetweenTheTwoControls) {
  HWND list = Control("ListBox", LBS_NOTIFY, 300);
  HWND quiet = Control("ListBox", 0, 302);
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST, 301, 120);
  for (HWND control : {list, quiet}) SendMessage(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  struct Case {
    HWND control;
    std::vector<std::string> want;  // focus, Down (select the first item), focus away
  } cases[] = {
      {list, {"command 300 4", "command 300 1", "command 300 5"}},   // LBN_SETFOCUS, SELCHANGE, KILLFOCUS
      {quiet, {}},                                                   // without LBS_NOTIFY
      {combo, {"command 301 3", "command 301 1", "command 301 4"}},  // CBN_SETFOCUS, SELCHANGE, KILLFOCUS
  };
  for (const Case& c : cases) {
    // A failed ASSERT inside the lambda leaves only the lambda, so the comparison below still runs
    // and shows what was heard up to then.
    std::vector<std::string> heard = During([&] {
      SetFocus(c.control);
      ASSERT_EQ(RunScript("key Down\n"), 0);
      SetFocus(main_);
    });
    EXPECT_EQ(heard, c.want) << GetDlgCtrlID(c.control);
  }
  // Setting the selection by message tells nobody.
  EXPECT_EQ(During([&] {
              SendMessage(list, LB_SETCURSEL, -1, 0);
              SendMessage(combo, CB_SETCURSEL, -1, 0);
            }),
            std::vector<std::string>{});
}

TEST_F(RecordedControls, FullListsRefuseMoreItemsAndItemsWithoutTextsAreFoundByValue) {
  HWND list = Control("ListBox", LBS_OWNERDRAWFIXED, 300);
  // The value at index i is 1000 + i, so later searches can be checked by arithmetic: 1002 is at
  // 2. ASSERT stops at the first wrong index instead of reporting thousands.
  for (int i = 0; i < 32767; ++i) ASSERT_EQ(SendMessage(list, LB_ADDSTRING, 0, 1000 + i), i);
  EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, 5), LB_ERRSPACE);
  EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, 5), LB_ERRSPACE);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 32767);
  // Without LBS_HASSTRINGS an item is its value: searches compare it, LB_GETTEXT copies it.
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, -1, 1002), 2);
  // The search starts at 3, runs to the end, wraps to 0 and reaches the start item last, so the
  // only match is still found.
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, 2, 1002), 2) << "wraps round to itself";
  EXPECT_EQ(SendMessage(list, LB_FINDSTRING, -1, 7), LB_ERR);
  DWORD value = 0;
  // The item is copied as a DWORD, not as text, so the return value is its size, 4 bytes, and the
  // buffer must have room for that.
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(&value)), 4);
  EXPECT_EQ(value, 1003u);
}

// The data 42 marks the third item, so a draw carrying the wrong item's data would show. At 20
// pixels each, the three items fit in the list, and a full paint has to draw them all.
TEST_F(RecordedControls, OwnerDrawnListBoxDrawsOnlyWhatChanged) {
  HWND list = Control("ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 300, 100);
  EXPECT_EQ(seen_, std::vector<std::string>{"measure 0"}) << "measured once, at creation";
  for (const char* name : {"A", "B", "C"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  SendMessage(list, LB_SETITEMDATA, 2, 42);
  // Each step starts from the selection and focus the last one left. Down from item 1 takes four
  // draws: item 1 loses the focus, then the selection; item 2 gains the selection, then the focus.
  // Disabling changes the look of every item, so all three are drawn again.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> want;
  } steps[] = {
      {"a full paint", [&] { InvalidateRect(list, nullptr, TRUE); },
       {"draw 0 entire - 0", "draw 1 entire - 0", "draw 2 entire - 42"}},
      {"selected without the focus", [&] { SendMessage(list, LB_SETCURSEL, 1, 0); }, {"draw 1 select S 0"}},
      {"the same again", [&] { SendMessage(list, LB_SETCURSEL, 1, 0); }, {}},
      {"focus comes", [&] { SetFocus(list); }, {"draw 1 focus SF 0"}},
      {"Down moves selection and focus",
       [&] { ASSERT_EQ(RunScript("key Down\n"), 0); },
       {"draw 1 focus S 0", "draw 1 select - 0", "draw 2 select S 42", "draw 2 focus SF 42"}},
      {"focus goes", [&] { SetFocus(main_); }, {"draw 2 focus S 42"}},
      {"deselected", [&] { SendMessage(list, LB_SETCURSEL, -1, 0); }, {"draw 2 select - 42"}},
      {"disabled", [&] { SendMessage(list, LB_SETCURSEL, 0, 0); EnableWindow(list, FALSE); },
       {"draw 0 select S 0", "draw 0 entire SD 0", "draw 1 entire D 0", "draw 2 entire D 42"}},
  };
  for (const Step& step : steps) EXPECT_EQ(During(step.act), step.want) << step.what;
}

TEST_F(RecordedControls, OwnerDrawnComboBoxDrawsItsFieldAndList) {
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 301, 120);
  EXPECT_EQ(seen_, (std::vector<std::string>{"measure -1", "measure 0"})) << "the field, then the items";
  for (const char* name : {"Courier", "Line Printer", "Mono"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  SendMessage(combo, CB_SETITEMDATA, 1, 2);
  // Unlike the list box, the field is drawn whole when its selection or focus changes, and it
  // shows the selected state only while it has the focus. With nothing selected the parent is
  // asked only for the focus, as item -1.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> want;
  } steps[] = {
      {"nothing selected, no focus", [&] { InvalidateRect(combo, nullptr, TRUE); }, {}},
      {"nothing selected, focused", [&] { SetFocus(combo); }, {"command 301 3", "draw -1 focus F 0"}},
      {"a selection, focused", [&] { SendMessage(combo, CB_SETCURSEL, 1, 0); }, {"draw 1 entire SF 2"}},
      {"the focus goes", [&] { SetFocus(main_); }, {"command 301 4", "draw 1 entire - 2"}},
      {"disabled", [&] { EnableWindow(combo, FALSE); }, {"draw 1 entire D 2"}},
  };
  for (const Step& step : steps) EXPECT_EQ(During(step.act), step.want) << step.what;
  EnableWindow(combo, TRUE);
  // In the dropped list the keys move the mark, which only the two items concerned show.
  std::vector<std::string> dropped = During([&] {
    SetFocus(combo);
    ASSERT_EQ(RunScript("key F4\n"), 0);
  });
  // The field with the focus would be drawn as "SF"; "S" alone can only come from the row in the
  // dropped list.
  EXPECT_NE(std::find(dropped.begin(), dropped.end(), "draw 1 entire S 2"), dropped.end()) << "the list painted";
  // Moving the mark neither redraws the field nor sends a command, because the selection has not
  // changed yet.
  EXPECT_EQ(During([&] { ASSERT_EQ(RunScript("key Down\n"), 0); }),
            (std::vector<std::string>{"draw 1 select - 2", "draw 2 select S 0"}));
}

TEST_F(ListControls, TheDroppedListMarkFollowsThePointerAndEnterTakesIt) {
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST, 301, 120);
  for (const char* item : {"alpha", "beta", "gamma"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  SetFocus(combo);
  ASSERT_EQ(RunScript("key F4\n"), 0);
  RECT frame, list;
  GetWindowRect(combo, &frame);
  // The dropped list is a window of its own, found here by the point 4 pixels below the closed
  // field. The check after it makes sure the point did not hit the combo box itself.
  HWND dropped = WindowFromPoint({frame.left + 10, frame.bottom + 4});
  ASSERT_NE(dropped, combo);
  GetWindowRect(dropped, &list);
  // The height less a one-pixel border at the top and bottom is shared by three rows. The pointer
  // then aims at the middle of the third: with rows of 16 pixels, 1 + 32 + 8 = 41 below the top.
  int row = (list.bottom - list.top - 2) / 3;
  ASSERT_TRUE(platform::PostMouseEvent({list.left + 10, list.top + 1 + 2 * row + row / 2}, WM_MOUSEMOVE));
  ASSERT_EQ(RunScript("key Enter\n"), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListControls, AComboBoxLeavesItsScrollBarToTheDroppedList) {
  // Both boxes have the same size and differ only in WS_VSCROLL. A bar in the closed field would
  // take width from the client area and make the rectangles unequal.
  RECT plain, scrolled;
  GetClientRect(Control("ComboBox", CBS_DROPDOWNLIST, 301), &plain);
  GetClientRect(Control("ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 302), &scrolled);
  EXPECT_TRUE(EqualRect(&plain, &scrolled)) << "the closed field drew a scroll bar of its own";
}

TEST_F(ListControls, DroppedListScrollsToItsItemsAndTheFieldTextIsTheSelection) {
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST, 301, 120);
  // This buffer is overwritten for each item, so the control has to keep copies. If it kept the
  // pointer, every item would read "128" and the search below would stop at 0 instead of 63.
  char size[8];
  // Without CBS_SORT the items stay in numeric order, so a size's index is half of it less one:
  // 128 is at 63 and 114 at 56.
  for (int points = 2; points <= 128; points += 2) {
    wsprintf(size, "%d", points);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(size));
  }
  char text[8] = "x";
  EXPECT_EQ(GetWindowText(combo, text, sizeof text), 0) << "nothing selected";
  EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("128")), 63);
  EXPECT_EQ(GetWindowText(combo, text, sizeof text), 3);
  EXPECT_STREQ(text, "128");
  // A buffer of 3 holds two characters and the terminator. The length reported afterwards is still
  // that of the full text.
  EXPECT_EQ(GetWindowText(combo, text, 3), 2) << "cut to the buffer";
  EXPECT_STREQ(text, "12");
  EXPECT_EQ(GetWindowTextLength(combo), 3);
  // Dropped with the last item selected, the list shows the last eight; its first row is "114".
  SetFocus(combo);
  ASSERT_EQ(RunScript("key F4\n"), 0);
  ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), 1);
  RECT frame;
  GetWindowRect(combo, &frame);
  // Of the 64 items the last eight are showing, so the row just below the field is 64 - 8 = 56. A
  // selection of 0 would mean the list had opened at its top.
  ASSERT_TRUE(platform::PostMouseClick({frame.left + 10, frame.bottom + 4}, platform::MouseAction::Click));
  // The script has no commands of its own; running it gives the posted click the chance to be
  // handled before the selection is read.
  ASSERT_EQ(RunScript(""), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 56);
  // Home scrolls the dropped list back to the top.
  ASSERT_EQ(RunScript("key F4\nkey Home\n"), 0);
  ASSERT_TRUE(platform::PostMouseClick({frame.left + 10, frame.bottom + 4}, platform::MouseAction::Click));
  ASSERT_EQ(RunScript(""), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
}

}  // namespace
