// Dialogs and message boxes. Part of platform/win16/user.h.
#ifndef TRAWL_PLATFORM_WIN16_USER_DIALOGS_H
#define TRAWL_PLATFORM_WIN16_USER_DIALOGS_H

#include "platform/win16/user/messages.h"

// ---------------------------------------------------------------------------------------------
// Dialogs
// ---------------------------------------------------------------------------------------------

typedef BOOL(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// Dialog styles (DS_*), IDOK and IDCANCEL are in platform/win16/rc_shared_styles.h.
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
