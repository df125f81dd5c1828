// trawl-listarc from outside: its output contract and its options.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using ::testing::ElementsAre;

const std::string Fixtures = std::string(TRAWL_FIXTURES_DIR) + "/archives/";

struct ToolRun {
  int status;
  std::vector<std::string> lines;
};

// Runs trawl-listarc with ARGUMENTS (already quoted for the shell); returns its exit status (124
// when it hung and had to be stopped) and its output lines with the date and time columns of File
// lines left out (they follow the host's locale), so "File\tNAME SIZE CRC:..." remains.
ToolRun RunTool(const std::string& arguments) {
  std::string tool = std::string(TRAWL_BINARY_DIR) + "/trawl-listarc";
  EXPECT_TRUE(std::filesystem::exists(tool)) << "build the trawl-listarc target first";
  // A run that hangs ends after a while with status 124.
  FILE* pipe = popen(("timeout 20 " + tool + " " + arguments + " 2>/dev/null").c_str(), "r");
  ToolRun run{-1, {}};
  if (pipe == nullptr) return run;
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (line.rfind("File\t", 0) == 0) {
      // KIND, name, size, then the date and time words, then the suffix.
      std::string rest = line.substr(5);
      size_t nameStart = rest.find_first_not_of(' ');
      size_t nameEnd = rest.find(' ', nameStart);
      size_t sizeStart = rest.find_first_not_of(' ', nameEnd);
      size_t sizeEnd = rest.find(' ', sizeStart);
      size_t crc = rest.find(" CRC:");
      std::string size;
      for (char c : rest.substr(sizeStart, sizeEnd - sizeStart)) {
        if (c >= '0' && c <= '9') size += c;  // without the locale's thousands separators
      }
      line = "File\t" + rest.substr(nameStart, nameEnd - nameStart) + " " + size +
             (crc == std::string::npos ? "" : rest.substr(crc));
    }
    run.lines.push_back(line);
  }
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ListArc, PrintsLinesPromptsAndResults) {
  ToolRun run = RunTool(Fixtures + "zip/made/withdir.zip " + Fixtures + "arc/made/type21.arc " +
                        Fixtures + "missing.arj");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.lines,
              ElementsAre("Archive\tC:\\(withdir.zip)", "Archive\tC:\\(withdir.zip/SUB/)",
                          "File\tINNER.TXT 110 CRC:17633ee7", "Archive\tC:\\(withdir.zip)",
                          "File\tHELLO.TXT 560 CRC:486cf5df", "Result\t0",
                          "Archive\tC:\\(type21.arc)", "File\tEMPTY.DAT 0 CRC:0000",
                          "Prompt\tError reading archive type21.arc.:\\nError while reading "
                          "archive header.\\nContinue search?",
                          "Result\t0",
                          "Prompt\tError reading archive missing.arj.:\\nCould not open "
                          "archive.\\nContinue search?",
                          "Result\t0"));
}

TEST(ListArc, OptionsShapeTheSearch) {
  const std::string plain = Fixtures + "zip/made/plain.zip";
  const struct {
    std::string arguments;
    std::vector<std::string> lines;
  } cases[] = {
      {"--stop-first " + plain,
       {"Archive\tC:\\(plain.zip)", "File\tHELLO.TXT 560 CRC:486cf5df", "Result\t3"}},
      {"--pattern 'a*.txt' --dir 'C:\\DOCS' " + plain,
       {"Archive\tC:\\DOCS(plain.zip)", "File\tABCDEFGHI.TXT 13 CRC:90099610",
        "File\tABCDEFGHIJ.TXT 13 CRC:e4917f9f", "Result\t0"}},
      {"--regex '^[LR]' " + plain,
       {"Archive\tC:\\(plain.zip)", "File\tlower.txt 16 CRC:2600de46",
        "File\tRANDOM.BIN 3000 CRC:b9ff87f3", "Result\t0"}},
      // Short names: the 8.3 cut in the line, the archive by its alias.
      {"--short-names --pattern 'ABCDEFGH.TXT' " + plain,
       {"Archive\tC:\\(PLAIN.ZIP)", "File\tABCDEFGH.TXT 13 CRC:90099610",
        "File\tABCDEFGH.TXT 13 CRC:e4917f9f", "Result\t0"}},
      {"--skip-bad " + Fixtures + "arc/made/ctrlname.arc", {"Result\t0"}},
  };
  for (const auto& c : cases) {
    ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.lines, c.lines) << c.arguments;
  }
}

// A ZIP archive of one stored, empty member named NAME (bytes as they stand).
std::string OneMemberZip(const std::string& name) {
  auto u16 = [](unsigned v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
  auto u32 = [&](unsigned v) { return u16(v & 0xFFFF) + u16(v >> 16); };
  const std::string stamp = u16(0x6DAF) + u16((14 << 9) | (6 << 5) | 15);  // 1994-06-15 13:45:30
  const std::string sizes = u32(0) + u32(0) + u32(0);                        // CRC and both sizes
  std::string local = u32(0x04034B50) + u16(10) + u16(0) + u16(0) + stamp + sizes +
                      u16(unsigned(name.size())) + u16(0) + name;
  std::string central = u32(0x02014B50) + u16(10) + u16(10) + u16(0) + u16(0) + stamp + sizes +
                        u16(unsigned(name.size())) + u16(0) + u16(0) + u16(0) + u16(0) + u32(0) +
                        u32(0) + name;
  return local + central + u32(0x06054B50) + u16(0) + u16(0) + u16(1) + u16(1) +
         u32(unsigned(central.size())) + u32(unsigned(local.size())) + u16(0);
}

// Output is UTF-8 whatever the member names hold: a byte that is not UTF-8 reads as code page
// 437 (0x82 is e-acute there), while a name that is UTF-8 stays as it is.
TEST(ListArc, WritesMemberNamesAsUtf8) {
  trawltest::TempDir dir;
  const struct {
    std::string member;
    std::string shown;
  } cases[] = {
      {"CAF\x82.TXT", "CAF\xC3\xA9.TXT"},
      {"CAF\xC3\xA9.TXT", "CAF\xC3\xA9.TXT"},
      {"\xB0\xFF.TXT", "\xE2\x96\x91\xC2\xA0.TXT"},
  };
  for (const auto& c : cases) {
    dir.write("names.zip", OneMemberZip(c.member));
    ToolRun run = RunTool((dir.path() / "names.zip").string());
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 3u) << c.shown;
    EXPECT_EQ(run.lines[1], "File\t" + c.shown + " 0 CRC:00000000");
  }
}

// A FIFO named like an archive is reported as an archive that cannot be opened, at once.
TEST(ListArc, ReportsAFifoWithoutWaiting) {
  trawltest::TempDir dir;
  const std::string fifo = (dir.path() / "F.ZIP").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  ToolRun run = RunTool(fifo);
  EXPECT_EQ(run.status, 0) << "124: the tool waited on the FIFO";
  EXPECT_THAT(run.lines, ElementsAre("Prompt\tError reading archive F.ZIP.:\\nCould not open "
                                     "archive.\\nContinue search?",
                                     "Result\t0"));
}

TEST(ListArc, RefusesBadUsage) {
  for (const char* arguments : {"", "--pattern", "--bogus x.zip", "--pattern A --regex B x.zip",
                                "--regex '*A' x.zip"}) {
    ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.lines.empty()) << arguments;
  }
}

}  // namespace
