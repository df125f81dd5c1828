// OpenStartDirDialog, SELECTDIRPROC and FillDirectoryList.
#include "criteria/start_dir_dialog.h"

#include "app/app_state.h"
#include "criteria/drives.h"
#include "resources/resource_ids.h"

// Lets the user walk through one drive's directories and choose where its search starts. The
// position is held not in a variable but in the drive's own current directory: FillDirectoryList
// enters the path it lists, a double click moves on from there, and AcceptChoice reads the result
// back into the drive's menu item. OpenStartDirDialog sets the two variables below before the
// dialog runs, and its helpers rely on them. Paths are OEM for the runtime's directory calls and
// ANSI for the controls.
WORD startDirDrive;
WORD startDirCommand;

namespace {

constexpr char kParentEntry[] = "(Parent)";

// Drives count from 0 here, so 2 gives 'C'.
char DriveLetter() { return static_cast<char>('A' + startDirDrive); }

// Shows the drive's current directory in control 102 and lists it; nothing when it cannot be read.
void ShowCurrentDirectory(HWND dialog) {
  char path[DriveItemTextSize];
  // _getdcwd counts drives from 1 (0 means the current drive), hence the added 1.
  if (_getdcwd(startDirDrive + 1, path, sizeof path) == nullptr) return;
  char shown[DriveItemTextSize];
  OemToAnsi(path, shown);
  SetDlgItemText(dialog, IDC_STARTDIR_PATH, shown);
  FillDirectoryList(GetDlgItem(dialog, IDC_STARTDIR_LIST), path);
}

void InitDialog(HWND dialog) {
  char title[64];
  wsprintf(title, "Starting directory for drive %c:", DriveLetter());
  SetDlgItemText(dialog, IDC_STARTDIR_TITLE, title);
  char path[DriveItemTextSize];
  GetDriveItemPath(startDirCommand, path, sizeof path);
  SetDlgItemText(dialog, IDC_STARTDIR_PATH, path);
  // Converted in place only after the control has received the ANSI text.
  AnsiToOem(path, path);
  FillDirectoryList(GetDlgItem(dialog, IDC_STARTDIR_LIST), path);
  CheckDlgButton(dialog, IDC_STARTDIR_SEARCH, 1);
  CheckDlgButton(dialog, IDC_STARTDIR_SKIP, 0);
}

void EnterSelectedDirectory(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_STARTDIR_LIST);
  const LRESULT selected = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return;
  const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
  // The length excludes the terminating zero, so it must stay below the buffer size; a negative
  // value is LB_ERR.
  if (length < 0 || length >= DriveItemTextSize) return;
  char name[DriveItemTextSize];
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(name));
  AnsiToOem(name, name);
  // The change goes to the dialog's drive whatever drive is current.
  char target[DriveItemTextSize + 4];
  // Without a backslash after the colon the path is relative to that drive's current directory: on
  // drive 2, DOS gives "C:DOS" and the parent entry gives "C:..".
  wsprintf(target, "%c:%s", DriveLetter(), lstrcmpi(name, kParentEntry) == 0 ? ".." : name);
  if (_chdir(target) != 0) return;
  ShowCurrentDirectory(dialog);
}

void AcceptChoice(HWND dialog) {
  char path[DriveItemTextSize];
  // The choice is the directory last entered; a list entry that is merely highlighted does not
  // count.
  if (_getdcwd(startDirDrive + 1, path, sizeof path) != nullptr) {
    OemToAnsi(path, path);
    SetDriveItem(startDirCommand, path, IsDlgButtonChecked(dialog, IDC_STARTDIR_SEARCH) != 0);
  } else {
    ResetDriveItem(startDirCommand, DriveLetter());
  }
  EndDialog(dialog, IDC_STARTDIR_DONE);
}

}  // namespace

void OpenStartDirDialog(HWND owner, WORD drive, WORD command) {
  startDirDrive = drive;
  startDirCommand = command;
  // A dialog is owned by a top-level window: the panel's main window, which the modal loop then
  // disables with the panel in it, so its menu cannot open a second dialog over this one.
  HWND topLevel = owner;
  while (topLevel != nullptr && (GetWindowLong(topLevel, GWL_STYLE) & WS_CHILD) != 0)
    topLevel = GetParent(topLevel);
  FARPROC thunk = MakeProcInstance(reinterpret_cast<FARPROC>(SELECTDIRPROC), programInstance);
  DialogBox(programInstance, "STARTDIR", topLevel, reinterpret_cast<DLGPROC>(thunk));
  FreeProcInstance(thunk);
  // Runs after Cancel as well as after acceptance.
  ShowDriveButtonState(command);
}

BOOL CALLBACK SELECTDIRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    InitDialog(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (wParam) {
    case IDC_STARTDIR_LIST:
      if (HIWORD(lParam) != LBN_DBLCLK) return FALSE;
      EnterSelectedDirectory(dialog);
      return TRUE;
    case IDC_STARTDIR_SEARCH:
    case IDC_STARTDIR_SKIP:
      // The two buttons are kept exclusive by hand: each click sets one and clears the other.
      CheckDlgButton(dialog, IDC_STARTDIR_SEARCH, wParam == IDC_STARTDIR_SEARCH);
      CheckDlgButton(dialog, IDC_STARTDIR_SKIP, wParam == IDC_STARTDIR_SKIP);
      return TRUE;
    case IDC_STARTDIR_DONE:
      AcceptChoice(dialog);
      return TRUE;
    case IDCANCEL:
    case IDC_STARTDIR_CANCEL:
      EndDialog(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

WORD FillDirectoryList(HWND list, LPCSTR path) {
  // A path that cannot be entered leaves the list's contents untouched.
  if (_chdir(path) != 0) return 0;
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  // A root such as "C:\" is 3 characters long and has no parent; "C:\DOS" is longer and gets the
  // entry.
  if (lstrlen(path) > 3) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kParentEntry));
  char pattern[8];
  // With no directory in it, "C:*.*" searches the current directory of the drive, which the _chdir
  // above has just set.
  wsprintf(pattern, "%c:*.*", path[0]);
  find_t entry{};
  for (unsigned result = _dos_findfirst(pattern, _A_SUBDIR | _A_HIDDEN | _A_SYSTEM, &entry);
       result == 0; result = _dos_findnext(&entry)) {
    // The attribute mask adds directories to the ordinary files rather than selecting them, so
    // files are dropped here, along with "." and "..".
    if ((entry.attrib & _A_SUBDIR) == 0 || entry.name[0] == '.') continue;
    char name[sizeof entry.name];
    OemToAnsi(entry.name, name);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  return 0;
}
