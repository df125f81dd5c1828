// The LBR reader over libraries assembled around real squeezed and crunched members, real CP/M
// libraries, and small hand-made directories; and the CP/M day numbers it converts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "archive/cpm_date.h"
#include "archive/lbr_reader.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using trawltest::FormatDosDateTime;
using trawltest::ReaderRun;

TEST(CpmDateTest, ConvertsDayNumbersWithinTheDosRange) {
  struct Case {
    WORD day;
    const char* date;
  };
  const Case cases[] = {
      {0, "1980-00-00"},       // no date stays 0
      {1, "1980-01-01"},       // 1978-01-01, before the DOS range
      {730, "1980-01-01"},     // 1979-12-31
      {731, "1980-01-01"},     // the first DOS date
      {790, "1980-02-29"},     // a leap day
      {0x1228, "1990-09-22"},  // a real library's date
      {8401, "2000-12-31"},
      {47482, "2107-12-31"},   // the last DOS date
      {65535, "2107-12-31"},   // far beyond it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDosDateTime(CpmDayToDosDate(c.day), 0).substr(0, 10), c.date) << c.day;
  }
}

struct FixtureCase {
  const char* file;  // under archives/lbr/
  std::vector<std::string> listed;
  WORD result;
  std::vector<std::string> boxes;  // texts the boxes begin with
};
// Names the case in test output (and so in the CTest name) by its file.
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file; }


class LbrFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(LbrFixtureTest, ListsAsExpected) {
  const FixtureCase& fixture = GetParam();
  ReaderRun run;
  run.AddFixture(std::string("archives/lbr/") + fixture.file, "TEST.LBR");
  const int openFiles = trawltest::OpenFileCount();
  EXPECT_EQ(run.List(ListLbrArchive, "TEST.LBR"), fixture.result);
  EXPECT_EQ(trawltest::OpenFileCount(), openFiles);  // closed on every way out
  EXPECT_THAT(run.Listed(), ElementsAreArray(fixture.listed));
  ASSERT_EQ(run.boxes().size(), fixture.boxes.size());
  for (size_t i = 0; i < fixture.boxes.size(); ++i) {
    EXPECT_THAT(run.boxes()[i].text, HasSubstr(fixture.boxes[i]));
  }
}

const char* const kBadHeader = "Error while reading archive header.";
const char* const kBadMember = "Error while reading archive member header.";
const std::string kNoDate = " 1980-00-00 00:00:00 CRC:";

INSTANTIATE_TEST_SUITE_P(
    Files, LbrFixtureTest,
    ::testing::Values(
        // stored names of squeezed and crunched members; a blank extension gives "README."; the
        // pad count is taken off the size shown; dates are CP/M day numbers
        FixtureCase{"made/sqcr.lbr",
                    {"README. 96 1990-09-22 20:49:00 CRC:64ca",
                     "555-IC.BAS 1408 1991-08-17 09:15:30 CRC:bcdc",
                     "MBASTIP.TXT 1024 1991-08-17 12:00:00 CRC:2d34",
                     "CRUNCH.COM 5376 1991-08-17 00:00:00 CRC:d645",
                     "ZEX/SAGE.DOC 3200 1991-08-17 00:00:00 CRC:1275",
                     "-SOURCE.NOT 2816 1991-08-17 00:00:00 CRC:64bb",
                     "NOTES.TXT 29 1991-08-17 23:59:58 CRC:0f74"},
                    WalkContinue,
                    {}},
        // crunched names that end in a date stamp; bit 7 of a letter is an attribute
        FixtureCase{"real/docfiles.lbr",
                    {"ARUNZ09U.DOC 7424 1990-10-03 14:52:00 CRC:c38d",
                     "RCPCLED.DOC 1664 1989-10-07 13:22:00 CRC:3a3d",
                     "SALIAS15.DOC 4096 1990-09-06 00:00:00 CRC:88f7",
                     "ZEX50.DOC 7040 1989-10-08 19:43:00 CRC:709a"},
                    WalkContinue,
                    {}},
        FixtureCase{"real/bgzrds19.lbr",
                    {"BGZRDS19.HEX 384" + kNoDate + "079a", "BGZRDS19.DOC 384" + kNoDate + "101b"},
                    WalkContinue,
                    {}},
        // positions and sizes beyond 64 KB
        FixtureCase{"made/big.lbr",
                    {"BIG.DAT 70000" + kNoDate + "d3cf", "AFTER64K.TXT 17" + kNoDate + "d2d3"},
                    WalkContinue,
                    {}},
        // a free slot ends the directory even before an active entry
        FixtureCase{"made/freegap.lbr",
                    {"BEFORE.TXT 8" + kNoDate + "bc6d"},
                    WalkContinue,
                    {}},
        // a full directory is read on into the data until the end of the file
        FixtureCase{"made/fulldir.lbr",
                    {"ONE.TXT 100" + kNoDate + "4025", "TWO.TXT 200" + kNoDate + "5180",
                     "THREE. 50" + kNoDate + "4ae6"},
                    WalkContinue,
                    {}},
        FixtureCase{"made/lower.lbr", {"LOWER.TXT 27" + kNoDate + "f00f"}, WalkContinue, {}},
        // CrLZH and a text beginning "ve" are unknown entry types
        FixtureCase{"made/crlzhmid.lbr",
                    {"FIRST.TXT 7 1990-09-22 00:00:00 CRC:2a8e"},
                    WalkContinue,
                    {"Unknown LBR entry type: FD", kBadMember}},
        FixtureCase{"made/vtext.lbr",
                    {"A.TXT 14" + kNoDate + "40e9"},
                    WalkContinue,
                    {"Unknown LBR entry type: 65", kBadMember}},
        FixtureCase{"real/crlzh20.lbr",
                    {"-READ.1ST 1024 1980-00-00 00:00:00 CRC:1547"},
                    WalkContinue,
                    {"Unknown LBR entry type: FD", kBadMember}},
        FixtureCase{"made/badhdr.lbr", {}, WalkContinue, {kBadHeader}},
        FixtureCase{"made/notlbr.lbr", {}, WalkContinue, {kBadHeader}},
        FixtureCase{"made/empty.lbr", {}, WalkContinue, {kBadHeader}}));

TEST(LbrReaderTest, UnknownEntryTypeBoxIsAPlainNotice) {
  ReaderRun run;
  run.AddFixture("archives/lbr/made/vtext.lbr", "VTEXT.LBR");
  run.List(ListLbrArchive, "VTEXT.LBR");
  ASSERT_EQ(run.boxes().size(), 2u);
  EXPECT_EQ(run.boxes()[0].text, "Unknown LBR entry type: 65");
  EXPECT_EQ(run.boxes()[0].caption, "");
  EXPECT_EQ(run.boxes()[0].type, static_cast<UINT>(MB_OK));
}

TEST(LbrReaderTest, SkipBadArchivesSuppressesBothBoxes) {
  ReaderRun run;
  searchCriteria.options.skipBadArchives = 1;
  run.AddFixture("archives/lbr/made/crlzhmid.lbr", "CRLZHMID.LBR");
  EXPECT_EQ(run.List(ListLbrArchive, "CRLZHMID.LBR"), WalkContinue);
  EXPECT_EQ(run.Listed().size(), 1u);
  EXPECT_TRUE(run.boxes().empty());
}

TEST(LbrReaderTest, TestsWholeSectorsAndShowsTheExactSize) {
  ReaderRun run;
  run.AddFixture("archives/lbr/made/sqcr.lbr", "SQCR.LBR");
  run.List(ListLbrArchive, "SQCR.LBR");
  ASSERT_EQ(run.tested().size(), 7u);
  EXPECT_EQ(run.tested()[0].name, "README.");
  EXPECT_EQ(run.tested()[0].size, 128u);  // shown as 96
  EXPECT_EQ(run.tested()[6].name, "NOTES.TXT");
  EXPECT_EQ(run.tested()[6].size, 128u);  // shown as 29
}

TEST(LbrReaderTest, MembersAfterASlashNameReturnToTheArchiveHeading) {
  ReaderRun run;
  run.AddFixture("archives/lbr/made/sqcr.lbr", "SQCR.LBR");
  run.List(ListLbrArchive, "SQCR.LBR");
  const std::vector<std::string> lines = run.Lines();
  std::vector<std::string> headings;
  for (const std::string& line : lines) {
    if (line.rfind("Archive ", 0) == 0) headings.push_back(line);
  }
  EXPECT_THAT(headings, ElementsAre("Archive C:\\(SQCR.LBR)", "Archive C:\\(SQCR.LBR/ZEX/)",
                                    "Archive C:\\(SQCR.LBR)"));
}

// ---------------------------------------------------------------------------------------------
// Hand-made directories
// ---------------------------------------------------------------------------------------------

std::string Little16(unsigned value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// One 32-byte directory entry: status, NAME (8, blank-padded), EXT (3), index, length in
// sectors, CRC 0xABCD, change date CP/M day 0x1228 (1990-09-22), change time 12:00:00, pad count.
std::string LbrEntry(BYTE status, const std::string& name, const std::string& ext,
                     unsigned index, unsigned length, BYTE pad) {
  std::string entry(1, static_cast<char>(status));
  entry += (name + "        ").substr(0, 8) + (ext + "   ").substr(0, 3);
  entry += Little16(index) + Little16(length) + Little16(0xABCD) + Little16(0) +
           Little16(0x1228) + Little16(0) + Little16(12 << 11);
  entry += static_cast<char>(pad);
  return entry + std::string(5, '\0');
}

// A library: a one-sector directory (entry 0, ENTRIES, free slots), then DATA from sector 1 on.
std::string Library(const std::vector<std::string>& entries, const std::string& data) {
  std::string directory = LbrEntry(0, "", "", 0, 1, 0);
  for (const std::string& entry : entries) directory += entry;
  while (directory.size() < 128) directory += LbrEntry(0xFF, "", "", 0, 0, 0);
  return directory + data;
}

TEST(LbrReaderTest, HandMadeDirectories) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> listed;
  };
  const std::string sector(128, 'x');
  const Case cases[] = {
      {"an empty member has no data to look at, even at the end of the file",
       Library({LbrEntry(0, "EMPTY", "", 9, 0, 0), LbrEntry(0, "NEXT", "TXT", 1, 1, 0)}, sector),
       {"EMPTY. 0 1990-09-22 12:00:00 CRC:abcd", "NEXT.TXT 128 1990-09-22 12:00:00 CRC:abcd"}},
      {"a pad count larger than the member shows 0, not a wrapped size",
       Library({LbrEntry(0, "ODD", "TXT", 1, 1, 200)}, sector),
       {"ODD.TXT 0 1990-09-22 12:00:00 CRC:abcd"}},
      {"a member whose data lies beyond the end of the file keeps its directory name",
       Library({LbrEntry(0, "GONE", "TXT", 40, 1, 0), LbrEntry(0, "HERE", "TXT", 1, 1, 0)},
               sector),
       {"GONE.TXT 128 1990-09-22 12:00:00 CRC:abcd", "HERE.TXT 128 1990-09-22 12:00:00 CRC:abcd"}},
      {"an empty stored name keeps the directory name",
       Library({LbrEntry(0, "SQ", "BQS", 1, 1, 0)}, std::string("\x76\xFF\x00\x00\x00", 5) +
                                                        std::string(123, '\0')),
       {"SQ.BQS 128 1990-09-22 12:00:00 CRC:abcd"}},
      {"a stored name of 13 characters without an end is cut at 13",
       Library({LbrEntry(0, "CR", "CZM", 1, 1, 0)}, "\x76\xFE" "ABCDEFGHIJKLMNOP" +
                                                        std::string(110, '\0')),
       {"ABCDEFGHIJKLM 128 1990-09-22 12:00:00 CRC:abcd"}},
      {"a directory cut short ends quietly",
       Library({LbrEntry(0, "ONE", "TXT", 1, 1, 0)}, sector).substr(0, 32 + 20),
       {}},
  };
  for (const Case& c : cases) {
    ReaderRun run;
    run.AddBytes("HAND.LBR", c.bytes);
    EXPECT_EQ(run.List(ListLbrArchive, "HAND.LBR"), WalkContinue) << c.what;
    EXPECT_THAT(run.Listed(), ElementsAreArray(c.listed)) << c.what;
    EXPECT_TRUE(run.boxes().empty()) << c.what;
  }
}

}  // namespace
