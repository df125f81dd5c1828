// Windows: classes, creation, geometry and state, painting, icons and cursors, rectangles,
// system metrics and colours, window scroll bars. Part of platform/win16/user.h.
#ifndef TRAWL_PLATFORM_WIN16_USER_WINDOWS_H
#define TRAWL_PLATFORM_WIN16_USER_WINDOWS_H

#include "platform/win16/user/messages.h"

// ---------------------------------------------------------------------------------------------
// Window classes and windows
// ---------------------------------------------------------------------------------------------

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_SAVEBITS 0x0800
typedef struct tagWNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;  // a brush, or a system colour index + 1
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS;
typedef unsigned short ATOM;
// Registers a window class. Returns its atom, or 0 when the class exists already or CLASS_INFO
// lacks a name or procedure.
ATOM RegisterClass(const WNDCLASS* classInfo);
// Fills CLASS_INFO for the class NAME; returns FALSE when there is no such class.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR name, WNDCLASS* classInfo);
BOOL UnregisterClass(LPCSTR name, HINSTANCE instance);

// Window styles (WS_*) are in platform/win16/rc_shared_styles.h; the extended styles:
#define WS_EX_DLGMODALFRAME 0x00000001
#define WS_EX_NOPARENTNOTIFY 0x00000004
#define WS_EX_TOPMOST 0x00000008

#define CW_USEDEFAULT ((int)(short)0x8000)

typedef struct tagCREATESTRUCT {
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT, *LPCREATESTRUCT;

// Creates a window of CLASS_NAME. A WS_CHILD window lies in PARENT's client area, X and Y
// relative to it, and MENU is its control identifier; any other window is top-level, X and Y in
// screen pixels, PARENT (if given) is its owner and MENU its menu bar (NULL: the class menu).
// CW_USEDEFAULT in X or WIDTH lets the platform choose. Sends WM_NCCREATE, WM_NCCALCSIZE,
// WM_CREATE, WM_SIZE and WM_MOVE, then WM_PARENTNOTIFY to the parent of a child, then shows the
// window when WS_VISIBLE is given. Returns NULL when the class is unknown, PARENT is not a
// window (or missing for a child), or WM_NCCREATE or WM_CREATE refuses (FALSE, -1).
HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param);
// Destroys WINDOW: first its owned windows, then WM_DESTROY to it and then to each child (parent
// before children), then WM_NCDESTROY to children before parents. Focus and activation move
// away first. Returns FALSE when WINDOW is not a window.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsChild(HWND parent, HWND window);
HWND GetParent(HWND window);  // the parent of a child, the owner of a top-level window
HWND GetDesktopWindow();

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
// Shows, hides, minimizes, maximizes or restores WINDOW by COMMAND (SW_*); top-level windows are
// activated unless COMMAND says otherwise. Maximizing (SW_SHOWMAXIMIZED, SW_MAXIMIZE) remembers
// the window's rectangle and makes it fill the screen (a child: its parent's client area);
// SW_RESTORE gives a maximized window that rectangle back and a minimized one its state before
// (maximized or normal); SW_SHOWNORMAL always ends in the normal rectangle. WM_SIZE comes when
// the size changes, with SIZE_MAXIMIZED, SIZE_MINIMIZED or SIZE_RESTORED for the new state (a
// minimized window keeps its rectangle, so minimizing and restoring it send none here; the
// display backend tells the window when the host minimized or restored it). Returns TRUE when the
// window was visible before.
BOOL ShowWindow(HWND window, int command);
// Sends WM_PAINT to WINDOW at once when it has an update region. Returns FALSE for a bad handle.
BOOL UpdateWindow(HWND window);
BOOL IsWindowVisible(HWND window);  // visible itself and every ancestor
BOOL IsIconic(HWND window);
// TRUE when WINDOW is maximized (and not minimized at the moment).
BOOL IsZoomed(HWND window);
BOOL IsWindowEnabled(HWND window);
// Enables or disables input to WINDOW; disabling takes the focus away from it and its children.
// Returns non-zero when WINDOW was disabled before.
BOOL EnableWindow(HWND window, BOOL enable);

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int x;
  int y;
  int cx;
  int cy;
  UINT flags;
} WINDOWPOS;
// Moves, sizes and reorders WINDOW (parent-client coordinates for children), sending
// WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED; the default procedure turns the latter into
// WM_MOVE and WM_SIZE. Returns FALSE for a bad handle.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
// WINDOW's rectangle in screen pixels, frame included.
void GetWindowRect(HWND window, RECT* rect);
// WINDOW's client area: 0, 0 to its width and height.
void GetClientRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
// The deepest visible window at POINT (screen pixels), or NULL. A child counts only inside its
// parent's client area, and a child that answers WM_NCHITTEST with HTTRANSPARENT (a group box, a
// static control) is passed over for the sibling under it, or its parent.
HWND WindowFromPoint(POINT point);

// Sets WINDOW's text (title or control text) through WM_SETTEXT. Returns FALSE for a bad handle.
BOOL SetWindowText(HWND window, LPCSTR text);
// Copies at most SIZE - 1 characters of WINDOW's text and a terminator into BUFFER; returns the
// number copied (0 for a bad handle or SIZE <= 0).
int GetWindowText(HWND window, LPSTR buffer, int size);
int GetWindowTextLength(HWND window);

#define GWL_WNDPROC (-4)
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
// Read and write the window's extra bytes (OFFSET >= 0) or the fields above. Out-of-range
// offsets and bad handles give 0.
LONG GetWindowLong(HWND window, int offset);
LONG SetWindowLong(HWND window, int offset, LONG value);
WORD GetWindowWord(HWND window, int offset);
WORD SetWindowWord(HWND window, int offset, WORD value);
// Replaces WINDOW's window procedure; returns the old one (NULL for a bad handle).
WNDPROC SubclassWindow(HWND window, WNDPROC procedure);
LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam);
int GetClassName(HWND window, LPSTR buffer, int size);

// The default processing of a message (closing, painting the frame and background, text,
// activation, Alt+F4 and the system menu commands). WM_SYSCOMMAND carries out the window
// commands: SC_CLOSE sends WM_CLOSE; SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE show the window so;
// SC_MOVE and SC_SIZE move or size it from the keyboard (arrows 8 pixels a press, for Size the
// first arrow picks the edge; Enter or a click keeps, Esc puts it back); SC_KEYMENU with lParam
// ' ' opens the system menu, with a letter the menu bar item of that mnemonic, with 0 selects the
// menu bar (or, without one, the system menu box).
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_KEYMENU 0xF100
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4
#define HTCLIENT 1
#define HTCAPTION 2
#define HTNOWHERE 0
#define HTTRANSPARENT (-1)
#define HTSYSMENU 3
#define HTMENU 5
#define HTMINBUTTON 8
#define HTMAXBUTTON 9
#define HTREDUCE HTMINBUTTON
#define HTZOOM HTMAXBUTTON

// ---------------------------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------------------------

typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
} PAINTSTRUCT;
// Adds RECT (client coordinates; NULL: the whole client area) to WINDOW's update region, and
// those of its children it overlaps; ERASE asks for WM_ERASEBKGND. Returns FALSE for a bad
// handle.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// Copies the bounding rectangle of WINDOW's update region into RECT (when not null); returns
// TRUE when the region is not empty.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Prepares WINDOW for painting: sends WM_ERASEBKGND when asked for, fills PAINT, empties the
// update region and returns a device context clipped to it. NULL for a bad handle.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
// A device context for WINDOW's client area; release it with ReleaseDC. GetDC(NULL) gives a
// screen device context.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// ---------------------------------------------------------------------------------------------
// Icons, cursors and bitmaps from resources
// ---------------------------------------------------------------------------------------------

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
// Loads the icon NAME: one of the system icons (IDI_*) when INSTANCE is NULL, else a registered
// ICON resource. Returns NULL when there is none. Icons live as long as the program.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Draws ICON with its top-left corner at X, Y. Returns FALSE for a bad handle.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Loads the BITMAP resource NAME as a new bitmap (delete it with DeleteObject), or NULL.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// Loads the system cursor NAME (IDC_ARROW, IDC_IBEAM, IDC_WAIT; INSTANCE NULL), or NULL.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Makes CURSOR the mouse cursor (NULL: none shown); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// ---------------------------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------------------------

void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void CopyRect(RECT* to, const RECT* from);
void OffsetRect(RECT* rect, int dx, int dy);
void InflateRect(RECT* rect, int dx, int dy);
// Each returns TRUE when the result is not empty.
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* result, const RECT* a, const RECT* b);
BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);

// ---------------------------------------------------------------------------------------------
// System metrics and colours
// ---------------------------------------------------------------------------------------------

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
// Returns the system metric INDEX (a VGA-era 1024x768 screen), 0 for an unknown index.
int GetSystemMetrics(int index);

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
// Returns the colour of display element INDEX (COLOR_*), 0 for an unknown index.
DWORD GetSysColor(int index);

// ---------------------------------------------------------------------------------------------
// Window scroll bars (WS_VSCROLL, WS_HSCROLL)
// ---------------------------------------------------------------------------------------------

#define SB_HORZ 0
#define SB_VERT 1
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
#define HTHSCROLL 6
#define HTVSCROLL 7
// Sets the range of WINDOW's scroll bar BAR (SB_VERT, SB_HORZ) to MINIMUM..MAXIMUM and keeps the
// position inside it. A range with MINIMUM equal to MAXIMUM hides the bar, any other shows it
// (the client area changes, with WM_SIZE). REDRAW redraws the bar.
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, LPINT minimum, LPINT maximum);
// Moves the thumb to POSITION, clamped to the range; returns the previous position (0 for a bad
// handle).
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
// A click on a window scroll bar sends WM_VSCROLL (or WM_HSCROLL) with SB_LINEUP or
// SB_LINEDOWN for the arrows, SB_PAGEUP or SB_PAGEDOWN for the track, SB_THUMBTRACK and
// SB_THUMBPOSITION for the thumb (LOWORD(lParam) the position), then SB_ENDSCROLL.

#endif
