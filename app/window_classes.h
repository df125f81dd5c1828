// The program's two window classes.
#ifndef TRAWL_APP_WINDOW_CLASSES_H
#define TRAWL_APP_WINDOW_CLASSES_H

#include "platform/win16.h"

// Registers TRAWLClass (MAINWNDPROC, menu FINDMENU) and then TRAWLOutputClass (OUTPUTWNDPROC,
// double-clicks), both with the icon FINDICON, the arrow cursor and the window colour as
// background, for INSTANCE. The second is not attempted when the first fails. Returns non-zero
// when both were registered.
BOOL RegisterWindowClasses(HINSTANCE instance);

#endif
