#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/resource_tables.h"
#include "tests/support/window_recorder.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// A visible modal-frame dialog in MS Sans Serif 8, CAPTION, WIDTH by HEIGHT dialog units, without
// items yet.
platform::DialogTemplate PlainDialog(const char* caption, int width, int height) {
  platform::DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE;
  dialog.width = width;
  dialog.height = height;
  dialog.caption = caption;
  dialog.fontSize = 8;
  dialog.fontFace = "MS Sans Serif";
  return dialog;
}

// One control of every kind, each with a text of its own, in a dialog of button-face colour.
platform::DialogTemplate EveryControl() {
  platform::DialogTemplate dialog = PlainDialog("Controls", 260, 150);
  dialog.items = {
      {"BUTTON", 1, "Push", kChild | BS_PUSHBUTTON, 5, 5, 50, 14},
      {"BUTTON", 2, "Check", kChild | BS_AUTOCHECKBOX, 5, 25, 60, 12},
      {"BUTTON", 3, "Radio", kChild | BS_AUTORADIOBUTTON, 5, 45, 60, 12},
      {"BUTTON", 4, "Group", kChild | BS_GROUPBOX, 5, 65, 80, 40},
      {"STATIC", 5, "Label", kChild | SS_LEFT, 5, 115, 60, 10},
      {"EDIT", 6, "Typed", kChild | WS_BORDER | ES_AUTOHSCROLL, 100, 5, 80, 12},
      {"LISTBOX", 7, "", kChild | WS_BORDER | LBS_NOTIFY, 100, 25, 80, 40},
      {"COMBOBOX", 8, "", kChild | CBS_DROPDOWNLIST, 100, 75, 80, 60},
  };
  return dialog;
}

// The pixels of a control's whole window rectangle, read back from its dialog's surface.
class Pixels {
 public:
  Pixels(HWND dialog, HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(dialog, &corner);
    width_ = rect.right - rect.left;
    height_ = rect.bottom - rect.top;
    HDC dc = GetDC(dialog);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) pixels_.push_back(GetPixel(dc, corner.x + x, corner.y + y));
    ReleaseDC(dialog, dc);
  }
  int width() const { return width_; }
  int height() const { return height_; }

  // Dark pixels (ink, frame lines) inside LEFT, TOP, RIGHT, BOTTOM of the control.
  int Dark(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
      for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
        COLORREF c = pixels_[y * width_ + x];
        if (GetRValue(c) <= 128 && GetGValue(c) <= 128 && GetBValue(c) <= 128) ++count;
      }
    return count;
  }
  // True when some line within BAND pixels of each edge is dark for most of its length: the
  // control drew a frame.
  bool Framed(int band) const {
    auto row = [&](int y) { return Dark(0, y, width_, y + 1) * 10 >= width_ * 6; };
    auto column = [&](int x) { return Dark(x, band, x + 1, height_) * 10 >= (height_ - band) * 6; };
    bool top = false, bottom = false, left = false, right = false;
    for (int i = 0; i < band; ++i) {
      top = top || row(i);
      bottom = bottom || row(height_ - 1 - i);
      left = left || column(i);
      right = right || column(width_ - 1 - i);
    }
    return top && bottom && left && right;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<COLORREF> pixels_;
};

class ControlDrawing : public usertest::WindowTest {};

TEST_F(ControlDrawing, EveryKindDrawsItsFrameTextAndMark) {
  platform::RegisterDialogTemplate("EVERYCONTROL", EveryControl());
  HWND dialog = CreateDialog(nullptr, "EVERYCONTROL", nullptr,
                             [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
  ASSERT_NE(dialog, nullptr);
  for (const char* item : {"alpha", "beta"})
    SendDlgItemMessage(dialog, 7, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendDlgItemMessage(dialog, 8, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("gamma"));
  SendDlgItemMessage(dialog, 8, CB_SETCURSEL, 0, 0);
  usertest::PumpMessages();

  // Takes a control's text (or items) away, to see what the text drew.
  auto clearText = [](HWND control) { SetWindowText(control, ""); };
  auto clearItems = [](HWND control) {
    SendMessage(control, LB_RESETCONTENT, 0, 0);
    SendMessage(control, CB_RESETCONTENT, 0, 0);
  };
  struct Case {
    int id;
    const char* kind;
    int frameBand;    // pixels from the edges within which the frame lies; 0: no frame
    int text;         // the least number of dark pixels the text makes
    bool checkable;   // a check mark or radio dot shows in the box at the left when checked
    bool round;       // the box is a circle
    void (*clear)(HWND);
  };
  const Case cases[] = {
      {1, "push button", 2, 20, false, false, clearText},
      {2, "check box", 0, 20, true, false, clearText},
      {3, "radio button", 0, 20, true, true, clearText},
      {4, "group box", 12, 20, false, false, clearText},
      {5, "static", 0, 15, false, false, clearText},
      {6, "edit", 2, 20, false, false, clearText},
      {7, "list box", 2, 30, false, false, clearItems},
      {8, "combo box", 2, 20, false, false, clearItems},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    HWND control = GetDlgItem(dialog, c.id);
    ASSERT_NE(control, nullptr);
    Pixels drawn(dialog, control);
    int w = drawn.width(), h = drawn.height();
    if (c.frameBand) {
      EXPECT_TRUE(drawn.Framed(c.frameBand)) << "no frame";
    }
    if (c.checkable) {
      SendMessage(control, BM_SETCHECK, 1, 0);
      UpdateWindow(control);
      Pixels checked(dialog, control);
      EXPECT_GE(checked.Dark(0, 0, h, h), drawn.Dark(0, 0, h, h) + 4) << "no mark";
      // The 13-pixel box: a circle leaves its corners empty, a square fills them; the middle of
      // each side is drawn either way, and the centre only when checked (the dot, the cross).
      int top = (h - 13) / 2;
      auto dark = [](const Pixels& p, int x, int y) { return p.Dark(x, y, x + 1, y + 1) == 1; };
      EXPECT_EQ(dark(checked, 0, top), !c.round) << "top left corner";
      EXPECT_EQ(dark(checked, 2, top), !c.round) << "the top edge rounds off";
      EXPECT_EQ(dark(checked, 12, top + 12), !c.round) << "bottom right corner";
      EXPECT_TRUE(dark(checked, 0, top + 6)) << "middle of the left side";
      EXPECT_TRUE(dark(checked, 6, top)) << "middle of the top";
      EXPECT_TRUE(dark(checked, 6, top + 6)) << "centre when checked";
      EXPECT_FALSE(dark(drawn, 6, top + 6)) << "centre when unchecked";
      if (!c.round) {
        EXPECT_TRUE(dark(checked, 3, top + 3) && dark(checked, 9, top + 3)) << "both strokes of the cross";
      }
      SendMessage(control, BM_SETCHECK, 0, 0);
    }
    c.clear(control);
    InvalidateRect(control, nullptr, TRUE);
    usertest::PumpMessages();
    Pixels blank(dialog, control);
    EXPECT_GE(drawn.Dark(0, 0, w, h), blank.Dark(0, 0, w, h) + c.text) << "no text";
    if (c.frameBand) {
      EXPECT_TRUE(blank.Framed(c.frameBand)) << "frame lost without text";
    }
  }
  DestroyWindow(dialog);
}

TEST_F(ControlDrawing, ControlsInsideAGroupBoxStayVisible) {
  // The button comes first in the template, so the group box paints after it, as in a panel
  // whose Reset button sits inside its Ranges box.
  platform::DialogTemplate dialog = PlainDialog("Boxed", 160, 100);
  dialog.items = {
      {"BUTTON", 1, "Inside", kChild | BS_PUSHBUTTON, 40, 40, 50, 14},
      {"BUTTON", 2, "Ranges", kChild | BS_GROUPBOX, 5, 5, 140, 80},
  };
  platform::RegisterDialogTemplate("BOXED", dialog);
  HWND box = CreateDialog(nullptr, "BOXED", nullptr,
                          [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
  ASSERT_NE(box, nullptr);
  usertest::PumpMessages();
  HWND inside = GetDlgItem(box, 1);
  Pixels before(box, inside);
  ASSERT_TRUE(before.Framed(2));
  // Retitling the box repaints it over a freshly erased background, and the button survives.
  SetWindowText(GetDlgItem(box, 2), "R");
  usertest::PumpMessages();
  Pixels after(box, inside);
  EXPECT_TRUE(after.Framed(2));
  EXPECT_EQ(after.Dark(0, 0, after.width(), after.height()),
            before.Dark(0, 0, before.width(), before.height()));
  DestroyWindow(box);
}

}  // namespace
