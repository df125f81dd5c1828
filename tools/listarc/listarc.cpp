// trawl-listarc: lists archives the way a search does, for checking the readers from outside.
//
//   trawl-listarc [--pattern DOS | --regex EXPR] [--short-names] [--skip-bad] [--stop-first]
//                 [--dir TEXT] FILE...
//
// Each FILE goes through the real dispatch: the format table's extension that ends its name (case
// ignored, the longest: "x.tar.gz" is "tar.gz") chooses the reader, its
// folder is the current directory (mapped as drive C: in a private temporary Windows directory,
// so the user's settings are never touched), and TEXT (default C:\) is the directory text of
// the archive headings. The name test is the search's: the DOS wildcard PATTERN (default *.*) or
// the regular expression EXPR, both upper-cased as the pattern field does. Output, one item a
// line:
//   KIND<TAB>TEXT    every line the reader appends; KIND is Info, File, Directory or Archive
//   Prompt<TAB>TEXT  every message box, its line breaks written as \n; each is answered Yes (OK)
//   Result<TAB>N     after each file, the reader's result (0 go on, 1 end the search, 3 stop)
// Dates, times and sizes are formatted with the [intl] settings that the private Windows
// directory's new WIN.INI takes from the host locale. TEXT is always UTF-8, converted as the
// display converts what it shows: a byte of a member name that is not valid UTF-8 reads as code
// page 437.
// Exit status 0, or 2 for a usage error or an expression that does not compile.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive_dispatch.h"
#include "archive/archive_formats.h"
#include "archive/archive_reader.h"
#include "locale/intl.h"
#include "platform/testing.h"
#include "platform/text/codepage.h"
#include "platform/win16.h"
#include "results/result_store.h"
#include "search/name_tests.h"
#include "search/regex/regex.h"

namespace {

struct Options {
  std::string pattern = "*.*";
  bool regex = false;
  bool shortNames = false;
  bool skipBad = false;
  bool stopFirst = false;
  std::string dirText = "C:\\";
  std::vector<std::string> files;
};

const char* const Usage =
    "usage: trawl-listarc [--pattern DOS | --regex EXPR] [--short-names] [--skip-bad]\n"
    "                     [--stop-first] [--dir TEXT] FILE...\n";

bool ParseArguments(int argc, char** argv, Options& options) {
  bool patternGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    bool takesValue = argument == "--pattern" || argument == "--regex" || argument == "--dir";
    if (takesValue && i + 1 >= argc) return false;
    if (argument == "--pattern" || argument == "--regex") {
      if (patternGiven) return false;
      patternGiven = true;
      options.regex = argument == "--regex";
      options.pattern = argv[++i];
    } else if (argument == "--dir") {
      options.dirText = argv[++i];
    } else if (argument == "--short-names") {
      options.shortNames = true;
    } else if (argument == "--skip-bad") {
      options.skipBad = true;
    } else if (argument == "--stop-first") {
      options.stopFirst = true;
    } else if (argument == "--") {
      for (++i; i < argc; ++i) options.files.push_back(argv[i]);
    } else if (argument.rfind("--", 0) == 0) {
      return false;
    } else {
      options.files.push_back(argument);
    }
  }
  return !options.files.empty();
}

const char* KindName(WORD kind) {
  switch (kind) {
    case Info: return "Info";
    case File: return "File";
    case Directory: return "Directory";
    case Archive: return "Archive";
  }
  return "Unknown";
}

// The next line of the store to print: the first line, or the one after the last printed.
LineCursor lastPrinted = NoLine;

// Prints every line appended since the last call.
void PrintNewLines() {
  if (blockCount == 0) return;
  LineCursor at = lastPrinted == NoLine ? MakeLineCursor(0, 0) : NextLine(lastPrinted);
  for (; at != NoLine; at = NextLine(at)) {
    char text[LineSize];
    WORD kind = 0;
    if (ReadLine(text, NULL, &kind, at) != 0) break;
    OemToAnsi(text, text);
    std::printf("%s\t%s\n", KindName(kind), platform::AnsiToHost(text).c_str());
    lastPrinted = at;
  }
}

int AnswerPrompt(HWND, LPCSTR text, LPCSTR, UINT type) {
  PrintNewLines();
  std::string shown;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') {
      shown += "\\n";
    } else if (*p != '\r') {
      shown += *p;
    }
  }
  std::printf("Prompt\t%s\n", platform::AnsiToHost(shown).c_str());
  return (type & 0x0F) == MB_YESNO || (type & 0x0F) == MB_YESNOCANCEL ? IDYES : IDOK;
}

// A private Windows directory, removed at the end.
struct PrivateWindowsDirectory {
  std::filesystem::path path;
  PrivateWindowsDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "trawl-listarc-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~PrivateWindowsDirectory() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// Prepares the name test of the search from OPTIONS. Returns false (with a message on stderr)
// when the expression does not compile.
bool PrepareNameTest(const Options& options) {
  char pattern[RexPatternLength + 1];
  lstrcpyn(pattern, options.pattern.c_str(), sizeof pattern);
  AnsiUpper(pattern);
  AnsiToOem(pattern, pattern);
  lstrcpy(searchCriteria.pattern, pattern);
  if (options.regex) {
    searchCriteria.patternType = PatternRegularExpression;
    lstrcpyn(preparedPattern, pattern, PreparedPatternSize);
    LPCSTR error = CompileExpression(pattern);
    if (error != NULL) {
      std::fprintf(stderr, "trawl-listarc: %s\n", error);
      return false;
    }
    currentNameTest = MatchRegexName;
  } else {
    searchCriteria.patternType = PatternDosStandard;
    BuildWildcardTemplate(pattern, preparedPattern);
    currentNameTest = MatchWildcardTemplate;
  }
  return true;
}

// Lists the archive at the host path FILE; returns the reader's result.
ArchiveResult ListOneArchive(const std::string& file) {
  std::filesystem::path host = std::filesystem::absolute(file);
  setenv("TRAWLER_DRIVES", ("C=" + host.parent_path().string()).c_str(), 1);
  platform::ResetPlatformForTests();
  unsigned driveCount = 0;
  _dos_setdrive(3, &driveCount);
  _chdir("C:\\");

  // The archive's name as the directory search gives it (its 8.3 alias with short names).
  std::string name = host.filename().string();
  char oemName[260];
  lstrcpyn(oemName, name.c_str(), sizeof oemName);
  struct find_t found;
  if (_dos_findfirst(oemName, _A_HIDDEN | _A_SYSTEM | _A_SUBDIR | _A_ARCH, &found) == 0) {
    lstrcpy(oemName, found.name);
  }
  const char* extension = ArchiveExtensionOf(oemName);
  return ListArchive(extension != nullptr ? extension : "", oemName, preparedPattern);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  PrivateWindowsDirectory windows;
  if (windows.path.empty()) {
    std::fputs("trawl-listarc: cannot make a temporary Windows directory\n", stderr);
    return 2;
  }
  setenv("TRAWLER_WINDIR", windows.path.c_str(), 1);
  std::ofstream(windows.path / "SYSTEM.INI")
      << "[DOS]\nLongNames=" << (options.shortNames ? "No" : "Yes") << "\n";
  platform::ResetPlatformForTests();
  LoadIntlSettings();
  if (!PrepareNameTest(options)) return 2;

  searchCriteria.options.skipBadArchives = options.skipBad ? 1 : 0;
  searchCriteria.options.stopAtFirstFile = options.stopFirst ? 1 : 0;
  char dirText[1024];
  lstrcpyn(dirText, options.dirText.c_str(), sizeof dirText);
  AnsiToOem(dirText, dirText);
  archiveDirText = dirText;
  platform::SetMessageBoxHookForTests(AnswerPrompt);

  for (const std::string& file : options.files) {
    ArchiveResult result = ListOneArchive(file);
    PrintNewLines();
    std::printf("Result\t%u\n", (unsigned)result);
  }
  std::fflush(stdout);
  platform::SetMessageBoxHookForTests({});
  ClearStore();
  return 0;
}
