// The directory walk of a search: WalkDirectory lists the matching files of a directory tree,
// hands its archives to the archive readers and descends into its subdirectories, and keeps the
// Find panel's two counters and the progress dialog up to date while it runs.
//
// Within one directory the list gets: the Directory line and the matching files in name order;
// then the lines of its archives, every archive of one extension (in ArchiveFormats order)
// before those of the next; then each subdirectory's own lines, depth first, in name order.
// A directory whose only hits are archive members gets no Directory line of its own.
#ifndef TRAWL_SEARCH_DIRECTORY_WALK_H
#define TRAWL_SEARCH_DIRECTORY_WALK_H

#include "common/globals.h"

// The longest directory text of the walk, with its terminator: a full DOS path of either name
// mode.
enum { DirectoryTextSize = DOS_PATH_BUFFER };

extern LONG searchStartTime;    // calendar seconds at which the running search started
extern LONG lastShownTime;      // calendar seconds of the latest elapsed-time refresh
extern DWORD filesShown;        // filesFound as last written into the Find panel
extern WORD firstHitInDirectory;  // 1 until the directory being walked has its Directory line

// The text that stands for a directory whose full path cannot be had.
extern const char UnknownDirectoryText[];

// Walks the directory PATH (OEM): a drive's starting directory ("C:\", "C:\DOCS") from the search
// run, or the bare name of a subdirectory of the current directory when the walk calls itself.
// Leaves the current directory inside the walked tree; the caller restores it. Returns
// WalkContinue when the tree is done or PATH cannot be entered (skipped without a word, as a
// directory whose full path is longer than DosMaxPath() is),
// WalkAbort when the user cancelled, the store refused a line or an archive error ended the
// search, WalkStop when a file or member was listed with stopAtFirstFile on.
// Each level keeps only its find block and its directory text (on the heap) on the stack, so a
// tree as deep as a DOS path allows (over 2,000 levels) is walked in well under a megabyte.
WORD WalkDirectory(LPCSTR path);

// Takes every message waiting for the program, offers each to the progress dialog's dialog
// manager and translates and dispatches those it does not take. Returns when the queue is empty,
// or at a quit message: that one sets cancelRequested and is posted again for the main loop.
void PumpSearchMessages();

// When the calendar clock has passed lastShownTime, sets lastShownTime to it and writes the
// elapsed time now - searchStartTime + accumulatedSeconds as "HH:MM:SS" into the Find panel's
// control 301. Otherwise does nothing, so the counter changes at most once a second.
void ShowElapsedTime();

// When filesFound differs from filesShown, writes it as WriteFilesFound does; otherwise nothing.
void ShowFilesFound();

// Writes filesFound as "%lu Files" into the Find panel's control 300 and sets filesShown to it.
void WriteFilesFound();

// Writes the elapsed seconds E as "HH:MM:SS" (hours, minutes mod 60, seconds mod 60) into the
// Find panel's control 301.
void WriteElapsedTime(DWORD elapsed);

#endif
