// The Printer Setup dialog PRINTERSETUP: the default printer chosen among the installed printers
// and their ports, the fixed-pitch printer font and its size, the driver's own setup, and
// "Print...".
#ifndef TRAWL_EXPORT_PRINTER_SETUP_H
#define TRAWL_EXPORT_PRINTER_SETUP_H

#include "platform/win16.h"

// One installed printer on one of its ports, as [PrinterPorts] lists them. The texts are owned
// by the entry.
struct PrinterEntry {
  PrinterEntry* next;  // the list is built at its head: the first printer and port come last
  LPSTR name;          // the key in [PrinterPorts]
  LPSTR driver;        // the first part of its value
  LPSTR port;          // the second part, or a later port
};

extern PrinterEntry* printerEntries;       // the entries while the dialog is open
extern PrinterEntry* currentPrinterEntry;  // the entry of the selected printer line
extern WORD pendingFontSize;               // the size picked, taken over by OK or a printer pick

// Runs PRINTERSETUP modally, owned by OWNER (the main window). Choosing a printer line, or OK,
// writes it at once as "device" of [windows] and takes over the size and face; "Setup..." runs
// the driver's ExtDeviceMode (else DeviceMode) and writes the device after its OK; "Print..."
// ends the dialog and prints with the settings in force; Cancel keeps what was written.
void ShowPrinterSetup(HWND owner);

// The dialog procedure.
BOOL CALLBACK PRINTERSETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fills the font list (control 201) of DIALOG with the fixed-pitch faces of the default printer
// and selects the first face that begins with printerFont (without regard to case), else the
// first face. Leaves the list empty when the printer's context cannot be made.
void FillFontList(HWND dialog);

// The font enumeration callback of FillFontList: adds the face to the list of the dialog DATA
// unless it is of variable pitch, with item data 1 for a printer font, 2 for TrueType, else 0.
// Returns 1 (go on).
int CALLBACK AddPrinterFont(const LOGFONT* logfont, const TEXTMETRIC* metrics, int fontType,
                            LPARAM data);

#endif
