// Test helper: one table row per archive a reader is run over, checked the same way for every
// format: the members listed, the result, the prompt (if any), filesFound, and that the archive
// file was closed. Header-only, since the fixture folder is known to the test executables.
#ifndef TRAWL_TESTS_SUPPORT_ARCHIVE_CASES_H
#define TRAWL_TESTS_SUPPORT_ARCHIVE_CASES_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/result_lines.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace trawltest {

struct ReaderCase {
  std::string fixture;              // under tests/fixtures/archives
  ArchiveResult result;             // what the reader returns, every prompt answered Yes
  std::vector<std::string> listed;  // ReaderRun::Listed(): "NAME SIZE DATE TIME CRC:..."
  const char* prompt;               // the prompt's reason text, or null when none is shown
};

// Runs LISTER over the row's fixture, copied into the drive root as ARCHIVE_NAME, and checks the
// row with gtest expectations that name the fixture.
inline void CheckReaderCase(ArchiveLister lister, const ReaderCase& row,
                            const std::string& archiveName) {
  SCOPED_TRACE(row.fixture);
  ReaderRun run;
  run.AddFile(std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives" / row.fixture, archiveName);
  int openBefore = OpenFileCount();
  EXPECT_EQ(run.List(lister, archiveName), row.result);
  EXPECT_EQ(OpenFileCount(), openBefore) << "the archive was left open";
  EXPECT_EQ(run.Listed(), row.listed);
  // Each File line names its member by the last component of the member's name.
  size_t member = 0;
  for (const std::string& line : run.Lines()) {
    if (line.rfind("File ", 0) != 0 || member >= run.tested().size()) continue;
    char shown[256];
    ReadListedName(line.c_str() + 5, shown, sizeof shown);
    const std::string& name = run.tested()[member++].name;
    EXPECT_EQ(shown, name.substr(name.find_last_of("/\\") + 1)) << line;
  }
  EXPECT_EQ(filesFound, row.listed.size());
  if (row.prompt) {
    ASSERT_EQ(run.boxes().size(), 1u);
    EXPECT_EQ(run.boxes()[0].text, ArchivePromptText(archiveName, row.prompt));
    EXPECT_EQ(run.boxes()[0].caption, "");
    EXPECT_EQ(run.boxes()[0].type, (UINT)(MB_ICONEXCLAMATION | MB_YESNO));
  } else {
    EXPECT_THAT(run.boxes(), ::testing::IsEmpty());
  }
}

// Runs LISTER over FIXTURE (under tests/fixtures), copied into the drive root as ARCHIVE_NAME,
// and checks that it ends with WalkContinue, closes the archive, lists exactly LISTED, and shows
// the one "Error while reading archive header." prompt when BAD_HEADER is set, else none.
inline void CheckFixtureListing(ArchiveLister lister, const std::string& fixture,
                                const std::string& archiveName,
                                const std::vector<std::string>& listed, bool badHeader) {
  ReaderRun run;
  run.AddFixture(fixture, archiveName);
  const int openFiles = OpenFileCount();
  EXPECT_EQ(run.List(lister, archiveName), WalkContinue);
  EXPECT_EQ(OpenFileCount(), openFiles);  // closed on every way out
  EXPECT_THAT(run.Listed(), ::testing::ElementsAreArray(listed));
  if (badHeader) {
    ASSERT_EQ(run.boxes().size(), 1u);
    EXPECT_THAT(run.boxes()[0].text, ::testing::HasSubstr("Error while reading archive header."));
  } else {
    EXPECT_TRUE(run.boxes().empty());
  }
}

}  // namespace trawltest

#endif
