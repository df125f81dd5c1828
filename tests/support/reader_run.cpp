/*
 * Runs an archive reader inside a scratch drive and turns what it did into strings that a test can
 * compare. The constructor redirects the program's globals; the reader then reports members
 * through the name test and questions through the message box hook, both of which fill the run's
 * vectors, while its lines go to the result store. Listed joins the two sides again. The globals
 * and activeTested are shared by the whole process, so two runs must not overlap.
 */
#include "tests/support/reader_run.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "archive/archive_reader.h"
#include "platform/testing.h"
#include "results/result_store.h"
#include "search/result_lines.h"

namespace trawltest {

namespace {

// Where the active run's name test records the members.
std::vector<TestedMember>* activeTested = nullptr;

// Finds the run through activeTested, which is null outside a run's lifetime, so it must not be
// called then.
int RecordingNameTest(LPCSTR name, LPCSTR, DosDate date, DosTime time, DWORD size) {
  activeTested->push_back(TestedMember{name, date, time, size});
  return 1;
}

std::filesystem::path MakeFolder(const std::filesystem::path& path) {
  std::filesystem::create_directories(path);
  return path;
}

const char* KindName(WORD kind) {
  switch (kind) {
    case Info: return "Info";
    case File: return "File";
    case Directory: return "Directory";
    case Archive: return "Archive";
  }
  return "?";
}

}  // namespace

// Members are initialised in the order the class declares them: the folders exist before the
// variables name them, and the old name test and options are saved before the body overwrites
// them.
ReaderRun::ReaderRun()
    : root_(MakeFolder(temp_.path() / "c")),
      windir_("TRAWLER_WINDIR", MakeFolder(temp_.path() / "windows").string()),
      drives_("TRAWLER_DRIVES", "C=" + root_.string()),
      timeZone_("TZ", "UTC"),
      savedTest_(currentNameTest),
      savedOptions_(searchCriteria.options) {
  // Makes the C library take up the TZ value that timeZone_ has just set.
  tzset();
  platform::ResetPlatformForTests();
  unsigned driveCount;
  // DOS counts drives from 1 for A:, so 3 is C:.
  _dos_setdrive(3, &driveCount);
  _chdir("C:\\");
  ClearStore();
  filesFound = 0;
  searchCriteria.options = SearchOptions{};
  archiveDirText = "C:\\";
  activeTested = &tested_;
  currentNameTest = RecordingNameTest;
  platform::SetMessageBoxHookForTests([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
    boxes_.push_back(ShownBox{text ? text : "", caption ? caption : "", type});
    return answer;
  });
}

// The message box hook holds this run's address and has to go before the run does. The environment
// variables come back after this body, when the ScopedEnv members are destroyed.
ReaderRun::~ReaderRun() {
  platform::SetMessageBoxHookForTests({});
  ClearStore();
  currentNameTest = savedTest_;
  searchCriteria.options = savedOptions_;
  activeTested = nullptr;
}

void ReaderRun::AddFixture(const std::string& relativePath, const std::string& name) const {
  // tests/fixtures, found from this file's place in the tree (tests/support).
  static const std::filesystem::path fixtures =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures";
  AddFile(fixtures / relativePath, name);
}

void ReaderRun::AddFile(const std::filesystem::path& source, const std::string& name) const {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + source.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  AddBytes(name, bytes.str());
}

void ReaderRun::AddBytes(const std::string& name, const std::string& bytes) const {
  std::ofstream out(root_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

ArchiveResult ReaderRun::List(ArchiveLister lister, const std::string& name) {
  return lister(name.c_str(), preparedPattern);
}

std::vector<std::string> ReaderRun::Lines() const {
  std::vector<std::string> lines;
  if (lineCount == 0) return lines;
  for (LineCursor cursor = MakeLineCursor(0, 0); cursor != NoLine; cursor = NextLine(cursor)) {
    char text[LineSize];
    WORD length = 0;
    WORD kind = 0;
    if (ReadLine(text, &length, &kind, cursor) != 0) break;
    lines.push_back(std::string(KindName(kind)) + " " + text);
  }
  return lines;
}

std::vector<std::string> ReaderRun::TestedNames() const {
  std::vector<std::string> names;
  for (const TestedMember& member : tested_)
    names.push_back(member.name + " " + std::to_string(member.size) + " " +
                    FormatDosDateTime(member.date, member.time));
  return names;
}

// Pairs the File lines with the tested members by position: the first File line belongs to the
// first member, and so on. A member without a File line would shift all later pairs.
std::vector<std::string> ReaderRun::Listed() const {
  std::vector<std::string> listed;
  size_t member = 0;
  for (const std::string& line : Lines()) {
    if (line.rfind("File ", 0) != 0) continue;
    const std::string text = line.substr(5);
    char name[256];
    const int used = ReadListedName(text.c_str(), name, sizeof name);
    std::istringstream rest(text.substr(used));
    std::string sizeWord;
    rest >> sizeWord;
    std::string size;
    // Keeps the digits only, so "1,234" becomes "1234" whatever separator is used.
    for (char c : sizeWord) {
      if (c >= '0' && c <= '9') size += c;
    }
    const size_t crc = text.find(" CRC:");
    // A File line beyond the last tested member shows as "?" with date 1980-00-00, so the
    // comparison fails visibly instead of reading past the vector.
    const TestedMember seen =
        member < tested_.size() ? tested_[member] : TestedMember{"?", 0, 0, 0};
    ++member;
    listed.push_back(seen.name + " " + size + " " + FormatDosDateTime(seen.date, seen.time) +
                     (crc == std::string::npos ? "" : text.substr(crc)));
  }
  return listed;
}

std::string FormatDosDateTime(DosDate date, DosTime time) {
  char text[32];
  // The date packs years since 1980, month and day in 7, 4 and 5 bits; the time packs hours,
  // minutes and half seconds in 5, 6 and 5. Time 0x6DAF gives 13, 45 and 15, which prints as
  // 13:45:30.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", 1980 + (date >> 9),
                (date >> 5) & 0x0F, date & 0x1F, time >> 11, (time >> 5) & 0x3F, (time & 0x1F) * 2);
  return text;
}

}  // namespace trawltest
