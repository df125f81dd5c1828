// The built-in drivers' setup dialog and their settings.
#include "platform/drivers/driver_setup.h"

#include <cstdlib>
#include <cstring>

#include "platform/user/resource_tables.h"

namespace platform {
namespace {

// These ids tie the templates to SetupProc. kDestination is an edit field in one dialog and a list
// in the other, so filling and reading it depend on the kind.
enum : WORD { kPaperList = 10, kDestination = 11 };
constexpr const char* kFileTemplate = "PRINTERDRIVERFILE";
constexpr const char* kQueueTemplate = "PRINTERDRIVERQUEUE";

// The two dialogs differ in their destination control alone.
void RegisterSetupTemplates() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (DestinationKind kind : {DestinationKind::OutputFile, DestinationKind::CupsQueue}) {
    bool file = kind == DestinationKind::OutputFile;
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    // The file dialog is 12 units taller because its note pushes the buttons from 60 down to 72;
    // both dialogs leave 10 units below the 14-unit buttons.
    dialog.x = 40, dialog.y = 30, dialog.width = 220, dialog.height = file ? 96 : 84;
    dialog.caption = "Printer Setup";
    dialog.fontSize = 8;
    dialog.fontFace = "MS Sans Serif";
    auto item = [&](const char* cls, WORD id, const char* text, DWORD style, int x, int y,
                    int w, int h) {
      dialog.items.push_back({cls, id, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h});
    };
    // Item order matters: a label's mnemonic moves the focus to the control that follows it, and
    // Tab goes through the items in the same order.
    item("STATIC", 0xFFFF, "&Paper:", SS_LEFT, 8, 10, 48, 8);
    item("COMBOBOX", kPaperList, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 60, 8, 90, 70);
    item("STATIC", 0xFFFF, file ? "&Output file:" : "&Queue:", SS_LEFT, 8, 30, 48, 8);
    if (file) {
      item("EDIT", kDestination, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 28, 152, 12);
      item("STATIC", 0xFFFF, "Empty: a file named after the document in your documents folder.",
           SS_LEFT, 8, 46, 204, 18);
    } else {
      item("COMBOBOX", kDestination, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 60, 28,
           152, 80);
    }
    int buttons = file ? 72 : 60;
    item("BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 104, buttons, 50, 14);
    item("BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 162, buttons, 50, 14);
    RegisterDialogTemplate(file ? kFileTemplate : kQueueTemplate, std::move(dialog));
  }
}

// What the dialog shows and, after OK, chose.
struct SetupRequest {
  std::string device;
  DestinationKind kind;
  // Borrowed, so it must outlive the dialog; SetupProc reads it for CupsQueue alone.
  const std::vector<std::string>* queues;
  std::string paper;
  std::string destination;
};

// Stands for the empty setting: listed first, and turned back into an empty string on OK.
constexpr const char* kDefaultQueue = "(default queue)";

std::string ItemText(HWND dialog, int id, bool list) {
  char text[260] = "";
  if (list) {
    LRESULT index = SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0);
    if (index >= 0) SendDlgItemMessage(dialog, id, CB_GETLBTEXT, index, (LPARAM)text);
  } else {
    GetDlgItemText(dialog, id, text, sizeof text);
  }
  return text;
}

BOOL CALLBACK SetupProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static SetupRequest* request;
  switch (message) {
    case WM_INITDIALOG: {
      // DialogBoxParam hands in the caller's request here; the static keeps it for the later
      // WM_COMMAND, so OK writes straight into the caller's struct.
      request = reinterpret_cast<SetupRequest*>(lParam);
      SetWindowText(dialog, (request->device + " Setup").c_str());
      for (const PaperSize& paper : PaperSizes())
        SendDlgItemMessage(dialog, kPaperList, CB_ADDSTRING, 0, (LPARAM)paper.name);
      SendDlgItemMessage(dialog, kPaperList, CB_SELECTSTRING, (WPARAM)-1,
                         (LPARAM)request->paper.c_str());
      if (request->kind == DestinationKind::OutputFile) {
        SetDlgItemText(dialog, kDestination, request->destination.c_str());
      } else {
        SendDlgItemMessage(dialog, kDestination, CB_ADDSTRING, 0, (LPARAM)kDefaultQueue);
        for (const std::string& queue : *request->queues)
          SendDlgItemMessage(dialog, kDestination, CB_ADDSTRING, 0, (LPARAM)queue.c_str());
        // An exact search, since a prefix search could take "Office2" for "Office". A saved queue
        // that is no longer listed falls back to entry 0, and OK then stores the empty setting in
        // its place.
        LRESULT found = SendDlgItemMessage(dialog, kDestination, CB_FINDSTRINGEXACT, (WPARAM)-1,
                                           (LPARAM)request->destination.c_str());
        SendDlgItemMessage(dialog, kDestination, CB_SETCURSEL, found >= 0 ? found : 0, 0);
      }
      return TRUE;
    }
    case WM_COMMAND:
      if (wParam == IDOK) {
        request->paper = ItemText(dialog, kPaperList, true);
        request->destination =
            ItemText(dialog, kDestination, request->kind == DestinationKind::CupsQueue);
        if (request->destination == kDefaultQueue) request->destination.clear();
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

const char* DestinationKey(DestinationKind kind) {
  return kind == DestinationKind::OutputFile ? "Output" : "Queue";
}

// The territory part of the host locale, "US" of "en_US.UTF-8".
std::string LocaleTerritory() {
  // The first variable that is set and not empty decides, even when it has no territory: LC_ALL=C
  // with LANG=en_US.UTF-8 gives "", hence A4.
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    std::string name(value);
    std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) return "";
    return name.substr(underscore + 1, 2);
  }
  return "";
}

}  // namespace

const std::vector<PaperSize>& PaperSizes() {
  // Sizes are in points, 72 to the inch: Letter is 612 / 72 = 8.5 inches wide. The first entry is
  // also PaperNamed's answer to an unknown name.
  static const std::vector<PaperSize> sizes = {
      {DMPAPER_LETTER, "Letter", 612, 792},
      {DMPAPER_LEGAL, "Legal", 612, 1008},
      {DMPAPER_A4, "A4", 595.276, 841.89},
      {DMPAPER_A5, "A5", 419.528, 595.276},
  };
  return sizes;
}

// Ignores case. An unknown name gives Letter even where the locale would have chosen A4, because
// PrinterPaper applies the locale only to a missing setting.
const PaperSize& PaperNamed(const std::string& name) {
  for (const PaperSize& paper : PaperSizes())
    if (strcasecmp(paper.name, name.c_str()) == 0) return paper;
  return PaperSizes().front();
}

std::string PrinterSetting(const std::string& device, const char* key, const char* fallback) {
  // A host path may be longer than any fixed buffer: a cut value would name another file.
  std::string value(256, '\0');
  for (;;) {
    int size = static_cast<int>(value.size());
    int length = GetProfileString(device.c_str(), key, fallback, value.data(), size);
    // GetProfileString returns size - 1 when it had to cut the value, so a length of 255 in the
    // 256-byte buffer is ambiguous and the value is read again with 512.
    if (length < size - 1) return value.substr(0, static_cast<std::size_t>(length));
    value.resize(value.size() * 2);
  }
}

PaperSize PrinterPaper(const std::string& device) {
  std::string territory = LocaleTerritory();
  const char* local = territory == "US" || territory == "CA" ? "Letter" : "A4";
  return PaperNamed(PrinterSetting(device, "Paper", local));
}

PaperSize DriverPaper(const std::string& device, const std::string&) {
  return PrinterPaper(device);
}

int DriverExtDeviceMode(HWND parent, LPDEVMODE output, const std::string& device, UINT mode,
                        DestinationKind kind, const std::vector<std::string>& queues) {
  if (mode == 0) return sizeof(DEVMODE);
  // Starts from the stored settings, so the DM_UPDATE and DM_COPY steps work the same with or
  // without a dialog.
  SetupRequest request{device, kind, &queues, PrinterPaper(device).name,
                       PrinterSetting(device, DestinationKey(kind), "")};
  int answer = IDOK;
  if (mode & DM_PROMPT) {
    RegisterSetupTemplates();
    const char* name = kind == DestinationKind::OutputFile ? kFileTemplate : kQueueTemplate;
    answer = DialogBoxParam(nullptr, name, parent, SetupProc, (LPARAM)&request);
    // Leaving here on cancel or failure keeps DM_UPDATE and DM_COPY from running; a dialog that
    // failed is told apart by -1.
    if (answer != IDOK) return answer == IDCANCEL ? IDCANCEL : -1;
  }
  if (mode & DM_UPDATE) {
    // Without DM_PROMPT this also pins a paper that came from the locale: once "A4" is written, a
    // later change of locale no longer affects it.
    WriteProfileString(device.c_str(), "Paper", request.paper.c_str());
    WriteProfileString(device.c_str(), DestinationKey(kind), request.destination.c_str());
  }
  if ((mode & DM_COPY) && output) {
    std::memset(output, 0, sizeof *output);
    // The memset supplies the terminator, as strncpy adds none when the name fills all
    // CCHDEVICENAME - 1 characters.
    std::strncpy(output->dmDeviceName, device.c_str(), CCHDEVICENAME - 1);
    output->dmSize = sizeof *output;
    output->dmFields = DM_PAPERSIZE;
    output->dmPaperSize = PaperNamed(request.paper).code;
  }
  return answer;
}

void CALLBACK DriverDeviceMode(HWND parent, HINSTANCE driver, LPSTR device, LPSTR port) {
  // Going through the module's export lets this one function serve drivers with different
  // destinations: the kind and the queues are supplied by the module's own ExtDeviceMode.
  auto extended = reinterpret_cast<LPFNDEVMODE>(GetProcAddress(driver, "ExtDeviceMode"));
  if (extended)
    extended(parent, driver, nullptr, device, port, nullptr, nullptr, DM_PROMPT | DM_UPDATE);
}

}  // namespace platform
