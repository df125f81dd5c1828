// A whole search on a real X display with the SDL backend, as a person does it: the pattern is
// typed and Enter pressed through the X server (xdotool), and the output window that appears
// shows the header, the directory and the file lines. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/support/program_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace {

TEST(SdlSearch, ATypedPatternAndEnterShowTheHitsInTheOutputWindow) {
  trawltest::XvfbServer xvfb;
  if (xvfb.display().empty()) GTEST_SKIP() << "Xvfb or xdotool missing";
  ASSERT_TRUE(std::filesystem::exists(shelltest::ProgramPath())) << "build the trawler target first";
  trawltest::TempDir windir, drive;
  drive.write("NOTES.TXT", "notes");
  drive.write("DOCS/README.TXT", "read me");
  drive.write("DOCS/PICTURE.PNG", "png");
  const std::string dump = (windir.path() / "after.json").string();
  const std::string script = windir.write("script.txt",
                                          "waitfor \"Trawler Output \" 60\nwait\ndump " + dump + "\n")
                                 .string();
  const pid_t program = trawltest::StartProgram(shelltest::ProgramPath().string(),
                              {"DISPLAY=" + xvfb.display(), "TRAWLER_DISPLAY=sdl",
                               "TRAWLER_WINDIR=" + windir.path().string(),
                               "TRAWLER_DRIVES=C=" + drive.path().string(),
                               "TRAWLER_SCRIPT=" + script});

  const std::string window =
      xvfb.Xdotool("search --sync --name \"Trawler Version 3.0a for Windows\"");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  const std::string id = window.substr(0, window.find('\n'));
  xvfb.Xdotool("windowfocus --sync " + id);
  // The pattern field has the focus with its text selected: typing replaces it.
  xvfb.Xdotool("type --delay 30 '*.txt'");
  xvfb.Xdotool("key Return");

  ASSERT_EQ(trawltest::WaitForProgram(program, 90), 0);
  const std::string after = windir.read("after.json");
  const std::vector<std::string> lines = shelltest::PaintedTexts(after, "TRAWLOutputClass");
  ASSERT_GE(lines.size(), 14u) << after;
  EXPECT_EQ(lines[4], "Search pattern: *.TXT");
  EXPECT_EQ(lines[10], "C:\\");
  EXPECT_EQ(lines[11].substr(0, 17), "     NOTES.TXT   ");
  EXPECT_EQ(lines[12], "C:\\DOCS");
  EXPECT_EQ(lines[13].substr(0, 17), "     README.TXT  ");
  EXPECT_EQ(lines.size(), 14u);
}

}  // namespace
