// ShowOptionsDialog and SELECTOPTPROC.
#include "criteria/options_dialog.h"

#include "app/app_state.h"
#include "common/globals.h"
#include "criteria/find_panel.h"
#include "resources/resource_ids.h"
#include "results/output_window.h"

namespace {

// The check box of each option, in the order of SearchOptions.
const struct {
  int control;
  // A pointer to member lets ShowOptions and TakeOptions share this one table, so a new option
  // needs a single row here.
  WORD SearchOptions::*flag;
} kOptionBoxes[] = {
    {IDC_SEARCH_ARCHIVES, &SearchOptions::searchArchives},
    {IDC_SEARCH_SUBDIRECTORIES, &SearchOptions::searchSubdirectories},
    {IDC_SKIP_BAD_ARCHIVES, &SearchOptions::skipBadArchives},
    {IDC_SHOW_QUICKBUTTONS, &SearchOptions::showQuickbuttons},
    {IDC_BEEP_WHEN_DONE, &SearchOptions::beepWhenDone},
    {IDC_STOP_AT_FIRST_FILE, &SearchOptions::stopAtFirstFile},
};

// showQuickbuttons as it was when the dialog opened.
WORD quickbuttonsWhenOpened;

void ShowOptions(HWND dialog) {
  quickbuttonsWhenOpened = searchCriteria.options.showQuickbuttons;
  for (const auto& box : kOptionBoxes) {
    // Only options that are on are written; a box whose option is off keeps the state the template
    // gave it.
    if (searchCriteria.options.*box.flag) CheckDlgButton(dialog, box.control, 1);
  }
}

void TakeOptions(HWND dialog) {
  for (const auto& box : kOptionBoxes) {
    searchCriteria.options.*box.flag = IsDlgButtonChecked(dialog, box.control) ? 1 : 0;
  }
  // Compared with the value saved by ShowOptions, so pressing OK without changing this option
  // leaves the windows alone.
  if (searchCriteria.options.showQuickbuttons != quickbuttonsWhenOpened) {
    // The order matters: LayoutQuickButtons counts the drives that SizeMainWindow uses to choose
    // the height, and the output window is placed once the main window has its new size.
    LayoutQuickButtons();
    SizeMainWindow();
    PlaceOutputWindow();
  }
}

}  // namespace

void ShowOptionsDialog() {
  FARPROC thunk = MakeProcInstance(reinterpret_cast<FARPROC>(SELECTOPTPROC), programInstance);
  DialogBox(programInstance, "OPTIONS", mainWindow, reinterpret_cast<DLGPROC>(thunk));
  FreeProcInstance(thunk);
}

BOOL CALLBACK SELECTOPTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowOptions(dialog);
      return FALSE;
    case WM_COMMAND:
      // In a 16-bit WM_COMMAND wParam is the control ID alone, so it can be compared whole.
      if (wParam == IDOK) {
        TakeOptions(dialog);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}
