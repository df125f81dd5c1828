/*
 * Checks the vertical scroll bar from three sides: its stored range and position, the codes it
 * sends for clicks, and the thumb as it is drawn during a drag. Mouse points are worked out from
 * the bar's rectangle, posted to the queue and run with an empty script. The window is told where
 * the user scrolls to, but the position changes only when the program sets it. The drag test
 * therefore uses a window procedure that records and never sets anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/scroll_bar.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

class ScrollBars : public usertest::WindowTest {};

TEST_F(ScrollBars, RangeAndPositionAreKeptConsistent) {
  HWND list = Make("List", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  // Both start at -1, so the default range of 0 to 100 must really have been written.
  int minimum = -1, maximum = -1;
  GetScrollRange(list, SB_VERT, &minimum, &maximum);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 100);
  // The call returns the position before it, which is 0, while the value asked for is cut from 150
  // to 100.
  EXPECT_EQ(SetScrollPos(list, SB_VERT, 150, TRUE), 0);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 100) << "clamped to the range";
  SetScrollRange(list, SB_VERT, 0, 40, TRUE);
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 40) << "kept inside the new range";
  RECT withBar;
  GetClientRect(list, &withBar);
  Log().clear();
  // An empty range hides the bar. The client area grows by the bar's width, and the window is told
  // so by exactly one SIZE message.
  SetScrollRange(list, SB_VERT, 0, 0, TRUE);
  RECT withoutBar;
  GetClientRect(list, &withoutBar);
  EXPECT_EQ(withoutBar.right - withBar.right, GetSystemMetrics(SM_CXVSCROLL)) << "hidden";
  EXPECT_EQ(Log(), (std::vector<std::string>{"List:SIZE"}));
  EXPECT_EQ(GetScrollPos(reinterpret_cast<HWND>(0x4444), SB_VERT), 0);
}

TEST_F(ScrollBars, ClicksSendScrollCodes) {
  HWND list = Make("List", WS_OVERLAPPED | WS_VSCROLL | WS_VISIBLE, nullptr, 0, {0, 0, 300, 200});
  SetScrollRange(list, SB_VERT, 0, 10, FALSE);
  // Half-way down the range, the thumb leaves free track both above and below it, which the two
  // page clicks need.
  SetScrollPos(list, SB_VERT, 5, FALSE);
  platform::Window* window = platform::FindWindowObject(list);
  RECT bar = platform::ScrollBarRect(*window, SB_VERT);
  int x = window->rect.left + (bar.left + bar.right) / 2;
  int top = window->rect.top + bar.top, bottom = window->rect.top + bar.bottom;
  // The arrows are taken to be square, so the bar's width also gives their height.
  int arrow = bar.right - bar.left;
  struct Case {
    int y;
    std::string code;
  } cases[] = {
      {top + 2, "0"},                        // SB_LINEUP
      {bottom - 2, "1"},                     // SB_LINEDOWN
      {top + arrow + 2, "2"},                // SB_PAGEUP: the track above the thumb
      {bottom - arrow - 2, "3"},             // SB_PAGEDOWN
  };
  for (const Case& c : cases) {
    Log().clear();
    ASSERT_TRUE(platform::PostMouseClick({x, c.y}, platform::MouseAction::Click));
    ASSERT_EQ(RunScript(""), 0);
    std::vector<std::string> scrolls;
    for (const std::string& entry : Log())
      if (entry.find("VSCROLL") != std::string::npos) scrolls.push_back(entry);
    // A single click gives two messages: the code of the part that was hit, then 8, which is
    // SB_ENDSCROLL.
    EXPECT_EQ(scrolls, (std::vector<std::string>{"List:VSCROLL " + c.code, "List:VSCROLL 8"})) << c.y;
  }
}

// How far below the top of WINDOW's vertical bar its thumb is drawn: the first dark row of the
// bar's middle column between the two arrows, in a drawing of the bars made now.
int DrawnThumbTop(HWND handle) {
  platform::Window* window = platform::FindWindowObject(handle);
  RECT bar = platform::ScrollBarRect(*window, SB_VERT);
  int arrow = bar.right - bar.left;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // The bars are drawn at their place in the window, not at the origin, so the bitmap has to reach
  // to the bar's right and bottom edges.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, bar.right, bar.bottom);
  HBITMAP old = SelectObject(dc, bitmap);
  platform::DrawScrollBars(*window, dc);
  int found = -1;
  // The search stays between the arrows, whose own dark marks would otherwise be found. If no row
  // is dark enough the result is -1.
  for (int y = bar.top + arrow; y < bar.bottom - arrow && found < 0; ++y) {
    COLORREF c = GetPixel(dc, (bar.left + bar.right) / 2, y);
    if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 100) found = y - bar.top;
  }
  // A bitmap cannot be deleted properly while it is selected, so the old one is put back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return found;
}

// What a window received as WM_VSCROLL: "code position", and for SB_THUMBTRACK where the thumb
// was drawn then: "code position @top".
std::vector<std::string>* scrolls = nullptr;

// Window procedure that notes each WM_VSCROLL and passes it on. The pointer above must refer to a
// living vector whenever such a message can arrive. The thumb is measured inside the handler
// because it has to be seen at that very moment, before the drag goes on.
LRESULT CALLBACK ScrollRecorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    std::string seen = std::to_string(wParam) + " " + std::to_string(LOWORD(lParam));
    if (wParam == SB_THUMBTRACK) seen += " @" + std::to_string(DrawnThumbTop(window));
    scrolls->push_back(seen);
  }
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(ScrollBars, DraggingTheThumbTracksThePositionUnderIt) {
  WNDCLASS windowClass{};
  windowClass.lpfnWndProc = ScrollRecorder;
  windowClass.lpszClassName = "ScrollRecorder";
  ASSERT_TRUE(RegisterClass(&windowClass));
  HWND list = CreateWindow("ScrollRecorder", "List", WS_OVERLAPPED | WS_CAPTION | WS_VSCROLL | WS_VISIBLE,
                           0, 0, 300, 260, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  SetScrollRange(list, SB_VERT, 0, 10, FALSE);
  platform::Window* window = platform::FindWindowObject(list);
  RECT bar = platform::ScrollBarRect(*window, SB_VERT);
  int x = window->rect.left + (bar.left + bar.right) / 2;
  int arrow = bar.right - bar.left;
  // The thumb is as tall as an arrow, or shorter if the track has less room. What remains of the
  // track is the distance its top edge can travel.
  int thumb = std::min(arrow, bar.bottom - bar.top - 2 * arrow);
  int travel = bar.bottom - bar.top - 2 * arrow - thumb;
  // Ten positions share this distance. With more than 20 pixels they lie at least two apart, so
  // neighbouring positions can be told from one another.
  ASSERT_GT(travel, 20);
  // Where the thumb's top must be drawn for a position. If the arrow were 16 and the travel 150,
  // position 5 would give 16 + 150 * 5 / 10 = 91.
  auto at = [&](int position) { return " @" + std::to_string(arrow + travel * position / 10); };
  // The screen y that puts the thumb's top edge OFFSET pixels down the track, held at its middle.
  auto held = [&](int offset) { return window->rect.top + bar.top + arrow + offset + thumb / 2; };
  // In the expected texts 5 is SB_THUMBTRACK, 4 is SB_THUMBPOSITION and 8 ends the scroll. The
  // press alone already reports position 0. The drag makes five moves but only three further
  // reports: the two moves past the end stay at position 10, and an unchanged position is not sent
  // again.
  struct Case {
    const char* what;
    std::vector<int> moves;  // screen y of each move after the press at the thumb
    std::vector<std::string> expected;
  } cases[] = {
      {"a click on the thumb", {}, {"5 0" + at(0), "4 0", "8 0"}},
      {"a drag down, past the end, and half-way back",
       {held(travel / 2), held(travel), held(travel) + 1, window->rect.top + bar.bottom - 2, held(travel / 2)},
       {"5 0" + at(0), "5 5" + at(5), "5 10" + at(10), "5 5" + at(5), "4 5", "8 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> seen;
    // Points the recorder at this case's own list before the first mouse message is posted.
    scrolls = &seen;
    SetScrollPos(list, SB_VERT, 0, FALSE);
    ASSERT_TRUE(platform::PostMouseEvent({x, held(0)}, WM_LBUTTONDOWN));
    for (int y : c.moves) ASSERT_TRUE(platform::PostMouseEvent({x, y}, WM_MOUSEMOVE));
    // The release happens where the last move ended, or at the press if there was none, so it adds
    // no movement.
    ASSERT_TRUE(platform::PostMouseEvent({x, c.moves.empty() ? held(0) : c.moves.back()}, WM_LBUTTONUP));
    ASSERT_EQ(RunScript(""), 0);
    EXPECT_EQ(seen, c.expected);
    // The messages only reported positions up to 10. Nobody called SetScrollPos, so the stored
    // value is still 0, and the thumb goes back there once the drag is over.
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 0) << "the window moves the thumb itself";
    EXPECT_EQ(DrawnThumbTop(list), arrow) << "after the drag the thumb stands at the set position";
  }
  // The lists it pointed to ended with their cases.
  scrolls = nullptr;
  DestroyWindow(list);
}

}  // namespace
