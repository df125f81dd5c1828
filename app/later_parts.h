// Routines of the settings file, the output window, the Options dialog and the export commands
// that the shell calls. Their own files are not written yet: until they are, each routine in
// app/later_parts.cpp does nothing (OUTPUTWNDPROC leaves every message to DefWindowProc), so the
// commands that reach them do nothing either. Remove a definition there when its real one lands.
#ifndef TRAWL_APP_LATER_PARTS_H
#define TRAWL_APP_LATER_PARTS_H

#include "platform/win16.h"

// Writes every setting to trawl.ini; the Find panel and the menu bar still exist.
void SaveSettings();
// The output window's procedure, registered with the class TRAWLOutputClass.
LRESULT CALLBACK OUTPUTWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the Options dialog modally, owned by the main window.
void ShowOptionsDialog();
// Copies the result list to the clipboard.
void CopyListToClipboard();
// Prints the result list.
void PrintList();
// Runs the Printer Setup dialog, owned by OWNER.
void ShowPrinterSetup(HWND owner);
// Runs the Save Options dialog, owned by OWNER.
void ShowSaveOptions(HWND owner);
// Saves the result list to a file the user names.
void SaveListToFile();

#endif
