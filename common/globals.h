// Process-wide state and types shared by the program's subsystems: the search criteria, the walk
// results, the name test of the running search, the search counters and flags, and the handles of
// the program's main windows. Each subsystem keeps its private state in its own files.
#ifndef TRAWL_COMMON_GLOBALS_H
#define TRAWL_COMMON_GLOBALS_H

#include "platform/win16.h"

// A date as the file system stores it: bits 15-9 year - 1980, bits 8-5 month, bits 4-0 day.
// Packed dates compare as unsigned numbers in calendar order.
typedef WORD DosDate;
// A time of day: bits 15-11 hours, bits 10-5 minutes, bits 4-0 seconds / 2.
typedef WORD DosTime;

// The date, time and size ranges of a search, with their active flags. All bounds are inclusive.
struct SearchRanges {
  DosDate startDate;
  DosDate endDate;
  DosTime startTime;
  DosTime endTime;
  LONG startSize;
  LONG endSize;
  WORD dateRangeActive;
  WORD timeRangeActive;
  WORD sizeRangeActive;
};

// The full span of the ranges: Reset sets it, and a range takes part in a search only when it is
// narrower (the range-active flags).
inline constexpr DosDate FirstDosDate = 33;        // 1 January 1980
inline constexpr DosDate LastDosDate = 61343;      // 31 December 2099
inline constexpr DosTime EndOfDayDosTime = 49022;  // 23:59 and 60 seconds: after any time stamp
inline constexpr LONG LargestSize = 2147483647;    // the largest signed 32-bit value

// The six search options, each a 16-bit flag (non-zero = on).
struct SearchOptions {
  WORD searchArchives;
  WORD searchSubdirectories;
  WORD skipBadArchives;
  WORD showQuickbuttons;
  WORD beepWhenDone;
  WORD stopAtFirstFile;
};

// Pattern types of SearchCriteria::patternType.
enum PatternType : WORD { PatternDosStandard = 0, PatternRegularExpression = 1 };

// Longest pattern of each type, in characters (without the terminator).
enum { DosPatternLength = 12, RexPatternLength = 50 };

// Everything the user asks of a search. The Find panel and the settings file fill it; the search
// run, the walk and the archive readers read it.
struct SearchCriteria {
  WORD patternType;                       // a PatternType
  char dosPattern[DosPatternLength + 1];  // ANSI text kept for the DOS Standard type
  char rexPattern[RexPatternLength + 1];  // ANSI text kept for the Regular expression type
  char pattern[RexPatternLength + 1];     // the pattern taken by the latest Search, OEM
  SearchRanges ranges;
  SearchOptions options;
};

// Starts with the settings' defaults: DOS Standard "*.*", regular expression ".", the full span
// of the ranges, subdirectories searched, bad archives skipped, quick buttons shown, beep on.
extern SearchCriteria searchCriteria;

// Results of the directory walk and of the archive readers.
enum WalkResult : WORD { WalkContinue = 0, WalkAbort = 1, WalkStop = 3 };
typedef WORD ArchiveResult;

// Size of the prepared pattern data handed to every name test.
enum { PreparedPatternSize = 52 };

// A name test: NAME (OEM, may carry a directory part), the prepared pattern data, the entry's
// date, time and size. Returns non-zero for a hit.
typedef int (*NameTest)(LPCSTR name, LPCSTR pattern, DosDate date, DosTime time, DWORD size);

extern NameTest currentNameTest;                   // the test chosen by the running search
extern char preparedPattern[PreparedPatternSize];  // its pattern data

// Search counters and flags.
extern DWORD filesFound;          // files and members listed in the current list
extern DWORD accumulatedSeconds;  // elapsed seconds of the searches that built the current list
extern WORD cancelRequested;      // set by the progress dialog; shared with printing
extern WORD searchBusy;           // wait cursor while set
extern WORD animationArming;      // flag word of the progress animation

// The handles of the program's main windows.
extern HWND mainWindow;      // the top-level window of class TRAWLClass; 0 before it exists
extern HWND findPanel;       // the Find panel, a modeless child dialog of mainWindow; set by the
                             // panel itself when it is initialised
extern HWND outputWindow;    // the output window of the result list; 0 when no list is shown
extern HWND progressDialog;  // the modeless progress dialog of a search or a print; 0 otherwise

#endif
