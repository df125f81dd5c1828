// The Save Options dialog SAVEOPTIONS: which lines a saved list holds, the path on each file,
// the prefix and suffix, the character set, and "Save As..." at once.
#ifndef TRAWL_EXPORT_SAVE_OPTIONS_H
#define TRAWL_EXPORT_SAVE_OPTIONS_H

#include "platform/win16.h"

// Runs SAVEOPTIONS modally, owned by OWNER. OK takes the four check boxes and up to 79
// characters of the prefix and suffix fields into the save options; Cancel takes nothing;
// "Save As..." (enabled only while filesFound is not 0) takes nothing either and then runs
// SaveListToFile with the options as they were.
void ShowSaveOptions(HWND owner);

// The dialog procedure.
BOOL CALLBACK SAVEOPTIONSPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
