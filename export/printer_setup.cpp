// ShowPrinterSetup, PRINTERSETUPPROC, FillFontList, AddPrinterFont.
#include "export/printer_setup.h"

#include <cstdlib>
#include <new>

#include "app/app_state.h"
#include "common/globals.h"
#include "export/export_state.h"
#include "export/print_list.h"
#include "resources/resource_ids.h"

// Runs the printer setup dialog: it lists printer and port pairs from the Windows profile, lets
// the user pick one with a font and size, and can open the driver's own setup. The pairs live in a
// linked list that mirrors the printer list box and is matched to it by text. Choices reach the
// export settings and the default-printer entry through TakeChoicesOver; the font list is then
// read from that default printer, so the writing has to come first. ShowPrinterSetup owns the
// lifetime: it frees the entries and bitmaps after the dialog ends, and only then prints if asked.
PrinterEntry* printerEntries;
// Points into the printerEntries list and owns nothing, so it is cleared when the list is freed.
PrinterEntry* currentPrinterEntry;
// The size picked in the dialog, held back from printerFontSize until TakeChoicesOver runs.
WORD pendingFontSize;

namespace {

// FontItemHeight comes to 24, the 20-pixel mark with two pixels above and below; DrawFontItem
// relies on this when it draws the mark at top + 2.
enum {
  PrinterKeysSize = 2048,
  PortsValueSize = 80,
  LineTextSize = 200,
  MarkSize = 20,
  FontItemHeight = MarkSize + 4,
};
// Stored as the item data of each face in the font box, where DrawFontItem reads it to choose the
// bitmap.
enum : DWORD { MarkNone = 0, MarkPrinter = 1, MarkTrueType = 2 };

HBITMAP printerMark;
HBITMAP trueTypeMark;

// Returns null when memory is missing; otherwise the caller owns the copy and must release it with
// delete[].
LPSTR CopyText(LPCSTR text) {
  int size = lstrlen(text) + 1;
  LPSTR copy = new (std::nothrow) char[size];
  if (copy) lstrcpyn(copy, text, size);
  return copy;
}

// Also takes a half-built entry: AddEntry zero-initializes it, and delete[] on a null text does
// nothing.
void FreeEntry(PrinterEntry* entry) {
  delete[] entry->name;
  delete[] entry->driver;
  delete[] entry->port;
  delete entry;
}

void FreeEntries() {
  while (printerEntries) {
    // The link is read before its entry is deleted.
    PrinterEntry* next = printerEntries->next;
    FreeEntry(printerEntries);
    printerEntries = next;
  }
  currentPrinterEntry = nullptr;
}

// Puts a new entry for NAME, DRIVER and PORT at the head of the list and adds its line to the
// printer list. Returns false when memory is missing (nothing is added).
bool AddEntry(HWND dialog, LPCSTR name, LPCSTR driver, LPCSTR port) {
  auto* entry = new (std::nothrow) PrinterEntry{};
  if (!entry) return false;
  entry->name = CopyText(name);
  entry->driver = CopyText(driver);
  entry->port = CopyText(port);
  if (!entry->name || !entry->driver || !entry->port) {
    FreeEntry(entry);
    return false;
  }
  // SelectDefaultPrinter and SelectedEntry build the same "%s on %s" text to find this line again,
  // so the three formats must stay alike.
  char line[LineTextSize];
  wsprintf(line, "%s on %s", name, port);
  SendDlgItemMessage(dialog, IDC_PRINTER_LIST, LB_ADDSTRING, 0, (LPARAM)line);
  entry->next = printerEntries;
  printerEntries = entry;
  return true;
}

// Cuts the next comma-separated part off *CURSOR into PART (at most SIZE bytes). Returns false
// when nothing is left.
bool NextPart(LPCSTR* cursor, LPSTR part, int size) {
  // PART is left untouched here, which is why callers preset theirs to empty. An empty part
  // between two commas still counts as a part and returns true.
  if (**cursor == '\0') return false;
  LPCSTR from = *cursor;
  LPCSTR end = from;
  while (*end && *end != ',') ++end;
  int length = static_cast<int>(end - from);
  // The count given to lstrcpyn includes the terminator: a 5-character part passes 6. A longer
  // part is cut to SIZE - 1 characters, yet the cursor still moves past all of it.
  lstrcpyn(part, from, (length + 1 < size ? length + 1 : size));
  *cursor = *end ? end + 1 : end;
  return true;
}

// Reads [PrinterPorts] into entries and printer lines. Returns false when memory is missing.
bool ReadPrinters(HWND dialog) {
  char* keys = new (std::nothrow) char[PrinterKeysSize];
  if (!keys) return false;
  // With a null key the call returns all key names of the section, each zero-terminated, with one
  // more zero at the end; the loop below stops at that empty name.
  GetProfileString("PrinterPorts", nullptr, "No Printers", keys, PrinterKeysSize);
  bool ok = true;
  if (lstrcmp(keys, "No Printers") != 0) {
    for (LPCSTR key = keys; *key && ok; key += lstrlen(key) + 1) {
      char value[PortsValueSize];
      GetProfileString("PrinterPorts", key, ",,,,,", value, sizeof value);
      LPCSTR cursor = value;
      char driver[PortsValueSize] = "", port[PortsValueSize] = "", skipped[PortsValueSize];
      NextPart(&cursor, driver, sizeof driver);
      NextPart(&cursor, port, sizeof port);
      // The value "DRV,LPT1:,15,45,LPT2:,15,45" adds one entry for LPT1: here and one for LPT2: in
      // the loop, both with driver DRV. The loop ends when no third part follows the two
      // time-outs.
      ok = AddEntry(dialog, key, driver, port);
      // Two time-outs follow each port; a part after them is a further port.
      while (ok && NextPart(&cursor, skipped, sizeof skipped) &&
             NextPart(&cursor, skipped, sizeof skipped) && NextPart(&cursor, port, sizeof port))
        ok = AddEntry(dialog, key, driver, port);
    }
  }
  delete[] keys;
  return ok;
}

// Selects the printer line of the default printer: "device on port" of [windows] device.
void SelectDefaultPrinter(HWND dialog) {
  char value[PortsValueSize];
  GetProfileString("windows", "device", ",,,", value, sizeof value);
  LPCSTR cursor = value;
  char device[PortsValueSize] = "", driver[PortsValueSize] = "", port[PortsValueSize] = "";
  // The order here is device, driver, port, whereas a [PrinterPorts] value starts with the driver
  // because the device is its key.
  NextPart(&cursor, device, sizeof device);
  NextPart(&cursor, driver, sizeof driver);
  NextPart(&cursor, port, sizeof port);
  char line[LineTextSize];
  wsprintf(line, "%s on %s", device, port);
  SendDlgItemMessage(dialog, IDC_PRINTER_LIST, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)line);
}

void FillSizeList(HWND dialog) {
  SendDlgItemMessage(dialog, IDC_PRINTER_FONT_SIZE, CB_RESETCONTENT, 0, 0);
  char text[8];
  for (int size = 2; size <= 128; size += 2) {
    wsprintf(text, "%d", size);
    SendDlgItemMessage(dialog, IDC_PRINTER_FONT_SIZE, CB_ADDSTRING, 0, (LPARAM)text);
  }
  // A size without an item of its own, such as 15, makes the box show 10.
  wsprintf(text, "%d", printerFontSize);
  if (SendDlgItemMessage(dialog, IDC_PRINTER_FONT_SIZE, CB_SELECTSTRING, (WPARAM)-1,
                         (LPARAM)text) == CB_ERR)
    SendDlgItemMessage(dialog, IDC_PRINTER_FONT_SIZE, CB_SELECTSTRING, (WPARAM)-1, (LPARAM) "10");
}

// The entry whose line is selected in the printer list; the first printer and port (the last
// entry) when none matches.
PrinterEntry* SelectedEntry(HWND dialog) {
  // Stays empty without a selection and then matches no entry, since each built line contains " on
  // ".
  char selected[LineTextSize] = "";
  LRESULT index = SendDlgItemMessage(dialog, IDC_PRINTER_LIST, LB_GETCURSEL, 0, 0);
  if (index != LB_ERR)
    SendDlgItemMessage(dialog, IDC_PRINTER_LIST, LB_GETTEXT, index, (LPARAM)selected);
  PrinterEntry* last = nullptr;
  // Entries are added at the head, so the list runs backwards and its tail is the first one read.
  // The result is null only for an empty list.
  for (PrinterEntry* entry = printerEntries; entry; entry = entry->next) {
    char line[LineTextSize];
    wsprintf(line, "%s on %s", entry->name, entry->port);
    if (lstrcmp(line, selected) == 0) return entry;
    last = entry;
  }
  return last;
}

// Writes the three parts in the order in which CreatePrinterDC's reader splits them, so the next
// printer context is for this entry.
void WriteDefaultPrinter(const PrinterEntry* entry) {
  char device[LineTextSize];
  wsprintf(device, "%s,%s,%s", entry->name, entry->driver, entry->port);
  WriteProfileString("windows", "device", device);
}

// Takes the dialog's choices over: the size, the default printer and the face.
void TakeChoicesOver(HWND dialog) {
  // Needs currentPrinterEntry to be set; PrinterSetupCommand calls this only when there are
  // entries.
  printerFontSize = pendingFontSize;
  WriteDefaultPrinter(currentPrinterEntry);
  LRESULT index = SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_GETCURSEL, 0, 0);
  // The length leaves out the terminator, so a face of 99 characters still fits printerFont and
  // one of 100 is skipped.
  if (index != CB_ERR &&
      SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_GETLBTEXTLEN, index, 0) < PrinterFontSize)
    SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_GETLBTEXT, index, (LPARAM)printerFont);
}

// Runs the setup of the driver of currentPrinterEntry.
void RunDriverSetup(HWND dialog) {
  char library[LineTextSize];
  wsprintf(library, "%s.DRV", currentPrinterEntry->driver);
  HINSTANCE driver = LoadLibrary(library);
  // LoadLibrary reports failure as a small number below HINSTANCE_ERROR, not just as null, so a
  // null test would not do.
  bool loaded = reinterpret_cast<UINT_PTR>(driver) >= reinterpret_cast<UINT_PTR>(HINSTANCE_ERROR);
  auto extended = loaded ? reinterpret_cast<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"))
                         : nullptr;
  auto older = loaded && !extended
                   ? reinterpret_cast<LPFNOLDDEVMODE>(GetProcAddress(driver, "DeviceMode"))
                   : nullptr;
  if (extended) {
    // DM_PROMPT shows the driver's dialog and DM_UPDATE makes the driver store the result; the
    // default printer is written only after OK.
    if (extended(dialog, driver, nullptr, currentPrinterEntry->name, currentPrinterEntry->port,
                 nullptr, nullptr, DM_PROMPT | DM_UPDATE) == IDOK)
      WriteDefaultPrinter(currentPrinterEntry);
  } else if (older) {
    // The older entry reports nothing back, so the default printer stays as it is.
    older(dialog, driver, currentPrinterEntry->name, currentPrinterEntry->port);
  } else {
    MessageBox(dialog, "Could not load Printer Setup", nullptr, MB_OK | MB_ICONEXCLAMATION);
  }
  if (loaded) FreeLibrary(driver);
}

void DrawFontItem(const DRAWITEMSTRUCT* item) {
  // An item number of -1 means that there is no item to draw, as in an empty box.
  if (item->itemID == static_cast<UINT>(-1)) return;
  HDC dc = item->hDC;
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  COLORREF oldText =
      SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  COLORREF oldBack = SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  char face[LF_FACESIZE + 1] = "";
  SendMessage(item->hwndItem, CB_GETLBTEXT, item->itemID, (LPARAM)face);
  // One horizontal dialog unit in pixels. With a base width of 8 it is 2: the mark covers x 4 to
  // 24, and the face starts at 26, the larger of 20 and 26.
  int unit = LOWORD(GetDialogBaseUnits()) / 4;
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  const RECT& box = item->rcItem;
  // The face starts ten quarter units in, but never under the mark, whatever the base units.
  int textLeft = 10 * unit > unit + 2 + MarkSize + 2 ? 10 * unit : unit + 2 + MarkSize + 2;
  // ETO_OPAQUE fills the whole box with the background colour, so the mark and the focus frame
  // have to be drawn afterwards.
  ExtTextOut(dc, textLeft, (box.top + box.bottom - metrics.tmHeight) / 2,
             ETO_OPAQUE | ETO_CLIPPED, &box, face, lstrlen(face), nullptr);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  HBITMAP mark = item->itemData == MarkPrinter    ? printerMark
                 : item->itemData == MarkTrueType ? trueTypeMark
                                                  : nullptr;
  if (mark) {
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP old = SelectObject(memory, mark);
    BitBlt(dc, unit + 2, box.top + 2, MarkSize, MarkSize, memory, 0, 0, MERGECOPY);
    // The mark must leave the memory context before that is deleted, because the bitmap is used
    // again for other items.
    SelectObject(memory, old);
    DeleteDC(memory);
  }
  if (item->itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
}

BOOL InitPrinterSetup(HWND dialog) {
  if (filesFound != 0) EnableWindow(GetDlgItem(dialog, IDC_PRINTER_PRINT), TRUE);
  printerMark = LoadBitmap(programInstance, "FONT_PRINTER");
  trueTypeMark = LoadBitmap(programInstance, "FONT_TRUETYPE");
  // Entries added before the failure stay in the list until ShowPrinterSetup frees them.
  if (!ReadPrinters(dialog)) {
    MessageBox(dialog, "Out of memory.", nullptr, MB_OK);
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  SelectDefaultPrinter(dialog);
  FillFontList(dialog);
  FillSizeList(dialog);
  pendingFontSize = printerFontSize;
  return TRUE;
}

BOOL PrinterSetupCommand(HWND dialog, WORD id, WORD notification) {
  // Closes without TakeChoicesOver, so a size or face still pending is dropped.
  if (id == IDC_PRINTER_PRINT) {
    EndDialog(dialog, IDC_PRINTER_PRINT);
    return FALSE;
  }
  // Guards the uses of currentPrinterEntry: without entries SelectedEntry would return null, and
  // OK then merely closes the dialog.
  bool printers = printerEntries != nullptr;
  if (printers && (id == IDC_PRINTER_LIST || id == IDC_PRINTER_OK ||
                   id == IDC_PRINTER_DRIVER_SETUP))
    currentPrinterEntry = SelectedEntry(dialog);
  if (id == IDC_PRINTER_FONT_SIZE) {
    char text[80] = "";
    LRESULT index = SendDlgItemMessage(dialog, IDC_PRINTER_FONT_SIZE, CB_GETCURSEL, 0, 0);
    if (index != CB_ERR)
      SendDlgItemMessage(dialog, IDC_PRINTER_FONT_SIZE, CB_GETLBTEXT, index, (LPARAM)text);
    // Empty text gives 0, which the range test refuses, so the earlier size stays.
    int size = std::atoi(text);
    if (size >= 1 && size <= 128) pendingFontSize = static_cast<WORD>(size);
  }
  // Must come before FillFontList below, which opens the default printer written here. A click in
  // the printer list thus takes effect at once, and Cancel does not undo it.
  if (printers && (id == IDC_PRINTER_LIST || id == IDC_PRINTER_OK)) TakeChoicesOver(dialog);
  if (id == IDC_PRINTER_OK) EndDialog(dialog, IDOK);
  if (printers && id == IDC_PRINTER_DRIVER_SETUP) RunDriverSetup(dialog);
  if (id == IDC_PRINTER_LIST && notification == LBN_SELCHANGE) FillFontList(dialog);
  if (id == IDC_PRINTER_CANCEL || id == IDCANCEL) EndDialog(dialog, IDCANCEL);
  return id == IDC_PRINTER_OK || id == IDC_PRINTER_CANCEL || id == IDC_PRINTER_DRIVER_SETUP ||
         id == IDCANCEL;
}

}  // namespace

int CALLBACK AddPrinterFont(const LOGFONT* logfont, const TEXTMETRIC* metrics, int, LPARAM data) {
  BYTE pitch = metrics->tmPitchAndFamily;
  if (pitch & TMPF_FIXED_PITCH) return 1;  // the bit marks variable pitch
  HWND dialog = reinterpret_cast<HWND>(data);
  LRESULT index =
      SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_ADDSTRING, 0, (LPARAM)logfont->lfFaceName);
  // The device bit is tested first, so a face with both bits gets the printer mark.
  DWORD mark = (pitch & TMPF_DEVICE) ? MarkPrinter : (pitch & TMPF_TRUETYPE) ? MarkTrueType
                                                                             : MarkNone;
  // A negative index means the face was not added, so there is no item to mark.
  if (index >= 0) SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_SETITEMDATA, index, mark);
  return 1;
}

void FillFontList(HWND dialog) {
  SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_RESETCONTENT, 0, 0);
  HDC dc = CreatePrinterDC();
  if (!dc) return;
  // A null face name enumerates one font per typeface; the dialog handle travels as the data
  // argument.
  EnumFonts(dc, nullptr, AddPrinterFont, reinterpret_cast<LPARAM>(dialog));
  LRESULT found = SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_FINDSTRING, (WPARAM)-1,
                                     (LPARAM)printerFont);
  // Falls back to the first face when none begins with the name in printerFont.
  SendDlgItemMessage(dialog, IDC_PRINTER_FONT, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
  DeleteDC(dc);
}

BOOL CALLBACK PRINTERSETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return InitPrinterSetup(dialog);
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = FontItemHeight;
      return TRUE;
    case WM_DRAWITEM:
      DrawFontItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      // In 16-bit Windows wParam is the control id and the high word of lParam the notification.
      return PrinterSetupCommand(dialog, static_cast<WORD>(wParam), HIWORD(lParam));
    default:
      return FALSE;
  }
}

void ShowPrinterSetup(HWND owner) {
  FARPROC thunk = MakeProcInstance(reinterpret_cast<FARPROC>(PRINTERSETUPPROC), programInstance);
  int result =
      DialogBox(programInstance, "PRINTERSETUP", owner, reinterpret_cast<DLGPROC>(thunk));
  FreeProcInstance(thunk);
  // The dialog is gone by now, so nothing draws with the bitmaps or looks up entries any more.
  FreeEntries();
  DeleteObject(printerMark);
  DeleteObject(trueTypeMark);
  printerMark = trueTypeMark = nullptr;
  if (result == IDC_PRINTER_PRINT) PrintList();
}
