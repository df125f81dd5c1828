// Helpers shared by the control window procedures. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_CONTROL_H
#define TRAWL_PLATFORM_USER_CONTROL_H

#include <memory>
#include <string>

#include "platform/user/window.h"

namespace platform {

// The control state of type State kept in WINDOW, made on first use.
template <typename State>
State& ControlStateOf(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window->control) window->control = std::make_unique<State>();
  return static_cast<State&>(*window->control);
}

// Asks CONTROL's parent for the colours of KIND (CTLCOLOR_*) through WM_CTLCOLOR, which sets
// DC's colours; returns the background brush to use.
HBRUSH ControlColors(HWND control, HDC dc, int kind);

// Tells CONTROL's parent about event CODE with WM_COMMAND (wParam the control's id, lParam the
// control and CODE).
void NotifyParent(HWND control, WORD code);

// The font a control draws with: FONT when set, else the system font.
HFONT FontOrSystem(HFONT font);
// The font handle that WM_SETFONT carries in WPARAM, and FONT as the answer to WM_GETFONT.
HFONT FontOfMessage(WPARAM wParam);
LRESULT FontAnswer(HFONT font);

// A control's WM_PAINT: calls PAINT with HANDLE and the device context between BeginPaint and
// EndPaint. Returns 0, the message's answer.
LRESULT PaintControl(HWND handle, void (*paint)(HWND handle, HDC dc));

// Draws the classic raised or sunken edge inside RECT: light top-left, dark bottom-right (or the
// other way round when SUNKEN). Leaves RECT shrunk by the edge.
void DrawEdge3d(HDC dc, RECT* rect, bool sunken);

// The character marked with "&" in TEXT ("&&" is a plain "&"), lower-cased, or 0.
int MnemonicOf(const std::string& text);

// A solid brush of system colour INDEX, kept for the life of the program (never delete it).
HBRUSH SystemColorBrush(int index);

// True while the 3-D look is registered (Ctl3dRegister to Ctl3dUnregister).
bool& ThreeDLook();

// A window class of the platform's own: its name, procedure, class style, and whether its class
// cursor is the arrow (else it has none). Each is defined in the file of its procedure.
struct SystemClass {
  const char* name;
  WNDPROC procedure;
  UINT style;
  bool arrowCursor;
};
extern const SystemClass kDialogClass;          // def_dlg_proc.cpp
extern const SystemClass kButtonClass;          // button.cpp
extern const SystemClass kStaticClass;          // static_control.cpp
extern const SystemClass kEditClass;            // edit.cpp
extern const SystemClass kListBoxClass;         // listbox.cpp
extern const SystemClass kComboBoxClass;        // combobox.cpp
extern const SystemClass kComboDropListClass;   // combobox.cpp: a combo box's dropped list
extern const SystemClass kPopupMenuClass;       // menu_tracking.cpp: an open popup menu

// Registers the platform's own window classes (the dialog class, the controls and their
// popups) unless they are registered already.
void RegisterSystemClasses();

}  // namespace platform

#endif
