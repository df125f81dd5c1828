// Creating the program's windows at start-up.
#ifndef TRAWL_APP_INIT_INSTANCE_H
#define TRAWL_APP_INIT_INSTANCE_H

#include "platform/win16.h"

// Reads the international settings, remembers INSTANCE, builds helpPath, creates the hidden main
// window at (20, 20), remembers SHOW_COMMAND in startupShowCommand, creates the Find panel (which
// sizes and shows the main window) and loads the accelerator table. Returns non-zero on success;
// FALSE as soon as the main window, the panel or the table cannot be made.
BOOL InitInstance(HINSTANCE instance, int showCommand);

// Creates the Find panel FINDDLG as a modeless child dialog of PARENT with a procedure-instance
// thunk of FINDDLGPROC that lives as long as the program. Returns non-zero when both the thunk
// and the dialog were made.
BOOL CreateFindPanel(HWND parent);

#endif
