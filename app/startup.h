// The program's entry point and its message loop.
#ifndef TRAWL_APP_STARTUP_H
#define TRAWL_APP_STARTUP_H

#include "platform/win16.h"

// The entry point. Turns on the 3-D look, checks the Windows mode, registers the window classes
// when PREVIOUS_INSTANCE is NULL, creates the windows (InitInstance with SHOW_COMMAND), gives the
// focus to the pattern field and runs the message loop until WM_QUIT. COMMAND_LINE is not read.
// A failure is reported in a message box ("Trawler requires Standard or Enhanced mode Windows.",
// "Trawler application initialization failed." or "Trawler instance initialization failed.")
// and ends the program with 0; the 3-D look is turned off again on every way out. Returns the
// exit code: the quit message's, 0 when the main window closed.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

// Fetches and handles messages for every window of the program until WM_QUIT: each goes first
// to the accelerator table on behalf of mainWindow, then (when the Find panel exists) to the
// panel's dialog manager, and is otherwise translated and dispatched. Returns the quit message's
// exit code.
int RunMessageLoop();

#endif
