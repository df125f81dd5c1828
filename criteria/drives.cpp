// Drive detection, the Directories menu and the quick buttons that mirror it.
#include "criteria/drives.h"

#include "common/globals.h"
#include "criteria/start_dir_dialog.h"
#include "resources/resource_ids.h"

// Keeps the drive choice in the check marks and texts of the Directories popup and copies each
// change to the quick buttons. DetectDrives must fill drivePresent before BuildDirectoriesMenu
// turns it into items. Later calls find an item by its command or its position, and the search
// side reads the result through FindCheckedDriveItem. Code that selects another DOS drive puts the
// remembered one back before it returns.
WORD drivePresent[DriveLetterCount];

namespace {

constexpr int kDirectoriesPosition = 2;  // the popup's position in the menu bar
constexpr char kItemEnd[] = "...";
constexpr int kItemEndLength = 3;

// The length test comes first, so a text shorter than three characters never yields a pointer
// before its start.
bool EndsWithDots(LPCSTR text) {
  const int length = lstrlen(text);
  return length >= kItemEndLength && lstrcmp(text + length - kItemEndLength, kItemEnd) == 0;
}

UINT CheckFlag(BOOL checked) { return checked ? MF_CHECKED : MF_UNCHECKED; }

HWND QuickButtonOf(WORD command) {
  return GetDlgItem(findPanel, IDC_FIRST_QUICK_BUTTON + (command - IDM_FIRST_DRIVE));
}

// Cuts a trailing "..." off TEXT, whose length GetMenuString gave as LENGTH (0: nothing was
// read). Returns the length left.
int DropItemEnd(LPSTR text, int length) {
  if (length >= kItemEndLength && lstrcmp(text + length - kItemEndLength, kItemEnd) == 0)
    text[length -= kItemEndLength] = '\0';
  return length;
}

}  // namespace

WORD CountFloppyDrives() {
  const unsigned equipment = _bios_equiplist();
  // With equipment bits 0x41, bit 0 is set and bits 7-6 hold 1, which gives 2 drives.
  return (equipment & 1) != 0 ? static_cast<WORD>(((equipment >> 6) & 3) + 1) : 0;
}

WORD IsDriveRemote(WORD drive) {
  // The DOS call counts drives from 1, and a negative result means failure, so it must be ruled
  // out before bit 12 is tested.
  const int attributes = DosIsDriveRemote(drive + 1);
  return attributes >= 0 && (attributes & 0x1000) != 0 ? 1 : 0;
}

void DetectDrives() {
  unsigned remembered = 0, current = 0, driveCount = 0;
  _dos_getdrive(&remembered);
  const WORD floppies = CountFloppyDrives();
  for (WORD drive = 0; drive < DriveLetterCount; ++drive) drivePresent[drive] = drive < floppies;
  // Probing starts at C: or after the last floppy drive. With one floppy drive, B: keeps its 0 and
  // is never selected.
  for (WORD drive = floppies > 2 ? floppies : 2; drive < DriveLetterCount; ++drive) {
    // Selecting a drive that does not exist leaves the current drive as it was, so the number read
    // back differs.
    _dos_setdrive(drive + 1u, &driveCount);
    _dos_getdrive(&current);
    drivePresent[drive] = current == drive + 1u;
  }
  _dos_setdrive(remembered, &driveCount);
}

HMENU DirectoriesMenu() { return GetSubMenu(GetMenu(mainWindow), kDirectoriesPosition); }

void BuildDirectoriesMenu() {
  HMENU menu = DirectoriesMenu();
  // Removes one item only, so the popup must still hold just its placeholder; a second call would
  // append to the existing drive items.
  DeleteMenu(menu, 0, MF_BYPOSITION);
  bool remoteMet = false;
  WORD command = IDM_FIRST_DRIVE;
  for (WORD drive = 0; drive < DriveLetterCount; ++drive) {
    // An absent drive uses up no command: with A:, C: and D: present, C: gets 422.
    if (!drivePresent[drive]) continue;
    char text[8];
    wsprintf(text, "%c:\\...", 'A' + drive);
    bool checked = false;
    if (IsDriveRemote(drive)) {
      checked = !remoteMet;
      remoteMet = true;
    } else {
      checked = drive >= 2;  // local drives from C: on
    }
    AppendMenu(menu, MF_STRING | CheckFlag(checked), command++, text);
  }
}

BOOL ReadDriveItem(int position, LPSTR text, int size, BOOL* checked) {
  HMENU menu = DirectoriesMenu();
  const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
  if (menu == nullptr || state == static_cast<UINT>(-1)) return FALSE;
  *checked = (state & MF_CHECKED) != 0;
  if (text != nullptr)
    DropItemEnd(text, GetMenuString(menu, position, text, size, MF_BYPOSITION));
  return TRUE;
}

BOOL FindCheckedDriveItem(int* position, LPSTR text, int size) {
  BOOL checked = FALSE;
  // On success the position stays at the item found, so a caller wanting the next one must step
  // past it first.
  for (; *position < DriveLetterCount && ReadDriveItem(*position, nullptr, 0, &checked);
       ++*position) {
    if (checked) return ReadDriveItem(*position, text, size, &checked);
  }
  return FALSE;
}

int GetDriveItemPath(WORD command, LPSTR buffer, int size) {
  return DropItemEnd(buffer, GetMenuString(DirectoriesMenu(), command, buffer, size, MF_BYCOMMAND));
}

BOOL SetDriveItem(WORD command, LPCSTR path, BOOL checked) {
  int length = lstrlen(path);
  if (EndsWithDots(path)) length -= kItemEndLength;
  // Checked before the copy, because this limit keeps the path and its dots within the local
  // buffer.
  if (length > DosMaxPath()) return FALSE;
  char text[DriveItemTextSize];
  // The count includes the terminator: "C:\DOS..." has length 9, cut to 6, so 7 is passed and
  // "C:\DOS" is copied.
  lstrcpyn(text, path, length + 1);
  lstrcat(text, kItemEnd);
  return ModifyMenu(DirectoriesMenu(), command,
                    MF_BYCOMMAND | MF_STRING | CheckFlag(checked), command, text);
}

void ResetDriveItem(WORD command, char letter) {
  char root[8];
  wsprintf(root, "%c:\\", letter);
  SetDriveItem(command, root, FALSE);
}

void ShowDriveButtonState(WORD command) {
  const UINT state = GetMenuState(DirectoriesMenu(), command, MF_BYCOMMAND);
  // A missing item gives -1, whose bits are all set and would otherwise pass for a check mark.
  const BOOL checked = state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
  SendMessage(QuickButtonOf(command), BM_SETSTATE, checked, 0);
}

void ChooseStartDirectory(WORD command) {
  char path[DriveItemTextSize];
  if (GetDriveItemPath(command, path, sizeof path) == 0) return;
  // The drive comes from the item's text, since commands number only the present drives.
  const char letter = AnsiUpper(path[0]);
  if (letter < 'A' || letter > 'Z') return;
  const WORD drive = static_cast<WORD>(letter - 'A');
  unsigned remembered = 0, driveCount = 0;
  _dos_getdrive(&remembered);
  _dos_setdrive(drive + 1u, &driveCount);
  char current[DOS_PATH_BUFFER];
  // Asking for the current directory serves as the test that the drive can be read.
  if (_getdcwd(drive + 1, current, sizeof current) != nullptr) {
    OpenStartDirDialog(findPanel, drive, command);
  } else {
    ResetDriveItem(command, letter);
    SendMessage(QuickButtonOf(command), BM_SETSTATE, FALSE, 0);
  }
  _dos_setdrive(remembered, &driveCount);
}

void ToggleDriveButton(WORD control, LPARAM lParam) {
  HWND button = GetDlgItem(findPanel, control);
  if (button == nullptr || HIWORD(lParam) != BN_CLICKED ||
      LOWORD(lParam) != LOWORD(reinterpret_cast<std::uintptr_t>(button)))
    return;
  HWND patternField = GetDlgItem(findPanel, IDC_PATTERN);
  SetFocus(patternField);
  const WORD command = static_cast<WORD>(IDM_FIRST_DRIVE + (control - IDC_FIRST_QUICK_BUTTON));
  const UINT state = GetMenuState(DirectoriesMenu(), command, MF_BYCOMMAND);
  if (state == static_cast<UINT>(-1)) return;
  if ((state & MF_CHECKED) != 0) {
    SendMessage(button, BM_SETSTATE, FALSE, 0);
    // Only the mark changes here; the item keeps its directory text until it is checked again,
    // which resets it to the root.
    CheckMenuItem(DirectoriesMenu(), command, MF_BYCOMMAND | MF_UNCHECKED);
  } else {
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    char root[8];
    GetWindowText(button, root, 3);  // the drive letter and colon
    lstrcat(root, "\\");
    SetDriveItem(command, root, TRUE);
  }
  SetFocus(patternField);
}
