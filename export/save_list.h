// Save As: the result list written to a batch or text file with the save options in force
// (export/export_state.h).
#ifndef TRAWL_EXPORT_SAVE_LIST_H
#define TRAWL_EXPORT_SAVE_LIST_H

#include "platform/win16.h"

enum { SaveNameSize = 256, ProgramDirectorySize = 256 };

// Asks for a file name with the Save As dialog (filters "Batch File (*.BAT)" *.bat, then "Text
// File (*.TXT)" *.txt; the program's directory first; no default extension; the replace
// question; existing folders only) and writes the list into it:
// - with writeListHeader, "N files found. Search time: T" first, and the Info lines;
// - each File line as prefix, the line, suffix; with writePathOnEachFile the line is the path of
//   the last Directory or Archive line, a backslash and the listed name (then, with
//   writeFileInformation, the size, date, time and suffix columns as listed), and the headings
//   are not written; without it the File line is written whole and the headings as listed;
// - stored text in OEM with convertToOEM, else converted to ANSI; prefix and suffix converted to
//   OEM with convertToOEM, else as typed; the summary never converted.
// A full path holding a blank or a character a command interpreter reads ("&|<>^;`$) is written
// in double quotes, each double quote in it doubled, so that one file stays one argument of the
// batch line and no name can add a command to it. searchBusy is set while the file is written.
// A file that cannot be created, or a failed write, shows the file name in a box captioned
// "Error writing file" (no owner); a failed write ends the save with what was written kept.
// Cancel in the dialog writes nothing.
void SaveListToFile();

// Writes the directory of the program's executable into BUFFER (ProgramDirectorySize bytes):
// "C:\" when it lies in a root directory, else the folder without a closing backslash.
void GetProgramDirectory(LPSTR buffer);

#endif
