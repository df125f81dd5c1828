// The settings of the export commands: the printer font of printing and Printer Setup, and the
// save options of Save As and Save Options. The settings file loads and stores them; each
// starts at its default.
#ifndef TRAWL_EXPORT_EXPORT_STATE_H
#define TRAWL_EXPORT_EXPORT_STATE_H

#include "platform/win16.h"

// Sizes of the texts in bytes, terminator included.
enum { PrinterFontSize = 100, CommandTextSize = 80 };

extern char printerFont[PrinterFontSize];  // face name of the printer font; "Courier New"
extern WORD printerFontSize;               // its size in points; 10

extern WORD writeListHeader;       // the summary line and the Info lines go first; off
extern WORD writeFileInformation;  // with the path on each file, size, date and time follow; off
extern WORD writePathOnEachFile;   // each file line is a full path, headings left out; on
extern WORD convertToOEM;          // the file is written in the OEM character set; on
extern char commandPrefix[CommandTextSize];  // written before every file line (ANSI); empty
extern char commandSuffix[CommandTextSize];  // written after every file line (ANSI); empty

#endif
