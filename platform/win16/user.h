// User-interface services: windows, messages, dialogs, controls, menus, message boxes, the
// clipboard and help.
#ifndef TRAWL_PLATFORM_WIN16_USER_H
#define TRAWL_PLATFORM_WIN16_USER_H

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/styles.h"
#include "platform/win16/types.h"

TRAWL_DECLARE_HANDLE(HWND);
TRAWL_DECLARE_HANDLE(HMENU);
TRAWL_DECLARE_HANDLE(HICON);
TRAWL_DECLARE_HANDLE(HCURSOR);

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// ---------------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------------

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_PARENTNOTIFY 0x0210
#define WM_USER 0x0400

typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG, *LPMSG;

// Waits for the next message for any window of the program (FILTER NULL) or for FILTER and its
// children, within FIRST to LAST (both 0: every message), and removes it from the queue. Posted
// messages come first; when none is waiting, a WM_PAINT for a window with an update region; when
// nothing is there, input from the display backend (and the automation script). Returns FALSE
// when the message is WM_QUIT, TRUE otherwise.
BOOL GetMessage(MSG* message, HWND filter, UINT first, UINT last);
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
// As GetMessage without waiting: returns TRUE and fills MESSAGE when a message is there (removed
// only with PM_REMOVE), FALSE when none is. Lets the backend deliver pending input first.
BOOL PeekMessage(MSG* message, HWND filter, UINT first, UINT last, UINT remove);
// Appends a message to the queue. Returns FALSE when WINDOW is neither NULL nor a window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts WM_QUIT with EXIT_CODE; GetMessage returns FALSE on it once the queue before it is done.
void PostQuitMessage(int exitCode);
// Calls WINDOW's window procedure at once and returns its result; 0 when WINDOW is not a window.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts WM_CHAR (WM_SYSCHAR for WM_SYSKEYDOWN) for a key message whose key makes a character.
// Returns TRUE when it posted one.
BOOL TranslateMessage(const MSG* message);
// Calls the window procedure of MESSAGE's window with it; returns the procedure's result, 0 for
// a message without a window.
LRESULT DispatchMessage(const MSG* message);
// The time in milliseconds of the message last retrieved.
LONG GetMessageTime();
DWORD GetTickCount();

// ---------------------------------------------------------------------------------------------
// Keyboard
// ---------------------------------------------------------------------------------------------

// The other virtual keys (VK_*) are in platform/win16/styles.h.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
// Letters and digits are their upper-case ASCII codes ('A' to 'Z', '0' to '9').

// The state of virtual key KEY: the high bit (negative result) when it is down.
int GetKeyState(int key);

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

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

// Window styles (WS_*) are in platform/win16/styles.h; the extended styles:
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
// Focus and activation
// ---------------------------------------------------------------------------------------------

// Gives WINDOW the keyboard focus (NULL: nobody), activating its top-level window, and sends
// WM_KILLFOCUS to the old and WM_SETFOCUS to the new focus. Returns the previous focus, or NULL
// when WINDOW is not a window or is disabled or hidden (the focus then stays).
HWND SetFocus(HWND window);
HWND GetFocus();
// Makes the top-level WINDOW the active window (WM_NCACTIVATE and WM_ACTIVATE to both); returns
// the previously active window.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();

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
// Control messages (numbered from WM_USER, as on the 16-bit platform)
// ---------------------------------------------------------------------------------------------

// The control styles (BS_*, SS_*, ES_*, LBS_*, CBS_*, SBS_*) are in platform/win16/styles.h.

// Buttons. BM_GETCHECK answers 0 (unchecked), 1 (checked) or 2 (indeterminate); BM_GETSTATE
// answers the check state in bits 0-1, 0x0004 while the button is pushed (highlighted) and 0x0008
// while it has the focus. BM_SETSTATE with wParam non-zero pushes the button in, 0 releases it.
// BM_SETSTYLE sets the button style (wParam) and repaints when lParam is non-zero.
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)

// Notification codes, in HIWORD(lParam) of WM_COMMAND (LOWORD(lParam) is the control).
#define BN_CLICKED 0

// Statics.
#define STM_SETICON (WM_USER + 0)
#define STM_GETICON (WM_USER + 1)

// Edit controls.
#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)
#define EM_LIMITTEXT (WM_USER + 21)
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

// List boxes. Indexes count from 0; LB_ERR (-1) answers a bad index or a failed search.
#define LB_ADDSTRING (WM_USER + 1)
#define LB_INSERTSTRING (WM_USER + 2)
#define LB_DELETESTRING (WM_USER + 3)
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETCURSEL (WM_USER + 7)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)
#define LB_GETTOPINDEX (WM_USER + 15)
#define LB_FINDSTRING (WM_USER + 16)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)
#define LB_FINDSTRINGEXACT (WM_USER + 35)
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// Combo boxes: the drop-down list kind (CBS_DROPDOWNLIST), optionally owner-drawn.
#define CB_ADDSTRING (WM_USER + 3)
#define CB_DELETESTRING (WM_USER + 4)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_GETLBTEXT (WM_USER + 8)
#define CB_GETLBTEXTLEN (WM_USER + 9)
#define CB_INSERTSTRING (WM_USER + 10)
#define CB_RESETCONTENT (WM_USER + 11)
#define CB_FINDSTRING (WM_USER + 12)
#define CB_SELECTSTRING (WM_USER + 13)
#define CB_SETCURSEL (WM_USER + 14)
#define CB_SHOWDROPDOWN (WM_USER + 15)
#define CB_GETITEMDATA (WM_USER + 16)
#define CB_SETITEMDATA (WM_USER + 17)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_FINDSTRINGEXACT (WM_USER + 24)
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8

// Owner-drawn items: WM_MEASUREITEM and WM_DRAWITEM carry a pointer to these in lParam.
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_FOCUS 0x0010
typedef struct tagMEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;  // (UINT)-1 for the selection field of a combo box
  UINT itemWidth;
  UINT itemHeight;
  DWORD itemData;
} MEASUREITEMSTRUCT;
typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;  // (UINT)-1 when there is no item to draw (an empty selection field)
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  DWORD itemData;
} DRAWITEMSTRUCT;

// WM_CTLCOLOR: wParam the control's device context, lParam MAKELPARAM(control, kind); the answer
// is the brush to fill the control's background with.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

// ---------------------------------------------------------------------------------------------
// Dialogs
// ---------------------------------------------------------------------------------------------

typedef BOOL(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
#define MAKEINTRESOURCE(i) ((LPCSTR)(std::uintptr_t)(WORD)(i))

// Dialog styles (DS_*), IDOK and IDCANCEL are in platform/win16/styles.h.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// WM_GETDLGCODE answers: what a control wants of the keyboard and what kind it is.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Creates the modeless dialog TEMPLATE_NAME (a registered dialog template) with procedure PROC:
// a child of PARENT when the template has WS_CHILD, else a popup owned by PARENT. Controls are
// created in template order (the tab order), the dialog font is sent with WM_SETFONT, then
// WM_INITDIALOG (wParam the first tab-stop control, lParam INIT); when it answers TRUE that
// control gets the focus. Returns NULL when the template or a control class is unknown or
// creation fails.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM init);
// Runs TEMPLATE_NAME as a modal dialog owned by OWNER: OWNER is disabled, the dialog's own
// message loop runs (with IsDialogMessage) until EndDialog, then OWNER is enabled and activated
// again and the dialog destroyed. Returns the value given to EndDialog, or -1 when the dialog
// cannot be created. A WM_QUIT met by the loop ends the dialog and is posted again.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                   LPARAM init);
// Ends the modal dialog DIALOG with RESULT; its loop ends as soon as the current message is
// handled.
void EndDialog(HWND dialog, int result);
// The dialog class's window procedure: calls the dialog procedure first and does the default
// processing (focus, default button, Esc as IDCANCEL, WM_CLOSE) when it answers FALSE.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles MESSAGE as the dialog manager of DIALOG when it is meant for DIALOG or one of its
// controls: Tab and Shift+Tab move between tab stops, arrows within a group, Enter gives the
// default button's command (IDOK when none), Esc IDCANCEL, mnemonic letters (Alt+letter, or the
// letter alone when the focus control does not take characters) click or focus their control.
// Everything else is translated and dispatched. Returns TRUE when it took the message.
BOOL IsDialogMessage(HWND dialog, MSG* message);
// Converts RECT from dialog units of DIALOG's font to pixels.
void MapDialogRect(HWND dialog, RECT* rect);
// The base units of the system font: width in the low word, height in the high word.
DWORD GetDialogBaseUnits();
// The next (or with PREVIOUS the previous) visible, enabled WS_TABSTOP control after CONTROL in
// DIALOG, wrapping around; CONTROL itself when there is no other; NULL for a bad dialog.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control in CONTROL's group (from a WS_GROUP control to
// the next), wrapping within the group.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// The number in control ID's text; *TRANSLATED (when not null) tells whether it was one.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks radio button CHECK and unchecks the others from FIRST to LAST.
void CheckRadioButton(HWND dialog, int first, int last, int check);

// Plays the system sound for TYPE (an MB_ICON value, or -1 for a plain beep).
void MessageBeep(UINT type);

// ---------------------------------------------------------------------------------------------
// Menus and accelerators
// ---------------------------------------------------------------------------------------------

TRAWL_DECLARE_HANDLE(HACCEL);
// An unsigned integer wide enough for a handle: a menu command or a popup menu's handle.
typedef std::uintptr_t UINT_PTR;

#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_STRING 0x0000
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_HELP 0x4000
#define MF_SYSMENU 0x2000
#define MF_MOUSESELECT 0x8000

// WM_MENUSELECT, sent to the owner while menu tracking moves the selection: wParam is the item's
// command, or for an item that opens a popup the popup's HMENU; LOWORD(lParam) the item's MF_
// flags, with MF_SYSMENU in the system menu and MF_MOUSESELECT when the mouse moved there;
// HIWORD(lParam) the menu's 16-bit handle number. Menu handles are 0x20000 plus a multiple of 4
// from 4 to 0xFFFC, so that number is the handle's low word (never 0) and MENUFROMNUMBER gives
// the HMENU back. When the menu closes: wParam 0, flags 0xFFFF, number 0.
#define MENUFROMNUMBER(number) ((HMENU)(UINT_PTR)(0x20000u | (WORD)(number)))

// Creates an empty menu bar or popup menu. Returns NULL when no handle is left.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys MENU and its popups. Returns FALSE for a bad handle.
BOOL DestroyMenu(HMENU menu);
// Makes a new menu from the registered MENU resource NAME, or NULL.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU GetMenu(HWND window);
// Gives WINDOW the menu bar MENU (NULL: none) and redraws the frame. Returns FALSE for a bad
// window or menu.
BOOL SetMenu(HWND window, HMENU menu);
// Redraws WINDOW's menu bar after its items changed.
void DrawMenuBar(HWND window);
// The popup at POSITION of MENU, or NULL when that item is no popup.
HMENU GetSubMenu(HMENU menu, int position);
// The number of items, or -1 for a bad handle.
int GetMenuItemCount(HMENU menu);
// The command of the item at POSITION; -1 for a popup, a separator's 0, or -1 when there is no
// such item.
UINT GetMenuItemID(HMENU menu, int position);
// Copies at most SIZE - 1 characters of the item's text (the item ITEM by command, searched in
// popups too, or with MF_BYPOSITION at that position) and returns how many; 0 when there is no
// such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// The item's flags (MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP, ...; for a popup
// the number of its items in the high byte), or -1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Add, insert (before ITEM), change and delete items. NEW_ITEM is the command, or with MF_POPUP
// the popup menu's handle; TEXT is ignored for separators. DeleteMenu destroys a popup it
// removes, RemoveMenu does not. Each returns FALSE when there is no such item or menu.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
// Set MF_CHECKED or MF_UNCHECKED, or MF_ENABLED, MF_GRAYED or MF_DISABLED, on an item; return
// its previous state (MF_CHECKED or MF_UNCHECKED; MF_ENABLED, MF_GRAYED or MF_DISABLED), or -1
// when there is no such item.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
int EnableMenuItem(HMENU menu, UINT item, UINT flags);

// WINDOW's own copy of the system menu, made on first use: "&Restore", "&Move", "&Size",
// "Mi&nimize", "Ma&ximize", a separator and "&Close\tAlt+F4", the commands being the SC_ values;
// a window without a sizing frame gets only "&Move", a separator and "&Close\tAlt+F4". The
// program may change the copy. Before the menu opens the window commands are greyed to match
// the window: Minimize and Maximize without their caption box or in that state already, Restore
// unless minimized or maximized, Move when maximized, Size unless sizable and normal. With REVERT
// the copy is destroyed (the next use makes a fresh one) and the result is NULL. NULL as well for
// a bad handle, a child window or a window without WS_SYSMENU.
HMENU GetSystemMenu(HWND window, BOOL revert);

#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
// Opens MENU as a popup at X, Y (screen pixels; the popup's left edge, centre or right edge by
// TPM_*ALIGN, moved as needed to stay on the screen) and tracks it until an item is chosen or
// the menu is left: Up and Down move, Enter or a mnemonic letter chooses, Esc, Alt or a click
// outside the popup and outside RECT (screen pixels; NULL: nothing) leave. A click chooses on the
// left button's release, or with TPM_RIGHTBUTTON on either button's. WM_INITMENUPOPUP goes to
// OWNER before the popup shows, WM_MENUSELECT as the selection moves. After the popup closes a
// chosen item is posted to OWNER as WM_COMMAND (WM_SYSCOMMAND for the system menu). RESERVED is
// ignored. Returns FALSE when MENU or OWNER is bad or another menu is being tracked, else TRUE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

// Makes an accelerator table from the registered ACCELERATORS resource NAME, or NULL.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// When MESSAGE is a key (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR) that TABLE maps to a
// command, with exactly the Shift, Ctrl and Alt states the entry names, sends WM_COMMAND
// (wParam the command, HIWORD(lParam) 1) to WINDOW and returns TRUE; a command whose item in
// WINDOW's menu is greyed or disabled is swallowed without WM_COMMAND. Otherwise returns FALSE.
int TranslateAccelerator(HWND window, HACCEL table, MSG* message);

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

// ---------------------------------------------------------------------------------------------
// Clipboard, caret, help and the 3-D look (procedure instances are in kernel.h)
// ---------------------------------------------------------------------------------------------

#define CF_TEXT 1
#define CF_OEMTEXT 7
// Opens the clipboard for WINDOW; FALSE when it is open already.
BOOL OpenClipboard(HWND window);
// Closes it; FALSE when it was not open.
BOOL CloseClipboard();
// Frees what the clipboard holds and makes the opener its owner; FALSE when it is not open.
BOOL EmptyClipboard();
// Gives the clipboard BLOCK (a global memory block of NUL-terminated ANSI text) for FORMAT
// CF_TEXT; the clipboard owns the block from then on and frees it when emptied. The text is
// handed to the host clipboard as UTF-8. Returns BLOCK, or NULL when the clipboard is not open,
// FORMAT is not CF_TEXT or BLOCK is not a block.
HANDLE SetClipboardData(UINT format, HANDLE block);
// The clipboard's CF_TEXT block (the clipboard keeps owning it; read it between GlobalLock and
// GlobalUnlock and do not free it), holding the host clipboard's text in the ANSI code page when
// another program put it there; NULL when the clipboard is not open or holds no text.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

// The caret of the focus window: one per program. CreateCaret makes a WIDTH x HEIGHT caret
// (hidden), SetCaretPos moves it (client coordinates), ShowCaret and HideCaret count up and down
// (shown when the count is positive), DestroyCaret removes it.
BOOL CreateCaret(HWND window, HBITMAP shape, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
BOOL ShowCaret(HWND window);
BOOL HideCaret(HWND window);
// The caret's blink time in milliseconds (default 530); SetCaretBlinkTime ignores 0.
UINT GetCaretBlinkTime();
void SetCaretBlinkTime(UINT milliseconds);

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
// Opens the help file FILE (a DOS path) in the platform's help window at COMMAND (HELP_INDEX,
// HELP_CONTEXT with DATA the topic number, HELP_HELPONHELP) or closes the help window
// (HELP_QUIT). A missing file shows the help program's "cannot find" message. Returns TRUE when
// the request was carried out.
BOOL WinHelp(HWND window, LPCSTR file, UINT command, DWORD data);

// The 3-D look of dialogs and controls: on from Ctl3dRegister until Ctl3dUnregister (both with
// the program's instance). Ctl3dAutoSubclass asks for the look in every dialog of the program
// (it is always automatic here) and Ctl3dColorChange takes up changed system colours. Each
// returns TRUE.
BOOL Ctl3dRegister(HINSTANCE instance);
BOOL Ctl3dAutoSubclass(HINSTANCE instance);
BOOL Ctl3dColorChange();
BOOL Ctl3dUnregister(HINSTANCE instance);

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------

#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000

#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Shows TEXT in a modal message box with CAPTION ("Error" when CAPTION is null) and the buttons
// and icon of TYPE, owned by OWNER (may be NULL). "\r" and "\n" break lines. Returns the
// identifier of the button chosen (IDOK, IDCANCEL, IDYES, IDNO, ...), or 0 when the box cannot be
// created.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

#endif
