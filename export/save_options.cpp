// ShowSaveOptions and SAVEOPTIONSPROC.
#include "export/save_options.h"

#include "app/app_state.h"
#include "common/globals.h"
#include "export/export_state.h"
#include "export/save_list.h"
#include "resources/resource_ids.h"

namespace {

// A check box of the dialog and the flag it shows.
struct OptionBox {
  int id;
  WORD* flag;
};

// ShowOptions and TakeOptions both walk this table, so a further check box with a WORD flag takes
// one row here and its control in the dialog.
const OptionBox kOptionBoxes[] = {
    {IDC_WRITE_LIST_HEADER, &writeListHeader},
    {IDC_WRITE_FILE_INFORMATION, &writeFileInformation},
    {IDC_WRITE_PATH_ON_EACH_FILE, &writePathOnEachFile},
    {IDC_CONVERT_TO_OEM, &convertToOEM},
};

void ShowOptions(HWND dialog) {
  for (const OptionBox& box : kOptionBoxes) CheckDlgButton(dialog, box.id, *box.flag ? 1 : 0);
  SetDlgItemText(dialog, IDC_COMMAND_PREFIX, commandPrefix);
  SetDlgItemText(dialog, IDC_COMMAND_SUFFIX, commandSuffix);
  EnableWindow(GetDlgItem(dialog, IDC_SAVE_AS_NOW), filesFound != 0);
}

// Runs for IDOK alone. Each flag is stored as exactly 0 or 1, and a text too long for its buffer
// is cut to CommandTextSize - 1 characters plus the terminator.
void TakeOptions(HWND dialog) {
  for (const OptionBox& box : kOptionBoxes)
    *box.flag = IsDlgButtonChecked(dialog, box.id) ? 1 : 0;
  GetDlgItemText(dialog, IDC_COMMAND_PREFIX, commandPrefix, CommandTextSize);
  GetDlgItemText(dialog, IDC_COMMAND_SUFFIX, commandSuffix, CommandTextSize);
}

}  // namespace

BOOL CALLBACK SAVEOPTIONSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowOptions(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (static_cast<WORD>(wParam)) {
        case IDOK:
          TakeOptions(dialog);
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        // Ends without TakeOptions, so edits made in the dialog are dropped; the distinct result
        // tells ShowSaveOptions to go on to the save.
        case IDC_SAVE_AS_NOW:
          EndDialog(dialog, IDC_SAVE_AS_NOW);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

void ShowSaveOptions(HWND owner) {
  FARPROC thunk = MakeProcInstance(reinterpret_cast<FARPROC>(SAVEOPTIONSPROC), programInstance);
  int result = DialogBox(programInstance, "SAVEOPTIONS", owner, reinterpret_cast<DLGPROC>(thunk));
  // The thunk must outlive DialogBox, which calls the procedure through it until the dialog ends.
  FreeProcInstance(thunk);
  // Runs after DialogBox has returned, so the Save As dialog does not open on top of this one.
  if (result == IDC_SAVE_AS_NOW) SaveListToFile();
}
