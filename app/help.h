// The help-file path, built once at start-up from the folder of the program's data files.
#ifndef TRAWL_APP_HELP_H
#define TRAWL_APP_HELP_H

#include "platform/win16.h"

// Fills BUFFER (HelpPathSize bytes) with the help file's full path, made by CompleteHelpPath from
// the whole DOS path of the program's data folder (GetProgramDataDirectory: the program's own
// folder, or PREFIX\share\trawler for an installed program) with a closing backslash.
void MakeHelpPath(LPSTR buffer);

// Writes into BUFFER (HelpPathSize bytes) the help path for the program at MODULE_PATH: the
// folder part of MODULE_PATH, up to and including its last '\' or ':', followed by "trawl.hlp"
// when the separator's index + 13 is below HelpPathSize (room for an 8.3 name and its
// terminator). Otherwise the folder part, cut to HelpPathSize - 2 characters, is followed by "?",
// so that the path names no file and help requests report that they cannot find it. A path
// without a separator gives "trawl.hlp" alone; an empty path (the program's location is not known)
// gives "?".
void CompleteHelpPath(LPCSTR modulePath, LPSTR buffer);

#endif
