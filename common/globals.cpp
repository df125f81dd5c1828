// Definitions of the process-wide state declared in common/globals.h.
#include "common/globals.h"

SearchCriteria searchCriteria = {
    PatternDosStandard,
    "*.*",
    ".",
    "",
    {FirstDosDate, LastDosDate, 0, EndOfDayDosTime, 0, LargestSize, 0, 0, 0},
    {/*searchArchives*/ 0, /*searchSubdirectories*/ 1, /*skipBadArchives*/ 1,
     /*showQuickbuttons*/ 1, /*beepWhenDone*/ 1, /*stopAtFirstFile*/ 0},
};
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
