// The About box FINDABOUT.
#ifndef TRAWL_APP_ABOUT_BOX_H
#define TRAWL_APP_ABOUT_BOX_H

#include "platform/win16.h"

// Runs the About box modally, owned by OWNER, with a procedure-instance thunk of ABOUTDLGPROC
// that is freed afterwards. Returns when the box is closed.
void ShowAboutBox(HWND owner);

// The About box's dialog procedure. WM_INITDIALOG sets the title line (control 112) and returns
// TRUE; WM_COMMAND IDOK (Enter), IDCANCEL (Esc) or 107 ("Done") ends the dialog with 1, enables
// the main window again and returns TRUE; everything else returns FALSE.
BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
