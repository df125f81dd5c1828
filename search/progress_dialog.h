// The modeless progress dialog of a search or a print, and its procedure ABORTDLG.
//
// The dialog is placed with its top-left corner at the main window's bottom-left corner (left
// edges aligned, its top at the main window's bottom), keeping its size and Z order. Any command
// that reaches it (Esc or Enter through the dialog manager, or its Cancel button) sets
// cancelRequested; the loop that runs the work tests the flag.
#ifndef TRAWL_SEARCH_PROGRESS_DIALOG_H
#define TRAWL_SEARCH_PROGRESS_DIALOG_H

#include "platform/win16.h"

// The dialog procedure. WM_INITDIALOG places the dialog as above and returns TRUE; WM_COMMAND
// sets cancelRequested to 1 and returns TRUE; every other message returns FALSE.
BOOL CALLBACK ABORTDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the dialog TEMPLATE_NAME (SEARCHDLG, SEARCHDLGBIG or ABORTDLG) modeless with ABORTDLG
// through a procedure instance, owned by mainWindow, and stores it in progressDialog. It is not
// shown yet. Returns the dialog, or NULL when it cannot be created (progressDialog is then NULL
// and nothing is kept).
HWND OpenProgressDialog(LPCSTR templateName);

// Shows DIALOG normally, paints it at once and gives it the keyboard focus, so that Esc and Enter
// reach its dialog manager (it has no control that takes the focus).
void ShowProgressDialog(HWND dialog);

// Destroys the dialog OpenProgressDialog made, releases its procedure instance and sets
// progressDialog to NULL. Nothing happens when no dialog is open.
void CloseProgressDialog();

#endif
