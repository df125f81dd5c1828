// The handles of the program's main windows, shared by every subsystem.
#ifndef TRAWL_APP_WINDOWS_H
#define TRAWL_APP_WINDOWS_H

#include "platform/win16.h"

extern HWND mainWindow;      // the top-level window of class TRAWLClass; 0 before it exists
extern HWND findPanel;       // the Find panel, a modeless child dialog of mainWindow; set by the
                             // panel itself when it is initialised
extern HWND outputWindow;    // the output window of the result list; 0 when no list is shown
extern HWND progressDialog;  // the modeless progress dialog of a search or a print; 0 otherwise

#endif
