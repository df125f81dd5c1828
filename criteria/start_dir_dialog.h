// The starting-directory dialog STARTDIR: the user walks the directories of one drive and chooses
// where its search starts and whether the drive is searched at all. The choice goes into the
// drive's Directories item (criteria/drives.h). Walking changes the drive's DOS current
// directory, which stays changed after the dialog, also after Cancel.
#ifndef TRAWL_CRITERIA_START_DIR_DIALOG_H
#define TRAWL_CRITERIA_START_DIR_DIALOG_H

#include "platform/win16.h"

extern WORD startDirDrive;    // the drive of the open dialog, 0 = A:
extern WORD startDirCommand;  // the command of that drive's Directories item

// Runs STARTDIR modally, owned by OWNER (a child window such as the Find panel stands for its
// top-level window, which is disabled meanwhile), for drive DRIVE (0 = A:) whose Directories item
// has the command COMMAND; afterwards pushes in the drive's quick button when the item is checked
// and releases it when not.
void OpenStartDirDialog(HWND owner, WORD drive, WORD command);

// The dialog's procedure. Returns TRUE for the messages it handles, FALSE otherwise:
//   WM_INITDIALOG: titles the dialog with the drive letter, shows the item's directory in
//     control 102, lists its subdirectories (making it the drive's current directory) and
//     checks "Search this drive" (106).
//   LBN_DBLCLK of list 103: enters the selected directory, or the parent for "(Parent)" (case
//     ignored), and shows and lists the directory the drive then stands in. Nothing changes when
//     no entry is selected or the directory cannot be entered.
//   106 and 107: check the one clicked and uncheck the other (each starts a group of its own).
//   104 "Done": the drive's current directory, followed by "...", becomes the item's text,
//     checked when 106 is checked; when it cannot be read the item goes back to the drive's root,
//     unchecked. Ends the dialog.
//   IDCANCEL (Esc) and 105 "Cancel": end the dialog, the item unchanged.
BOOL CALLBACK SELECTDIRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Makes PATH (OEM) the current directory of its drive and fills LIST with its subdirectories
// (hidden and system ones too, not those beginning with "."), in ANSI, after "(Parent)" unless
// PATH is a root ("C:\", three characters or fewer). When PATH cannot be entered LIST stays as it
// was. Always returns 0.
WORD FillDirectoryList(HWND list, LPCSTR path);

#endif
