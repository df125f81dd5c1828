// Definitions of the window handles declared in app/windows.h.
#include "app/windows.h"

HWND mainWindow;
HWND findPanel;
HWND outputWindow;
HWND progressDialog;
