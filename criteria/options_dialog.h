// The Options dialog OPTIONS: six check boxes for the search options of searchCriteria, taken
// over on OK. They reach trawl.ini when the program closes.
#ifndef TRAWL_CRITERIA_OPTIONS_DIALOG_H
#define TRAWL_CRITERIA_OPTIONS_DIALOG_H

#include "platform/win16.h"

// Runs OPTIONS modally with SELECTOPTPROC, owned by the main window.
void ShowOptionsDialog();

// The dialog's procedure:
//   WM_INITDIALOG: remembers showQuickbuttons and checks the box of every option that is on.
//     Returns FALSE (the dialog manager places the focus).
//   IDOK: every option becomes 1 when its box is checked and 0 when not. When "Show
//     Quickbuttons" changed, lays the quick buttons out again, sizes and shows the main window
//     and places the output window again below it (back at the list's first line). Ends the
//     dialog; returns TRUE.
//   IDCANCEL (also Esc): ends the dialog, no option changed; returns TRUE.
//   Anything else returns FALSE.
BOOL CALLBACK SELECTOPTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
