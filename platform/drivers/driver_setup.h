// The setup dialog of the built-in printer drivers and the settings it keeps. Internal to the
// platform.
//
// A printer's settings live in the system profile, in the section named after the printer
// ("[PDF Printer]"): "Paper" (Letter, Legal, A4 or A5), and "Output" (the PDF driver: a host
// file or folder; empty for a file named after the document in the documents folder) or "Queue"
// (the PostScript driver: a CUPS queue; empty for the CUPS default).
#ifndef TRAWL_PLATFORM_DRIVERS_DRIVER_SETUP_H
#define TRAWL_PLATFORM_DRIVERS_DRIVER_SETUP_H

#include <string>
#include <vector>

#include "platform/support/printer_driver.h"

namespace platform {

// The setting KEY of printer DEVICE, whole whatever its length, or FALLBACK when unset.
std::string PrinterSetting(const std::string& device, const char* key, const char* fallback);

// The paper of DEVICE: its "Paper" setting, else Letter where the host locale ($LC_ALL,
// $LC_PAPER, $LANG) is of the United States or Canada, else A4.
PaperSize PrinterPaper(const std::string& device);
// The "paper" entry of the built-in drivers' tables: PrinterPaper(DEVICE), whatever PORT is.
PaperSize DriverPaper(const std::string& device, const std::string& port);

// What the second line of the setup dialog chooses.
enum class DestinationKind {
  OutputFile,  // an edit field "Output file:" for the "Output" setting
  CupsQueue,   // a list "Queue:" of QUEUES for the "Queue" setting
};

// Runs the setup dialog of DEVICE modally, owned by PARENT, and answers as ExtDeviceMode does for
// MODE: with DM_PROMPT the dialog is shown and IDOK or IDCANCEL returned; with DM_UPDATE the
// choice (or, without DM_PROMPT, the settings as they are) is written to the profile after OK;
// with DM_COPY and OUTPUT the paper is copied out. MODE 0 returns sizeof(DEVMODE).
int DriverExtDeviceMode(HWND parent, LPDEVMODE output, const std::string& device, UINT mode,
                        DestinationKind kind, const std::vector<std::string>& queues);

// The "DeviceMode" entry of the built-in drivers: calls the "ExtDeviceMode" entry of module
// DRIVER for DEVICE on PORT, owned by PARENT, with DM_PROMPT | DM_UPDATE (the setup dialog shown,
// the choice written after OK). Does nothing when DRIVER has no "ExtDeviceMode".
void CALLBACK DriverDeviceMode(HWND parent, HINSTANCE driver, LPSTR device, LPSTR port);

}  // namespace platform

#endif
