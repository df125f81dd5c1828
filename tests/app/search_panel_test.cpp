// The Find panel driven through the built program as a user drives it: typing a pattern,
// pressing Enter, answering the program's questions, and reading what the output window and the
// panel then show.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/program_run.h"

namespace shelltest {
namespace {

const char kTitle[] = "Trawler Version 3.0a for Windows";
const char kMain[] = "\"Trawler Version 3.0a for Windows\"";

// Sets the modification time of PATH to 5 March 2024 10:20:30, local time.
void SetKnownTime(const std::filesystem::path& path) {
  std::tm local = {};
  local.tm_year = 2024 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 10;
  local.tm_min = 20;
  local.tm_sec = 30;
  local.tm_isdst = -1;
  const timeval times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  utimes(path.c_str(), times);
}

// A drive with three .TXT files (one in a hidden directory) and one other file.
void MakeTree(const trawltest::TempDir& drive) {
  for (const char* name : {"A.TXT", "SUB/B.TXT", ".hidden/C.TXT", "D.DOC"}) {
    SetKnownTime(drive.write(name, std::string(name).substr(0, 3)));
  }
}

// The header that a DOS Standard search of C: for PATTERN writes at the fixed clock.
std::vector<std::string> Header(const std::string& pattern) {
  return {"Start time: Fri May 01 09:30:00 2026",
          "Disks searched:",
          "  C:\\",
          "DOS Standard search",
          "Search pattern: " + pattern,
          "Subdirectories were searched.",
          "Archive files were not searched.",
          "Date range:   January  1, 1980 through  December 31, 2099",
          "Time range: 12:00:00AM through 11:59:59PM",
          "Size range: 0 through 2,147,483,647"};
}

// The lines the tree of MakeTree gives for *.TXT, in walk order.
const std::vector<std::string> kTextFileLines = {
    "C:\\",
    "     A.TXT                 3     March  5, 2024 10:20:30AM",
    "C:\\.hidden",
    "     C.TXT                 3     March  5, 2024 10:20:30AM",
    "C:\\SUB",
    "     B.TXT                 3     March  5, 2024 10:20:30AM"};

// Script lines that empty the focused edit field: the caret to the end, then Backspace.
std::string EmptyField() {
  std::string steps = "key End\n";
  for (int count = 0; count < 60; ++count) steps += "key Backspace\n";
  return steps;
}

std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The painted text of the panel's control: the dump line of the static or edit with ID.
std::string Control(const std::string& dump, int id) {
  std::istringstream lines(dump);
  std::string line;
  const std::string field = "\"id\": " + std::to_string(id) + ",";
  while (std::getline(lines, line)) {
    if (line.find(field) != std::string::npos && line.find("\"class\": \"#32770\"") == std::string::npos)
      return line;
  }
  return "";
}

// A run of the program over one drive, with a fixed clock, local time in UTC, and a dump after
// every step that names one.
class SearchPanelTest : public ::testing::Test {
 protected:
  SearchPanelTest() { MakeTree(drive_); }

  // Runs SCRIPT after fixing the clock; "DUMP name" lines become dump commands into the
  // Windows directory. Returns the exit status.
  int Run(const std::string& steps, const std::string& drives = "") {
    std::string script = "clock 2026-05-01T09:30:00\n";
    std::istringstream lines(steps);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind("DUMP ", 0) == 0) line = "dump " + (windir_.path() / line.substr(5)).string();
      script += line + "\n";
    }
    return RunProgramWithDrives(windir_, drives.empty() ? "C=" + drive_.path().string() : drives,
                                script);
  }

  std::string Dump(const std::string& name) const { return windir_.read(name); }

  trawltest::ScopedEnv timeZone_{"TZ", "UTC"};
  trawltest::TempDir windir_, drive_;
};

TEST_F(SearchPanelTest, ASearchListsItsHeaderDirectoriesAndFilesAndCountsThem) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  ASSERT_EQ(Run("type *.txt\nkey Enter\nwait\nDUMP after.json\n"), 0);
  const std::string dump = Dump("after.json");
  EXPECT_EQ(PaintedTexts(dump, "TRAWLOutputClass"), Join(Header("*.TXT"), kTextFileLines)) << dump;
  EXPECT_NE(Control(dump, 300).find("\"text\": \"3 Files\""), std::string::npos) << dump;
  EXPECT_NE(Control(dump, 102).find("\"text\": \"*.TXT\""), std::string::npos) << dump;
  // The list commands of the File menu are enabled once files are listed.
  const std::string main = WindowLine(dump, "TRAWLClass", kTitle);
  for (const char* item : {"\"&Copy to Clipboard\", \"id\": 402", "\"Save &As...\", \"id\": 407",
                           "\"&Print\", \"id\": 403"}) {
    const size_t at = main.find(item);
    ASSERT_NE(at, std::string::npos) << item;
    EXPECT_NE(main.substr(at, 120).find("\"grayed\": false"), std::string::npos) << item;
  }
  // The output window lies directly below the main window and has the focus.
  EXPECT_NE(WindowLine(dump, "TRAWLOutputClass", "Trawler Output ").find("\"focus\": true"),
            std::string::npos);
}

// Alt+S, Alt+C and Alt+R are the buttons' own keys: the Alt released after them selects no
// menu, so nothing waits on a menu bar while the search runs or afterwards.
TEST_F(SearchPanelTest, AltSearchClearAndResetLeaveTheMenuBarAlone) {
  ASSERT_EQ(Run("type *.TXT\nkey Alt+S\nwait\nDUMP searched.json\nkey Alt+C\nkey Alt+R\nwait\n"
                "DUMP cleared.json\n"),
            0);
  const std::string searched = Dump("searched.json");
  EXPECT_EQ(PaintedTexts(searched, "TRAWLOutputClass"), Join(Header("*.TXT"), kTextFileLines));
  EXPECT_EQ(searched.find("#32768"), std::string::npos) << searched;
  const std::string cleared = Dump("cleared.json");
  EXPECT_EQ(cleared.find("TRAWLOutputClass"), std::string::npos);
  EXPECT_EQ(cleared.find("#32768"), std::string::npos) << cleared;
}

TEST_F(SearchPanelTest, WithNoDriveCheckedSearchOnlySaysSo) {
  ASSERT_EQ(Run("click " + std::string(kMain) + " 501\nkey Enter\nDUMP box.json\nkey Enter\n"
                "wait\nDUMP after.json\n"),
            0);
  const std::string box = Dump("box.json");
  EXPECT_NE(box.find("\"caption\": \"Trawler\", \"text\": \"No drives selected.\\rPlease use the "
                     "DIRECTORIES menu to \\rselect a drive or drives to search.\""),
            std::string::npos)
      << box;
  const std::string after = Dump("after.json");
  EXPECT_EQ(after.find("TRAWLOutputClass"), std::string::npos);
  EXPECT_EQ(after.find("Searching for"), std::string::npos);
}

// "Clear existing list?" while a list is shown: No appends and counts on, Cancel changes
// nothing, Yes starts afresh.
TEST_F(SearchPanelTest, TheAnswersToClearExistingListKeepAppendOrDiscard) {
  ASSERT_EQ(Run("type *.TXT\nkey Enter\nwait\n"
                // No: a second search appends its own header and lines and counts on.
                "key Ctrl+Tab\nkey Enter\nDUMP question.json\nkey N\nwait\nDUMP appended.json\n"
                // No again, for a pattern that matches nothing: the notice, the list stays.
                "key Ctrl+Tab\n" + EmptyField() + "type NONE.XYZ\nkey Enter\nkey N\nwait\n"
                "DUMP nothing.json\n"
                "key Enter\nwait\n"
                // Cancel: nothing happens.
                "key Enter\nkey Esc\nwait\nDUMP cancelled.json\n"
                // Yes: the list and its window go; the new search starts from zero.
                "key Ctrl+Tab\n" + EmptyField() + "type A.TXT\nkey Enter\nkey Y\nwait\n"
                "DUMP fresh.json\n"),
            0);
  const std::string question = Dump("question.json");
  EXPECT_NE(question.find("\"caption\": \"Trawler\", \"text\": \"Clear existing list?\", "
                          "\"buttons\": [\"&Yes\", \"&No\", \"Cancel\"]"),
            std::string::npos)
      << question;

  const std::vector<std::string> once = Join(Header("*.TXT"), kTextFileLines);
  const std::string appended = Dump("appended.json");
  // The window shows its first rows; the whole list is two searches long.
  std::vector<std::string> shown = PaintedTexts(appended, "TRAWLOutputClass");
  ASSERT_GE(shown.size(), 2 * once.size()) << appended;
  shown.resize(2 * once.size());
  EXPECT_EQ(shown, Join(once, once));
  EXPECT_NE(Control(appended, 300).find("\"text\": \"6 Files\""), std::string::npos) << appended;

  const std::string nothing = Dump("nothing.json");
  EXPECT_NE(nothing.find("\"text\": \"No matching files found.\""), std::string::npos) << nothing;
  EXPECT_NE(nothing.find("TRAWLOutputClass"), std::string::npos);
  EXPECT_NE(Control(nothing, 300).find("\"text\": \"6 Files\""), std::string::npos);

  const std::string cancelled = Dump("cancelled.json");
  EXPECT_NE(Control(cancelled, 300).find("\"text\": \"6 Files\""), std::string::npos);
  EXPECT_EQ(cancelled.find("Clear existing list?"), std::string::npos);

  const std::string fresh = Dump("fresh.json");
  EXPECT_EQ(PaintedTexts(fresh, "TRAWLOutputClass"),
            Join(Header("A.TXT"), {kTextFileLines[0], kTextFileLines[1]}))
      << fresh;
  EXPECT_NE(Control(fresh, 300).find("\"text\": \"1 Files\""), std::string::npos) << fresh;
}

// Yes discards the list at once, so a From date refused afterwards leaves no list and runs no
// search.
TEST_F(SearchPanelTest, YesThenABadFromDateLeavesNoListAndNoSearch) {
  ASSERT_EQ(Run("type *.TXT\nkey Enter\nwait\n"
                "click " + std::string(kMain) + " 108\n" + EmptyField() + "type 1/1/95\n"
                "key Enter\nkey Y\nDUMP refused.json\nkey Enter\nwait\nDUMP after.json\n"),
            0);
  const std::string refused = Dump("refused.json");
  EXPECT_NE(refused.find("\"text\": \"Invalid From Date.\\nFormat should be M/D/Y.\\nYear must be "
                         "from 1980-2099.\""),
            std::string::npos)
      << refused;
  const std::string after = Dump("after.json");
  EXPECT_EQ(after.find("TRAWLOutputClass"), std::string::npos) << after;
  EXPECT_NE(Control(after, 300).find("\"text\": \"0 Files\""), std::string::npos) << after;
  EXPECT_NE(Control(after, 301).find("\"text\": \"00:00:00\""), std::string::npos) << after;
  // The list commands are greyed again.
  const std::string main = WindowLine(after, "TRAWLClass", kTitle);
  EXPECT_NE(main.substr(main.find("\"id\": 402"), 80).find("\"grayed\": true"), std::string::npos);
}

// An expression that does not compile shows its own message and nothing else.
TEST_F(SearchPanelTest, AnInvalidExpressionShowsOnlyItsMessage) {
  ASSERT_EQ(Run("click " + std::string(kMain) + " 118\nclick " + std::string(kMain) +
                " 102\n" + EmptyField() + "type [AB\nkey Enter\nDUMP box.json\nkey Enter\nwait\nDUMP after.json\n"),
            0);
  const std::string box = Dump("box.json");
  EXPECT_NE(box.find("\"text\": \"Filename contains an invalid regular expression\""),
            std::string::npos)
      << box;
  const std::string after = Dump("after.json");
  EXPECT_EQ(after.find("No matching files found."), std::string::npos);
  EXPECT_EQ(after.find("TRAWLOutputClass"), std::string::npos);
}

// Each pattern type keeps its own text: switching away and back restores what was typed, and a
// click on the type already in force keeps the field as it is.
TEST_F(SearchPanelTest, EachPatternTypeKeepsItsOwnText) {
  ASSERT_EQ(Run("type abc*.*\nclick " + std::string(kMain) + " 118\nDUMP rex.json\n"
                "click " + std::string(kMain) + " 102\n" + EmptyField() + "type ^x\nclick " + std::string(kMain) +
                " 117\nDUMP dos.json\nclick " + std::string(kMain) + " 118\nDUMP rex2.json\n"
                "click " + std::string(kMain) + " 102\n" + EmptyField() + "type NEW\nclick " + std::string(kMain) +
                " 118\nDUMP same.json\n"
                // Twelve characters fill a DOS pattern; the thirteenth is refused.
                "click " + std::string(kMain) + " 117\nclick " + std::string(kMain) +
                " 102\n" + EmptyField() + "type abcdefgh.txtz\nDUMP full.json\n"),
            0);
  EXPECT_NE(Control(Dump("rex.json"), 102).find("\"text\": \".\""), std::string::npos);
  EXPECT_NE(Control(Dump("dos.json"), 102).find("\"text\": \"ABC*.*\""), std::string::npos)
      << Dump("dos.json");
  EXPECT_NE(Control(Dump("rex2.json"), 102).find("\"text\": \"^X\""), std::string::npos);
  EXPECT_NE(Control(Dump("same.json"), 102).find("\"text\": \"NEW\""), std::string::npos);
  EXPECT_NE(Control(Dump("full.json"), 102).find("\"text\": \"ABCDEFGH.TXT\""), std::string::npos)
      << Dump("full.json");
}

// Home and End move the caret of an edit field (the accelerators took them away from it) and do
// nothing on other controls; without an output window the list keys do nothing.
TEST_F(SearchPanelTest, HomeAndEndMoveTheCaretOfEditFieldsOnly) {
  ASSERT_EQ(Run("key Home\ntype <\nkey End\ntype >\nkey PgDn\nkey Up\nDUMP edit.json\n"
                "click " + std::string(kMain) + " 117\nkey Home\nkey End\nDUMP radio.json\n"),
            0);
  EXPECT_NE(Control(Dump("edit.json"), 102).find("\"text\": \"<*.*>\""), std::string::npos)
      << Dump("edit.json");
  const std::string radio = Dump("radio.json");
  EXPECT_NE(Control(radio, 117).find("\"focus\": true"), std::string::npos) << radio;
  EXPECT_NE(Control(radio, 102).find("\"text\": \"<*.*>\""), std::string::npos);
}

// Reset shows the full ranges and leaves the pattern and the drive choice alone.
TEST_F(SearchPanelTest, ResetRestoresTheRangesOnly) {
  ASSERT_EQ(Run("type Q*.*\nclick " + std::string(kMain) + " 115\nkey End\ntype 9\nclick " +
                std::string(kMain) + " 501\nclick " + std::string(kMain) + " 204\nDUMP reset.json\n"),
            0);
  const std::string dump = Dump("reset.json");
  EXPECT_NE(Control(dump, 115).find("\"text\": \"2,147,483,647\""), std::string::npos) << dump;
  EXPECT_NE(Control(dump, 102).find("\"text\": \"Q*.*\""), std::string::npos);
  // Drive C: stays unchecked in the menu and its button released.
  EXPECT_NE(dump.find("\"text\": \"C:\\\\...\", \"id\": 421, \"separator\": false, \"checked\": false"),
            std::string::npos)
      << dump;
}

// Up to 13 drives the quick buttons stand in one row; with 14 they take two rows and the main
// window grows by one button height.
TEST_F(SearchPanelTest, QuickButtonsTakeOneRowUpToThirteenDrivesAndTwoBeyond) {
  auto drives = [&](int count) {
    std::string map;
    for (int k = 0; k < count; ++k) {
      std::filesystem::create_directories(drive_.path() / std::string(1, 'c' + k));
      map += std::string(map.empty() ? "" : ";") + char('C' + k) + "=" +
             (drive_.path() / std::string(1, 'c' + k)).string();
    }
    return map;
  };
  ASSERT_EQ(Run("DUMP one.json\n", drives(13)), 0);
  const std::string one = Dump("one.json");
  ASSERT_EQ(Run("DUMP two.json\n", drives(14)), 0);
  const std::string two = Dump("two.json");

  // The rectangle of a window's dump line: left, top, right, bottom.
  auto rect = [](const std::string& line) {
    std::array<int, 4> r{};
    std::sscanf(line.c_str() + line.find("\"rect\": [") + 9, "%d, %d, %d, %d", &r[0], &r[1], &r[2],
                &r[3]);
    return r;
  };
  const auto main1 = rect(WindowLine(one, "TRAWLClass", kTitle));
  const auto main2 = rect(WindowLine(two, "TRAWLClass", kTitle));
  const auto button1 = rect(Control(one, 501));
  const int buttonHeight = button1[3] - button1[1];
  EXPECT_EQ((main2[3] - main2[1]) - (main1[3] - main1[1]), buttonHeight);

  // One row: C: to O: side by side from the left edge, in the top row of the client area.
  const auto last1 = rect(Control(one, 513));
  EXPECT_EQ(last1[1], button1[1]);
  EXPECT_EQ(last1[0] - button1[0], 12 * (button1[2] - button1[0]));
  EXPECT_NE(Control(one, 514).find("\"visible\": false"), std::string::npos);
  EXPECT_NE(Control(one, 513).find("\"text\": \"O:\""), std::string::npos) << one;
  // Two rows: the fourteenth button is below the first.
  const auto first2 = rect(Control(two, 501));
  const auto fourteenth = rect(Control(two, 514));
  EXPECT_EQ(fourteenth[1] - first2[1], buttonHeight);
  EXPECT_NE(Control(two, 514).find("\"text\": \"P:\""), std::string::npos) << two;
  EXPECT_NE(Control(two, 514).find("\"visible\": true"), std::string::npos);
}

}  // namespace
}  // namespace shelltest
