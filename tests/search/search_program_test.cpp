// The search in the real program, headless and with the SDL backend on an Xvfb display: Search
// clicked by position opens the progress dialog below the main window with the main window
// disabled, and the counter shows the hits afterwards; Esc in the dialog cancels the search.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "tests/app/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace {

using trawltest::ScopedEnv;
using trawltest::TempDir;

constexpr char MainTitle[] = "\"Trawler Version 3.0a for Windows\"";
// The middle of the Search button, in client coordinates of the main window.
constexpr char SearchButtonAt[] = "53 150";

// The four numbers of the "rect" of the dump line LINE.
std::vector<int> RectOf(const std::string& line) {
  std::smatch match;
  static const std::regex rect(R"("rect": \[(-?\d+), (-?\d+), (-?\d+), (-?\d+)\])");
  if (!std::regex_search(line, match, rect)) return {};
  return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

// Runs the program on DISPLAY (empty: headless) with SCRIPT; returns its exit status.
int RunOn(const std::string& display, const TempDir& windir, const TempDir& drive,
          const std::string& script) {
  if (display.empty()) return shelltest::RunProgram(windir, drive, script);
  const std::filesystem::path scriptPath = windir.write("script.txt", script);
  ScopedEnv x("DISPLAY", display);
  ScopedEnv backend("TRAWLER_DISPLAY", "sdl");
  ScopedEnv windows("TRAWLER_WINDIR", windir.path().string());
  ScopedEnv drives("TRAWLER_DRIVES", "C=" + drive.path().string());
  ScopedEnv automation("TRAWLER_SCRIPT", scriptPath.string());
  const std::string command = "timeout 120 '" + shelltest::ProgramPath().string() + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SearchProgramTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      xvfb_.emplace();
      if (xvfb_->display().empty()) GTEST_SKIP() << "Xvfb or xdotool missing";
    }
    drive_.write("A.TXT", "a");
    drive_.write("B.TXT", "b");
    drive_.write("C.DOC", "c");
  }
  int Run(const std::string& script) {
    return RunOn(GetParam() ? xvfb_->display() : "", windir_, drive_, script);
  }
  std::string Dump(const std::string& name) const { return windir_.read(name); }

  std::optional<trawltest::XvfbServer> xvfb_;
  TempDir windir_;
  TempDir drive_;
};

TEST_P(SearchProgramTest, SearchClickedByPositionShowsTheProgressDialogBelowTheMainWindow) {
  const std::string during = (windir_.path() / "during.json").string();
  const std::string after = (windir_.path() / "after.json").string();
  ASSERT_EQ(Run(std::string("wait\ntype *.TXT\nclick ") + MainTitle + " " + SearchButtonAt +
                "\ndump " + during + "\nwait\ndump " + after + "\n"),
            0);
  const std::string duringDump = Dump("during.json");
  const std::string dialog = shelltest::WindowLine(duringDump, "#32770", "Press ESC to cancel");
  const std::string main =
      shelltest::WindowLine(duringDump, "TRAWLClass", "Trawler Version 3.0a for Windows");
  ASSERT_FALSE(dialog.empty()) << duringDump;
  const std::vector<int> dialogRect = RectOf(dialog);
  const std::vector<int> mainRect = RectOf(main);
  ASSERT_EQ(dialogRect.size(), 4u);
  ASSERT_EQ(mainRect.size(), 4u);
  EXPECT_EQ(dialogRect[0], mainRect[0]);
  EXPECT_EQ(dialogRect[1], mainRect[3]);
  EXPECT_NE(main.find("\"enabled\": false"), std::string::npos) << main;
  EXPECT_FALSE(shelltest::WindowLine(duringDump, "Static", "Searching for: *.TXT").empty());

  const std::string afterDump = Dump("after.json");
  EXPECT_TRUE(shelltest::WindowLine(afterDump, "#32770", "Press ESC to cancel").empty());
  EXPECT_FALSE(shelltest::WindowLine(afterDump, "Static", "2 Files").empty()) << afterDump;
}

TEST_P(SearchProgramTest, EscapeInTheProgressDialogCancelsTheSearch) {
  const std::string after = (windir_.path() / "after.json").string();
  // Enter starts the search; the Esc reaches the dialog before the first directory's files.
  ASSERT_EQ(Run("wait\ntype *.TXT\nkey Enter\nkey Esc\nwait\ndump " + after + "\n"), 0);
  const std::string afterDump = Dump("after.json");
  EXPECT_TRUE(shelltest::WindowLine(afterDump, "#32770", "Press ESC to cancel").empty());
  EXPECT_TRUE(shelltest::WindowLine(afterDump, "Static", "2 Files").empty()) << afterDump;
  EXPECT_NE(afterDump.find("No matching files found."), std::string::npos) << afterDump;
}

INSTANTIATE_TEST_SUITE_P(Displays, SearchProgramTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Xvfb" : "Headless";
                         });

}  // namespace
