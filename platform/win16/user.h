// User-interface services: windows, messages, dialogs, controls, menus, message boxes, the
// clipboard and help.
#ifndef TRAWL_PLATFORM_WIN16_USER_H
#define TRAWL_PLATFORM_WIN16_USER_H

#include "platform/win16/types.h"

TRAWL_DECLARE_HANDLE(HWND);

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

#define IDOK 1
#define IDCANCEL 2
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
