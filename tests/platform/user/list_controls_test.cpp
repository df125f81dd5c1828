#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

std::vector<std::string> Notifications(int id) {
  std::vector<std::string> found;
  for (const std::string& entry : Log())
    if (entry == "Main:COMMAND " + std::to_string(id)) found.push_back(entry);
  return found;
}

class ListControls : public usertest::WindowTest {
 protected:
  ListControls() { main_ = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {0, 0, 400, 300}); }

  HWND Control(const char* className, DWORD style, int id, int height = 60) {
    return CreateWindow(className, "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, 150, height,
                        main_, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr,
                        nullptr);
  }

  std::string Item(HWND control, UINT message, int index) {
    char text[64] = "";
    SendMessage(control, message, index, reinterpret_cast<LPARAM>(text));
    return text;
  }

  HWND main_;
};

TEST_F(ListControls, ListBoxKeepsSortedItemsAndFindsThem) {
  HWND list = Control("ListBox", LBS_SORT | LBS_NOTIFY | WS_VSCROLL, 300);
  for (const char* name : {"delta", "Alpha", "charlie", "bravo"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 4);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) order.push_back(Item(list, LB_GETTEXT, i));
  EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "bravo", "charlie", "delta"}));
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
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 2, 0), 7);
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 9, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 2, 0), 2);
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1) << "the selection moves with its item";
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 7, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), -1);
  SendMessage(list, LB_SETITEMDATA, 1, 1234);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 1234);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListControls, ListBoxSelectionByKeysAndMouseNotifies) {
  HWND list = Control("ListBox", LBS_NOTIFY | WS_VSCROLL, 300, 40);
  for (const char* name : {"C:\\", "DOCS", "GAMES", "MUSIC", "WORK"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL) << "five items overflow: the bar shows";
  SetFocus(list);
  Log().clear();
  ASSERT_EQ(RunScript("key Down\nkey Down\nkey End\nkey End\ntype g\n"), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Notifications(300).size(), 4u) << "no notice when End changes nothing";
  EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0) << "scrolled to show the selection";
  SendMessage(list, LB_SETTOPINDEX, 0, 0);
  Log().clear();
  ASSERT_EQ(RunScript("dblclick Main 20 14\n"), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Notifications(300).size(), 2u) << "LBN_SELCHANGE, then LBN_DBLCLK";
}

// A parent that measures and draws owner-drawn items and records the WM_DRAWITEM calls.
std::vector<std::string>* drawn = nullptr;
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
  SubclassWindow(main_, OwnerProc);
  std::vector<std::string> calls;
  drawn = &calls;
  HWND combo = Control("ComboBox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_TABSTOP, 301, 120);
  RECT rect;
  GetWindowRect(combo, &rect);
  EXPECT_EQ(rect.bottom - rect.top, 22 + 4) << "the field's measured height";
  for (const char* face : {"Courier", "Arial Mono", "Line Printer"})
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face));
  SendMessage(combo, CB_SETITEMDATA, 1, 7);
  EXPECT_EQ(Item(combo, CB_GETLBTEXT, 1), "Courier");
  EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("line")), 2);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
  usertest::PumpMessages();
  EXPECT_EQ(calls, (std::vector<std::string>{"2/0"})) << "the field shows the selection";
  SetFocus(combo);
  Log().clear();
  calls.clear();
  ASSERT_EQ(RunScript("key Up\nkey F4\nkey Up\nkey Enter\n"), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "1/7/selected"), calls.end())
      << "the dropped list drew the item marked by the keys";
  // CBN_SELCHANGE twice (Up, then Enter in the list), CBN_DROPDOWN and CBN_CLOSEUP.
  EXPECT_EQ(Notifications(301).size(), 4u);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 1, 0), 7);
  EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, 5, 0), CB_ERR);
  drawn = nullptr;
}

}  // namespace
