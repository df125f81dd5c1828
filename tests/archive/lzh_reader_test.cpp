// The LZH reader over archives made by lha at test time (levels 0, 1 and 2), over real archives
// of period archivers, and over damaged headers built byte by byte.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "archive/lzh_reader.h"
#include "tests/support/archive_cases.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using trawltest::ReaderRun;

// ---------------------------------------------------------------------------------------------
// Archives made with lha
// ---------------------------------------------------------------------------------------------

// The source files of trawltest::ArchiveMaker, in the order they are handed to lha: an empty
// member, a 13- and a 14-character name, a lower-case name, a member in a directory.
const char* const kSources[] = {"HELLO.TXT",      "EMPTY.DAT",     "lower.txt", "ABCDEFGHI.TXT",
                                "ABCDEFGHIJ.TXT", "SUB/INNER.TXT", "RANDOM.BIN"};

// CRC-16 of BYTES as LHA keeps it (polynomial 0xA001, reflected, starting at 0).
unsigned Crc16(const std::string& bytes) {
  unsigned crc = 0;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
  }
  return crc;
}

// The listing of the source file SOURCE of MAKER under NAME: its size (0 shown as 1), the
// sources' date and its CRC.
std::string Expected(const trawltest::ArchiveMaker& maker, const std::string& source,
                     const std::string& name) {
  std::ifstream in(maker.folder() / source, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  char crc[16];
  std::snprintf(crc, sizeof crc, "%04x", Crc16(content));
  const size_t size = content.empty() ? 1 : content.size();
  return name + " " + std::to_string(size) + " 1994-06-15 13:45:30 CRC:" + crc;
}

struct MadeCase {
  const char* command;
  const char* archive;
  const char* innerName;  // how the member in SUB is listed
  bool innerHeading;      // whether it gets a member directory heading
};
// Names the case in test output (and so in the CTest name) by its archive.
void PrintTo(const MadeCase& c, std::ostream* out) { *out << c.archive; }


class LzhMadeTest : public ::testing::TestWithParam<MadeCase> {};

TEST_P(LzhMadeTest, ListsEveryMemberOfEachHeaderLevel) {
  const MadeCase& made = GetParam();
  if (!trawltest::ArchiveMaker::Have("lha")) GTEST_SKIP() << "lha is not installed";
  trawltest::ArchiveMaker maker;
  std::string command = std::string("lha ") + made.command + " " + made.archive;
  for (const char* source : kSources) command += std::string(" ") + source;
  ReaderRun run;
  run.AddBytes(made.archive, maker.Make(command, made.archive));

  const int openFiles = trawltest::OpenFileCount();
  EXPECT_EQ(run.List(ListLzhArchive, made.archive), WalkContinue);
  EXPECT_EQ(trawltest::OpenFileCount(), openFiles);
  std::vector<std::string> expected;
  for (const char* source : kSources) {
    const std::string path = source;
    expected.push_back(Expected(maker, path, path == "SUB/INNER.TXT" ? made.innerName : path));
  }
  EXPECT_THAT(run.Listed(), ElementsAreArray(expected));
  EXPECT_EQ(filesFound, 7u);
  EXPECT_TRUE(run.boxes().empty());
  const std::string heading = std::string("Archive C:\\(") + made.archive + "\\SUB\\)";
  const std::vector<std::string> lines = run.Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), heading), made.innerHeading ? 1 : 0)
      << made.command;
  EXPECT_EQ(lines.front(), std::string("Archive C:\\(") + made.archive + ")");
}

INSTANTIATE_TEST_SUITE_P(Levels, LzhMadeTest,
                         ::testing::Values(
                             // level 0: the path is the stored name, 14 characters are read whole
                             MadeCase{"a0", "LV0.LZH", "SUB\\INNER.TXT", true},
                             // level 1: the directory stays in the extended header
                             MadeCase{"a1", "LV1.LZH", "INNER.TXT", false},
                             // level 2: the name comes from the extended headers
                             MadeCase{"a2", "LV2.LZH", "SUB\\INNER.TXT", true}));

// ---------------------------------------------------------------------------------------------
// Real archives and prepared files
// ---------------------------------------------------------------------------------------------

struct FixtureCase {
  const char* file;  // under archives/lzh/
  std::vector<std::string> listed;
  bool badHeader;  // ends with the BadArchiveHeader prompt
};
// Names the case in test output (and so in the CTest name) by its file.
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file; }


class LzhFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(LzhFixtureTest, ListsAsExpected) {
  const FixtureCase& fixture = GetParam();
  trawltest::CheckFixtureListing(ListLzhArchive, std::string("archives/lzh/") + fixture.file,
                                 "TEST.LZH", fixture.listed, fixture.badHeader);
}

const std::string kGpl = " 18092 2010-01-01 00:00:00 CRC:a33a";
const std::string kHello = " 12 2010-01-01 00:00:00 CRC:9778";
const std::string kAmigaHello = " 12 1980-06-12 21:06:54 CRC:9778";

INSTANTIATE_TEST_SUITE_P(
    Files, LzhFixtureTest,
    ::testing::Values(
        FixtureCase{"real/lharc1.lzh", {"GPL-2" + kGpl}, false},
        FixtureCase{"real/lha213.lzh", {"GPL-2" + kGpl}, false},
        // a level-0 path of 24 characters is read whole
        FixtureCase{"real/lharcsub.lzh", {"SUBDIR\\SUBDIR2\\HELLO.TXT" + kHello}, false},
        FixtureCase{"real/lha213sd.lzh", {"HELLO.TXT" + kHello}, false},
        FixtureCase{"real/amiga0.lzh", {"subdir\\subdir2\\hello.txt" + kAmigaHello}, false},
        FixtureCase{"real/amiga1.lzh", {"hello.txt" + kAmigaHello}, false},
        FixtureCase{"real/amiga2.lzh", {"subdir\\subdir2\\hello.txt" + kAmigaHello}, false},
        FixtureCase{"real/empty1.lzh", {"0.bin 1 2011-07-03 19:05:34 CRC:0000"}, false},
        FixtureCase{"real/os2lfn.lzh", {"Long Filename.txt 14 2011-12-03 16:38:50 CRC:3197"},
                    false},
        // level 0 -lhd- directories ("dir1\\") are members of size 0, shown as 1, without their
        // closing separator
        FixtureCase{"real/msdos0.lzh",
                    {"dir1 1 2025-08-13 10:35:08 CRC:0000",
                     "dir1\\dir1-1 1 2025-08-13 10:35:36 CRC:0000",
                     "dir1\\dir1-1\\test1.txt 14 2025-08-13 10:34:36 CRC:c9b4",
                     "dir1\\dir1-2 1 2025-08-13 10:35:40 CRC:0000",
                     "dir1\\dir1-2\\test2.txt 14 2025-08-13 10:34:36 CRC:c9b4"},
                    false},
        // level 1 and 2 directory entries (no file name) are passed over
        FixtureCase{"real/msdos1.lzh",
                    {"test1.txt 14 2025-08-13 10:34:36 CRC:c9b4",
                     "test2.txt 14 2025-08-13 10:34:36 CRC:c9b4"},
                    false},
        FixtureCase{"real/msdos2.lzh",
                    {"dir1\\dir1-1\\test1.txt 14 2025-08-13 10:34:36 CRC:c9b4",
                     "dir1\\dir1-2\\test2.txt 14 2025-08-13 10:34:36 CRC:c9b4"},
                    false},
        FixtureCase{"real/patool.lzh", {"t.txt 3 2010-02-19 07:48:58 CRC:a9d4"}, false},
        FixtureCase{"real/readonly.lzh", {"readonly.txt 12 2025-06-28 12:27:42 CRC:5406"}, false},
        // -lz4- and -lz5- are not LHA methods
        FixtureCase{"real/larclz5.lzh", {}, true},
        FixtureCase{"real/larclz4.lzh", {}, true},
        FixtureCase{"real/atarilz5.lzh", {}, true},
        FixtureCase{"made/lz5mid.lzh", {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6"}, true},
        FixtureCase{"made/name14.lzh",
                    {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6",
                     "ABCDEFGHIJ.TXT 13 1994-06-15 13:45:30 CRC:713b",
                     "lower.txt 16 1994-06-15 13:45:30 CRC:6004"},
                    false},
        // a self-extracting program begins with code, not with a header
        FixtureCase{"real/lharcsfx.lzh", {}, true},
        FixtureCase{"made/notlzh.lzh", {}, true},
        FixtureCase{"made/empty.lzh", {}, false}));

// ---------------------------------------------------------------------------------------------
// Damaged headers
// ---------------------------------------------------------------------------------------------

std::string Little(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

const std::uint16_t kDosTime = (13 << 11) | (45 << 5) | 15;  // 13:45:30
const std::uint16_t kDosDate = (14 << 9) | (6 << 5) | 15;    // 1994-06-15

// A level-0 header for NAME with METHOD, followed by PACKED bytes of data, of ORIGINAL bytes,
// dated 1994-06-15 13:45:30, CRC 0x1234:
//   size sum | method | packed | original | time | date | attr level | n name | CRC
std::string Level0Header(const std::string& name, const char* method, std::uint32_t packed,
                         std::uint32_t original) {
  std::string header;
  header += static_cast<char>(22 + name.size());
  header += '\0';
  header += method;
  header += Little(packed, 4) + Little(original, 4) + Little(kDosTime, 2) + Little(kDosDate, 2);
  header += '\x20';
  header += '\0';
  header += static_cast<char>(name.size());
  header += name + Little(0x1234, 2);
  return header;
}

// One extended header of a level-2 header: type and data.
struct Extension {
  char type;
  std::string data;
};

// A level-2 header (method -lh0-, PACKED data bytes follow, ORIGINAL size, the Unix time of
// 1994-06-15 13:45:30 UTC, CRC 0xBEEF) with EXTENSIONS, its size field SIZE_ADJUST bytes off:
//   size | method | packed | original | time | 20 02 | CRC | 'U' | ext size | ext headers
std::string Level2Header(const std::vector<Extension>& extensions, std::uint32_t packed,
                         std::uint32_t original, int sizeAdjust = 0) {
  std::string chain;
  std::uint32_t size = 26;
  for (const Extension& extension : extensions) size += 3 + extension.data.size();
  std::string header = Little(size + sizeAdjust, 2) + "-lh0-" + Little(packed, 4) +
                       Little(original, 4) + Little(771687930, 4) + "\x20\x02" +
                       Little(0xBEEF, 2) + "U";
  for (const Extension& extension : extensions) {
    header += Little(3 + extension.data.size(), 2) + extension.type + extension.data;
  }
  return header + Little(0, 2);
}

struct DamagedCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> listed;
  bool badHeader;
};
// Names the case in test output (and so in the CTest name) by its what.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }


class LzhDamagedTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(LzhDamagedTest, EndsSoundly) {
  const DamagedCase& damaged = GetParam();
  ReaderRun run;
  run.AddBytes("DAMAGED.LZH", damaged.bytes);
  const int openFiles = trawltest::OpenFileCount();
  EXPECT_EQ(run.List(ListLzhArchive, "DAMAGED.LZH"), WalkContinue) << damaged.what;
  EXPECT_EQ(trawltest::OpenFileCount(), openFiles);  // closed on every way out
  EXPECT_THAT(run.Listed(), ElementsAreArray(damaged.listed)) << damaged.what;
  EXPECT_EQ(run.boxes().size(), damaged.badHeader ? 1u : 0u) << damaged.what;
}

const std::string kA = "A.TXT 5 1994-06-15 13:45:30 CRC:1234";

INSTANTIATE_TEST_SUITE_P(
    Headers, LzhDamagedTest,
    ::testing::Values(
        DamagedCase{"compressed size that would wrap the position backwards",
                    Level0Header("A.TXT", "-lh0-", 0xFFFFFFF0u, 5) + "hello" +
                        Level0Header("B.TXT", "-lh0-", 0, 0),
                    {kA}, false},
        DamagedCase{"name cut short by the end of the file",
                    Level0Header("A.TXT", "-lh0-", 5, 5) + "hello" +
                        Level0Header("LONGER.TXT", "-lh0-", 0, 0).substr(0, 26),
                    {kA}, false},
        DamagedCase{"CRC cut short", Level0Header("A.TXT", "-lh0-", 0, 5).substr(0, 28), {},
                    false},
        DamagedCase{"fixed header cut short after a member",
                    Level0Header("A.TXT", "-lh0-", 5, 5) + "hello" + std::string("\x1b\x00-lh", 5),
                    {kA}, false},
        DamagedCase{"level 2 with directory and name",
                    Level2Header({{2, "DIR\xff"}, {1, "FILE.TXT"}, {'@', "\x20\x00"}}, 0, 7),
                    {"DIR\\FILE.TXT 7 1994-06-15 13:45:30 CRC:beef"}, false},
        DamagedCase{"level 2 directory entry without a file name",
                    Level2Header({{2, "DIR\xff"}}, 0, 0) + Level0Header("A.TXT", "-lh0-", 5, 5) +
                        "hello",
                    {kA}, false},
        DamagedCase{"level 2 extended header beyond the header's size",
                    Level2Header({{1, "FILE.TXT"}}, 0, 7, -4), {}, true},
        DamagedCase{"level 2 header shorter than its own fields",
                    std::string("\x10\x00-lh0-", 7) + std::string(13, '\0') + "\x02" +
                        std::string(10, '\0'),
                    {}, true},
        DamagedCase{"level 2 extended headers cut short",
                    Level2Header({{1, "FILE.TXT"}}, 0, 7).substr(0, 30), {}, false},
        // Not damaged: a long path is read whole, up to what a 16-bit header size allows.
        DamagedCase{"level 2 name longer than 255 characters",
                    Level2Header({{2, std::string(200, 'D')}, {1, std::string(60, 'F')}}, 0, 7),
                    {std::string(200, 'D') + "\\" + std::string(60, 'F') +
                     " 7 1994-06-15 13:45:30 CRC:beef"},
                    false}));

TEST(LzhReaderTest, AnsweringNoEndsTheSearch) {
  ReaderRun run;
  run.answer = 7;  // IDNO
  run.AddFixture("archives/lzh/made/lz5mid.lzh", "LZ5MID.LZH");
  const int openFiles = trawltest::OpenFileCount();
  EXPECT_EQ(run.List(ListLzhArchive, "LZ5MID.LZH"), WalkAbort);
  EXPECT_EQ(trawltest::OpenFileCount(), openFiles);
  EXPECT_EQ(run.Listed().size(), 1u);
}

TEST(LzhReaderTest, SkipBadArchivesShowsNothing) {
  ReaderRun run;
  searchCriteria.options.skipBadArchives = 1;
  run.AddFixture("archives/lzh/made/lz5mid.lzh", "LZ5MID.LZH");
  EXPECT_EQ(run.List(ListLzhArchive, "LZ5MID.LZH"), WalkContinue);
  EXPECT_EQ(run.Listed().size(), 1u);
  EXPECT_TRUE(run.boxes().empty());
}

TEST(LzhReaderTest, StopAtFirstFileListsOneMember) {
  ReaderRun run;
  searchCriteria.options.stopAtFirstFile = 1;
  run.AddFixture("archives/lzh/made/name14.lzh", "NAME14.LZH");
  const int openFiles = trawltest::OpenFileCount();
  EXPECT_EQ(run.List(ListLzhArchive, "NAME14.LZH"), WalkStop);
  EXPECT_EQ(trawltest::OpenFileCount(), openFiles);
  EXPECT_THAT(run.Listed(), ElementsAre("HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6"));
  EXPECT_EQ(run.tested().size(), 1u);
}

}  // namespace
