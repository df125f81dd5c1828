// The output window: a top-level window of class TRAWLOutputClass, owned by the main window,
// that shows the result list in a fixed-pitch font, one line per text row, from the first visible
// line viewTop (results/view_position.h). It sits directly below the main window, 75 characters
// wide, and reaches down to the bottom of the screen. It has no selection and no horizontal
// scrolling: lines wider than the window are clipped on the right.
//
// The view moves with the vertical scroll bar (range 0 to 100, the position viewTopIndex * 100 /
// lineCount) and with the navigation codes below, which the Find panel sends as WM_CHAR and
// which a user may also type while the window has the focus. A double click on a File line opens
// that file; the system's close command (Alt+F4) clears the whole list through the Find panel.
#ifndef TRAWL_RESULTS_OUTPUT_WINDOW_H
#define TRAWL_RESULTS_OUTPUT_WINDOW_H

#include "platform/win16.h"

// Character codes of WM_CHAR that move the view.
enum NavigationCode : WORD {
  NavRedraw = 13,     // no movement; the view is only redrawn
  NavLastLine = 35,   // to the last line (viewTopIndex becomes lineCount: the thumb at 100)
  NavFirstLine = 36,  // to the first line
  NavLineUp = 38,     // one line up
  NavLineDown = 40,   // one line down
  NavPageUp = 150,    // one page less one line up
  NavPageDown = 151,  // one page less one line down
};

// The window's title, with its trailing space.
inline constexpr char OutputWindowTitle[] = "Trawler Output ";

extern HFONT listFont;      // Courier, character height 12, fixed pitch; made by ShowOutputWindow
extern int lineHeight;      // pixel height of one text row: the height of "A" in listFont
extern WORD scrollPercent;  // the scroll bar's position, 0 to 100

// Creates the output window when none exists (title OutputWindowTitle, a vertical scroll bar, a
// sizing border and a maximize box, owned by mainWindow), makes listFont afresh (deleting the one
// an earlier call made), places the window (PlaceOutputWindow) and gives it the focus. Returns 0;
// 1 when the window cannot be created, after "Can't create output window" in a message box owned
// by the main window (the store keeps its lines).
int ShowOutputWindow();

// Measures listFont (lineHeight; the window's width, the extent of 75 characters), moves the
// output window to the main window's bottom-left corner with that width, down to the bottom of
// the screen, shows it and puts the view back at the first line (scroll position 0), repainted.
// The window keeps at least the height of its caption, ten rows and two sizing borders: when the
// space below the main window is smaller it is moved up, and it is moved left when it would pass
// the screen's right edge (to 0 when it is wider than the screen). Does nothing when no output
// window exists.
void PlaceOutputWindow();

// The window procedure of TRAWLOutputClass:
// - WM_PAINT draws the visible rows from viewTop, each line converted to ANSI, at x 0 and
//   y = row * lineHeight, in the system's window text and window colours; a line that cannot be
//   read ends the drawing.
// - WM_CHAR with a NavigationCode moves the view (a page is the outer height less the caption,
//   in rows, less one row), sets the scroll position and repaints; other characters go to
//   DefWindowProc.
// - WM_VSCROLL: line and page up and down move as the codes do (repainted only when the view
//   moved); a thumb position moves as MoveViewToThumb does and always repaints; other codes move
//   nothing. Every code sets the scroll position from the view.
// - WM_LBUTTONDBLCLK on row n acts on the line n rows below viewTop (the last line when the list
//   ends first): on a File line it hands the nearest Directory or Archive heading above it and
//   the listed name, both converted to ANSI, to OpenListedFile; without a heading it shows
//   "Could not determine location of NAME". Other lines do nothing.
// - WM_SYSCOMMAND SC_CLOSE sends the Find panel command 203 (Clear), which empties the store and
//   destroys this window; it is not passed on. Any other WM_CLOSE destroys the window alone.
// - WM_DESTROY sets outputWindow to 0 when it names this window and deletes listFont, so nothing
//   later uses a destroyed window, whoever destroyed it.
LRESULT CALLBACK OUTPUTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Replaces the routine a double click hands a listed file to (OpenListedFile); null puts
// OpenListedFile back. For tests.
void SetListedFileOpenerForTests(void (*opener)(LPCSTR heading, LPCSTR name));

#endif
