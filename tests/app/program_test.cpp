// The built program, run headless with an automation script: it starts, opens the About box
// from the Help menu by keyboard, closes it and ends on Alt+F4 with status 0.
#include <gtest/gtest.h>

#include "tests/app/program_run.h"

namespace shelltest {
namespace {

const char kTitle[] = "Trawler Version 3.0a for Windows";

TEST(Program, StartsShowsTheAboutBoxAndEndsOnAltF4) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  trawltest::TempDir windir, drive;
  auto dumpPath = [&](const char* name) { return (windir.path() / name).string(); };
  // The last line would fail the run with status 2 if the program were still there.
  const std::string script = "dump " + dumpPath("start.json") + "\nkey Alt+H\nkey A\ndump " +
                             dumpPath("about.json") + "\nkey Esc\nwait\ndump " +
                             dumpPath("closed.json") + "\nkey Alt+F4\nclick \"No such window\" 1\n";

  EXPECT_EQ(RunProgram(windir, drive, script), 0);

  const std::string start = windir.read("start.json");
  const std::string main = WindowLine(start, "TRAWLClass", kTitle);
  ASSERT_FALSE(main.empty()) << start;
  EXPECT_NE(main.find("\"rect\": [20, 20, "), std::string::npos) << main;
  EXPECT_NE(main.find("\"visible\": true"), std::string::npos) << main;
  // The menu bar's four entries, in order.
  size_t position = 0;
  for (const char* entry : {"&File", "&Options", "&Directories", "&Help"}) {
    SCOPED_TRACE(entry);
    position = main.find("{\"text\": \"" + std::string(entry) + "\"", position);
    EXPECT_NE(position, std::string::npos);
  }
  const struct {
    const char* text;
    int id;
    bool grayed;
  } kFileItems[] = {{"&Copy to Clipboard", 402, true}, {"Save &Options...", 406, false},
                    {"Save &As...", 407, true},        {"&Print", 403, true},
                    {"Printer &Setup...", 405, false}, {"E&xit", 404, false}};
  for (const auto& item : kFileItems) {
    SCOPED_TRACE(item.text);
    const std::string entry =
        "{\"text\": \"" + std::string(item.text) + "\", \"id\": " + std::to_string(item.id) +
        ", \"separator\": false, " +
        "\"checked\": false, \"grayed\": " + (item.grayed ? "true" : "false") + "}";
    EXPECT_NE(main.find(entry), std::string::npos) << main;
  }

  const std::string about = windir.read("about.json");
  EXPECT_NE(about.find("\"text\": \"About Trawler for Windows\""), std::string::npos) << about;
  EXPECT_NE(about.find("\"id\": 112, \"text\": \"" + std::string(kTitle) + "\""), std::string::npos)
      << about;
  // The About box is modal: the main window is disabled while it is open.
  EXPECT_NE(WindowLine(about, "TRAWLClass", kTitle).find("\"enabled\": false"), std::string::npos);

  const std::string closed = windir.read("closed.json");
  EXPECT_EQ(closed.find("About Trawler for Windows"), std::string::npos) << closed;
  EXPECT_NE(WindowLine(closed, "TRAWLClass", kTitle).find("\"enabled\": true"), std::string::npos);
}

// The help file is looked for next to the program; in a folder so deep that no 8.3 name fits
// after it in the 80-byte help path, the path ends in "?" and help finds no file, even when one
// is there.
TEST(Program, HelpIsLookedForInTheDataFolderUnlessThePathIsTooLong) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  const struct {
    const char* folder;      // of the program, on drive C:
    const char* helpFolder;  // where trawl.hlp lies, on drive C:
    const char* expected;    // in the dump after F1
  } kCases[] = {
      {"TRAWLER", "TRAWLER", "\"Help - TRAWL.HLP\""},
      {"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD/EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
       "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD/EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
       "Cannot find the help file C:\\\\DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\\\\"
       "EEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE\\\\?."},
      // Installed: the help file lies in share/trawler beside bin/.
      {"OPT/bin", "OPT/share/trawler", "\"Help - TRAWL.HLP\""},
      // The installed folder is the one that counts, also when it is too deep.
      {"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD/bin",
       "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD/share/trawler",
       "Cannot find the help file C:\\\\DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"
       "\\\\share\\\\trawler\\\\?."},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.folder);
    trawltest::TempDir windir, drive;
    const std::filesystem::path folder = drive.path() / testCase.folder;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ProgramPath(), folder / "trawler");
    drive.write(std::string(testCase.helpFolder) + "/trawl.hlp", "Trawler help\n");
    const std::string script = "key F1\ndump " + (windir.path() / "help.json").string() + "\n";

    EXPECT_EQ(RunProgram(windir, drive, script, folder / "trawler"), 0);

    const std::string dump = windir.read("help.json");
    EXPECT_NE(dump.find(testCase.expected), std::string::npos) << dump;
  }
}

TEST(Program, RealModeShowsOnlyTheModeMessage) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  trawltest::TempDir windir, drive;
  windir.write("SYSTEM.INI", "[Platform]\nMode=Real\n");
  const std::string script = "dump " + (windir.path() / "real.json").string() + "\nkey Enter\n";

  EXPECT_EQ(RunProgram(windir, drive, script), 0);

  const std::string dump = windir.read("real.json");
  EXPECT_NE(dump.find("\"text\": \"Trawler requires Standard or Enhanced mode Windows.\""),
            std::string::npos)
      << dump;
  EXPECT_EQ(dump.find("TRAWLClass"), std::string::npos) << dump;
}

}  // namespace
}  // namespace shelltest
