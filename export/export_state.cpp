// Definitions of the export settings declared in export/export_state.h, at their defaults.
#include "export/export_state.h"

char printerFont[PrinterFontSize] = "Courier New";
WORD printerFontSize = 10;

WORD writeListHeader = 0;
WORD writeFileInformation = 0;
WORD writePathOnEachFile = 1;
WORD convertToOEM = 1;
char commandPrefix[CommandTextSize] = "";
char commandSuffix[CommandTextSize] = "";
