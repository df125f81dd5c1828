// The directory walk through whole searches: the order of Directory and File lines, hidden
// directories, subdirectories off, stopping at the first file in a directory and inside an
// archive, the archive pass in extension order, large sizes, and the two counters.
#include <unistd.h>

#include <algorithm>

#include "tests/search/search_fixture.h"

namespace searchtest {
namespace {

using LineList = std::vector<std::string>;

class DirectoryWalkTest : public SearchTest {
 protected:
  // C:\ROOT.TXT, C:\NOTES.DOC, C:\.hidden\SECRET.TXT, C:\DOCS\{A.TXT,B.TXT,SUB\DEEP.TXT},
  // C:\EMPTY.
  void MakeTree() {
    MakeFile("c/ROOT.TXT", 10);
    MakeFile("c/NOTES.DOC", 3);
    MakeFile("c/.hidden/SECRET.TXT", 7);
    MakeFile("c/DOCS/A.TXT", 1234);
    MakeFile("c/DOCS/B.TXT", 5);
    MakeFile("c/DOCS/SUB/DEEP.TXT", 1);
    Folder("c/EMPTY");
    AddDrive("C:\\");
  }
};

// The File line of NAME with SIZE (already grouped), dated like every fixture file.
std::string FileLine(const std::string& name, const std::string& size,
                     const std::string& suffix = "") {
  char line[256];
  snprintf(line, sizeof line, "1|     %-12s %10s      June 15, 1994  1:45:30PM%s", name.c_str(),
           size.c_str(), suffix.c_str());
  return line;
}

TEST_F(DirectoryWalkTest, ListsEachDirectoryWithItsFilesDepthFirstInNameOrder) {
  MakeTree();
  const struct {
    WORD subdirectories;
    const char* pattern;
    WORD type;
    LineList expected;
  } cases[] = {
      // The hidden dot directory is walked; the root keeps its backslash, others have none.
      {1, "*.TXT", PatternDosStandard,
       {"2|C:\\", FileLine("ROOT.TXT", "10"), "2|C:\\.hidden", FileLine("SECRET.TXT", "7"),
        "2|C:\\DOCS", FileLine("A.TXT", "1,234"), FileLine("B.TXT", "5"), "2|C:\\DOCS\\SUB",
        FileLine("DEEP.TXT", "1")}},
      {0, "*.TXT", PatternDosStandard, {"2|C:\\", FileLine("ROOT.TXT", "10")}},
      {1, "^[AB]\\.TXT$", PatternRegularExpression,
       {"2|C:\\DOCS", FileLine("A.TXT", "1,234"), FileLine("B.TXT", "5")}},
      // "*." takes names without extension only: none here.
      {1, "*.", PatternDosStandard, {}},
  };
  for (const auto& c : cases) {
    ClearStore();
    filesFound = 0;
    searchCriteria.options.searchSubdirectories = c.subdirectories;
    Pattern(c.pattern, c.type);
    ASSERT_EQ(RunSearch(), 0) << c.pattern;
    EXPECT_EQ(Lines(true), c.expected) << c.pattern << " subdirectories " << c.subdirectories;
    const auto files = std::count_if(c.expected.begin(), c.expected.end(),
                                     [](const std::string& line) { return line[0] == '1'; });
    EXPECT_EQ(filesFound, static_cast<DWORD>(files)) << c.pattern;
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DirectoryWalkTest, TheCurrentDirectoryOfEverySearchedDriveIsRestored) {
  MakeTree();
  AddDrive("D:\\");
  Folder("d/KEEP");
  unsigned count = 0;
  ASSERT_EQ(_chdir("C:\\DOCS"), 0u);
  ASSERT_EQ(_chdir("D:\\KEEP"), 0u);
  _dos_setdrive(5, &count);  // E:
  searchCriteria.options.searchSubdirectories = 1;
  ASSERT_EQ(RunSearch(), 0);
  char path[DirectoryTextSize];
  EXPECT_STREQ(_getdcwd(3, path, sizeof path), "C:\\DOCS");
  EXPECT_STREQ(_getdcwd(4, path, sizeof path), "D:\\KEEP");
  unsigned drive = 0;
  _dos_getdrive(&drive);
  EXPECT_EQ(drive, 5u);
}

TEST_F(DirectoryWalkTest, StopAtFirstFileEndsTheSearchInADirectoryOrInsideAnArchive) {
  searchCriteria.options.searchSubdirectories = 1;
  searchCriteria.options.stopAtFirstFile = 1;
  MakeFile("c/DOCS/HELLO.TXT", 2);
  MakeFile("c/LATER/HELLO.TXT", 2);
  AddDrive("C:\\");
  AddDrive("D:\\");
  MakeFile("d/HELLO.TXT", 2);
  Pattern("HELLO.TXT");
  ASSERT_EQ(RunSearch(), 0);
  EXPECT_EQ(Lines(true), (LineList{"2|C:\\DOCS", FileLine("HELLO.TXT", "2"),
                                 "0|----- Search stopped at first file -----"}));
  EXPECT_EQ(PanelText(IDC_FILES_FOUND), "1 Files");

  // An archive in the root is read before the subdirectories: its member is the first hit.
  ClearStore();
  filesFound = 0;
  searchCriteria.options.searchArchives = 1;
  CopyArchive("zip/made/plain.zip", "c/PLAIN.ZIP");
  ASSERT_EQ(RunSearch(), 0);
  const LineList lines = Lines(true);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "3|C:\\(PLAIN.ZIP)");
  EXPECT_EQ(lines[1].substr(0, 19), "1|     HELLO.TXT   ");
  EXPECT_EQ(lines[2], "0|----- Search stopped at first file -----");
  EXPECT_EQ(filesFound, 1u);
}

TEST_F(DirectoryWalkTest, ArchivesAreReadExtensionByExtensionWithoutADirectoryLine) {
  searchCriteria.options.searchArchives = 1;
  CopyArchive("zip/made/plain.zip", "c/A.ZIP");
  CopyArchive("arc/made/plain.pak", "c/B.PAK");
  CopyArchive("arc/made/plain.arc", "c/C.ARC");
  MakeFile("c/README.DOC");
  AddDrive("C:\\");
  Pattern("HELLO.TXT");
  ASSERT_EQ(RunSearch(), 0);
  LineList headings;
  for (const std::string& line : Lines(true))
    if (line[0] != '1') headings.push_back(line);
  // arc before pak before zip, whatever the names; no Directory line for C:\.
  EXPECT_EQ(headings, (LineList{"3|C:\\(C.ARC)", "3|C:\\(B.PAK)", "3|C:\\(A.ZIP)"}));
  EXPECT_EQ(filesFound, 3u);

  // Archives off: the archives' own names are plain files like any other.
  ClearStore();
  searchCriteria.options.searchArchives = 0;
  Pattern("*.ZIP");
  ASSERT_EQ(RunSearch(), 0);
  const LineList lines = Lines(true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "2|C:\\");
}

TEST_F(DirectoryWalkTest, FilesOfTwoGigabytesAndMoreFallInsideTheSizeRange) {
  MakeFile("c/BIG.DAT");
  MakeFile("c/SMALL.DAT", 10);
  ASSERT_EQ(truncate((temp_.path() / "c/BIG.DAT").c_str(), 3000000000), 0);
  const struct {
    LONG from, to;
    LineList names;
  } cases[] = {
      {1000000, -1, {"BIG.DAT"}},  // To 4,294,967,295
      {0, -1, {"BIG.DAT", "SMALL.DAT"}},
      {0, 2147483647, {"SMALL.DAT"}},
  };
  AddDrive("C:\\");
  // The expression tests a name before the file's size is fetched; the ranges decide the same.
  for (const auto& [pattern, type] : {std::pair{"*.DAT", PatternDosStandard},
                                      std::pair{"\\.DAT$", PatternRegularExpression}}) {
    Pattern(pattern, type);
    for (const auto& c : cases) {
      ClearStore();
      searchCriteria.ranges.sizeRangeActive = 1;
      searchCriteria.ranges.startSize = c.from;
      searchCriteria.ranges.endSize = c.to;
      ASSERT_EQ(RunSearch(), 0);
      LineList names;
      for (const std::string& line : Lines(true))
        if (line[0] == '1') names.push_back(line.substr(7, line.find(' ', 7) - 7));
      EXPECT_EQ(names, c.names) << pattern << " " << c.from << ".." << c.to;
    }
  }
}

TEST_F(DirectoryWalkTest, ElapsedTimeIsRewrittenOnlyWhenTheClockHasMovedOn) {
  searchStartTime = lastShownTime = StartClock;
  accumulatedSeconds = 3600 + 2 * 60 + 3;
  const struct {
    int advance;
    const char* shown;
  } steps[] = {{0, "unchanged"}, {1, "01:02:04"}, {0, "unchanged"}, {59, "01:03:03"},
               {-5, "unchanged"}, {3600 * 24, "25:02:58"}};
  for (const auto& step : steps) {
    SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "unchanged");
    platform::AdvanceCalendarClock(step.advance);
    ShowElapsedTime();
    EXPECT_EQ(PanelText(IDC_ELAPSED_TIME), step.shown) << "after " << step.advance;
  }
}

TEST_F(DirectoryWalkTest, TheFilesCounterIsWrittenOnlyWhenTheCountChanged) {
  filesFound = filesShown = 4;
  SetDlgItemText(findPanel, IDC_FILES_FOUND, "unchanged");
  ShowFilesFound();
  EXPECT_EQ(PanelText(IDC_FILES_FOUND), "unchanged");
  filesFound = 5;
  ShowFilesFound();
  EXPECT_EQ(PanelText(IDC_FILES_FOUND), "5 Files");
  EXPECT_EQ(filesShown, 5u);
}

}  // namespace
}  // namespace searchtest
