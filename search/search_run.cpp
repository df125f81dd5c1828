// RunSearch, SearchDrive and the header lines of a search.
#include "search/search_run.h"

#include <ctime>

#include "criteria/drives.h"
#include "locale/intl.h"
#include "resources/resource_ids.h"
#include "results/result_store.h"
#include "search/directory_walk.h"
#include "search/name_tests.h"
#include "search/progress_animation.h"
#include "search/progress_dialog.h"
#include "search/regex/regex.h"

namespace {

// The drive index (0 = A:) that a starting directory names, or -1.
int DriveOfText(LPCSTR text) {
  const char letter = AnsiUpper(text[0]);
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
}

// Finds the Directories menu item of DRIVE (0 = A:): TRUE with its text less "..." in TEXT
// (DriveItemTextSize bytes), FALSE when the menu has none.
BOOL FindDirectoryItem(int drive, LPSTR text) {
  // ReadDriveItem fills this in, but the match goes by drive letter alone, so an unchecked drive
  // is found too.
  BOOL checked = FALSE;
  for (int position = 0; position < DriveLetterCount &&
                         ReadDriveItem(position, text, DriveItemTextSize, &checked);
       ++position)
    if (DriveOfText(text) == drive) return TRUE;
  return FALSE;
}

// TRUE when PATTERN begins with the letters KOB, in any case.
BOOL ArmsAnimation(LPCSTR pattern) {
  static const char Letters[] = "KOB";
  // A shorter pattern fails at its terminator, so nothing behind it is read: "KO" stops at i = 2.
  for (int i = 0; i < 3; ++i)
    if (AnsiUpper(pattern[i]) != Letters[i]) return FALSE;
  return TRUE;
}

// Prepares the name test of the pattern type; FALSE when the expression does not compile.
BOOL PrepareNameTest() {
  if (searchCriteria.patternType == PatternDosStandard) {
    BuildWildcardTemplate(searchCriteria.pattern, preparedPattern);
    currentNameTest = MatchWildcardTemplate;
    return TRUE;
  }
  lstrcpyn(preparedPattern, searchCriteria.pattern, PreparedPatternSize);
  // A non-null result means failure. The name test is switched only after success, though
  // preparedPattern has been overwritten by then.
  if (CompileExpression(preparedPattern) != nullptr) return FALSE;
  currentNameTest = MatchRegexName;
  return TRUE;
}

void AppendInfo(LPCSTR text) { AppendResultLine(text, Info); }

// "Start time: Sun May 03 09:30:00 2026" for the calendar time SECONDS, in local time.
void AppendStartTime(LONG seconds) {
  static const char Days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char Months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t calendar = seconds;
  std::tm local{};
  localtime_r(&calendar, &local);
  char line[64];
  // tm_wday and tm_mon count from 0 and so index the tables directly; tm_year counts from 1900, so
  // 2026 arrives as 126.
  wsprintf(line, "Start time: %s %s %02d %02d:%02d:%02d %4d", Days[local.tm_wday],
           Months[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
           local.tm_year + 1900);
  AppendInfo(line);
}

void AppendDrives() {
  AppendInfo("Disks searched:");
  char text[DriveItemTextSize];
  // The position goes in by address so that the lookup can move it to the checked item; ++position
  // then resumes behind that item.
  for (int position = 0; FindCheckedDriveItem(&position, text, sizeof text); ++position) {
    char line[DriveItemTextSize + 2] = "  ";
    AnsiToOem(text, line + 2);
    AppendInfo(line);
  }
}

void AppendRanges() {
  const SearchRanges& ranges = searchCriteria.ranges;
  char first[64];
  char last[64];
  char line[160];
  // DOS packed date: year less 1980 from bit 9, month in bits 5 to 8, day in bits 0 to 4. 3 May
  // 2026 is 46 * 512 + 5 * 32 + 3 = 23715, and the shifts take 46, 5 and 3 back out.
  FormatLongDate(first, (ranges.startDate >> 9) + 1980, (ranges.startDate >> 5) & 0x0F,
                 ranges.startDate & 0x1F);
  FormatLongDate(last, (ranges.endDate >> 9) + 1980, (ranges.endDate >> 5) & 0x0F,
                 ranges.endDate & 0x1F);
  wsprintf(line, "Date range: %s through %s", first, last);
  AppendInfo(line);
  // DOS packed time: hours from bit 11, minutes in bits 5 to 10, halved seconds in bits 0 to 4.
  // 09:30:58 is 9 * 2048 + 30 * 32 + 29 = 19421; an odd second cannot be held.
  FormatListTime(first, ranges.startTime >> 11, (ranges.startTime >> 5) & 0x3F,
                 (ranges.startTime & 0x1F) * 2);
  FormatListTime(last, ranges.endTime >> 11, (ranges.endTime >> 5) & 0x3F,
                 (ranges.endTime & 0x1F) * 2);
  wsprintf(line, "Time range: %s through %s", first, last);
  AppendInfo(line);
  wsprintf(first, "%lu", static_cast<DWORD>(ranges.startSize));
  wsprintf(last, "%lu", static_cast<DWORD>(ranges.endSize));
  InsertThousandsSeparators(first);
  InsertThousandsSeparators(last);
  wsprintf(line, "Size range: %s through %s", first, last);
  AppendInfo(line);
}

// Enables or disables the windows that must take no input while a search runs: the main window
// and the output window of an earlier search, which keeps painting meanwhile.
void EnableSearchWindows(BOOL enable) {
  EnableWindow(mainWindow, enable);
  if (outputWindow != nullptr) EnableWindow(outputWindow, enable);
}

// Writes the search's end line for a drive result of 2 (cancelled) or 3 (stopped).
void AppendEndLine(int driveResult) {
  // SearchDrive calls this itself only for a drive walked to its end; with results 2 and 3 it
  // returns earlier, so the call is made here.
  WriteFilesFound();
  AppendInfo(driveResult == 2 ? "----- Search cancelled -----"
                              : "----- Search stopped at first file -----");
}

}  // namespace

void WriteSearchHeader() {
  const SearchOptions& options = searchCriteria.options;
  char line[96];
  AppendStartTime(searchStartTime);
  AppendDrives();
  AppendInfo(searchCriteria.patternType == PatternDosStandard ? "DOS Standard search"
                                                              : "Regular expression search");
  wsprintf(line, "Search pattern: %s", searchCriteria.pattern);
  AppendInfo(line);
  wsprintf(line, "Subdirectories were %ssearched.", options.searchSubdirectories ? "" : "not ");
  AppendInfo(line);
  wsprintf(line, "Archive files were %ssearched.", options.searchArchives ? "" : "not ");
  AppendInfo(line);
  AppendRanges();
}

int SearchDrive(WORD drive) {
  unsigned driveCount = 0;
  unsigned current = 0;
  // DOS numbers drives from 1, so C: (2 here) is selected as 3. Reading the current drive back
  // shows whether the selection worked, and _getcwd below depends on it.
  _dos_setdrive(drive + 1u, &driveCount);
  _dos_getdrive(&current);
  if (current != drive + 1u) return 1;

  char kept[DirectoryTextSize];
  if (_getcwd(kept, sizeof kept) == nullptr) return 0;

  char text[DriveItemTextSize];
  if (!FindDirectoryItem(drive, text)) return 0;

  char start[DriveItemTextSize];
  AnsiToOem(text, start);
  if (searchCriteria.options.searchSubdirectories) DosBeginWalk();
  const WORD result = WalkDirectory(start);
  DosEndWalk();
  // Going back before the result is looked at restores the directory after a cancelled or stopped
  // walk as well.
  _chdir(kept);
  if (result == WalkAbort) return 2;
  if (result == WalkStop) return 3;
  WriteFilesFound();
  return 0;
}

int RunSearch() {
  SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "00:00:00");
  searchStartTime = lastShownTime = GetCalendarTime();
  // This comes before the dialog is opened and the windows are disabled, so a bad expression
  // leaves neither to undo.
  if (!PrepareNameTest()) {
    MessageBox(findPanel, "Filename contains an invalid regular expression", nullptr,
               MB_ICONEXCLAMATION | MB_OK);
    return 1;
  }
  cancelRequested = 0;
  // The pattern supplies only the upper four bits; the lower four must already be set. 0x0F
  // becomes 0xFF and animates, while 0 becomes 0xF0, which opens the plain dialog and stays set
  // for a later search.
  if (ArmsAnimation(searchCriteria.pattern)) animationArming |= 0xF0;
  BOOL animated = animationArming == 0xFF;

  HWND dialog = OpenProgressDialog(animated ? "SEARCHDLGBIG" : "SEARCHDLG");
  char shown[RexPatternLength + 24];
  lstrcpy(shown, animated ? "I'm lookin' fer: " : "Searching for: ");
  OemToAnsi(searchCriteria.pattern, shown + lstrlen(shown));
  SetDlgItemText(dialog, IDC_PROGRESS_TOP_LINE, shown);
  ShowProgressDialog(dialog);
  EnableSearchWindows(FALSE);
  if (animated && !StartAnimation(dialog)) {
    animationArming = 0;
    animated = FALSE;
  }

  WriteSearchHeader();

  unsigned savedDrive = 0;
  unsigned driveCount = 0;
  _dos_getdrive(&savedDrive);
  char text[DriveItemTextSize];
  for (int position = 0; FindCheckedDriveItem(&position, text, sizeof text); ++position) {
    const int drive = DriveOfText(text);
    if (drive < 0) continue;
    const int result = SearchDrive(static_cast<WORD>(drive));
    // Results 0 and 1 both go on to the next drive, so a drive that cannot be selected does not
    // end the search.
    if (result == 2 || result == 3) {
      AppendEndLine(result);
      break;
    }
  }
  // SearchDrive leaves its drive current, so one restore after the loop covers both a full run and
  // the break.
  _dos_setdrive(savedDrive, &driveCount);

  // The windows are enabled before the dialog closes; while they are disabled, Windows could pass
  // activation to another application.
  EnableSearchWindows(TRUE);
  if (animated) {
    StopAnimation(dialog);
    animationArming = 0;
  }
  CloseProgressDialog();

  // A clock set back during the search adds nothing rather than a wrapped-around count.
  const LONG now = GetCalendarTime();
  if (now > searchStartTime) accumulatedSeconds += static_cast<DWORD>(now - searchStartTime);
  if (now > lastShownTime) {
    lastShownTime = now;
    // The counter shows the sum over searches: 5 seconds from before and 7 now are written as 12.
    WriteElapsedTime(accumulatedSeconds);
  }
  if (searchCriteria.options.beepWhenDone) MessageBeep(static_cast<UINT>(-1));
  return 0;
}
