// State of the application shell, set once at start-up and read by the rest of the program.
#ifndef TRAWL_APP_APP_STATE_H
#define TRAWL_APP_APP_STATE_H

#include "platform/win16.h"

// The program's title: the main window's caption and the About box's title line.
inline constexpr char ProgramTitle[] = "Trawler Version 3.0a for Windows";

// Size of helpPath in bytes, terminator included.
enum { HelpPathSize = 80 };

extern HINSTANCE programInstance;    // the module instance: resource loads, dialogs, thunks
extern int startupShowCommand;       // the show command given to the entry point (SW_*)
extern HACCEL acceleratorTable;      // the table loaded from resource ACCELERATOR
extern char helpPath[HelpPathSize];  // full DOS path of the help file, built by MakeHelpPath

#endif
