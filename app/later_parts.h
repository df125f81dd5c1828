// Routines of opening a listed file and the export commands that the shell and the output window
// call. Their own files are not written yet: until they are, each routine in
// app/later_parts.cpp does nothing, so the commands that reach them do nothing either. Remove a
// definition there when its real one lands.
#ifndef TRAWL_APP_LATER_PARTS_H
#define TRAWL_APP_LATER_PARTS_H

#include "platform/win16.h"

// Opens the listed file NAME (ANSI, the first word of its File line) found under HEADING (ANSI,
// the text of the nearest Directory or Archive line above it): starts a program, opens any other
// file with the program associated with its extension, and hands an archive member to the
// archive's associated program. Not built yet: it does nothing.
void OpenListedFile(LPCSTR heading, LPCSTR name);
// Copies the result list to the clipboard.
void CopyListToClipboard();
// Runs the Save Options dialog, owned by OWNER.
void ShowSaveOptions(HWND owner);
// Saves the result list to a file the user names.
void SaveListToFile();

#endif
