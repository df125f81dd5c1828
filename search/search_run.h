// RunSearch: one whole search over the drives checked in the Directories menu, from the
// validated criteria to the result list holding the search's lines.
//
// The Directories menu (the popup at position 2 of the main window's menu bar) is the only store
// of the drive choice: one item per drive, its text the drive's starting directory followed by
// "..." ("C:\...", "C:\DOCS..."), checked when the drive is searched.
#ifndef TRAWL_SEARCH_SEARCH_RUN_H
#define TRAWL_SEARCH_SEARCH_RUN_H

#include "common/globals.h"

// Runs one search with searchCriteria.pattern (OEM), its type, the ranges with their active flags
// and the options, which the Find panel has set. Writes "00:00:00" into the panel's elapsed-time
// counter, prepares the name test, opens the progress dialog (SEARCHDLGBIG with the pictures
// when animationArming is 0xFF once a pattern beginning with KOB, in any case, has set its bits
// 0xF0; SEARCHDLG otherwise) with the main window and any output window disabled, appends the ten header lines, walks
// each checked drive in menu order from its starting directory, appends
// "----- Search cancelled -----" or "----- Search stopped at first file -----" when the walk
// ended so, restores the current drive and every searched drive's current directory, adds the
// search's seconds to accumulatedSeconds and shows the sum, and beeps when beepWhenDone is on.
// Returns 0 when the search ran (completed, cancelled or stopped); 1 when the regular expression
// does not compile: "Filename contains an invalid regular expression" was shown and nothing else
// happened beyond the counter.
int RunSearch();

// Searches drive DRIVE (0 = A:) from its starting directory in the Directories menu. Returns 0
// when the drive was walked to its end, or skipped because its current directory cannot be had
// or it has no item in the menu; 1 when the drive cannot be selected; 2 when the walk ended with
// WalkAbort; 3 when it ended with WalkStop. The drive's current directory is restored; the
// current drive stays DRIVE.
int SearchDrive(WORD drive);

// Appends the header lines of the search about to run (kind Info): start time, the searched
// drives, pattern type, pattern, subdirectory and archive options and the three ranges. A line
// the store refuses is left out.
void WriteSearchHeader();

#endif
