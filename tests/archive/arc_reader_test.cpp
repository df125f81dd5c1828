// The ARC reader (ARC, PAK and PKA) over archives written by arc today, prepared and damaged
// files, and real CP/M and Unix samples.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "archive/archive_dispatch.h"
#include "archive/archive_reader.h"
#include "tests/support/archive_cases.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::IsEmpty;
using trawltest::ArchiveMaker;
using trawltest::CheckReaderCase;
using trawltest::ReaderCase;
using trawltest::ReaderRun;

const char* const HeaderFault = "Error while reading archive header.";

const std::vector<std::string> PlainArc = {
    "EMPTY.DAT 0 1994-06-15 13:45:30 CRC:0000", "HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6",
    "INNER.TXT 110 1994-06-15 13:45:30 CRC:4c1e", "RANDOM.BIN 3000 1994-06-15 13:45:30 CRC:c4d7",
    "lower.txt 16 1994-06-15 13:45:30 CRC:6004"};

TEST(ArcReader, ListsPreparedAndRealArchives) {
  const ReaderCase cases[] = {
      {"arc/made/plain.arc", WalkContinue, PlainArc, nullptr},
      // Bytes after the end marker, and stray bytes before the first header, are passed over.
      {"arc/made/trailer.arc", WalkContinue, PlainArc, nullptr},
      {"arc/made/stray100.arc", WalkContinue, PlainArc, nullptr},
      {"arc/made/sfx.arc", WalkContinue, PlainArc, nullptr},
      // The scan examines 32,002 bytes: a marker right after 32,001 stray bytes is the last
      // one it sees; after 32,002 it is out of reach and the walk ends quietly.
      {"arc/made/str32001.arc", WalkContinue, PlainArc, nullptr},
      {"arc/made/str32002.arc", WalkContinue, {}, nullptr},
      {"arc/made/squash.arc", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6",
        "RANDOM.BIN 3000 1994-06-15 13:45:30 CRC:c4d7"},
       nullptr},
      // A 13-character name ends at the first byte of the size field; 14 have no end.
      {"arc/made/name13.arc", WalkContinue,
       {"ABCDEFGHI.TXT 256 1994-06-15 13:45:30 CRC:75ed",
        "HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6"},
       nullptr},
      {"arc/made/name14.arc", WalkContinue, {}, HeaderFault},
      {"arc/made/type21.arc", WalkContinue, {"EMPTY.DAT 0 1994-06-15 13:45:30 CRC:0000"},
       HeaderFault},
      {"arc/made/hibyte.arc", WalkContinue, {"EMPTY.DAT 0 1994-06-15 13:45:30 CRC:0000"},
       HeaderFault},
      {"arc/made/ctrlname.arc", WalkContinue, {}, HeaderFault},
      // The second header cut short by the end of the file: a damaged archive.
      {"arc/made/cutshort.arc", WalkContinue, {"EMPTY.DAT 0 1994-06-15 13:45:30 CRC:0000"},
       HeaderFault},
      {"arc/made/notarc.arc", WalkContinue, {}, nullptr},
      {"arc/made/empty.arc", WalkContinue, {}, nullptr},
      // CP/M: sector padding after the end marker, junk after the NUL of a name.
      {"arc/real/ark11.arc", WalkContinue,
       {"ARK.COM 9088 1989-09-30 05:50:00 CRC:80dc", "ARK11.FOR 384 1989-09-30 05:51:00 CRC:e81f",
        "ARKDATZS.HEX 512 1989-09-30 05:42:00 CRC:b1b7",
        "ARKZS.COM 9088 1989-09-30 05:43:00 CRC:57f7"},
       nullptr},
      // A stored member that is itself an ARC is skipped whole, not read into.
      {"arc/real/method2.arc", WalkContinue,
       {"MAP104.ARC 11776 1989-04-25 08:23:00 CRC:0dca",
        "PICS-QL.DOC 3584 1989-04-25 08:24:00 CRC:b0ff"},
       nullptr},
      {"arc/real/patool.arc", WalkContinue,
       {"t.txt 2 2013-02-22 14:48:36 CRC:1597", "t2.txt 2 2013-02-22 14:48:40 CRC:1597"},
       nullptr},
  };
  for (const ReaderCase& row : cases) CheckReaderCase(ListArcArchive, row, "TEST.ARC");
}

// A text file that ends in ^Z has a marker with nothing after it: no header, no prompt. A type
// byte with less than a header behind it is a header cut short.
TEST(ArcReader, AMarkerAtTheEndOfTheFileIsNoHeader) {
  ReaderRun run;
  run.AddBytes("NOTES.ARC", "Plain DOS text.\r\n\x1A");
  run.AddBytes("SHORT.ARC", std::string("\x1A\x02HELLO.TXT\0", 12));
  EXPECT_EQ(run.List(ListArcArchive, "NOTES.ARC"), WalkContinue);
  EXPECT_THAT(run.boxes(), IsEmpty());
  EXPECT_EQ(run.List(ListArcArchive, "SHORT.ARC"), WalkContinue);
  EXPECT_EQ(run.boxes().size(), 1u);
  EXPECT_THAT(run.tested(), IsEmpty());
}

TEST(ArcReader, ListsWhatArcWritesToday) {
  if (!ArchiveMaker::Have("arc")) GTEST_SKIP() << "arc is not installed";
  ArchiveMaker maker;
  ReaderRun run;
  // arc keeps names of up to 12 characters, drops the directory part and sorts the members.
  std::string made = maker.Make("timeout 20 arc a made.arc HELLO.TXT EMPTY.DAT lower.txt "
                                "SUB/INNER.TXT RANDOM.BIN",
                                "made.arc");
  run.AddBytes("MADE.ARC", made);
  run.AddBytes("MADE.PAK", made);  // PAK archives share the layout
  EXPECT_EQ(run.List(ListArcArchive, "MADE.ARC"), WalkContinue);
  EXPECT_EQ(ListArchive("pak", "MADE.PAK", preparedPattern), WalkContinue);
  std::vector<std::string> names = run.TestedNames();
  const std::vector<std::string> expected = {
      "EMPTY.DAT 0 1994-06-15 13:45:30", "HELLO.TXT 560 1994-06-15 13:45:30",
      "INNER.TXT 110 1994-06-15 13:45:30", "RANDOM.BIN 3000 1994-06-15 13:45:30",
      "lower.txt 16 1994-06-15 13:45:30"};
  std::vector<std::string> twice = expected;
  twice.insert(twice.end(), expected.begin(), expected.end());
  EXPECT_EQ(names, twice);
  EXPECT_THAT(run.boxes(), IsEmpty());
}

}  // namespace
