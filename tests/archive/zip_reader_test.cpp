// The ZIP reader over archives written by zip today, prepared and damaged files, and real
// samples: the members it lists, where it stops, what it asks, and that it closes the archive.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "archive/archive_reader.h"
#include "tests/support/archive_cases.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using trawltest::ArchiveMaker;
using trawltest::ArchivePromptText;
using trawltest::CheckReaderCase;
using trawltest::OpenFileCount;
using trawltest::ReaderCase;
using trawltest::ReaderRun;

const char* const HeaderFault = "Error while reading archive header.";

TEST(ZipReader, ListsPreparedAndRealArchives) {
  const std::string x159 = std::string(155, 'X') + ".TXT";
  const std::string y160 = std::string(156, 'Y') + ".TXT";
  const ReaderCase cases[] = {
      {"zip/made/plain.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "EMPTY.DAT 0 1994-06-15 13:45:30 CRC:00000000",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46",
        "ABCDEFGHI.TXT 13 1994-06-15 13:45:30 CRC:90099610",
        "ABCDEFGHIJ.TXT 13 1994-06-15 13:45:30 CRC:e4917f9f",
        "SUB/INNER.TXT 110 1994-06-15 13:45:30 CRC:17633ee7",
        "RANDOM.BIN 3000 1994-06-15 13:45:30 CRC:b9ff87f3"},
       nullptr},
      {"zip/made/withdir.zip", WalkContinue,
       {"SUB/INNER.TXT 110 1994-06-15 13:45:30 CRC:17633ee7",
        "HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df"},
       nullptr},
      {"zip/made/extra.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46"},
       nullptr},
      // Sizes after the data (flag bit 3): the central directory has the true values.
      {"zip/made/fd.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "EMPTY.DAT 0 1994-06-15 13:45:30 CRC:00000000",
        "SUB/INNER.TXT 110 1994-06-15 13:45:30 CRC:17633ee7"},
       nullptr},
      {"zip/made/stream.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46",
        "EMPTY.DAT 0 1994-06-15 13:45:30 CRC:00000000"},
       nullptr},
      {"zip/real/storeddd.zip", WalkContinue,
       {"test1.xml 610 2007-11-14 11:19:02 CRC:0f54eacb",
        "test2.xml 82 2007-11-14 11:19:02 CRC:ce356c1c"},
       nullptr},
      {"zip/made/name159.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        x159 + " 14 1994-06-15 13:45:30 CRC:9905c367",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46"},
       nullptr},
      {"zip/made/name160.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        y160 + " 14 1994-06-15 13:45:30 CRC:b9669538",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46"},
       nullptr},
      {"zip/real/shrunk.zip", WalkContinue,
       {"TEST1.XML 76 2012-02-27 12:54:30 CRC:393a497a",
        "TEST2.XML 81 2012-02-27 12:54:30 CRC:d19abf92"},
       nullptr},
      {"zip/real/patool.zip", WalkContinue,
       {"t/t.txt 2 2010-02-19 08:48:58 CRC:3224b088"},
       nullptr},
      // Something before the archive: its directory is found from the end.
      {"zip/made/sfx.zip", WalkContinue,
       {"HELLO.TXT 560 1994-06-15 13:45:30 CRC:486cf5df",
        "EMPTY.DAT 0 1994-06-15 13:45:30 CRC:00000000",
        "lower.txt 16 1994-06-15 13:45:30 CRC:2600de46",
        "ABCDEFGHI.TXT 13 1994-06-15 13:45:30 CRC:90099610",
        "ABCDEFGHIJ.TXT 13 1994-06-15 13:45:30 CRC:e4917f9f",
        "SUB/INNER.TXT 110 1994-06-15 13:45:30 CRC:17633ee7",
        "RANDOM.BIN 3000 1994-06-15 13:45:30 CRC:b9ff87f3"},
       nullptr},
      // No ZIP at all: nothing, and no prompt.
      {"zip/made/notzip.zip", WalkContinue, {}, nullptr},
      {"zip/made/empty.zip", WalkContinue, {}, nullptr},
  };
  for (const ReaderCase& row : cases) CheckReaderCase(ListZipArchive, row, "TEST.ZIP");
}

// The bytes of the fixture plain.zip with its end record changed by CHANGE.
std::string DamagedPlainZip(void (*change)(std::string& end)) {
  std::ifstream in(std::string(TRAWL_FIXTURES_DIR) + "/archives/zip/made/plain.zip",
                   std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string end = bytes.substr(bytes.size() - 22);
  change(end);
  return bytes.substr(0, bytes.size() - 22) + end;
}

// A central directory that lies ends the listing as a bad header, after the members read; one
// whose offset is wrong but which ends right before the end record is read from there.
TEST(ZipReader, ALyingCentralDirectoryIsABadHeader) {
  const struct {
    const char* what;
    void (*change)(std::string& end);
    size_t listed;
    bool fault;
  } cases[] = {
      {"more entries than it holds", [](std::string& end) { end[10] = end[8] = 8; }, 7, true},
      {"a size larger than the file", [](std::string& end) { end[15] = 0x7F; }, 0, true},
      {"a size that misses the headers", [](std::string& end) { end[12] += 1; }, 0, true},
      {"an offset past the end", [](std::string& end) { end[19] = 0x7F; }, 7, false},
  };
  for (const auto& c : cases) {
    ReaderRun run;
    run.AddBytes("LIES.ZIP", DamagedPlainZip(c.change));
    EXPECT_EQ(run.List(ListZipArchive, "LIES.ZIP"), WalkContinue) << c.what;
    EXPECT_EQ(run.Listed().size(), c.listed) << c.what;
    ASSERT_EQ(run.boxes().size(), c.fault ? 1u : 0u) << c.what;
    if (c.fault) {
      EXPECT_EQ(run.boxes()[0].text, ArchivePromptText("LIES.ZIP", HeaderFault)) << c.what;
    }
  }
}

// Cut off before its central directory, an archive is read by its local headers; a member
// written as a stream is listed with the values of the descriptor after its data.
TEST(ZipReader, ACutOffArchiveIsReadByItsLocalHeaders) {
  for (const char* fixture : {"plain.zip", "stream.zip"}) {
    std::ifstream in(std::string(TRAWL_FIXTURES_DIR) + "/archives/zip/made/" + fixture,
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReaderRun whole;
    whole.AddBytes("WHOLE.ZIP", bytes);
    ASSERT_EQ(whole.List(ListZipArchive, "WHOLE.ZIP"), WalkContinue);
    ReaderRun cut;
    cut.AddBytes("CUT.ZIP", bytes.substr(0, bytes.find(std::string("PK\x01\x02", 4))));
    EXPECT_EQ(cut.List(ListZipArchive, "CUT.ZIP"), WalkContinue) << fixture;
    EXPECT_EQ(cut.Listed(), whole.Listed()) << fixture;
    EXPECT_EQ(cut.Listed().size(), std::string(fixture) == "plain.zip" ? 7u : 3u) << fixture;
    EXPECT_THAT(cut.boxes(), IsEmpty()) << fixture;
  }
}

TEST(ZipReader, HeadingsNameTheArchiveAndItsDirectories) {
  ReaderRun run;
  run.AddFixture("archives/zip/made/withdir.zip", "WITHDIR.ZIP");
  ASSERT_EQ(run.List(ListZipArchive, "WITHDIR.ZIP"), WalkContinue);
  std::vector<std::string> lines = run.Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Archive C:\\(WITHDIR.ZIP)");
  EXPECT_EQ(lines[1], "Archive C:\\(WITHDIR.ZIP/SUB/)");
  EXPECT_THAT(lines[2], ::testing::StartsWith("File      INNER.TXT "));
  EXPECT_EQ(lines[3], "Archive C:\\(WITHDIR.ZIP)");
  EXPECT_THAT(lines[4], ::testing::StartsWith("File      HELLO.TXT "));
  EXPECT_EQ(filesFound, 2u);
}

TEST(ZipReader, AnArchiveWithoutHitsLeavesNoLine) {
  ReaderRun run;
  run.AddFixture("archives/zip/made/plain.zip", "PLAIN.ZIP");
  currentNameTest = [](LPCSTR, LPCSTR, DosDate, DosTime, DWORD) { return 0; };
  EXPECT_EQ(run.List(ListZipArchive, "PLAIN.ZIP"), WalkContinue);
  EXPECT_THAT(run.Lines(), IsEmpty());
  EXPECT_EQ(filesFound, 0u);
}

TEST(ZipReader, TheOptionsAndTheAnswerDecideHowAFaultEnds) {
  {
    ReaderRun run;  // No ends the search; what was listed stays.
    run.answer = IDNO;
    run.AddBytes("N.ZIP", DamagedPlainZip([](std::string& end) { end[10] = end[8] = 8; }));
    EXPECT_EQ(run.List(ListZipArchive, "N.ZIP"), WalkAbort);
    EXPECT_EQ(run.boxes().size(), 1u);
    EXPECT_EQ(run.Listed().size(), 7u);
  }
  {
    ReaderRun run;  // Skip Bad Archives: no prompt, the search goes on.
    searchCriteria.options.skipBadArchives = 1;
    run.AddBytes("N.ZIP", DamagedPlainZip([](std::string& end) { end[10] = end[8] = 8; }));
    EXPECT_EQ(run.List(ListZipArchive, "N.ZIP"), WalkContinue);
    EXPECT_THAT(run.boxes(), IsEmpty());
  }
  {
    ReaderRun run;  // A missing archive cannot be opened.
    EXPECT_EQ(run.List(ListZipArchive, "GONE.ZIP"), WalkContinue);
    ASSERT_EQ(run.boxes().size(), 1u);
    EXPECT_EQ(run.boxes()[0].text, ArchivePromptText("GONE.ZIP", "Could not open archive."));
  }
  {
    ReaderRun run;  // Stop at First File: the first member ends it, the archive is closed.
    searchCriteria.options.stopAtFirstFile = 1;
    run.AddFixture("archives/zip/made/plain.zip", "PLAIN.ZIP");
    int openBefore = OpenFileCount();
    EXPECT_EQ(run.List(ListZipArchive, "PLAIN.ZIP"), WalkStop);
    EXPECT_EQ(OpenFileCount(), openBefore);
    EXPECT_EQ(run.tested().size(), 1u);
    EXPECT_EQ(filesFound, 1u);
  }
}

// A compressed size beyond the largest file position cannot be skipped: the walk ends rather
// than seeking backwards into headers it has read already.
TEST(ZipReader, AHugeCompressedSizeEndsTheWalk) {
  std::string header("PK\x03\x04", 4);
  header += std::string(6, '\0');
  header += std::string("\x00\x00\x21\x00", 4);            // time, date (1980-01-01)
  header += std::string("\x00\x00\x00\x00", 4);            // CRC
  header += std::string("\xF0\xFF\xFF\xFF", 4);            // compressed size 4 GB - 16
  header += std::string("\x01\x00\x00\x00", 4);            // size 1
  header += std::string("\x01\x00\x00\x00", 4);            // name length 1, no extra field
  header += "A";
  ReaderRun run;
  run.AddBytes("LOOP.ZIP", header + header);
  EXPECT_EQ(run.List(ListZipArchive, "LOOP.ZIP"), WalkContinue);
  EXPECT_EQ(run.tested().size(), 1u);
}

TEST(ZipReader, ListsWhatZipWritesToday) {
  if (!ArchiveMaker::Have("zip")) GTEST_SKIP() << "zip is not installed";
  ArchiveMaker maker;
  ReaderRun run;
  run.AddBytes("MADE.ZIP",
               maker.Make("zip -X made.zip HELLO.TXT EMPTY.DAT lower.txt ABCDEFGHI.TXT "
                          "ABCDEFGHIJ.TXT SUB/INNER.TXT",
                          "made.zip"));
  run.AddBytes("PIPE.ZIP", maker.Make("zip -X - lower.txt HELLO.TXT | cat > pipe.zip", "pipe.zip"));
  ASSERT_EQ(run.List(ListZipArchive, "MADE.ZIP"), WalkContinue);
  ASSERT_EQ(run.List(ListZipArchive, "PIPE.ZIP"), WalkContinue);
  EXPECT_THAT(run.tested(), ::testing::SizeIs(8));
  std::vector<std::string> names = run.TestedNames();
  EXPECT_THAT(names, ElementsAre("HELLO.TXT 560 1994-06-15 13:45:30",
                                 "EMPTY.DAT 0 1994-06-15 13:45:30",
                                 "lower.txt 16 1994-06-15 13:45:30",
                                 "ABCDEFGHI.TXT 13 1994-06-15 13:45:30",
                                 "ABCDEFGHIJ.TXT 13 1994-06-15 13:45:30",
                                 "SUB/INNER.TXT 110 1994-06-15 13:45:30",
                                 // Written to a pipe: the central directory has the sizes.
                                 "lower.txt 16 1994-06-15 13:45:30",
                                 "HELLO.TXT 560 1994-06-15 13:45:30"));
  EXPECT_THAT(run.boxes(), IsEmpty());
}

}  // namespace
