// The help-file path, built once at start-up from the program's own location.
#ifndef TRAWL_APP_HELP_H
#define TRAWL_APP_HELP_H

#include "platform/win16.h"

// Fills BUFFER (HelpPathSize bytes) with the help file's full path: the program's module path
// (GetModuleFileName, at most HelpPathSize bytes) completed by CompleteHelpPath.
void MakeHelpPath(LPSTR buffer);

// Turns the module path in BUFFER (HelpPathSize bytes, NUL-terminated) into the help path: the
// text after the last '\' or ':' is dropped, then "trawl.hlp" is appended when the separator's
// index + 13 is below HelpPathSize (room for an 8.3 name and its terminator), and "?" otherwise,
// so that the path names no file and help requests report that they cannot find it. When even
// "?" does not fit after the separator (a separator at the last usable place), the "?" takes the
// separator's place. A path without a separator gives "trawl.hlp" alone.
void CompleteHelpPath(LPSTR buffer);

#endif
