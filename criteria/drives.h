// The drives of the machine and the "&Directories" popup of the main menu (position 2), which is
// the only store of the drive choice: one item per present drive in letter order, the k-th with
// the command 421 + k, its text the drive's starting directory followed by "..." ("C:\...",
// "C:\DOS\BIN..."), checked when the drive is searched. The Find panel's quick button 501 + k
// mirrors item k: its caption is the item's drive letter and colon, and it is pushed in exactly
// when the item is checked.
#ifndef TRAWL_CRITERIA_DRIVES_H
#define TRAWL_CRITERIA_DRIVES_H

#include "platform/win16.h"

enum { DriveLetterCount = 26 };

// Bytes of a buffer that holds a Directories item's text, or the trawl.ini value made from it,
// with its terminator: a DOS path of either name mode (DOS_PATH_BUFFER) and the item's "..." or
// the value's ",Yes".
enum { DriveItemTextSize = DOS_PATH_BUFFER + 4 };

// One flag per drive letter A: to Z:, 1 when the drive exists; filled once by DetectDrives.
extern WORD drivePresent[DriveLetterCount];

// The number of floppy drives in the BIOS equipment word: bits 7-6 plus 1 when bit 0 is set,
// else 0.
WORD CountFloppyDrives();

// 1 when DOS reports DRIVE (0 = A:) as remote (bit 12 of the IOCTL device attribute word), else
// 0, also for a drive that does not exist.
WORD IsDriveRemote(WORD drive);

// Fills drivePresent: the first CountFloppyDrives drives are present (B: is absent with one
// floppy drive, A: and B: with none); every later drive from C: on is present when selecting it
// makes it the current drive. Reads no medium; the current drive is the same afterwards.
void DetectDrives();

// Replaces the placeholder item of the Directories popup with one item per present drive, "%c:\..."
// with the command 421 + k. Checked by default: every drive from C: on that is not remote, and
// the first remote drive; floppy drives and later remote drives are not.
void BuildDirectoriesMenu();

// For the Directories command COMMAND (421 to 446): when the drive of its item can be read, runs
// the starting-directory dialog for it, owned by the Find panel; when it cannot (no medium), sets
// the item back to the drive's root, unchecked, and releases its quick button, without a message.
// The current drive is the same afterwards; the drive's current directory is what the dialog left.
void ChooseStartDirectory(WORD command);

// For WM_COMMAND from quick button CONTROL (501 to 526) with LPARAM, acting on a click
// (BN_CLICKED) of that very button only: a checked drive is unchecked and its button released; an
// unchecked drive is set back to its root ("C:\..."), checked, and its button pushed in. The focus
// goes to the pattern field.
void ToggleDriveButton(WORD control, LPARAM lParam);

// The Directories popup of the main window's menu; NULL when there is none.
HMENU DirectoriesMenu();

// Copies the text of the Directories item with command COMMAND, without its trailing "...", into
// BUFFER of SIZE bytes. Returns its length; 0 when there is no such item.
int GetDriveItemPath(WORD command, LPSTR buffer, int size);

// Reads the Directories item at POSITION (0 to 25): TRUE when it exists, with its text less a
// trailing "..." in TEXT (SIZE bytes, ANSI; cut to SIZE - 1 characters) and its check mark in
// *CHECKED. TEXT may be NULL when only the check mark is wanted. FALSE when there is no such
// item; TEXT and *CHECKED are then unchanged.
BOOL ReadDriveItem(int position, LPSTR text, int size, BOOL* checked);

// Finds the first checked Directories item at *POSITION or after it, reading the items by
// position until one is missing: TRUE with *POSITION at it and its text read as ReadDriveItem
// reads it into TEXT (SIZE bytes; NULL for none); FALSE when no item from *POSITION on is
// checked. The search run walks the drives with it, and the Find panel asks whether any is
// checked.
BOOL FindCheckedDriveItem(int* position, LPSTR text, int size);

// Gives the Directories item with command COMMAND the text PATH followed by "..." (unless PATH
// already ends with it) and the check state CHECKED, keeping its command. Returns FALSE, the item
// unchanged, when PATH (less a trailing "...") is longer than a DOS path of the current name mode
// (DosMaxPath()): it would name a directory DOS cannot reach.
BOOL SetDriveItem(WORD command, LPCSTR path, BOOL checked);

// Gives the Directories item with command COMMAND the root "%c:\..." of the drive LETTER,
// unchecked.
void ResetDriveItem(WORD command, char letter);

// Pushes in the quick button of the Directories item with command COMMAND when the item is
// checked, and releases it when not.
void ShowDriveButtonState(WORD command);

#endif
