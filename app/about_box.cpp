// ShowAboutBox and ABOUTDLGPROC.
#include "app/about_box.h"

#include "app/app_state.h"
#include "common/globals.h"
#include "resources/resource_ids.h"

// Shows the FINDABOUT dialog modally: DialogBox does not return until ABOUTDLGPROC has called
// EndDialog, so the thunk has to stay valid for that whole time.
void ShowAboutBox(HWND owner) {
  FARPROC thunk = MakeProcInstance(reinterpret_cast<FARPROC>(ABOUTDLGPROC), programInstance);
  DialogBox(programInstance, "FINDABOUT", owner, reinterpret_cast<DLGPROC>(thunk));
  FreeProcInstance(thunk);
}

BOOL CALLBACK ABOUTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemText(dialog, IDC_ABOUT_TITLE, ProgramTitle);
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK || wParam == IDCANCEL || wParam == IDC_ABOUT_DONE) {
        EndDialog(dialog, 1);
        // EndDialog only marks the dialog for closing, so this still runs before DialogBox
        // returns.
        EnableWindow(mainWindow, TRUE);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
