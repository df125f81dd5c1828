// A main window with a menu bar and a child panel moved up over its caption and menu bar, laid
// out as a find panel is: a label over its field, a group box that comes before the radio buttons
// it frames (so it lies above them in the z-order) and a push button. For tests of what the mouse
// reaches.
#ifndef TRAWL_TESTS_SUPPORT_RAISED_PANEL_H
#define TRAWL_TESTS_SUPPORT_RAISED_PANEL_H

#include "platform/user/resource_tables.h"
#include "platform/win16.h"

namespace usertest {

struct RaisedPanel {
  static constexpr int kLabel = 10, kEdit = 11, kGroup = 12, kFirst = 13, kSecond = 14, kPush = 15;
  // How far the panel reaches above the main window's client area.
  static constexpr int kRaise = 30;

  // Creates the windows: the main window of class "Recorder" titled TITLE with its frame at
  // FRAME (screen pixels), and the panel inside it.
  RaisedPanel(const char* title, RECT frame) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    platform::MenuTemplate menu;
    menu.items = {{"&File", 0, MF_POPUP, {{"E&xit", 404, 0, {}}}},
                  {"&Help", 0, MF_POPUP, {{"&About", 405, 0, {}}}}};
    platform::RegisterMenuTemplate("RAISEDMENU", menu);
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
    platform::RegisterDialogTemplate("RAISEDPANEL", panel);
    main = CreateWindow("Recorder", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, frame.left, frame.top,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr,
                        LoadMenu(nullptr, "RAISEDMENU"), nullptr, nullptr);
    this->panel = CreateDialog(nullptr, "RAISEDPANEL", main,
                               [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
    SetWindowPos(this->panel, nullptr, 0, -kRaise, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }

  HWND Control(int id) const { return GetDlgItem(panel, id); }

  // The middle of control ID in screen pixels.
  POINT MiddleOnScreen(int id) const {
    RECT rect;
    GetWindowRect(Control(id), &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  // The middle of control ID in the main window's client coordinates, moved by DX, DY.
  POINT MiddleOf(int id, int dx = 0, int dy = 0) const {
    POINT point = MiddleOnScreen(id);
    point.x += dx;
    point.y += dy;
    ScreenToClient(main, &point);
    return point;
  }

  HWND main = nullptr;
  HWND panel = nullptr;
};

}  // namespace usertest

#endif
