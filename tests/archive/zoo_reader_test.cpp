// The ZOO reader over archives made by zoo 2.10, real archives, and damaged chains.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/zoo_reader.h"
#include "tests/support/archive_cases.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::ElementsAreArray;
using trawltest::ReaderRun;

struct FixtureCase {
  const char* file;  // under archives/zoo/
  std::vector<std::string> listed;
  bool badHeader;  // ends with the BadArchiveHeader prompt
};

class ZooFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ZooFixtureTest, ListsAsExpected) {
  const FixtureCase& fixture = GetParam();
  trawltest::CheckFixtureListing(ListZooArchive, std::string("archives/zoo/") + fixture.file,
                                 "TEST.ZOO", fixture.listed, fixture.badHeader);
}

const std::string kWhen = " 1994-06-15 13:45:30 CRC:";
const std::string kAbc = "ABCDEFGH.TXT 13" + kWhen + "bace";
const std::string kAbcj = "ABCDEFGH.TXT 13" + kWhen + "713b";
const std::string kEmpty = "EMPTY.DAT 0" + kWhen + "0000";
const std::string kHello = "HELLO.TXT 560" + kWhen + "7df6";
const std::string kRandom = "RANDOM.BIN 3000" + kWhen + "c4d7";
const std::string kInner = "INNER.TXT 110" + kWhen + "4c1e";
const std::string kLower = "LOWER.TXT 16" + kWhen + "6004";

INSTANTIATE_TEST_SUITE_P(
    Files, ZooFixtureTest,
    ::testing::Values(
        // short names, upper-cased; the directory of INNER.TXT is not read
        FixtureCase{"made/plain.zoo", {kAbc, kAbcj, kHello, kRandom, kInner, kLower}, false},
        // an empty member is listed and the chain followed on
        FixtureCase{"made/withempt.zoo",
                    {kAbc, kAbcj, kEmpty, kHello, kRandom, kInner, kLower}, false},
        FixtureCase{"made/emptymid.zoo", {kHello, kEmpty, kLower}, false},
        // a deleted entry still in the chain is listed
        FixtureCase{"made/deleted.zoo", {kHello, kRandom, kLower}, false},
        FixtureCase{"made/comment.zoo", {kHello, kLower}, false},
        FixtureCase{"made/high.zoo", {kHello, kRandom}, false},
        FixtureCase{"made/stored.zoo", {kHello, kLower}, false},
        // a next position of 0 leads back to the archive header: the walk ends there
        FixtureCase{"made/nextzero.zoo", {kAbc, kAbcj}, false},
        // an entry that points at itself is read once
        FixtureCase{"made/loop.zoo", {kAbc, kAbcj}, false},
        FixtureCase{"real/patool.zoo",
                    {"T.TXT 2 2012-12-18 11:45:40 CRC:1597",
                     "T2.TXT 2 2013-02-22 14:50:36 CRC:1597"},
                    false},
        FixtureCase{"real/sample.zoo", {"README 7972 1991-07-09 11:11:42 CRC:ba3f"}, false},
        FixtureCase{"made/badtag.zoo", {}, true},
        FixtureCase{"made/notzoo.zoo", {}, true},
        FixtureCase{"made/empty.zoo", {}, true}));

// The offset of the next-entry position in a directory entry, and of the first entry's position
// in the archive header.
enum { NextEntryOffset = 6, FirstEntryOffset = 24 };

// The bytes of the fixture made/plain.zoo.
std::string PlainZooBytes() {
  std::ifstream in(std::string(TRAWL_FIXTURES_DIR) + "/archives/zoo/made/plain.zoo",
                   std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t Read32(const std::string& bytes, size_t at) {
  size_t value = 0;
  for (int i = 3; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void Write32(std::string& bytes, size_t at, size_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST(ZooReaderTest, ChainPointingBackToAnEarlierEntryEndsAfterOnePass) {
  ReaderRun run;
  std::string bytes = PlainZooBytes();
  const size_t first = Read32(bytes, FirstEntryOffset);
  const size_t second = Read32(bytes, first + NextEntryOffset);
  const size_t third = Read32(bytes, second + NextEntryOffset);
  Write32(bytes, third + NextEntryOffset, first);
  run.AddBytes("BACK.ZOO", bytes);
  EXPECT_EQ(run.List(ListZooArchive, "BACK.ZOO"), WalkContinue);
  EXPECT_THAT(run.Listed(), ElementsAreArray({kAbc, kAbcj, kHello}));
  EXPECT_TRUE(run.boxes().empty());
}

TEST(ZooReaderTest, FirstEntryBeyondTwoGigabytesIsABadHeader) {
  ReaderRun run;
  std::string bytes = PlainZooBytes();
  Write32(bytes, FirstEntryOffset, 0x80000000u);
  run.AddBytes("FAR.ZOO", bytes);
  EXPECT_EQ(run.List(ListZooArchive, "FAR.ZOO"), WalkContinue);
  EXPECT_TRUE(run.Listed().empty());
  EXPECT_EQ(run.boxes().size(), 1u);
}

TEST(ZooReaderTest, EntryCutShortEndsQuietly) {
  ReaderRun run;
  std::string bytes = PlainZooBytes();
  bytes.resize(Read32(bytes, FirstEntryOffset) + 40);
  run.AddBytes("CUT.ZOO", bytes);
  EXPECT_EQ(run.List(ListZooArchive, "CUT.ZOO"), WalkContinue);
  EXPECT_TRUE(run.Listed().empty());
  EXPECT_TRUE(run.boxes().empty());
}

}  // namespace
