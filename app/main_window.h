// The main window: class TRAWLClass, the menu bar FINDMENU and the target of every accelerator.
#ifndef TRAWL_APP_MAIN_WINDOW_H
#define TRAWL_APP_MAIN_WINDOW_H

#include "platform/win16.h"

// The main window's procedure. Routes menu and accelerator commands (WM_COMMAND): the list
// movement, Search, Clear, Reset, Home, End and drive commands are sent on unchanged to the Find
// panel; the help, About, export, Options and Exit commands are carried out here; Ctrl+Home,
// Ctrl+End, Esc and unknown commands do nothing. Keeps the focus off itself (WM_SETFOCUS and
// Tab hand it to the pattern field), shows the wait cursor while searchBusy is set, saves the
// settings and destroys itself on WM_CLOSE, and closes help and posts the quit message (exit
// code 0) on WM_DESTROY. Returns 0 for every message it handles; the others go to
// DefWindowProc and return its result.
LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
