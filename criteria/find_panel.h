// The Find panel FINDDLG: the modeless child dialog that fills the main window. It holds the
// pattern and its type, the six range fields, the drive quick buttons, the Search, Clear and
// Reset buttons and the two counters, carries out those commands, and passes the list-movement
// commands on to the output window.
#ifndef TRAWL_CRITERIA_FIND_PANEL_H
#define TRAWL_CRITERIA_FIND_PANEL_H

#include "platform/win16.h"

extern HCURSOR arrowCursor;     // the system arrow cursor, loaded when the panel is created
extern HCURSOR waitCursor;      // the system wait cursor, likewise
extern WORD presentDriveCount;  // drives present, counted by LayoutQuickButtons

// The panel's dialog procedure. WM_INITDIALOG sets the panel up (cursors, counters, pattern and
// type, range fields, drives and the Directories menu, quick buttons, the main window's size,
// greyed list commands) and returns TRUE. WM_COMMAND carries out the panel's commands and
// returns TRUE. Every other message returns FALSE.
BOOL CALLBACK FINDDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the pattern type of searchCriteria in the panel: checks the radio button of the type
// (117 or 118, the other unchecked), puts the type's remembered text into the pattern field and
// limits the field to that type's length (12 or 50 characters).
void ShowPatternType();

// Writes "%lu Files" with filesFound into control 300.
void ShowFilesFoundCount();

// Disables all 26 quick buttons; when showQuickbuttons is on, counts the present drives into
// presentDriveCount and enables, labels ("C:") and pushes in (checked drives) one button per
// present drive in letter order, hiding the rest. With at most 13 present drives the buttons are
// moved side by side into the second row, from the left edge.
void LayoutQuickButtons();

// Sizes the main window around the panel without moving it, and shows it with
// startupShowCommand. The rows of quick buttons not needed (both when showQuickbuttons is off,
// the first when at most 13 drives are present) are moved above the main window's client area,
// which then holds exactly the rest of the panel.
void SizeMainWindow();

// Greys, or enables, the File menu's "Copy to Clipboard" (402), "Print" (403) and "Save As..."
// (407).
void DisableListCommands();
void EnableListCommands();

// Empties the result store, destroys the output window (outputWindow becomes 0) and gives the
// focus to the main window, which hands it on to the pattern field.
void DiscardResultList();

#endif
