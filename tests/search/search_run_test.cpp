// RunSearch: the header lines, the end lines of a cancelled search across drives, the elapsed
// time summed over searches into one list, an invalid expression, the progress dialog (its place,
// its texts, Esc and Enter) and the animated dialog's arming.
#include <fstream>
#include <sstream>

#include "search/progress_animation.h"
#include "tests/search/search_fixture.h"

namespace searchtest {
namespace {

using LineList = std::vector<std::string>;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SearchRunTest : public SearchTest {};

TEST_F(SearchRunTest, TheHeaderDescribesTheSearchWithItsFullRanges) {
  AddDrive("C:\\");
  AddDrive("D:\\DOCS");
  AddDrive("E:\\", false);
  AddDrive("Q:\\");  // checked, but no such drive: skipped without a word
  Folder("d/DOCS");
  searchCriteria.options.searchSubdirectories = 1;
  Pattern("*.TXT");
  ASSERT_EQ(RunSearch(), 0);
  EXPECT_EQ(Lines(), (LineList{
                         "0|Start time: Fri May 01 09:30:00 2026",
                         "0|Disks searched:",
                         "0|  C:\\",
                         "0|  D:\\DOCS",
                         "0|  Q:\\",
                         "0|DOS Standard search",
                         "0|Search pattern: *.TXT",
                         "0|Subdirectories were searched.",
                         "0|Archive files were not searched.",
                         "0|Date range:   January  1, 1980 through  December 31, 2099",
                         "0|Time range: 12:00:00AM through 11:59:59PM",
                         "0|Size range: 0 through 2,147,483,647",
                     }));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(progressDialog, nullptr);
  EXPECT_TRUE(IsWindowEnabled(mainWindow));

  // A second search into the same list writes its own header after the first.
  searchCriteria.patternType = PatternRegularExpression;
  Pattern("X", PatternRegularExpression);
  searchCriteria.options.searchArchives = 1;
  searchCriteria.ranges.startSize = -1;
  ASSERT_EQ(RunSearch(), 0);
  const LineList lines = Lines();
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[17], "0|Regular expression search");
  EXPECT_EQ(lines[20], "0|Archive files were searched.");
  EXPECT_EQ(lines[23], "0|Size range: 4,294,967,295 through 2,147,483,647");
}

TEST_F(SearchRunTest, EscapeCancelsOnTheSecondDriveAndTheThirdIsNotSearched) {
  searchCriteria.options.searchSubdirectories = 1;
  for (const char* drive : {"c", "d", "e"})
    for (const char* folder : {"/A.TXT", "/ONE/A.TXT", "/TWO/A.TXT"})
      MakeFile(std::string(drive) + folder, 1);
  AddDrive("C:\\");
  AddDrive("D:\\");
  AddDrive("E:\\");
  Pattern("A.TXT");
  // One command runs at each pump of the walk: one before each directory's files. The Esc of
  // the fifth reaches D:\ONE.
  ASSERT_EQ(RunSearchWithScript("advance 1\nadvance 1\nadvance 1\nadvance 1\nkey Esc\n"), 0);
  LineList directories;
  for (const std::string& line : Lines(true))
    if (line[0] != '1') directories.push_back(line);
  EXPECT_EQ(directories, (LineList{"2|C:\\", "2|C:\\ONE", "2|C:\\TWO", "2|D:\\",
                                 "0|----- Search cancelled -----"}));
  EXPECT_EQ(PanelText(IDC_FILES_FOUND), "4 Files");
  EXPECT_EQ(PanelText(IDC_ELAPSED_TIME), "00:00:04");
  EXPECT_EQ(accumulatedSeconds, 4u);

  // Kept list: the next search counts on from the first one's seconds.
  ASSERT_EQ(RunSearchWithScript("advance 3\n"), 0);
  EXPECT_EQ(accumulatedSeconds, 7u);
  EXPECT_EQ(PanelText(IDC_ELAPSED_TIME), "00:00:07");
  EXPECT_EQ(filesFound, 13u);

  // A clock set back while a search runs adds nothing.
  ASSERT_EQ(RunSearchWithScript("advance -30\n"), 0);
  EXPECT_EQ(accumulatedSeconds, 7u);
}

TEST_F(SearchRunTest, EnterInTheProgressDialogCancelsToo) {
  MakeFile("c/A.TXT", 1);
  MakeFile("c/SUB/A.TXT", 1);
  AddDrive("C:\\");
  searchCriteria.options.searchSubdirectories = 1;
  ASSERT_EQ(RunSearchWithScript("key Enter\n"), 0);
  EXPECT_EQ(Lines(true), LineList{"0|----- Search cancelled -----"});
}

TEST_F(SearchRunTest, AQuitRequestCancelsTheSearchAndReachesTheMainLoop) {
  MakeFile("c/A.TXT", 1);
  AddDrive("C:\\");
  PostQuitMessage(7);
  ASSERT_EQ(RunSearch(), 0);
  EXPECT_EQ(Lines(true), LineList{"0|----- Search cancelled -----"});
  MSG message;
  ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(SearchRunTest, AnInvalidExpressionShowsOnlyItsMessage) {
  AddDrive("C:\\");
  MakeFile("c/A.TXT");
  SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "00:01:00");
  Pattern("A\\(B", PatternRegularExpression);
  EXPECT_EQ(RunSearch(), 1);
  EXPECT_EQ(boxes_, LineList{"(default): Filename contains an invalid regular expression"});
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(PanelText(IDC_ELAPSED_TIME), "00:00:00");
  EXPECT_EQ(progressDialog, nullptr);
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
}

TEST_F(SearchRunTest, TheProgressDialogSitsBelowTheMainWindowAndNamesThePattern) {
  MakeFile("c/A.TXT");
  AddDrive("C:\\");
  const std::filesystem::path dump = temp_.path() / "dump.json";
  ASSERT_EQ(RunSearchWithScript("dump " + dump.string() + "\n"), 0);
  const std::string text = ReadAll(dump);
  EXPECT_NE(text.find("\"Searching for: *.*\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"Press ESC to cancel\""), std::string::npos);
  // The main window is at 40, 30 and 460 x 260: the dialog's top-left corner at 40, 290.
  EXPECT_NE(text.find("\"rect\": [40, 290,"), std::string::npos) << text;
}

TEST_F(SearchRunTest, OnlyTheProgressDialogTakesInputWhileTheSearchRuns) {
  MakeFile("c/A.TXT");
  AddDrive("C:\\");
  outputWindow = CreateWindow("SearchTestMain", "Output", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                              400, 460, 200, mainWindow, nullptr, programInstance, nullptr);
  const std::filesystem::path dump = temp_.path() / "dump.json";
  ASSERT_EQ(RunSearchWithScript("dump " + dump.string() + "\n"), 0);
  const std::string text = ReadAll(dump);
  for (const char* title : {"Trawler", "Output"}) {
    const std::string field = std::string("\"text\": \"") + title + "\"";
    const size_t at = text.find(field);
    ASSERT_NE(at, std::string::npos) << title;
    EXPECT_EQ(text.substr(at, text.find('\n', at) - at).find("\"enabled\": true"),
              std::string::npos)
        << title;
  }
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_TRUE(IsWindowEnabled(outputWindow));
}

TEST_F(SearchRunTest, TheAnimatedDialogNeedsBothHalvesOfTheArming) {
  MakeFile("c/KOBOLD.TXT");
  AddDrive("C:\\");
  const std::filesystem::path dump = temp_.path() / "dump.json";
  // About (bits 0x0F) given or not before each search, the pattern, whether that search shows
  // the animated dialog, and the arming after it.
  const struct {
    bool about;
    const char* pattern;
    bool animated;
    WORD armingAfter;
  } steps[] = {
      {true, "kob*.*", true, 0},     // both halves: animated, then disarmed
      {false, "KOB*.*", false, 0xF0},  // the same pattern alone arms only its half
      {true, "*.TXT", true, 0},      // About then completes it, whatever the pattern
      {true, "*.TXT", false, 0x0F},
      {false, "Ko", false, 0x0F},    // too short to be KOB
  };
  for (const auto& step : steps) {
    if (step.about) animationArming |= 0x0F;
    Pattern(step.pattern);
    const WORD frameBefore = animationFrame;
    ASSERT_EQ(RunSearchWithScript("dump " + dump.string() + "\n"), 0);
    const std::string text = ReadAll(dump);
    const std::string animatedText = std::string("\"I'm lookin' fer: ") + step.pattern + "\"";
    const std::string plainText = std::string("\"Searching for: ") + step.pattern + "\"";
    EXPECT_NE(text.find(step.animated ? animatedText : plainText), std::string::npos)
        << step.pattern << "\n" << text;
    EXPECT_EQ(animationArming, step.armingAfter) << step.pattern;
    // One frame per directory entered, and only while animated.
    EXPECT_EQ(animationFrame != frameBefore, step.animated) << step.pattern;
    EXPECT_EQ(animationDc, nullptr);
  }
}

}  // namespace
}  // namespace searchtest
