// The output window declared in results/output_window.h.
#include "results/output_window.h"

#include <cstring>

#include "app/app_state.h"
#include "common/globals.h"
#include "resources/resource_ids.h"
#include "results/listed_file.h"
#include "results/open_listed_file.h"
#include "results/result_store.h"
#include "results/view_moves.h"
#include "results/view_position.h"

// Turns the stored result list into text rows, scrolls them and opens a double-clicked file.
// ShowOutputWindow creates the window and font, then PlaceOutputWindow measures that font, so the
// order of these two steps matters. OUTPUTWNDPROC sends each message to a helper. The helpers
// share the view position with view_moves and view_position: moving changes only that position,
// and Paint later walks the store from viewTop. Stored text is OEM and is converted to ANSI just
// before it is drawn or handed on.
HFONT listFont;
// Used as a divisor by paging, painting and hit testing, so it must never be 0; it starts at 1 for
// use before the font is measured.
int lineHeight = 1;
WORD scrollPercent;

namespace {

enum { WindowWidthInCharacters = 75, MinimumRows = 10 };

void (*listedFileOpener)(LPCSTR heading, LPCSTR name) = OpenListedFile;

int OuterHeight(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  return frame.bottom - frame.top;
}

// Lines one page moves: the rows of the outer height less the caption, less one row kept in view.
DWORD PageStep(HWND window) {
  // With an outer height of 340, a caption of 20 and rows of 16 pixels, this gives 20 rows and a
  // step of 19. At one row or fewer the step is 0, which also keeps a negative count from becoming
  // a huge DWORD.
  int rows = (OuterHeight(window) - GetSystemMetrics(SM_CYCAPTION)) / lineHeight;
  return rows > 1 ? static_cast<DWORD>(rows - 1) : 0;
}

// Moves the view for a NavigationCode; returns false for any other character.
bool MoveByCode(HWND window, WPARAM code) {
  switch (code) {
    case NavFirstLine: MoveViewToFirstLine(); return true;
    case NavLastLine: MoveViewToLastLine(); return true;
    case NavLineUp: MoveViewUp(1); return true;
    case NavLineDown: MoveViewDown(1); return true;
    case NavPageUp: MoveViewUp(PageStep(window)); return true;
    case NavPageDown: MoveViewDown(PageStep(window)); return true;
    // Reported as handled although nothing moves, so that the caller still repaints.
    case NavRedraw: return true;
    default: return false;
  }
}

void ShowScrollPosition(HWND window) {
  scrollPercent = ViewScrollPercent();
  SetScrollPos(window, SB_VERT, scrollPercent, TRUE);
}

void Repaint(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  UpdateWindow(window);
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  HGDIOBJ oldFont = SelectObject(dc, listFont);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  // Only the rows the client area shows, the last one perhaps in part, whatever the list's length.
  RECT client;
  GetClientRect(window, &client);
  // Rounds up so that a partly visible row is drawn: a client height of 100 with 16-pixel rows
  // gives 115 / 16 = 7 rows.
  int rows = (client.bottom + lineHeight - 1) / lineHeight;
  char text[LineTextMax + 1];
  LineCursor line = viewTop;
  for (int row = 0; row < rows && line != NoLine; ++row) {
    if (ReadLine(text, nullptr, nullptr, line) != 0) break;
    OemToAnsi(text, text);
    TextOut(dc, 0, row * lineHeight, text, lstrlen(text));
    line = NextLine(line);
  }
  // The font must be out of the device context before it can be deleted, so each use of listFont
  // puts the old one back.
  SelectObject(dc, oldFont);
  EndPaint(window, &paint);
}

void OpenClickedLine(HWND window, int y) {
  char name[ListedTextSize];
  char heading[ListedTextSize];
  // A click at y 35 with 16-pixel rows is row 2; a negative y counts as row 0.
  LineCursor line = LineInView(static_cast<DWORD>(y > 0 ? y / lineHeight : 0));
  ListedFileResult found = LocateListedFile(line, name, heading);
  if (found == ListedFileNotAFile) return;
  OemToAnsi(name, name);
  if (found == ListedFileNoHeading) {
    char message[1024];
    wsprintf(message, "Could not determine location of %s", name);
    MessageBox(window, message, nullptr, MB_OK);
    return;
  }
  OemToAnsi(heading, heading);
  listedFileOpener(heading, name);
}

void Scroll(HWND window, WPARAM code, WORD thumb) {
  BOOL moved = FALSE;
  switch (code) {
    case SB_LINEUP: moved = MoveViewUp(1) != 0; break;
    case SB_LINEDOWN: moved = MoveViewDown(1) != 0; break;
    case SB_PAGEUP: moved = MoveViewUp(PageStep(window)) != 0; break;
    case SB_PAGEDOWN: moved = MoveViewDown(PageStep(window)) != 0; break;
    case SB_THUMBPOSITION:
      MoveViewToThumb(thumb);
      moved = TRUE;  // the thumb was dropped somewhere: redraw whether or not the view moved
      break;
    default: break;
  }
  if (moved) InvalidateRect(window, nullptr, TRUE);
  // Done even when nothing moved, so that a dropped thumb settles on the position computed from
  // the view.
  ShowScrollPosition(window);
  UpdateWindow(window);
}

}  // namespace

int ShowOutputWindow() {
  if (outputWindow == nullptr) {
    outputWindow = CreateWindow("TRAWLOutputClass", OutputWindowTitle,
                                WS_OVERLAPPED | WS_VSCROLL | WS_THICKFRAME | WS_MAXIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                mainWindow, nullptr, programInstance, nullptr);
    if (outputWindow == nullptr) {
      MessageBox(mainWindow, "Can't create output window", nullptr, MB_OK);
      return 1;
    }
  }
  // A reused window still has the font of the earlier call, which would leak if it were simply
  // overwritten.
  if (listFont != nullptr) DeleteObject(listFont);
  listFont = CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, 1 /* draft */, FIXED_PITCH,
                        "Courier");
  PlaceOutputWindow();
  SetFocus(outputWindow);
  return 0;
}

void PlaceOutputWindow() {
  if (outputWindow == nullptr) return;
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = GetSystemMetrics(SM_CYSCREEN);

  char row[WindowWidthInCharacters];
  std::memset(row, 'X', sizeof row);
  HDC dc = GetDC(outputWindow);
  HGDIOBJ oldFont = SelectObject(dc, listFont);
  lineHeight = HIWORD(GetTextExtent(dc, "A", 1));
  if (lineHeight < 1) lineHeight = 1;
  int width = LOWORD(GetTextExtent(dc, row, WindowWidthInCharacters));
  SelectObject(dc, oldFont);
  ReleaseDC(outputWindow, dc);

  RECT main;
  GetWindowRect(mainWindow, &main);
  int left = main.left;
  int top = main.bottom;
  int minimumHeight = GetSystemMetrics(SM_CYCAPTION) + MinimumRows * lineHeight +
                      2 * GetSystemMetrics(SM_CYFRAME);
  // For example, with a caption of 20, 16-pixel rows and 4-pixel frames the minimum is 188; on a
  // 600-pixel screen with the main window ending at 500, top becomes 412.
  if (screenHeight - top < minimumHeight) top = screenHeight - minimumHeight;
  if (left + width > screenWidth) left = width > screenWidth ? 0 : screenWidth - width;
  SetWindowPos(outputWindow, nullptr, left, top, width, screenHeight - top, SWP_NOZORDER);
  ShowWindow(outputWindow, SW_SHOW);

  MoveViewToFirstLine();
  scrollPercent = 0;
  SetScrollRange(outputWindow, SB_VERT, 0, 100, FALSE);
  SetScrollPos(outputWindow, SB_VERT, 0, TRUE);
  // The view may have stood elsewhere in a window that is reused: show it from the top.
  Repaint(outputWindow);
}

LRESULT CALLBACK OUTPUTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_CHAR:
      if (!MoveByCode(window, wParam)) break;
      ShowScrollPosition(window);
      Repaint(window);
      return 0;
    case WM_VSCROLL: Scroll(window, wParam, LOWORD(lParam)); return 0;
    case WM_LBUTTONDBLCLK: OpenClickedLine(window, static_cast<short>(HIWORD(lParam))); return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of wParam itself, so they are masked off before
      // comparing.
      if ((wParam & 0xFFF0) != SC_CLOSE) break;
      SendMessage(findPanel, WM_COMMAND, IDC_CLEAR, 0);
      // Clearing destroys this window, so the message must not go on to DefWindowProc.
      return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY:
      if (outputWindow == window) outputWindow = nullptr;
      if (listFont != nullptr) DeleteObject(listFont);
      // Reset so that the next ShowOutputWindow does not delete the same font again.
      listFont = nullptr;
      return 0;
    default: break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

void SetListedFileOpenerForTests(void (*opener)(LPCSTR heading, LPCSTR name)) {
  listedFileOpener = opener != nullptr ? opener : OpenListedFile;
}
