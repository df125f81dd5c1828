// Starting directories deeper than DOS's 200 characters, through the built program as a user
// reaches them: walked down in STARTDIR by double clicks, searched, kept in trawl.ini and read
// back after a restart. With long names they are taken whole; with short names the walk stops
// at 200 characters and a deeper stored directory is refused, as DOS would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/app/settings_run.h"

namespace shelltest {
namespace {

constexpr char kStartDir[] = "\"Select starting directory\"";
// Client positions in STARTDIR: the list's first and second entries, and "Done". Below the root
// the second entry is the only subdirectory, after "(Parent)".
constexpr char kFirstEntry[] = "20 55";
constexpr char kSecondEntry[] = "20 68";
constexpr char kDoneButton[] = "220 120";
// After a search: Alt+F4 closes the output window, which has the focus, and then the main window,
// which saves the settings.
constexpr char kCloseBoth[] = "key Alt+F4\nwait\nkey Alt+F4\n";

// Levels of the chain C:\LEVEL001\LEVEL002\...; every name is a valid 8.3 name, so both name
// modes see the same DOS path, 3 + 9 * levels - 1 characters long.
constexpr int kDeepest = 111;

// The DOS path of the chain's directory at LEVEL (0: the root).
std::string LevelPath(int level) {
  std::string path = "C:";
  for (int i = 1; i <= level; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "\\LEVEL%03d", i);
    path += name;
  }
  return level == 0 ? "C:\\" : path;
}

// TEXT as it stands in a JSON dump: backslashes doubled.
std::string Json(const std::string& text) {
  std::string escaped;
  for (char c : text) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

// The Directories popup as DUMP lists it, for messages.
std::string DirectoriesOf(const std::string& dump) {
  const size_t at = dump.find("\"&Directories\"");
  if (at == std::string::npos) return "no Directories menu";
  return dump.substr(at, dump.find("\"&Help\"", at) - at);
}

// The script steps that open C:'s starting directory from the Directories menu by keys and
// double-click DEPTH levels down the chain.
std::string WalkDown(int depth) {
  std::string steps = "key Alt+D\nkey Enter\ndblclick " + std::string(kStartDir) + " " +
                      kFirstEntry + "\n";
  for (int level = 2; level <= depth; ++level)
    steps += "dblclick " + std::string(kStartDir) + " " + kSecondEntry + "\n";
  return steps;
}

class DeepStartDir : public ::testing::Test {
 protected:
  // HIT.TXT at the root, at levels 22 (a path of 200 characters), 33 and the deepest.
  DeepStartDir() {
    std::string host;
    drive_.write("HIT.TXT", "root");
    for (int level = 1; level <= kDeepest; ++level) {
      char name[16];
      std::snprintf(name, sizeof name, "LEVEL%03d/", level);
      host += name;
      if (level == 22 || level == 33 || level == kDeepest) drive_.write(host + "HIT.TXT", "hit");
    }
  }

  // Runs STEPS, with "DUMP name" lines turned into dumps into the Windows directory.
  void Run(const std::string& steps) {
    std::string script;
    size_t start = 0;
    while (start < steps.size()) {
      const size_t end = steps.find('\n', start);
      std::string line = steps.substr(start, end - start);
      if (line.rfind("DUMP ", 0) == 0) line = "dump " + (windir_.path() / line.substr(5)).string();
      script += line + "\n";
      start = end + 1;
    }
    ASSERT_EQ(RunProgram(windir_, drive_, script), 0);
  }

  // The directory lines that the output window of DUMP painted, and whether each has HIT.TXT
  // listed below it.
  static std::vector<std::string> ListedDirectories(const std::string& dump) {
    std::vector<std::string> directories;
    const std::vector<std::string> texts = PaintedTexts(dump, "TRAWLOutputClass");
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
      if (texts[i].rfind("C:\\", 0) == 0 && texts[i + 1].rfind("     HIT.TXT ", 0) == 0)
        directories.push_back(texts[i]);
    }
    return directories;
  }

  std::string DiskC() const {
    const std::string file = windir_.read("trawl.ini");
    const size_t at = file.find("\ndiskc=");
    return at == std::string::npos ? "" : file.substr(at + 7, file.find('\n', at + 1) - at - 7);
  }

  trawltest::TempDir windir_, drive_;
};

// A starting directory of 299 and one of 1,001 characters: the search lists the hits at and below
// it, each Directory line whole, and the choice comes back whole after a restart.
TEST_F(DeepStartDir, LongNamesSearchFromTheDeepDirectoryAndKeepIt) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  for (int depth : {33, kDeepest}) {
    SCOPED_TRACE(depth);
    const std::string start = LevelPath(depth);
    ASSERT_EQ(start.size(), depth == 33 ? 299u : 1001u);
    std::vector<std::string> hits = {LevelPath(kDeepest)};
    if (depth != kDeepest) hits.insert(hits.begin(), start);
    const std::string item = MenuItem(Json(start) + "...", 421, true);

    // Done, then the drive's item again: the dialog opens where the walk left the drive.
    Run(WalkDown(depth) + "click " + kStartDir + " " + kDoneButton + "\nkey Alt+D\nkey Enter\n" +
        "DUMP again.json\nkey Esc\ntype HIT.TXT\nkey Enter\nwait\nDUMP searched.json\n" +
        kCloseBoth);
    const std::string again = windir_.read("again.json");
    EXPECT_TRUE(HasText(ControlLine(again, "Static", 102), Json(start)))
        << ControlLine(again, "Static", 102);
    const std::string searched = windir_.read("searched.json");
    EXPECT_NE(searched.find(item), std::string::npos) << DirectoriesOf(searched);
    EXPECT_EQ(ListedDirectories(searched), hits);
    const std::vector<std::string> texts = PaintedTexts(searched, "TRAWLOutputClass");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "  " + start), texts.end());
    EXPECT_EQ(DiskC(), start + ",Yes");

    // After a restart the item and the search start there again.
    Run(std::string("type HIT.TXT\nkey Enter\nwait\nDUMP restarted.json\n") + kCloseBoth);
    const std::string restarted = windir_.read("restarted.json");
    EXPECT_NE(restarted.find(item), std::string::npos) << DirectoriesOf(restarted);
    EXPECT_EQ(ListedDirectories(restarted), hits);
    EXPECT_EQ(DiskC(), start + ",Yes");
  }
}

// With short names a stored directory past 200 characters is refused (C: keeps its root), and the
// walk down the same chain stops at the 200-character directory, which is searched and kept.
TEST_F(DeepStartDir, ShortNamesStopAtTwoHundredCharacters) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  windir_.write("SYSTEM.INI", "[DOS]\nLongNames=No\n");
  windir_.write("trawl.ini", "[Config]\nSearchType=DOS Standard\n[Directories]\ndiskc=" +
                                 LevelPath(33) + ",Yes\n");
  Run("DUMP started.json\n" + WalkDown(33) + "click " + kStartDir + " " + kDoneButton +
      "\ntype HIT.TXT\nkey Enter\nwait\nDUMP searched.json\n" + kCloseBoth);
  const std::string started = windir_.read("started.json");
  EXPECT_NE(started.find(MenuItem("C:\\\\...", 421, true)), std::string::npos)
      << DirectoriesOf(started);

  const std::string deepest = LevelPath(22);
  ASSERT_EQ(deepest.size(), 200u);
  const std::string searched = windir_.read("searched.json");
  EXPECT_NE(searched.find(MenuItem(Json(deepest) + "...", 421, true)), std::string::npos)
      << DirectoriesOf(searched);
  EXPECT_EQ(ListedDirectories(searched), std::vector<std::string>{deepest});
  EXPECT_EQ(DiskC(), deepest + ",Yes");
}

}  // namespace
}  // namespace shelltest
