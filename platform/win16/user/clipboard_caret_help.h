// The clipboard, the caret, help and the 3-D look. Part of platform/win16/user.h.
#ifndef TRAWL_PLATFORM_WIN16_USER_CLIPBOARD_CARET_HELP_H
#define TRAWL_PLATFORM_WIN16_USER_CLIPBOARD_CARET_HELP_H

#include "platform/win16/user/messages.h"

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

#endif
