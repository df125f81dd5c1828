// The settings file trawl.ini in the Windows directory: read once while the Find panel is being
// created, written once when the main window closes. Between the two only the values in memory
// change. docs/settings.md lists every section, key, value form and default.
#ifndef TRAWL_APP_SETTINGS_H
#define TRAWL_APP_SETTINGS_H

#include "platform/win16.h"

// Size of the settings file's path, terminator included.
enum { IniPathSize = 200 };

// Writes the settings file's DOS path into PATH (IniPathSize bytes): the Windows directory, a
// backslash unless it ends with one, and "trawl.ini"; "\trawl.ini" (the root of the current drive)
// when the directory is so long that the name would not fit.
void MakeIniPath(LPSTR path);

// Reads KEY of SECTION in the profile PATH (DEFAULT_VALUE when missing) into 20 bytes. Returns 1
// when the value is exactly "Yes" (case counts), else 0.
WORD ReadYesNo(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPCSTR path);

// Writes KEY of SECTION in the profile PATH: "Yes" when FLAG is non-zero, else "No". Returns the
// profile write's result (non-zero when written).
BOOL WriteYesNo(LPCSTR section, LPCSTR key, WORD flag, LPCSTR path);

// Loads every setting, for the Find panel's creation (findPanel set, the main menu in place):
// the pattern type and both patterns (then shows them, ShowPatternType), the printer font, the six
// search options, the ranges (each pair shown as soon as it is read), the drives and the
// Directories menu with each present drive's stored starting directory and check, and the save
// options. Missing or unreadable values take their defaults; no content of the file is refused.
void LoadSettings();

// Stores every setting, for the main window's WM_CLOSE (the Find panel and the main menu still
// there): the pattern field's text goes into the pattern of the current type, and the range fields
// are read again first (a refused field shows its message and its earlier value is stored). The
// keys are written into a new file beside trawl.ini, which then replaces it in one step: a copy of
// the old file when it has the key "Config" / "SearchType", otherwise an empty one, so a file
// without that key (or none) is written afresh with only the program's own keys. When any of this
// fails, trawl.ini stays as it was and a message box owned by the main window (caption "Trawler")
// names the file that could not be saved; closing goes on.
void SaveSettings();

#endif
