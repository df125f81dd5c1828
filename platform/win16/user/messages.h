// Messages: the handles of the user interface, window procedures, the message numbers and the
// queue. Part of platform/win16/user.h.
#ifndef TRAWL_PLATFORM_WIN16_USER_MESSAGES_H
#define TRAWL_PLATFORM_WIN16_USER_MESSAGES_H

#include "platform/win16/gdi.h"
#include "platform/win16/kernel.h"
#include "platform/win16/rc_shared_styles.h"
#include "platform/win16/types.h"

TRAWL_DECLARE_HANDLE(HWND);
TRAWL_DECLARE_HANDLE(HMENU);
TRAWL_DECLARE_HANDLE(HICON);
TRAWL_DECLARE_HANDLE(HCURSOR);

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// A resource named by number (icons, cursors, dialogs, menus): the number in the name's place.
#define MAKEINTRESOURCE(i) ((LPCSTR)(std::uintptr_t)(WORD)(i))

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

#endif
