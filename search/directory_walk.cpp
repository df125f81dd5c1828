// WalkDirectory and the counters and message pump it keeps going.
#include "search/directory_walk.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_dispatch.h"
#include "archive/archive_formats.h"
#include "archive/archive_reader.h"
#include "resources/resource_ids.h"
#include "results/result_store.h"
#include "search/attribute_suffix.h"
#include "search/name_tests.h"
#include "search/progress_animation.h"
#include "search/range_tests.h"
#include "search/result_lines.h"

LONG searchStartTime;
LONG lastShownTime;
DWORD filesShown;
WORD firstHitInDirectory;

const char UnknownDirectoryText[] = "Unable to determine current path.";

namespace {

// Find-first masks of the three passes.
constexpr unsigned FilePassMask = _A_RDONLY | _A_HIDDEN | _A_SYSTEM | _A_ARCH;
constexpr unsigned ArchivePassMask = FilePassMask | _A_SUBDIR;
// Directories only, by name only: plain files cost the subdirectory pass nothing, and the
// directories it enters are not asked for dates and sizes the walk does not use.
constexpr unsigned SubdirectoryPassMask =
    _A_RDONLY | _A_HIDDEN | _A_SYSTEM | _A_MUSTHAVE(_A_SUBDIR) | _A_NAMES_ONLY;

// Shows DIRECTORY_TEXT (OEM) in the progress dialog's lower line.
void ShowDirectoryInProgress(LPCSTR directoryText) {
  static char shown[DirectoryTextSize];  // off the stack: the walk calls this at every level
  OemToAnsi(directoryText, shown);
  SetDlgItemText(progressDialog, IDC_PROGRESS_BOTTOM_LINE, shown);
}

// Lists one hit ENTRY of the directory DIRECTORY_TEXT: its Directory line first when it is the
// directory's first hit, then its File line. Returns WalkContinue, WalkAbort when the store
// refused a line, or WalkStop when stopAtFirstFile is on.
WORD ListHit(LPCSTR directoryText, const find_t& entry) {
  if (firstHitInDirectory) {
    if (AppendResultLine(directoryText, Directory) != 0) return WalkAbort;
    firstHitInDirectory = 0;
  }
  ++filesFound;
  const WORD date = entry.wr_date;
  const WORD time = entry.wr_time;
  char suffix[AttributeSuffixSize];
  if (WriteFileLine(entry.name, entry.size, (date >> 5) & 0x0F, date & 0x1F, (date >> 9) + 1980,
                    time >> 11, (time >> 5) & 0x3F, (time & 0x1F) * 2,
                    FormatAttributeSuffix(entry.attrib, suffix)) != 0)
    return WalkAbort;
  return searchCriteria.options.stopAtFirstFile ? WalkStop : WalkContinue;
}

// The file pass over the current directory. DOS Standard leaves the wildcard to find first and
// tests the ranges. Regular expression enumerates every file by name, and only a name the
// expression matches has its date, time and size fetched and tested: the verdict is the name
// test's, without asking the host about every file.
WORD FilePass(LPCSTR directoryText) {
  PumpSearchMessages();
  if (cancelRequested) return WalkAbort;
  firstHitInDirectory = 1;
  const bool wildcard = searchCriteria.patternType == PatternDosStandard;
  find_t entry;
  for (unsigned more = wildcard ? _dos_findfirst(searchCriteria.pattern, FilePassMask, &entry)
                                : _dos_findfirst("*.*", FilePassMask | _A_NAMES_ONLY, &entry);
       more == 0; more = _dos_findnext(&entry)) {
    if (cancelRequested) return WalkAbort;
    if (!wildcard && (!MatchRegexText(entry.name) || DosFindDetails(&entry) != 0)) continue;
    if (!InRanges(entry.wr_date, entry.wr_time, entry.size)) continue;
    const WORD result = ListHit(directoryText, entry);
    if (result != WalkContinue) return result;
  }
  return WalkContinue;
}

// The archive pass: every entry named like an archive, extension by extension, goes to its
// reader with DIRECTORY_TEXT as the directory its Archive lines name.
WORD ArchivePass(LPCSTR directoryText) {
  WORD result = WalkContinue;
  archiveDirText = directoryText;
  ShowElapsedTime();
  ShowFilesFound();
  // One enumeration by name finds the folder's archives; they are listed a format at a time, in
  // the order of the formats' table (the rows' order in memory), and each format's in name order.
  std::vector<std::pair<const ArchiveFormat*, std::string>> archives;
  find_t entry;
  for (unsigned more = _dos_findfirst("*.*", ArchivePassMask | _A_NAMES_ONLY, &entry); more == 0;
       more = _dos_findnext(&entry)) {
    const LPCSTR extension = ArchiveExtensionOf(entry.name);
    if (extension == NULL) continue;
    // The name must also match the format's pattern as find first matches it ("*.zip").
    char pattern[2 + ArchiveExtensionMax + 1] = "*.";
    lstrcat(pattern, extension);
    if (!DosMatchWildcard(pattern, entry.name)) continue;
    archives.emplace_back(FindArchiveFormat(extension), entry.name);
  }
  std::stable_sort(archives.begin(), archives.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [format, name] : archives) {
    ShowElapsedTime();
    ShowFilesFound();
    PumpSearchMessages();
    if (cancelRequested) {
      result = WalkAbort;
      break;
    }
    const ArchiveResult listed = ListArchive(format->extension, name.c_str(), preparedPattern);
    if (listed != WalkContinue) {
      result = listed == WalkStop ? WalkStop : WalkAbort;
      break;
    }
  }
  archiveDirText = "";
  return result;
}

}  // namespace

void WriteElapsedTime(DWORD elapsed) {
  char text[16];
  wsprintf(text, "%02lu:%02lu:%02lu", elapsed / 3600, (elapsed / 60) % 60, elapsed % 60);
  SetDlgItemText(findPanel, IDC_ELAPSED_TIME, text);
}

void ShowElapsedTime() {
  const LONG now = GetCalendarTime();
  if (now <= lastShownTime) return;
  lastShownTime = now;
  WriteElapsedTime(static_cast<DWORD>(now - searchStartTime) + accumulatedSeconds);
}

void WriteFilesFound() {
  char text[24];
  wsprintf(text, "%lu Files", filesFound);
  SetDlgItemText(findPanel, IDC_FILES_FOUND, text);
  filesShown = filesFound;
}

void ShowFilesFound() {
  if (filesFound != filesShown) WriteFilesFound();
}

void PumpSearchMessages() {
  MSG message;
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The program is asked to end: the search stops, and the request stays for the main loop.
    if (message.message == WM_QUIT) {
      cancelRequested = 1;
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (IsDialogMessage(progressDialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

WORD WalkDirectory(LPCSTR path) {
  ShowElapsedTime();
  if (_chdir(path) != 0) return WalkContinue;
  // Read into one shared buffer, kept per level only as long as it is: the walk recurses once
  // per level, and a full-size buffer in every frame would cost 4 KB of stack a level.
  static char current[DirectoryTextSize];
  const bool known = _getcwd(current, sizeof current) != nullptr;
  const std::string text = known ? current : UnknownDirectoryText;
  const LPCSTR directoryText = text.c_str();
  ShowNextAnimationFrame();
  ShowDirectoryInProgress(directoryText);

  WORD result = FilePass(directoryText);
  if (result == WalkContinue && searchCriteria.options.searchArchives)
    result = ArchivePass(directoryText);
  if (result != WalkContinue) return result;

  if (searchCriteria.options.searchSubdirectories) {
    // This level's find block stays in this frame while the subdirectory is walked.
    find_t entry;
    for (unsigned more = _dos_findfirst("*.*", SubdirectoryPassMask, &entry); more == 0;
         more = _dos_findnext(&entry)) {
      if (lstrcmp(entry.name, ".") == 0 || lstrcmp(entry.name, "..") == 0) continue;
      result = WalkDirectory(entry.name);
      if (result != WalkContinue) return result;
      // Back by full path; by ".." when the full path could not be had.
      _chdir(known ? directoryText : "..");
    }
  }
  ShowFilesFound();
  return WalkContinue;
}
