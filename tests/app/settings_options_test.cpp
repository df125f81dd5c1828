// The Options dialog in the running program: its boxes set the search options that the next
// search follows, "Show Quickbuttons" re-lays out the main window and places the output window
// again only when it changed, and Cancel changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/settings_run.h"

namespace shelltest {
namespace {

std::string Dump(const trawltest::TempDir& windir, const char* name) {
  return "dump " + (windir.path() / name).string() + "\n";
}

// The lines the output window painted after its ten header lines.
std::vector<std::string> ListedLines(const std::string& dump) {
  std::vector<std::string> lines = PaintedTexts(dump, "TRAWLOutputClass");
  if (lines.size() < 10) return {};
  return std::vector<std::string>(lines.begin() + 10, lines.end());
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(OptionsDialog, SearchesFollowTheOptionsTheUserSets) {
  trawltest::TempDir windir, drive;
  std::filesystem::copy_file(
      std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives/zip/made/plain.zip",
      drive.path() / "PLAIN.ZIP");
  drive.write("A.TXT", "a\n");
  std::filesystem::create_directories(drive.path() / "SUB");
  drive.write("SUB/B.TXT", "b\n");
  const std::string main = std::string("click ") + kMainTitle + " 141 58\n";
  const std::string script =
      "clock 2026-05-01T09:30:00\ntype *.txt\n" +
      SetOptions({kSearchArchivesBox, kSubdirectoriesBox}) + "key Enter\nwait\n" +
      Dump(windir, "archives.json") + "key Ctrl+Tab\n" + SetOptions({kStopAtFirstFileBox}) +
      "key Enter\nkey Y\nwait\n" + Dump(windir, "stop.json") + "key Ctrl+Tab\n" + main +
      "key Home\nkey Shift+End\ntype hello.txt\nkey Enter\nkey Y\nwait\n" +
      Dump(windir, "member.json") + "key Ctrl+Tab\nkey Alt+F4\n";
  ASSERT_EQ(RunProgram(windir, drive, script), 0);

  const std::string archives = windir.read("archives.json");
  const std::vector<std::string> header = PaintedTexts(archives, "TRAWLOutputClass");
  EXPECT_TRUE(Contains(header, "Subdirectories were not searched.")) << archives;
  EXPECT_TRUE(Contains(header, "Archive files were searched."));
  const std::vector<std::string> listed = ListedLines(archives);
  EXPECT_TRUE(Contains(listed, "A.TXT"));
  EXPECT_TRUE(Contains(listed, "C:\\(PLAIN.ZIP)"));
  EXPECT_TRUE(Contains(listed, "     HELLO.TXT           560"));
  EXPECT_TRUE(Contains(listed, "C:\\(PLAIN.ZIP/SUB/)"));
  EXPECT_FALSE(Contains(listed, "B.TXT"));

  // Stopped at the first file of the directory, then at a member inside the archive.
  const std::string stop = windir.read("stop.json");
  EXPECT_EQ(ListedLines(stop),
            (std::vector<std::string>{"C:\\", "     A.TXT                 2  " +
                                                  ListedLines(archives)[1].substr(30),
                                      "----- Search stopped at first file -----"}));
  EXPECT_TRUE(HasText(ControlLine(stop, "Static", 300), "1 Files"));
  const std::vector<std::string> member = ListedLines(windir.read("member.json"));
  ASSERT_EQ(member.size(), 3u);
  EXPECT_EQ(member[0], "C:\\(PLAIN.ZIP)");
  EXPECT_EQ(member[1].rfind("     HELLO.TXT", 0), 0u);
  EXPECT_EQ(member[2], "----- Search stopped at first file -----");

  const std::string file = windir.read("trawl.ini");
  EXPECT_NE(file.find("SearchArchives=Yes\nSearchSubdirectories=No\n"), std::string::npos);
  EXPECT_NE(file.find("StopAtFirstFile=Yes\n"), std::string::npos);
}

// One row of quick buttons for up to 13 drives, two beyond: turning them off makes the main
// window shorter by the rows shown; OK without a change and Cancel after ticking leave it.
TEST(OptionsDialog, ShowQuickbuttonsResizesTheMainWindowOnlyWhenItChanges) {
  const struct {
    int drives;
    int rows;
  } kCases[] = {{2, 1}, {13, 1}, {14, 2}};
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.drives);
    trawltest::TempDir windir, drive;
    std::string drives;
    for (int k = 0; k < testCase.drives; ++k)
      drives += std::string(k == 0 ? "" : ";") + static_cast<char>('C' + k) + "=" + drive.path().string();
    const std::string script =
        Dump(windir, "start.json") + SetOptions({kShowQuickbuttonsBox}) + Dump(windir, "off.json") +
        SetOptions({}) + Dump(windir, "unchanged.json") + SetOptions({kShowQuickbuttonsBox}) +
        Dump(windir, "on.json") + SetOptions({kSearchArchivesBox, kShowQuickbuttonsBox}, true) +
        Dump(windir, "cancelled.json") + "key Alt+F4\n";
    ASSERT_EQ(RunProgramWithDrives(windir, drives, script), 0);

    const std::string start = windir.read("start.json");
    const int height = FrameHeight(WindowLine(start, "TRAWLClass", "Trawler Version 3.0a for Windows"));
    const int row = FrameHeight(ControlLine(start, "Button", 501));
    ASSERT_GT(row, 0);
    auto heightIn = [&](const char* name) {
      return FrameHeight(WindowLine(windir.read(name), "TRAWLClass", "Trawler Version 3.0a for Windows"));
    };
    EXPECT_EQ(heightIn("off.json"), height - testCase.rows * row);
    EXPECT_EQ(heightIn("unchanged.json"), height - testCase.rows * row);
    EXPECT_EQ(heightIn("on.json"), height);
    EXPECT_EQ(heightIn("cancelled.json"), height);
    const std::string file = windir.read("trawl.ini");
    EXPECT_NE(file.find("SearchArchives=No\n"), std::string::npos);
    EXPECT_NE(file.find("ShowQuickbuttons=Yes\n"), std::string::npos);
  }
}

// The output window follows the main window, back at the list's first line, when the quick
// buttons are turned off, and stays as it is after OK without a change.
TEST(OptionsDialog, TheOutputWindowIsPlacedAgainOnlyWhenTheQuickButtonsChange) {
  trawltest::TempDir windir, drive;
  for (int k = 0; k < 60; ++k) drive.write("F" + std::to_string(10 + k) + ".TXT", "x\n");
  const std::string script = "clock 2026-05-01T09:30:00\nkey Enter\nwait\nkey PgDn\n" +
                             Dump(windir, "scrolled.json") + "key Ctrl+Tab\n" + SetOptions({}) +
                             Dump(windir, "unchanged.json") + SetOptions({kShowQuickbuttonsBox}) +
                             Dump(windir, "placed.json") + "key Alt+F4\n";
  ASSERT_EQ(RunProgram(windir, drive, script), 0);

  const std::string scrolled = windir.read("scrolled.json");
  const std::vector<std::string> scrolledLines = PaintedTexts(scrolled, "TRAWLOutputClass");
  ASSERT_FALSE(scrolledLines.empty());
  EXPECT_EQ(scrolledLines[0].rfind("Start time:", 0), std::string::npos);
  const std::string unchanged = windir.read("unchanged.json");
  EXPECT_EQ(PaintedTexts(unchanged, "TRAWLOutputClass"), scrolledLines);
  EXPECT_EQ(WindowLine(unchanged, "TRAWLOutputClass", "Trawler Output ").substr(0, 120),
            WindowLine(scrolled, "TRAWLOutputClass", "Trawler Output ").substr(0, 120));

  const std::string placed = windir.read("placed.json");
  const std::vector<std::string> placedLines = PaintedTexts(placed, "TRAWLOutputClass");
  ASSERT_FALSE(placedLines.empty());
  EXPECT_EQ(placedLines[0].rfind("Start time:", 0), 0u);
  // Directly below the main window, which is now shorter.
  const std::string mainLine = WindowLine(placed, "TRAWLClass", "Trawler Version 3.0a for Windows");
  const std::string outputLine = WindowLine(placed, "TRAWLOutputClass", "Trawler Output ");
  int left, top, right, bottom, outLeft, outTop, outRight, outBottom;
  ASSERT_EQ(std::sscanf(mainLine.c_str() + mainLine.find("\"rect\": ["), "\"rect\": [%d, %d, %d, %d]",
                        &left, &top, &right, &bottom),
            4);
  ASSERT_EQ(std::sscanf(outputLine.c_str() + outputLine.find("\"rect\": ["),
                        "\"rect\": [%d, %d, %d, %d]", &outLeft, &outTop, &outRight, &outBottom),
            4);
  EXPECT_EQ(outTop, bottom);
  EXPECT_EQ(outLeft, left);
}

}  // namespace
}  // namespace shelltest
