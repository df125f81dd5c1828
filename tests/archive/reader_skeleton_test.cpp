// The hit sequence every reader shares, where the result store refuses a line: the heading or the
// member's File line refused ends the search, after one low-memory warning.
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

}  // namespace
