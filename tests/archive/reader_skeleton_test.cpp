// The hit sequence every reader shares: names that cannot be listed safely, and a result store
// that refuses a line (the heading or the member's File line refused ends the search, after one
// low-memory warning).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "archive/archive_reader.h"
#include "platform/testing.h"
#include "tests/support/reader_run.h"

namespace {

using trawltest::ReaderRun;

// Gives the run's platform a global heap of LIMIT bytes and selects its drive C: again.
void LimitHeap(unsigned long limit) {
  std::ofstream(std::string(std::getenv("TRAWLER_WINDIR")) + "/SYSTEM.INI")
      << "[Platform]\nGlobalHeapLimit=" << limit << "\n";
  platform::ResetPlatformForTests();
  unsigned driveCount = 0;
  _dos_setdrive(3, &driveCount);
  _chdir("C:\\");
}

TEST(ReaderSkeleton, ARefusedLineEndsTheSearch) {
  const struct {
    unsigned long heapLimit;
    DWORD filesFound;
    std::vector<std::string> lines;
  } cases[] = {
      // Below 128 KB from the start: the archive heading is refused.
      {1000, 0, {}},
      // Room for the heading "C:\(PLAIN.ZIP)" (19 bytes) only: the File line is refused.
      {131080, 1, {"Archive C:\\(PLAIN.ZIP)"}},
  };
  for (const auto& c : cases) {
    ReaderRun run;
    run.AddFixture("archives/zip/made/plain.zip", "PLAIN.ZIP");
    LimitHeap(c.heapLimit);
    EXPECT_EQ(run.List(ListZipArchive, "PLAIN.ZIP"), WalkAbort) << c.heapLimit;
    EXPECT_EQ(run.tested().size(), 1u) << c.heapLimit;
    EXPECT_EQ(filesFound, c.filesFound) << c.heapLimit;
    EXPECT_EQ(run.Lines(), c.lines) << c.heapLimit;
    ASSERT_EQ(run.boxes().size(), 1u) << c.heapLimit;
    EXPECT_EQ(run.boxes()[0].text, "Low Memory. File list will be incomplete.");
  }
}

// A ZIP local header without data for the member NAME.
std::string ZipEntry(const std::string& name) {
  std::string header("PK\x03\x04", 4);
  header += std::string(22, '\0');  // version to sizes: all zero
  header += (char)name.size();
  header += std::string(3, '\0');   // the rest of the name length, no extra field
  return header + name;
}

TEST(ReaderSkeleton, NamesWithControlCharactersAreNotListed) {
  ReaderRun run;
  run.AddBytes("CTRL.ZIP", ZipEntry("A\nB.TXT") + ZipEntry("TAB\tX") + ZipEntry("DEL\x7F") +
                               ZipEntry("OK.TXT") + ZipEntry("\x81LLO.TXT"));
  EXPECT_EQ(run.List(ListZipArchive, "CTRL.ZIP"), WalkContinue);
  ASSERT_EQ(run.tested().size(), 2u);
  EXPECT_EQ(run.tested()[0].name, "OK.TXT");
  EXPECT_EQ(run.tested()[1].name, "\x81LLO.TXT");  // an OEM letter, not a control character
  EXPECT_EQ(filesFound, 2u);
}

}  // namespace
