// ABORTDLG, OpenProgressDialog, ShowProgressDialog, CloseProgressDialog.
#include "search/progress_dialog.h"

#include "app/app_state.h"
#include "common/globals.h"

namespace {

// Opening creates a procedure instance and a modeless dialog that share one lifetime; a command
// only raises cancelRequested, and the window stays until CloseProgressDialog runs.
FARPROC progressThunk;  // the procedure instance of the open dialog

// Moves DIALOG so that its top-left corner lies at the main window's bottom-left corner.
void PlaceBelowMainWindow(HWND dialog) {
  // Without a main window the dialog stays where its template put it.
  if (mainWindow == nullptr) return;
  RECT main;
  GetWindowRect(mainWindow, &main);
  SetWindowPos(dialog, nullptr, main.left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace

BOOL CALLBACK ABORTDLG(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // CreateDialog sends this message before it returns, so progressDialog is not yet set and
      // the handle passed in must be used.
      PlaceBelowMainWindow(dialog);
      return TRUE;
    case WM_COMMAND:
      cancelRequested = 1;
      return TRUE;
    default:
      return FALSE;
  }
}

HWND OpenProgressDialog(LPCSTR templateName) {
  progressThunk = MakeProcInstance(reinterpret_cast<FARPROC>(ABORTDLG), programInstance);
  progressDialog = CreateDialog(programInstance, templateName, mainWindow,
                                reinterpret_cast<DLGPROC>(progressThunk));
  if (progressDialog == nullptr) {
    FreeProcInstance(progressThunk);
    progressThunk = nullptr;
  }
  return progressDialog;
}

void ShowProgressDialog(HWND dialog) {
  ShowWindow(dialog, SW_SHOWNORMAL);
  UpdateWindow(dialog);
  SetFocus(dialog);
}

void CloseProgressDialog() {
  if (progressDialog == nullptr) return;
  // Destroying the window still sends messages to ABORTDLG through progressThunk, so the thunk is
  // freed only afterwards.
  DestroyWindow(progressDialog);
  progressDialog = nullptr;
  FreeProcInstance(progressThunk);
  progressThunk = nullptr;
}
