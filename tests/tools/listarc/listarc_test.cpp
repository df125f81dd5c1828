// trawl-listarc from outside: its output contract and its options.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

const std::string Fixtures = std::string(TRAWL_FIXTURES_DIR) + "/archives/";

struct ToolRun {
  int status;
  std::vector<std::string> lines;
};

// Runs trawl-listarc with ARGUMENTS (already quoted for the shell); returns its exit status and
// its output lines with the date and time columns of File lines left out (they follow the host's
// locale), so "File\tNAME SIZE CRC:..." remains.
ToolRun RunTool(const std::string& arguments) {
  std::string tool = std::string(TRAWL_BINARY_DIR) + "/trawl-listarc";
  EXPECT_TRUE(std::filesystem::exists(tool)) << "build the trawl-listarc target first";
  FILE* pipe = popen((tool + " " + arguments + " 2>/dev/null").c_str(), "r");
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

TEST(ListArc, RefusesBadUsage) {
  for (const char* arguments : {"", "--pattern", "--bogus x.zip", "--pattern A --regex B x.zip",
                                "--regex '*A' x.zip"}) {
    ToolRun run = RunTool(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.lines.empty()) << arguments;
  }
}

}  // namespace
