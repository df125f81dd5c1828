// The Find panel FINDDLG: the modeless child dialog that fills the main window.
//
// So far the panel is created, sizes the main window around itself and shows it, and closes
// the program on its own OK or Cancel. Loading the settings, the pattern and its type, the range
// fields, the quick buttons, the drive commands and Search, Clear, Reset and the list movement
// are not built yet: those commands reach FINDDLGPROC and do nothing.
#ifndef TRAWL_CRITERIA_FIND_PANEL_H
#define TRAWL_CRITERIA_FIND_PANEL_H

#include "platform/win16.h"

extern HCURSOR arrowCursor;     // the system arrow cursor, loaded when the panel is created
extern HCURSOR waitCursor;      // the system wait cursor, likewise
extern WORD presentDriveCount;  // drives present, counted by the quick-button layout

// The panel's dialog procedure. WM_INITDIALOG loads the two cursors, sets findPanel, sizes and
// shows the main window (SizeMainWindow) and returns TRUE. WM_COMMAND returns TRUE; IDOK and
// IDCANCEL post WM_CLOSE to the main window. Every other message returns FALSE.
BOOL CALLBACK FINDDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Sizes the main window around the panel without moving it, and shows it with
// startupShowCommand. The rows of quick buttons not needed (both when showQuickbuttons is off,
// the first when at most 13 drives are present) are moved above the main window's client area,
// which then holds exactly the rest of the panel.
void SizeMainWindow();

#endif
