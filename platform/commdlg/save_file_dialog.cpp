// GetSaveFileName: the Save As dialog, built from a template made here and run by the dialog
// manager like any other dialog.
//
// Names shown and typed are ANSI; the DOS layer is spoken to in OEM. The folder the dialog lists
// is its own: resolving a typed folder moves a drive's current directory only for a moment and
// puts it back.
#include <cstring>
#include <string>

#include "platform/user/dialog.h"
#include "platform/win16.h"

namespace platform {
namespace {

enum : WORD {
  kNameLabel = 0x442,
  kFolderLabel = 0x443,
  kFolderText = 0x440,
  kTypesLabel = 0x441,
  kDrivesLabel = 0x444,
  kNameField = 0x480,
  kFileList = 0x460,
  kFolderList = 0x461,
  kTypesList = 0x470,
  kDrivesList = 0x471,
};

enum { TextSize = 1024 };  // a path, a list line or a message (wsprintf writes 1024 bytes)

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

DialogItemTemplate Item(const char* className, WORD id, const char* text, DWORD style, int x,
                        int y, int width, int height) {
  return DialogItemTemplate{className, id, text, kChild | style, x, y, width, height};
}

// A null or empty TITLE gives "Save As". The order of the items is the tab order, and each label
// stands just before its control so that the label's Alt key leads to it.
DialogTemplate SaveAsTemplate(LPCSTR title) {
  DialogTemplate dialog;
  dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  dialog.x = 20;
  dialog.y = 20;
  dialog.width = 264;
  dialog.height = 134;
  dialog.caption = title != nullptr && *title != '\0' ? title : "Save As";
  dialog.fontSize = 8;
  dialog.fontFace = "MS Sans Serif";
  // Without LBS_NOTIFY the lists would not send the LBN_ codes SaveAsProc acts on. Only the file
  // list adds LBS_SORT; the folder list keeps the order of insertion, with "[..]" on top.
  const DWORD list = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
  dialog.items = {
      Item("STATIC", kNameLabel, "File &Name:", SS_LEFT, 6, 6, 90, 9),
      Item("EDIT", kNameField, "", WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 6, 16, 90,
           12),
      Item("LISTBOX", kFileList, "", list | LBS_SORT, 6, 32, 90, 68),
      Item("STATIC", kFolderLabel, "&Directories:", SS_LEFT, 110, 6, 92, 9),
      Item("STATIC", kFolderText, "", SS_LEFT | SS_NOPREFIX, 110, 18, 92, 9),
      Item("LISTBOX", kFolderList, "", list, 110, 32, 92, 68),
      Item("STATIC", kTypesLabel, "Save File as &Type:", SS_LEFT, 6, 104, 90, 9),
      Item("COMBOBOX", kTypesList, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 6, 114, 90,
           40),
      Item("STATIC", kDrivesLabel, "Dri&ves:", SS_LEFT, 110, 104, 92, 9),
      Item("COMBOBOX", kDrivesList, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 110, 114, 92,
           68),
      Item("BUTTON", IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 208, 6, 50, 14),
      Item("BUTTON", IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 208, 24, 50, 14),
  };
  return dialog;
}

// The dialog while it runs (one at a time: it is modal).
struct SaveAsState {
  // Also the mark of a running dialog: GetSaveFileName refuses to start while it is not null.
  OPENFILENAME* ofn = nullptr;
  std::string folder;   // the listed folder, a full ANSI DOS path ("C:\" or "C:\DOCS")
  std::string pattern;  // the file list's patterns, ';'-separated
};
SaveAsState state;

// The conversion writes over the copy, which has room for the length of TEXT and its terminator
// and no more.
std::string ToOem(const std::string& text) {
  std::string oem = text;
  AnsiToOem(oem.c_str(), oem.data());
  return oem;
}

std::string ToAnsi(const char* text) {
  std::string ansi = text;
  OemToAnsi(ansi.c_str(), ansi.data());
  return ansi;
}

// Adds a backslash only where FOLDER lacks one: "C:\" and "A.TXT" give "C:\A.TXT", "C:\DOCS" and
// "A.TXT" give "C:\DOCS\A.TXT".
std::string Join(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '\\') return folder + name;
  return folder + "\\" + name;
}

// 1 for A to 26 for Z, as _getdcwd counts drives; 0 when PATH does not begin with a letter and a
// colon.
int DriveNumber(const std::string& path) {
  char letter = path.size() >= 2 && path[1] == ':' ? AnsiUpper(path[0]) : 0;
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
}

// The full form of the folder PATH (ANSI; relative to the listed folder unless it is full), or
// "" when it is no folder. The drive's current directory is put back afterwards.
std::string ResolveFolder(const std::string& path) {
  std::string full = path;
  // With "C:\DOCS" listed, "\X" takes only the drive and becomes "C:\X", while "X" becomes
  // "C:\DOCS\X".
  if (DriveNumber(full) == 0) {
    full = !full.empty() && full[0] == '\\' ? state.folder.substr(0, 2) + full
                                            : Join(state.folder, full);
  }
  // A bare "C:" would mean the drive's current directory; the backslash makes it the root.
  if (full.size() == 2) full += "\\";
  int drive = DriveNumber(full);
  char saved[TextSize];
  // Kept as the DOS layer returned it, without ToAnsi, because it goes straight back to _chdir
  // below. A drive that gives no directory ends the attempt before anything has moved.
  if (_getdcwd(drive, saved, sizeof saved) == nullptr) return "";
  std::string resolved;
  // Changing into the folder is both the test that it exists and the way to its full form: from
  // "C:\DOCS", ".." is tried as "C:\DOCS\.." and read back as "C:\".
  if (_chdir(ToOem(full).c_str()) == 0) {
    char now[TextSize];
    if (_getdcwd(drive, now, sizeof now) != nullptr) resolved = ToAnsi(now);
  }
  // Reached whether or not the change worked, so no path out of here leaves the drive moved.
  _chdir(saved);
  return resolved;
}

// The patterns of filter pair INDEX (0-based) of the dialog's filter list, or "*.*".
std::string FilterPattern(DWORD index) {
  const char* entry = state.ofn->lpstrFilter;
  for (DWORD pair = 0; entry != nullptr && *entry != '\0'; ++pair) {
    // The filter is a row of text and pattern pairs, each string closed by a NUL and the row by an
    // empty string. For "Batch", "*.bat", "Text", "*.txt", index 1 steps over the first pair and
    // returns "*.txt"; index 2 meets the end and gives "*.*".
    const char* pattern = entry + std::strlen(entry) + 1;
    if (pair == index) return pattern;
    entry = pattern + std::strlen(pattern) + 1;
  }
  return "*.*";
}

// Calls VISIT(name, attributes) for each entry of the listed folder that matches PATTERN.
template <typename Visit>
void ForEachEntry(const std::string& pattern, unsigned attributes, Visit visit) {
  struct find_t found;
  std::string search = ToOem(Join(state.folder, pattern));
  for (unsigned result = _dos_findfirst(search.c_str(), attributes, &found); result == 0;
       result = _dos_findnext(&found)) {
    // The name passed to VISIT is a temporary that lives only for the call, so a visitor must copy
    // what it keeps.
    visit(ToAnsi(found.name), found.attrib);
  }
}

void FillFileList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kFileList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  size_t start = 0;
  // Each piece between semicolons is a search of its own. The last piece takes the end of the
  // string as its end, which puts start one past the size and stops the loop.
  while (start <= state.pattern.size()) {
    size_t end = state.pattern.find(';', start);
    if (end == std::string::npos) end = state.pattern.size();
    ForEachEntry(state.pattern.substr(start, end - start), _A_NORMAL,
                 [&](const std::string& name, unsigned attributes) {
                   LPARAM text = reinterpret_cast<LPARAM>(name.c_str());
                   // The exact search from the top (-1) keeps a file that matches two patterns
                   // from being listed twice: with "*.bat;a*.*", A.BAT is added by the first and
                   // skipped by the second.
                   if ((attributes & _A_SUBDIR) == 0 &&
                       SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text) ==
                           LB_ERR) {
                     SendMessage(list, LB_ADDSTRING, 0, text);
                   }
                 });
    start = end + 1;
  }
}

void FillFolderList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kFolderList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  // A root such as "C:\" has three characters and no parent to offer; anything longer does.
  if (state.folder.size() > 3) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[..]"));
  ForEachEntry("*.*", _A_SUBDIR | _A_MUSTHAVE(_A_SUBDIR),
               [&](const std::string& name, unsigned attributes) {
                 // The attribute is checked again so that only folders get in. "." and ".." are
                 // dropped because the parent already has its own line above.
                 if ((attributes & _A_SUBDIR) == 0 || name == "." || name == "..") return;
                 std::string line = "[" + name + "]";
                 SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
               });
  SetDlgItemText(dialog, kFolderText, state.folder.c_str());
}

void FillDriveList(HWND dialog) {
  HWND list = GetDlgItem(dialog, kDrivesList);
  SendMessage(list, CB_RESETCONTENT, 0, 0);
  char path[TextSize];
  for (int drive = 1; drive <= 26; ++drive) {
    // A drive without a current directory is taken as absent and gets no line.
    if (_getdcwd(drive, path, sizeof path) == nullptr) continue;
    char line[8];
    // The directory in path is no longer needed, so the buffer serves wsprintf, which may write
    // more than line can hold; the five characters, such as "[-c-]", are then copied over.
    wsprintf(path, "[-%c-]", 'a' + drive - 1);
    lstrcpyn(line, path, sizeof line);
    LRESULT index = SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    // Setting the selection by message sends no CBN_SELCHANGE, so refilling the list does not call
    // OpenSelectedDrive again.
    if (drive == DriveNumber(state.folder)) SendMessage(list, CB_SETCURSEL, index, 0);
  }
}

// FOLDER must be a full path, as ResolveFolder gives it. It is stored first because the three fill
// routines read state.folder; the file list also needs state.pattern to be set by then.
void ShowFolder(HWND dialog, const std::string& folder) {
  state.folder = folder;
  FillFolderList(dialog);
  FillFileList(dialog);
  FillDriveList(dialog);
}

// The text of the selected line of the list control ID, or "" when none is selected.
std::string SelectedLine(HWND dialog, WORD id, UINT getSelection, UINT getText) {
  HWND list = GetDlgItem(dialog, id);
  LRESULT index = SendMessage(list, getSelection, 0, 0);
  // LB_ERR and CB_ERR are both negative, so one test serves list boxes and combo boxes.
  if (index < 0) return "";
  char text[TextSize] = "";
  SendMessage(list, getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

void OpenSelectedFolder(HWND dialog) {
  std::string line = SelectedLine(dialog, kFolderList, LB_GETCURSEL, LB_GETTEXT);
  if (line.size() < 3) return;
  // Strips the brackets FillFolderList put on: "[DOCS]" gives "DOCS", and "[..]" gives "..", which
  // resolves to the parent. A folder that cannot be entered leaves the lists as they are.
  std::string folder = ResolveFolder(line.substr(1, line.size() - 2));
  if (!folder.empty()) ShowFolder(dialog, folder);
}

void OpenSelectedDrive(HWND dialog) {
  std::string line = SelectedLine(dialog, kDrivesList, CB_GETCURSEL, CB_GETLBTEXT);
  char path[TextSize];
  // In "[-c-]" the letter is at index 2, and C gives drive 3. The drive opens at its current
  // directory, not at its root.
  if (line.size() >= 3 && _getdcwd(AnsiUpper(line[2]) - 'A' + 1, path, sizeof path) != nullptr)
    ShowFolder(dialog, ToAnsi(path));
}

// FORMAT must hold exactly one %s, for PATH. Returns the button chosen.
int Ask(HWND dialog, const std::string& path, const char* format, UINT type) {
  char message[TextSize];
  wsprintf(message, format, path.c_str());
  return MessageBox(dialog, message, state.ofn->lpstrTitle ? state.ofn->lpstrTitle : "Save As",
                    type);
}

// Takes FULL (a file in an existing folder) as the answer when it fits. Returns true when the
// dialog may end.
bool TakeAnswer(HWND dialog, const std::string& full) {
  OPENFILENAME& ofn = *state.ofn;
  // The terminator counts too: with nMaxFile 256 the longest path taken has 255 characters.
  // Refusing here, before any field is written, leaves the caller's structure untouched.
  if (full.size() + 1 > ofn.nMaxFile) {
    Ask(dialog, full, "%s\nThe file name is too long.", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  lstrcpyn(ofn.lpstrFile, full.c_str(), static_cast<int>(ofn.nMaxFile));
  // For "C:\DOCS\A.TXT" the last backslash is at 7, so the name starts at 8; its dot is at 1, so
  // the extension starts at 10. Without a dot the extension offset is that of the terminator.
  size_t nameOffset = full.rfind('\\') + 1;
  std::string name = full.substr(nameOffset);
  if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0)
    lstrcpyn(ofn.lpstrFileTitle, name.c_str(), static_cast<int>(ofn.nMaxFileTitle));
  size_t dot = name.rfind('.');
  ofn.nFileOffset = static_cast<UINT>(nameOffset);
  ofn.nFileExtension =
      static_cast<UINT>(dot == std::string::npos ? full.size() : nameOffset + dot + 1);
  // The combo box counts from 0 and nFilterIndex from 1.
  ofn.nFilterIndex =
      static_cast<DWORD>(SendDlgItemMessage(dialog, kTypesList, CB_GETCURSEL, 0, 0) + 1);
  return true;
}

// OK: the typed name becomes a pattern, a folder to open, or the answer.
void Accept(HWND dialog) {
  // Enter in the folder list arrives as IDOK too; there it opens the selected folder instead of
  // taking the name.
  if (GetFocus() == GetDlgItem(dialog, kFolderList)) {
    OpenSelectedFolder(dialog);
    return;
  }
  char typed[TextSize] = "";
  GetDlgItemText(dialog, kNameField, typed, sizeof typed);
  std::string name = typed;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  if (name.empty()) return;
  // Wildcards are tested first, so a pattern is never looked up as a folder or a file. It stays in
  // force until a file type is picked or another pattern is typed.
  if (name.find_first_of("*?") != std::string::npos) {
    state.pattern = name;
    FillFileList(dialog);
    return;
  }
  // A name that is a folder opens it, even when a file was meant. The field is cleared so that the
  // next OK does not try the same name inside the new folder.
  if (std::string folder = ResolveFolder(name); !folder.empty()) {
    ShowFolder(dialog, folder);
    SetDlgItemText(dialog, kNameField, "");
    return;
  }
  size_t slash = name.rfind('\\');
  // The backslash stays with the folder, so "\A.TXT" gives "\" (the root) and not an empty part,
  // which would mean the listed folder.
  std::string folderPart = slash == std::string::npos ? "" : name.substr(0, slash + 1);
  std::string filePart = slash == std::string::npos ? name : name.substr(slash + 1);
  // "C:A.TXT" has no backslash to split at, so it is cut after the colon; ResolveFolder then turns
  // "C:" into the root of that drive.
  if (DriveNumber(name) != 0 && slash == std::string::npos) {
    folderPart = name.substr(0, 2);
    filePart = name.substr(2);
  }
  std::string folder = folderPart.empty() ? state.folder : ResolveFolder(folderPart);
  // Without OFN_PATHMUSTEXIST a folder that does not resolve is passed on as typed, put under the
  // listed folder when it names no drive.
  if (folder.empty() && !(state.ofn->Flags & OFN_PATHMUSTEXIST)) {
    folder = DriveNumber(folderPart) != 0 ? folderPart : Join(state.folder, folderPart);
  }
  if (folder.empty() || filePart.empty()) {
    Ask(dialog, name, "%s\nPath does not exist.\nCheck the path and try again.",
        MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  std::string full = Join(folder, filePart);
  OFSTRUCT probe;
  // OF_EXIST only tests for the file. Any reply but Yes returns with the dialog still open and the
  // name in its field, ready to be changed.
  if ((state.ofn->Flags & OFN_OVERWRITEPROMPT) && OpenFile(full.c_str(), &probe, OF_EXIST) >= 0 &&
      Ask(dialog, full, "%s already exists.\nDo you want to replace it?",
          MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
    return;
  }
  if (TakeAnswer(dialog, full)) EndDialog(dialog, TRUE);
}

void Initialise(HWND dialog) {
  OPENFILENAME& ofn = *state.ofn;
  char current[TextSize];
  std::string start = ofn.lpstrInitialDir != nullptr ? ResolveFolder(ofn.lpstrInitialDir) : "";
  // No initial directory, or one that is no folder, falls back to the current directory.
  if (start.empty() && _getcwd(current, sizeof current) != nullptr) start = ToAnsi(current);
  HWND types = GetDlgItem(dialog, kTypesList);
  for (const char* entry = ofn.lpstrFilter; entry != nullptr && *entry != '\0';) {
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    const char* pattern = entry + std::strlen(entry) + 1;
    entry = pattern + std::strlen(pattern) + 1;
  }
  // nFilterIndex counts from 1; 0 is treated as the first pair. An index past the last pair makes
  // CB_SETCURSEL fail, and the first is taken instead.
  DWORD index = ofn.nFilterIndex > 0 ? ofn.nFilterIndex - 1 : 0;
  if (SendMessage(types, CB_SETCURSEL, index, 0) == CB_ERR) {
    index = 0;
    SendMessage(types, CB_SETCURSEL, 0, 0);
  }
  state.pattern = FilterPattern(index);
  // Leaves room for the terminator. GetSaveFileName has ruled out an nMaxFile of 0, which would
  // wrap here.
  SendDlgItemMessage(dialog, kNameField, EM_LIMITTEXT, ofn.nMaxFile - 1, 0);
  // The caller's buffer is read as the suggested name, so it must hold a terminated string, empty
  // for none.
  SetDlgItemText(dialog, kNameField, ofn.lpstrFile);
  ShowFolder(dialog, start);
}

BOOL CALLBACK SaveAsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    Initialise(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  // In the 16-bit message layout the control's id is in wParam and its notification code in the
  // high word of lParam.
  WORD code = HIWORD(lParam);
  switch (static_cast<WORD>(wParam)) {
    case IDOK:
      Accept(dialog);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, FALSE);
      return TRUE;
    case kFileList:
      if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
        std::string line = SelectedLine(dialog, kFileList, LB_GETCURSEL, LB_GETTEXT);
        SetDlgItemText(dialog, kNameField, line.c_str());
        // The name is in the field by now, so a double click goes through the same checks as
        // typing it and choosing OK.
        if (code == LBN_DBLCLK) Accept(dialog);
      }
      return TRUE;
    case kFolderList:
      if (code == LBN_DBLCLK) OpenSelectedFolder(dialog);
      return TRUE;
    case kTypesList:
      if (code == CBN_SELCHANGE) {
        // Replaces a typed pattern as well. The folder has not changed, so only the file list is
        // filled again.
        state.pattern = FilterPattern(
            static_cast<DWORD>(SendDlgItemMessage(dialog, kTypesList, CB_GETCURSEL, 0, 0)));
        FillFileList(dialog);
      }
      return TRUE;
    case kDrivesList:
      if (code == CBN_SELCHANGE) OpenSelectedDrive(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace
}  // namespace platform

BOOL GetSaveFileName(OPENFILENAME* ofn) {
  using namespace platform;
  if (ofn == nullptr || ofn->lpstrFile == nullptr || ofn->nMaxFile == 0 || state.ofn != nullptr)
    return FALSE;
  state = SaveAsState{};
  // Must be set before the dialog is created, since Initialise reads it on WM_INITDIALOG.
  state.ofn = ofn;
  HWND dialog = CreateDialogFromTemplate(nullptr, SaveAsTemplate(ofn->lpstrTitle), ofn->hwndOwner,
                                         SaveAsProc, 0);
  int result = dialog != nullptr ? RunModalDialog(dialog, ofn->hwndOwner) : FALSE;
  // Clears state.ofn, without which every later call would be refused, and drops the pointer to
  // the caller's structure.
  state = SaveAsState{};
  // Only the TRUE that Accept passes to EndDialog counts as an answer; Cancel and a dialog that
  // could not be created give FALSE.
  return result == TRUE;
}
