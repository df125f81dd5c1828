// Working out which file a line of the result list names and where it lives, for opening it from
// the output window.
#ifndef TRAWL_RESULTS_LISTED_FILE_H
#define TRAWL_RESULTS_LISTED_FILE_H

#include "platform/win16.h"
#include "results/result_store.h"

// Size of the buffers LocateListedFile fills: the longest line the store holds and its NUL.
enum { ListedTextSize = LineTextMax + 1 };

// What LocateListedFile found.
enum ListedFileResult {
  ListedFileFound = 0,     // NAME and HEADING are filled
  ListedFileNotAFile = 1,  // LINE is not a readable File line; nothing is filled
  ListedFileNoHeading = 2, // NAME is filled, but no Directory or Archive line lies above LINE
};

// Reads the File line at LINE and fills NAME with its listed name (ReadListedName: the first word
// after the leading spaces, or the whole name written in double quotes) and HEADING with the text
// of the nearest line above it of kind Directory or Archive. Both buffers hold ListedTextSize
// bytes and receive OEM text, as the store keeps it. The walk back stops without a heading at the
// start of the list or at a line that cannot be read.
ListedFileResult LocateListedFile(LineCursor line, LPSTR name, LPSTR heading);

#endif
