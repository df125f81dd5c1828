// The File line, the archive directory headings and the reading of a listed name, in short-name
// and long-name mode, with the classic international settings.
#include "search/result_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/intl.h"
#include "platform/testing.h"
#include "results/result_store.h"
#include "tests/support/temp_dir.h"

namespace {

using trawltest::ScopedEnv;
using trawltest::TempDir;

const char* const ClassicIntl =
    "[intl]\nsThousand=,\niTime=0\niTLZero=0\nsTime=:\ns1159=AM\ns2359=PM\n"
    "sLongDate=dddd, MMMM d, yyyy\n";

// A private Windows directory with the classic [intl] settings and the chosen name mode, an empty
// store, and message boxes recorded and answered OK.
class ResultLinesTest : public ::testing::Test {
 protected:
  void UseNames(bool longNames, const std::string& extraSystemIni = "") {
    temp_.write("WIN.INI", ClassicIntl);
    temp_.write("SYSTEM.INI", std::string("[DOS]\nLongNames=") + (longNames ? "Yes" : "No") +
                                  "\n" + extraSystemIni);
    platform::ResetPlatformForTests();
    LoadIntlSettings();
    ClearStore();
  }
  void SetUp() override {
    platform::SetMessageBoxHookForTests([this](HWND, LPCSTR text, LPCSTR, UINT) {
      boxes_.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override {
    ClearStore();
    platform::SetMessageBoxHookForTests({});
    platform::ResetPlatformForTests();
  }

  // Every line of the store as "KIND|TEXT".
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    if (blockCount == 0) return lines;
    for (LineCursor at = MakeLineCursor(0, 0); at != NoLine; at = NextLine(at)) {
      char text[LineSize];
      WORD kind = 0;
      if (ReadLine(text, NULL, &kind, at)) break;
      lines.push_back(std::to_string(kind) + "|" + text);
    }
    return lines;
  }

  TempDir temp_;
  ScopedEnv windir_{"TRAWLER_WINDIR", temp_.path().string()};
  std::vector<std::string> boxes_;
};

struct FileLineCase {
  bool longNames;
  const char* name;
  DWORD size;
  WORD hours;
  const char* suffix;
  const char* expected;
};

// 1994-06-15 at HOURS:45:30 throughout; the long date takes 18 columns, the time 9 or 10.
const FileLineCase FileLineCases[] = {
    {false, "HELLO.TXT", 560, 13, " CRC:486cf5df",
     "     HELLO.TXT           560      June 15, 1994  1:45:30PM CRC:486cf5df"},
    {false, "EMPTY.DAT", 0, 0, "",
     "     EMPTY.DAT             0      June 15, 1994 12:45:30AM"},
    {false, "BIG.BIN", 1234567, 11, " R/O ARC",
     "     BIG.BIN       1,234,567      June 15, 1994 11:45:30AM R/O ARC"},
    {false, "ABCDEFGH.TXT", 4294967295u, 12, "",
     "     ABCDEFGH.TXT 4,294,967,295      June 15, 1994 12:45:30PM"},
    // Short names: the last component, cut to 8 and 3.
    {false, "SUB/DEEPER/README.TXT", 13, 13, "",
     "     README.TXT           13      June 15, 1994  1:45:30PM"},
    {false, "SUB\\ABCDEFGHIJ.TEXT", 13, 13, "",
     "     ABCDEFGH.TEX         13      June 15, 1994  1:45:30PM"},
    {false, "lower", 16, 13, "", "     lower                16      June 15, 1994  1:45:30PM"},
    {false, "My File.txt", 7, 13, "",
     "     \"My File.txt\"          7      June 15, 1994  1:45:30PM"},
    // Long names: kept whole; a space or a quote puts the name in quotes.
    {true, "dir/A rather long name.document", 7, 13, "",
     "     \"A rather long name.document\"          7      June 15, 1994  1:45:30PM"},
    {true, "say \"hi\".txt", 7, 13, "",
     "     \"say \"\"hi\"\".txt\"          7      June 15, 1994  1:45:30PM"},
    {true, "Long_Filename_Without_Spaces.document", 7, 13, "",
     "     Long_Filename_Without_Spaces.document          7      June 15, 1994  1:45:30PM"},
    {true, "ABCDEFGHIJ.TXT", 13, 13, "",
     "     ABCDEFGHIJ.TXT         13      June 15, 1994  1:45:30PM"},
};

TEST_F(ResultLinesTest, FileLinesFollowTheColumnLayout) {
  for (const FileLineCase& c : FileLineCases) {
    UseNames(c.longNames);
    EXPECT_EQ(WriteFileLine(c.name, c.size, 6, 15, 1994, c.hours, 45, 30, c.suffix), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{std::string("1|") + c.expected})
        << (c.longNames ? "long " : "short ") << c.name;
  }
}

// With long names a line holds a host's longest names whole (past the short list's 255
// characters) and is cut at 4,095: a name too long for the line is cut so the line ends there
// with every column in place; a quoted name keeps its closing quote and reads back as the cut
// name.
TEST_F(ResultLinesTest, LongNamesPastTheShortLimitAreKeptAndOverlongOnesCutNeverTheColumns) {
  UseNames(true);
  const std::string columns = "          7      June 15, 1994  1:45:30PM CRC:0000";
  const std::string whole(300, 'w');
  ASSERT_EQ(WriteFileLine(whole.c_str(), 7, 6, 15, 1994, 13, 45, 30, " CRC:0000"), 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{"1|     " + whole + columns});
  for (std::string name :
       {std::string(4090, 'n'), std::string(2000, 'a') + " " + std::string(2100, '"')}) {
    ClearStore();
    ASSERT_EQ(WriteFileLine(name.c_str(), 7, 6, 15, 1994, 13, 45, 30, " CRC:0000"), 0);
    char line[LineSize];
    WORD length = 0;
    ASSERT_EQ(ReadLine(line, &length, NULL, 0), 0);
    std::string text(line);
    // A doubled quote takes two places, so a quoted name may end one short of the limit.
    EXPECT_GE(length, ResultLineMax - 1);
    EXPECT_LE(length, ResultLineMax);
    EXPECT_EQ(text.substr(text.size() - columns.size()), columns);
    char listed[LineSize];
    ASSERT_GT(ReadListedName(line, listed, sizeof listed), 0);
    std::string shown(listed);
    EXPECT_LT(shown.size(), name.size());
    EXPECT_EQ(name.substr(0, shown.size()), shown);
  }
}

TEST_F(ResultLinesTest, ARefusedLineIsReported) {
  UseNames(false, "[Platform]\nGlobalHeapLimit=1000\n");
  EXPECT_EQ(WriteFileLine("A.TXT", 1, 6, 15, 1994, 13, 45, 30, ""), 1);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Low Memory. File list will be incomplete."});
  EXPECT_EQ(WriteMemberDirHeading("C:\\", "A.ZIP", "SUB/A.TXT", std::string(256, '\0').data()), 1);
}

struct HeadingCase {
  bool longNames;
  const char* dirText;
  const char* archiveName;
  std::vector<std::string> members;
  std::vector<std::string> expected;
};

TEST_F(ResultLinesTest, MemberDirectoryHeadingsFollowTheDirectoryChanges) {
  const std::string deep = std::string(70, 'd') + "/";
  const HeadingCase cases[] = {
      {false, "C:\\DOCS", "FOO.ZIP",
       {"A.TXT", "SUB/B.TXT", "SUB/C.TXT", "SUB/DEEPER/README.TXT", "SUB/D.TXT", "E.TXT"},
       {"3|C:\\DOCS(FOO.ZIP/SUB/)", "3|C:\\DOCS(FOO.ZIP/SUB/DEEPER/)", "3|C:\\DOCS(FOO.ZIP/SUB/)",
        "3|C:\\DOCS(FOO.ZIP)"}},
      {false, "C:\\", "OLD.LZH", {"TOOLS\\X.COM", "TOOLS\\Y.COM", "sub\\Z"},
       {"3|C:\\(OLD.LZH\\TOOLS\\)", "3|C:\\(OLD.LZH\\sub\\)"}},
      // Comparison is exact: a change of case is another directory.
      {true, "C:\\", "a.zip", {"Sub/x", "sub/y"}, {"3|C:\\(a.zip/Sub/)", "3|C:\\(a.zip/sub/)"}},
      // Short names show at most 65 characters of the directory; long names all of it.
      {false, "C:\\", "D.ZIP", {deep + "F"},
       {"3|C:\\(D.ZIP/" + std::string(64, 'd') + "/)"}},
      {true, "C:\\", "D.ZIP", {deep + "F"}, {"3|C:\\(D.ZIP/" + deep + ")"}},
  };
  for (const HeadingCase& c : cases) {
    UseNames(c.longNames);
    char lastMemberDir[MemberDirBufferSize] = "";
    for (const std::string& member : c.members) {
      EXPECT_EQ(WriteMemberDirHeading(c.dirText, c.archiveName, member.c_str(), lastMemberDir), 0);
    }
    EXPECT_EQ(Lines(), c.expected) << c.archiveName << " " << c.members[0];
  }
}

// A heading longer than the mode's line loses the end of the member's directory (then of the
// archive name, then of the directory text) and keeps its ")"; with long names a deep heading
// that fits is whole.
TEST_F(ResultLinesTest, ArchiveHeadingsStayWithinALine) {
  const struct {
    bool longNames;
    size_t dirLength, memberDirLength, expected;
  } cases[] = {
      {false, 150, 200, 255},
      {true, 150, 200, 3 + 150 + 10 + 201 + 1},
      {true, 400, 3000, 3 + 400 + 10 + 3001 + 1},
      {true, 3900, 300, 4095},
      {true, 4094, 10, 4095},
      {true, 5000, 10, 4095},
  };
  for (const auto& c : cases) {
    UseNames(c.longNames);
    char line[ResultLineMax + 1];
    FormatArchiveHeading(line, "C:\\UTIL", "TOOLS.ZIP", "");
    EXPECT_STREQ(line, "C:\\UTIL(TOOLS.ZIP)");
    const std::string dirText = "C:\\" + std::string(c.dirLength, 'p');
    const std::string directory = std::string(c.memberDirLength, 's') + "/";
    FormatArchiveHeading(line, dirText.c_str(), "LONG.ZIP", directory.c_str());
    const std::string text(line);
    const std::string whole = dirText + "(LONG.ZIP/" + directory + ")";
    EXPECT_EQ(text.size(), c.expected) << c.dirLength;
    EXPECT_EQ(text.substr(0, text.size() - 1), whole.substr(0, text.size() - 1)) << c.dirLength;
    EXPECT_EQ(text.back(), ')');
  }
}

TEST_F(ResultLinesTest, ListedNamesReadBackAsWritten) {
  struct {
    const char* line;
    const char* name;
    int used;
  } cases[] = {
      {"     HELLO.TXT           560      June 15, 1994", "HELLO.TXT", 14},
      {"     \"My File.txt\"          7", "My File.txt", 18},
      {"     \"say \"\"hi\"\".txt\" 7", "say \"hi\".txt", 21},
      {"     \"a\"\"\" 7", "a\"", 10},
      {"     \"open to the end", "open to the end", 21},
      {"NAME", "NAME", 4},
      {"     ", "", 0},
      {"", "", 0},
  };
  for (const auto& c : cases) {
    char name[256] = "junk";
    EXPECT_EQ(ReadListedName(c.line, name, sizeof name), c.used) << c.line;
    EXPECT_STREQ(name, c.name) << c.line;
  }
  char small[5];
  EXPECT_EQ(ReadListedName("     \"a b c d e\" 1", small, sizeof small), 16);
  EXPECT_STREQ(small, "a b ");
}

}  // namespace
