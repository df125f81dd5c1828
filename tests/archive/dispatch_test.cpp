// ListArchive: every extension reaches its reader, the comparison is exact, and the reader's
// result comes back unchanged.
#include "archive/archive_dispatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archive_reader.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::IsEmpty;
using trawltest::ReaderRun;

TEST(ArchiveDispatch, EachExtensionReachesItsReader) {
  const struct {
    const char* extension;
    const char* fixture;
    const char* firstMember;
  } cases[] = {
      {"zip", "zip/made/plain.zip", "HELLO.TXT"}, {"arc", "arc/made/plain.arc", "EMPTY.DAT"},
      {"pak", "arc/made/plain.pak", "EMPTY.DAT"}, {"pka", "arc/made/plain.pka", "EMPTY.DAT"},
      {"arj", "arj/made/dos30.arj", "HELLO.TXT"}, {"lzh", "lzh/real/lharc1.lzh", "GPL-2"},
      {"zoo", "zoo/real/sample.zoo", "README"},   {"lbr", "lbr/real/bgzrds19.lbr", "BGZRDS19.HEX"},
  };
  for (const auto& c : cases) {
    // A new run for each row keeps tested() to that row's members, so index 0 is the first one its
    // own reader listed.
    ReaderRun run;
    // Stored without an extension, so the name gives no hint of the format and the first argument
    // of ListArchive has to pick the reader.
    run.AddFile(std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives" / c.fixture, "ARCHIVE");
    EXPECT_EQ(ListArchive(c.extension, "ARCHIVE", preparedPattern), WalkContinue) << c.extension;
    // Stops the test before tested()[0] would index an empty list.
    ASSERT_FALSE(run.tested().empty()) << c.extension;
    EXPECT_EQ(run.tested()[0].name, c.firstMember) << c.extension;
  }
}

TEST(ArchiveDispatch, OtherExtensionsListNothing) {
  ReaderRun run;
  run.AddFile(std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives/zip/made/plain.zip",
              "PLAIN.ZIP");
  // The file is a good ZIP that lists members under "zip", so a comparison that ignored case or
  // trimmed the blank in "zip " would leave entries in tested().
  for (const char* extension : {"ZIP", "Zip", "zip ", "TAR", "gz", "tar.", "", "---"}) {
    EXPECT_EQ(ListArchive(extension, "PLAIN.ZIP", preparedPattern), WalkContinue) << extension;
  }
  // Checked once after the loop, since the shared run gathers members and boxes from every
  // extension tried.
  EXPECT_THAT(run.tested(), IsEmpty());
  EXPECT_THAT(run.boxes(), IsEmpty());
}

TEST(ArchiveDispatch, TheReadersResultComesBackUnchanged) {
  ReaderRun run;
  run.AddFile(std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives/zip/made/plain.zip",
              "BAD.ZOO");  // no ZOO archive: a bad header
  // Answering No to the bad-header prompt turns the result into WalkAbort, which differs from the
  // WalkContinue returned for an unmatched extension.
  run.answer = IDNO;
  EXPECT_EQ(ListArchive("zoo", "BAD.ZOO", preparedPattern), WalkAbort);
  run.AddFile(std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives/zip/made/plain.zip",
              "GOOD.ZIP");
  // Set only for the second call: the walk then ends at a listed member with WalkStop, a third
  // distinct value to pass through.
  searchCriteria.options.stopAtFirstFile = 1;
  EXPECT_EQ(ListArchive("zip", "GOOD.ZIP", preparedPattern), WalkStop);
}

// The walk hands over a directory named like an archive; it cannot be read as one.
TEST(ArchiveDispatch, ADirectoryNamedLikeAnArchiveCannotBeOpened) {
  ReaderRun run;
  std::filesystem::create_directory(run.root() / "OLD.ZIP");
  EXPECT_EQ(ListArchive("zip", "OLD.ZIP", preparedPattern), WalkContinue);
  ASSERT_EQ(run.boxes().size(), 1u);
  EXPECT_EQ(run.boxes()[0].text,
            "Error reading archive OLD.ZIP.:\nCould not open archive.\nContinue search?");
}

}  // namespace
