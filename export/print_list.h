// Printing the result list on the default printer, with the abort dialog and its procedure.
#ifndef TRAWL_EXPORT_PRINT_LIST_H
#define TRAWL_EXPORT_PRINT_LIST_H

#include "platform/win16.h"

// The document name of every printing.
#define PrintDocumentName "TRAWL file list"

// Prints the whole result list on the default printer in the printer font (printerFont,
// printerFontSize): asks "O.K. to print %lu pages?", shows the abort dialog while the pages go
// out, and puts everything back whatever the way out. Shows "Error while printing." when there
// is no usable default printer, the document cannot be started, or a page or the document
// cannot be written; "No files to print" when the list holds no files; and a notice when the
// font is so large that fewer than four lines fit on a page. A cancel ends the document without
// output and without a message.
void PrintList();

// A device context for the default printer, the value "device" of [windows] (device, driver and
// port separated by commas). Returns NULL when the value lacks a part or names no driver.
HDC CreatePrinterDC();

// The number of text lines of the font selected into DC that fit on its page, in MM_TWIPS;
// stores the line step, -(text height + external leading) in twips, in *LINE_STEP. Returns 0
// when the font has no height.
int LinesPerPage(HDC dc, int* lineStep);

// Starts the document DOCUMENT_NAME on DC: clears cancelRequested, registers ABORTPROC, sends
// STARTDOC, opens and shows the abort dialog with its printer line and disables the main
// window. Returns 0 when started; 1 when STARTDOC is refused ("Error while printing." is shown,
// the procedure instance is released and no dialog is left).
int StartPrintJob(HDC dc, LPCSTR documentName);

// Shows "Error while printing." (exclamation icon, no caption of the program's, owned by the
// main window).
void ReportPrintError();

// The abort procedure: serves the waiting messages (the abort dialog's through its dialog
// manager) until there are none or the user cancelled; a quit request cancels and is posted
// again. Returns TRUE to go on printing, FALSE when cancelRequested is set.
BOOL CALLBACK ABORTPROC(HDC dc, int code);

#endif
