// The ARJ reader over archives written by arj today, prepared and damaged files, and real
// samples: names at the offset the header gives, Unix times, passed-over entries, the limit on
// header sizes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "archive/archive_reader.h"
#include "tests/support/archive_cases.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using trawltest::ArchiveMaker;
using trawltest::CheckReaderCase;
using trawltest::ReaderCase;
using trawltest::ReaderRun;

const char* const HeaderFault = "Error while reading archive header.";

const std::vector<std::string> SixFiles = {
    "HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
    "EMPTY.DAT 0 1994-06-15 13:45:30 CRC:00000000",
    "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46",
    "ABCDEFGHI.TXT 13 1994-06-15 13:45:30 CRC:90099610",
    "ABCDEFGHIJ.TXT 13 1994-06-15 13:45:30 CRC:e4917f9f",
    "RANDOM.BIN 3000 1994-06-15 13:45:30 CRC:b9ff87f3"};

TEST(ArjReader, ListsPreparedAndRealArchives) {
  const ReaderCase cases[] = {
      // The name at 30, at 46 (ARJ 2.50 on), and with Unix times (host 2): one listing.
      {"arj/made/dos30.arj", WalkContinue, SixFiles, nullptr},
      {"arj/made/dos46.arj", WalkContinue, SixFiles, nullptr},
      {"arj/made/unix.arj", WalkContinue, SixFiles, nullptr},
      {"arj/made/subdir.arj", WalkContinue,
       {"SUB/INNER.TXT 110 1994-06-15 13:45:30 CRC:17633ee7",
        "HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df"},
       nullptr},
      // The directory entry SUB (type 3) is passed over.
      {"arj/made/dirs.arj", WalkContinue,
       {"SUB/INNER.TXT 110 1994-06-15 13:45:30 CRC:17633ee7",
        "HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46"},
       nullptr},
      {"arj/made/cmtshort.arj", WalkContinue, {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df"},
       nullptr},
      {"arj/made/cmtlong.arj", WalkContinue, {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df"},
       nullptr},
      {"arj/made/garbled.arj", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46"},
       nullptr},
      // Volumes: flag 0x08 puts the name at 34, without it at 30.
      {"arj/made/vol.arj", WalkContinue, {"BIG.BIN 9294 1994-06-15 13:45:30 CRC:0507562d"},
       nullptr},
      {"arj/made/volcont.arj", WalkContinue, {"BIG.BIN 9290 1994-06-15 13:45:30 CRC:e0603763"},
       nullptr},
      {"arj/made/volend.arj", WalkContinue,
       {"BIG.BIN 6416 1994-06-15 13:45:30 CRC:c3378531",
        "HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df"},
       nullptr},
      {"arj/made/sfx.arj", WalkContinue, {}, nullptr},
      {"arj/made/notarj.arj", WalkContinue, {}, nullptr},
      {"arj/made/empty.arj", WalkContinue, {}, nullptr},
      {"arj/real/patool.arj", WalkContinue, {"t/t.txt 2 2010-02-19 06:48:58 CRC:3224b088"},
       nullptr},
      {"arj/real/patoolg.arj", WalkContinue, {"t/t.txt 2 2010-02-19 06:48:58 CRC:3224b088"},
       nullptr},
      {"arj/real/bla.arj", WalkContinue,
       {"test1.xml 30 2008-10-06 23:50:52 CRC:1b9bd1ee",
        "test2.xml 31 2008-10-06 23:50:52 CRC:757e523d"},
       nullptr},
      {"arj/real/blaunix.arj", WalkContinue,
       {"test1.xml 30 2008-10-06 21:50:52 CRC:1b9bd1ee",
        "test2.xml 31 2008-10-06 21:50:52 CRC:757e523d"},
       nullptr},
  };
  for (const ReaderCase& row : cases) CheckReaderCase(ListArjArchive, row, "TEST.ARJ");
}

// A file header of SIZE basic-header bytes: first_hdr_size FIRST, FLAGS, file type 0, DOS date
// and time 1994-06-15 13:45:30, compressed size PACKED, size 7, CRC 0x12345678, the name NAME at
// NAME_AT; then the header CRC and a first extended header size of 0, and PACKED data bytes.
std::string ArjFileHeader(int size, BYTE first, BYTE flags, DWORD packed, int nameAt,
                          const std::string& name) {
  std::string basic(size, '\0');
  basic[0] = (char)first;
  basic[4] = (char)flags;
  const BYTE fields[] = {
      0xAF, 0x6D, 0xCF, 0x1C,                                                          // time, date
      (BYTE)packed, (BYTE)(packed >> 8), (BYTE)(packed >> 16), (BYTE)(packed >> 24),  // packed
      7, 0, 0, 0,                                                                      // size
      0x78, 0x56, 0x34, 0x12};                                                         // CRC
  for (size_t i = 0; i < sizeof fields; ++i) basic[8 + i] = (char)fields[i];
  basic.replace(nameAt, name.size(), name);
  std::string header("\x60\xEA", 2);
  header += (char)(size & 0xFF);
  header += (char)(size >> 8);
  return header + basic + std::string(6, '\0') + std::string(packed < 64 ? packed : 0, 'd');
}

TEST(ArjReader, HandMadeHeaders) {
  const std::string end("\x60\xEA\x00\x00", 4);
  ReaderRun run;
  // first_hdr_size out of range: the name is taken at 34 with flag 0x08, at 30 without.
  run.AddBytes("FLAG.ARJ", ArjFileHeader(44, 0, 0x08, 3, 34, "AT34.TXT") +
                               ArjFileHeader(40, 200, 0x00, 0, 30, "AT30.TXT") + end);
  // A basic header cut short by the end of the file.
  run.AddBytes("CUT.ARJ", ArjFileHeader(40, 30, 0, 0, 30, "WHOLE.TXT") +
                              ArjFileHeader(40, 30, 0, 0, 30, "CUT.TXT").substr(0, 30));
  // A compressed size beyond the largest file position ends the walk, not a loop.
  run.AddBytes("HUGE.ARJ", ArjFileHeader(40, 30, 0, 0xFFFFFFF0u, 30, "HUGE.TXT") +
                               ArjFileHeader(40, 30, 0, 0, 30, "NEVER.TXT"));

  EXPECT_EQ(run.List(ListArjArchive, "FLAG.ARJ"), WalkContinue);
  EXPECT_EQ(run.List(ListArjArchive, "CUT.ARJ"), WalkContinue);
  EXPECT_EQ(run.List(ListArjArchive, "HUGE.ARJ"), WalkContinue);
  std::vector<std::string> names;
  for (const auto& member : run.tested()) names.push_back(member.name);
  EXPECT_THAT(names, ElementsAre("AT34.TXT", "AT30.TXT", "WHOLE.TXT", "HUGE.TXT"));
  ASSERT_EQ(run.boxes().size(), 1u);
  EXPECT_EQ(run.boxes()[0].text, trawltest::ArchivePromptText("CUT.ARJ", HeaderFault));
}

TEST(ArjReader, ListsWhatArjWritesToday) {
  if (!ArchiveMaker::Have("arj")) GTEST_SKIP() << "arj is not installed";
  ArchiveMaker maker;
  ReaderRun run;
  run.AddBytes("MADE.ARJ", maker.Make("arj a -y -r made.arj HELLO.TXT EMPTY.DAT lower.txt "
                                      "ABCDEFGHI.TXT ABCDEFGHIJ.TXT 'SUB/*'",
                                      "made.arj"));
  run.AddBytes("CLASSIC.ARJ",
               maker.Make("arj a -y -2d -j$ classic.arj HELLO.TXT lower.txt", "classic.arj"));
  // A main header carrying a 301-character archive comment is read whole.
  run.AddBytes("COMMENT.ARJ", maker.Make("printf '%0301d' 0 > comment.txt && "
                                         "arj a -y -zcomment.txt comment.arj HELLO.TXT",
                                         "comment.arj"));
  EXPECT_EQ(run.List(ListArjArchive, "MADE.ARJ"), WalkContinue);
  EXPECT_EQ(run.List(ListArjArchive, "CLASSIC.ARJ"), WalkContinue);
  EXPECT_THAT(run.boxes(), IsEmpty());
  EXPECT_EQ(run.List(ListArjArchive, "COMMENT.ARJ"), WalkContinue);
  EXPECT_THAT(run.boxes(), IsEmpty());

  std::vector<std::string> names = run.TestedNames();
  EXPECT_THAT(names, ElementsAre("HELLO.TXT 560 1994-06-15 13:45:30",
                                 "EMPTY.DAT 0 1994-06-15 13:45:30",
                                 "lower.txt 16 1994-06-15 13:45:30",
                                 "ABCDEFGHI.TXT 13 1994-06-15 13:45:30",
                                 "ABCDEFGHIJ.TXT 13 1994-06-15 13:45:30",
                                 "SUB/INNER.TXT 110 1994-06-15 13:45:30",
                                 "HELLO.TXT 560 1994-06-15 13:45:30",
                                 "lower.txt 16 1994-06-15 13:45:30",
                                 "HELLO.TXT 560 1994-06-15 13:45:30"));
}

}  // namespace
