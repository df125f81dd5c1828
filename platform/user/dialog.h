// The dialog manager's internal interface. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_DIALOG_H
#define TRAWL_PLATFORM_USER_DIALOG_H

#include "platform/user/resource_tables.h"
#include "platform/user/window.h"

namespace platform {

// The name of the dialog manager's own window class.
inline constexpr const char* kDialogClassName = "#32770";

struct DialogState : ControlState {
  DLGPROC procedure = nullptr;
  HFONT font = nullptr;       // the dialog font (WM_SETFONT, WM_GETFONT)
  HFONT ownedFont = nullptr;  // the font made from the template, deleted with the dialog
  SIZE baseUnits{4, 8};     // pixels per 4 horizontal and 8 vertical dialog units
  WORD defaultId = IDOK;
  HWND savedFocus = nullptr;
  bool modal = false;
  bool ended = false;
  int result = 0;
};

// The dialog state of DIALOG, or nullptr when it is not a dialog.
DialogState* FindDialogState(HWND dialog);

// Creates a dialog from TEMPLATE as CreateDialogParam describes. Returns NULL on failure.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND parent,
                              DLGPROC procedure, LPARAM init);
// Runs the modal loop of DIALOG, owned by OWNER, as DialogBox describes, and destroys it.
int RunModalDialog(HWND dialog, HWND owner);

// Makes BUTTON look like the default push button of its dialog when it gets the focus, and gives
// the look back to the dialog's default button when the focus goes to NEW_FOCUS that is no push
// button.
void UpdateDefaultButton(HWND dialog, HWND newFocus);

// Clicks the button BUTTON as a mouse click would: focus, check state, BN_CLICKED.
void ClickButton(HWND button);

}  // namespace platform

#endif
