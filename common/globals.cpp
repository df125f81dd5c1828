// Definitions of the process-wide state declared in common/globals.h.
#include "common/globals.h"

SearchCriteria searchCriteria;
NameTest currentNameTest;
char preparedPattern[PreparedPatternSize];
DWORD filesFound;
DWORD accumulatedSeconds;
WORD cancelRequested;
WORD searchBusy;
WORD animationArming;
HWND mainWindow;
HWND findPanel;
HWND outputWindow;
HWND progressDialog;
