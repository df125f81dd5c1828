// Opening a listed file from the output window: a program is started, any other file is opened
// with the program that [Extensions] of WIN.INI associates with its extension, and an archive
// member is handed to the archive's associated program after the Extract dialog.
//
// Command lines go to WinExec, which splits them at blanks and double quotes and never runs a
// shell. A path or member name holding a blank is written in double quotes so that it arrives as
// one argument; a name holding a double quote cannot be written safely and is not started (the
// file-not-found message names it); a member name beginning with '-' is preceded by the argument
// "--", so that the archive's program cannot read it as an option.
#ifndef TRAWL_RESULTS_OPEN_LISTED_FILE_H
#define TRAWL_RESULTS_OPEN_LISTED_FILE_H

#include "platform/win16.h"
#include "results/result_store.h"

enum {
  OpenerPathSize = LineSize + 260,     // a heading line, a separator and a name
  CommandLineSize = 3 * OpenerPathSize,  // a command line: prefix, quoted path, archive, member
  AssociationSize = 80,    // an [Extensions] value kept (79 characters)
  ProgramListSize = 160,   // the [windows] Programs list kept (159 characters)
};

// The Extract dialog's answer: 0 cancel, 1 the selected member, 2 all files.
enum { ExtractCancel = 0, ExtractMember = 1, ExtractAll = 2 };
extern WORD extractChoice;

// Opens the listed file NAME (ANSI, as ReadListedName gives it, quotes removed) found under
// HEADING (ANSI, the text of the nearest Directory or Archive line above it). A heading holding
// "(" after the part that is an existing directory is an archive heading ("C:\DL(PACK.ZIP/DOCS/)");
// any other heading is a directory. Messages (no association, launch errors) are owned by the
// output window. Nothing is returned.
void OpenListedFile(LPCSTR heading, LPCSTR name);

// Runs the dialog EXTRACT modally, owned by the output window, showing ARCHIVE_NAME in its title
// line and MEMBER_NAME on its first choice, and leaves the answer in extractChoice.
void ChooseExtraction(LPCSTR archiveName, LPCSTR memberName);

// The dialog procedure of EXTRACT.
BOOL CALLBACK SELECTEXTRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows the message for the WinExec result CODE (below 32) about COMMAND: 0 out of memory, 2
// file not found, 3 path not found, 11 not a valid program, else "Unknown error: CODE", each with
// the command line in single quotes on its second line; exclamation icon, the system's caption,
// owned by the output window.
void ReportLaunchError(UINT code, LPCSTR command);

#endif
