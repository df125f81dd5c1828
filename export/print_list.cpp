// PrintList, CreatePrinterDC, LinesPerPage, StartPrintJob, ReportPrintError, ABORTPROC.
#include "export/print_list.h"

#include <cstring>

#include "app/app_state.h"
#include "common/globals.h"
#include "export/export_state.h"
#include "resources/resource_ids.h"
#include "results/result_store.h"
#include "search/progress_dialog.h"

namespace {

enum { DeviceValueSize = 80, StatusTextSize = 80 };

FARPROC abortThunk;  // the procedure instance of ABORTPROC while a document runs

// Splits the "device" value of [windows] into its first three comma-separated parts; a missing
// part is empty.
void ReadDefaultPrinter(char* device, char* driver, char* port) {
  char value[DeviceValueSize];
  GetProfileString("windows", "device", ",,,", value, sizeof value);
  char* parts[3] = {device, driver, port};
  const char* from = value;
  for (char* part : parts) {
    const char* comma = std::strchr(from, ',');
    std::size_t length = comma ? static_cast<std::size_t>(comma - from) : std::strlen(from);
    std::memcpy(part, from, length);
    part[length] = '\0';
    from += length + (comma ? 1 : 0);
  }
}

// The print font: printerFontSize points as a cell height in twips, in printerFont.
HFONT CreatePrintFont() {
  LOGFONT font{};
  font.lfHeight = printerFontSize * 20;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  font.lfQuality = 1;  // draft quality
  lstrcpyn(font.lfFaceName, printerFont, LF_FACESIZE);
  return CreateFontIndirect(&font);
}

void SetPageLine(UINT page, UINT pages) {
  char text[StatusTextSize];
  wsprintf(text, "Printing page %u of %u on", page, pages);
  SetDlgItemText(progressDialog, IDC_PROGRESS_TOP_LINE, text);
}

// Draws the summary line at row 0: the file count and the Find panel's elapsed time.
void PrintSummary(HDC dc) {
  char elapsed[10] = "";
  if (findPanel) GetDlgItemText(findPanel, IDC_ELAPSED_TIME, elapsed, sizeof elapsed);
  char summary[StatusTextSize];
  wsprintf(summary, "%lu files found. Search time: %s", filesFound, elapsed);
  TextOut(dc, 0, 0, summary, lstrlen(summary));
}

// Sends the pages: the summary, an empty row, then every line of the store. Returns the last
// NEWFRAME result (0 when no page break was needed).
int PrintPages(HDC dc, HFONT font, int rowsPerPage, int lineStep, UINT pages) {
  int row = 0;
  UINT page = 1;
  int frameResult = 0;
  PrintSummary(dc);
  ++row;
  char oem[LineTextMax + 1];
  char ansi[LineTextMax + 1];
  for (LineCursor cursor = MakeLineCursor(0, 0); cursor != NoLine; cursor = NextLine(cursor)) {
    if (++row > rowsPerPage) {
      row = 0;
      ++page;
      frameResult = Escape(dc, NEWFRAME, 0, nullptr, nullptr);
      if (frameResult < 0 || cancelRequested) break;
      // A page break resets the context.
      SetMapMode(dc, MM_TWIPS);
      SelectObject(dc, font);
      SetPageLine(page, pages);
    }
    WORD length = 0;
    if (ReadLine(oem, &length, nullptr, cursor) != 0) break;
    OemToAnsi(oem, ansi);
    TextOut(dc, 0, row * lineStep, ansi, lstrlen(ansi));
  }
  return frameResult;
}

// Ends the printing: the main window back, the abort dialog and the procedure instance gone.
void EndPrintJob() {
  EnableWindow(mainWindow, TRUE);
  CloseProgressDialog();
  FreeProcInstance(abortThunk);
  abortThunk = nullptr;
  SetFocus(mainWindow);
}

}  // namespace

void ReportPrintError() {
  MessageBox(mainWindow, "Error while printing.", nullptr, MB_OK | MB_ICONEXCLAMATION);
}

HDC CreatePrinterDC() {
  char device[DeviceValueSize], driver[DeviceValueSize], port[DeviceValueSize];
  ReadDefaultPrinter(device, driver, port);
  return CreateDC(driver, device, port, nullptr);
}

int LinesPerPage(HDC dc, int* lineStep) {
  POINT bottom = {0, GetDeviceCaps(dc, VERTRES)};
  DPtoLP(dc, &bottom, 1);
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  int step = metrics.tmHeight + metrics.tmExternalLeading;
  *lineStep = -step;
  if (step <= 0) return 0;
  return -(bottom.y / step);
}

int StartPrintJob(HDC dc, LPCSTR documentName) {
  cancelRequested = 0;
  abortThunk = MakeProcInstance(reinterpret_cast<FARPROC>(ABORTPROC), programInstance);
  Escape(dc, SETABORTPROC, 0, reinterpret_cast<LPCSTR>(abortThunk), nullptr);
  if (Escape(dc, STARTDOC, lstrlen(documentName), documentName, nullptr) < 0) {
    ReportPrintError();
    FreeProcInstance(abortThunk);
    abortThunk = nullptr;
    return 1;
  }
  HWND dialog = OpenProgressDialog("ABORTDLG");
  char device[DeviceValueSize], driver[DeviceValueSize], port[DeviceValueSize];
  ReadDefaultPrinter(device, driver, port);
  char printer[DeviceValueSize];
  const LPCSTR parts[] = {"the ", device, " printer on ", port};
  printer[0] = '\0';
  for (LPCSTR part : parts) {
    int used = lstrlen(printer);
    lstrcpyn(printer + used, part, static_cast<int>(sizeof printer) - used);
  }
  if (dialog) {
    SetDlgItemText(dialog, IDC_PROGRESS_BOTTOM_LINE, printer);
    ShowProgressDialog(dialog);
  }
  EnableWindow(mainWindow, FALSE);
  return 0;
}

BOOL CALLBACK ABORTPROC(HDC, int) {
  MSG message;
  while (!cancelRequested && PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The program is asked to end: printing stops, and the request stays for the main loop.
    if (message.message == WM_QUIT) {
      cancelRequested = 1;
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (progressDialog && IsDialogMessage(progressDialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return !cancelRequested;
}

void PrintList() {
  HDC dc = CreatePrinterDC();
  if (!dc) {
    ReportPrintError();
    return;
  }
  if (filesFound == 0) {
    MessageBox(mainWindow, "No files to print", "Trawler", MB_OK);
    DeleteDC(dc);
    return;
  }
  SetMapMode(dc, MM_TWIPS);
  HFONT font = CreatePrintFont();
  SelectObject(dc, font);
  int lineStep = 0;
  int rowsPerPage = LinesPerPage(dc, &lineStep) - 3;
  if (rowsPerPage <= 0) {
    // Not even the summary, an empty row and one list line fit on a page.
    MessageBox(mainWindow, "The printer font is too large for the page.", nullptr,
               MB_OK | MB_ICONEXCLAMATION);
  } else {
    DWORD pages = (lineCount + 11 + rowsPerPage - 1) / static_cast<DWORD>(rowsPerPage);
    char question[StatusTextSize];
    wsprintf(question, "O.K. to print %lu pages?", pages);
    if (MessageBox(mainWindow, question, "Trawler", MB_YESNO) == IDYES &&
        StartPrintJob(dc, PrintDocumentName) == 0) {
      SetPageLine(1, static_cast<UINT>(pages));
      int frameResult = PrintPages(dc, font, rowsPerPage, lineStep, static_cast<UINT>(pages));
      bool failed = frameResult < 0 && frameResult != SP_APPABORT && !cancelRequested;
      if (frameResult >= 0 && !cancelRequested) {
        failed = Escape(dc, NEWFRAME, 0, nullptr, nullptr) < 0 && !cancelRequested;
        if (!failed) failed = Escape(dc, ENDDOC, 0, nullptr, nullptr) < 0;
      }
      EndPrintJob();
      // A page or the document that could not be written is never taken for printed.
      if (failed) ReportPrintError();
    }
  }
  DeleteDC(dc);
  DeleteObject(font);
}
