// Printing through the File menu of the built program, as a user does it with keys: a search,
// Ctrl+Tab back to the main window, Alt+F and P, the page question answered with Enter. The
// first-start WIN.INI makes the PDF printer the default, and the PDF lands in the documents
// folder under the document's name; poppler reads it back. Headless with an automation script,
// and on an Xvfb display with the SDL backend, the keys sent through the X server (skipped
// without Xvfb and xdotool).
#include <gmock/gmock.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>

#include "tests/app/program_run.h"
#include "tests/export/pdf_text.h"
#include "tests/support/program_process.h"
#include "tests/support/xvfb_server.h"

namespace {

const char kQuestionBox[] = "\"caption\": \"Trawler\", \"text\": \"O.K. to print 1 pages?\"";

class PrintProgramTest : public ::testing::Test {
 protected:
  PrintProgramTest() {
    drive_.write("NOTES.TXT", "notes");
    drive_.write("DOCS/README.TXT", "read me");
    drive_.write("DOCS/PICTURE.PNG", "png");
  }

  // The script up to the page question: the search, the main window, the File menu's Print.
  std::string ToTheQuestion() const {
    return "type *.txt\nkey Enter\nwait\nkey Ctrl+Tab\nkey Alt+F\nkey P\ndump " + Path("ask.json") +
           "\n";
  }
  std::string Path(const std::string& name) const { return (windir_.path() / name).string(); }
  std::string Pdf() const { return (documents_.path() / "TRAWL file list.pdf").string(); }

  trawltest::TempDir windir_, drive_, documents_;
  trawltest::ScopedEnv documentsFolder_{"XDG_DOCUMENTS_DIR", documents_.path().string()};
};

TEST_F(PrintProgramTest, TheMenuPrintsTheListToAPdfInTheDocumentsFolder) {
  ASSERT_TRUE(std::filesystem::exists(shelltest::ProgramPath())) << "build the trawler target";
  ASSERT_EQ(shelltest::RunProgram(windir_, drive_,
                                  ToTheQuestion() + "key Enter\nwait\ndump " + Path("after.json") +
                                      "\n"),
            0);
  EXPECT_THAT(windir_.read("ask.json"), ::testing::HasSubstr(kQuestionBox));

  // Afterwards the abort dialog is gone and the main window takes input again, with the focus.
  const std::string after = windir_.read("after.json");
  EXPECT_THAT(after, ::testing::Not(::testing::HasSubstr("Press ESC to cancel")));
  const std::string main =
      shelltest::WindowLine(after, "TRAWLClass", "Trawler Version 3.0a for Windows");
  EXPECT_THAT(main, ::testing::HasSubstr("\"enabled\": true"));

  ASSERT_EQ(pdftext::PageCount(Pdf()), 1) << Pdf();
  const std::string text = pdftext::PageText(Pdf(), 1);
  // The summary, one empty row, the list from its header on.
  EXPECT_THAT(text, ::testing::ContainsRegex("^2 files found\\. Search time: [0-9:]+\n\nStart time: "));
  for (const char* line : {"\nSearch pattern: *.TXT\n", "\nC:\\\n     NOTES.TXT ",
                           "\nC:\\DOCS\n     README.TXT "})
    EXPECT_THAT(text, ::testing::HasSubstr(line));
}

// No to the question prints nothing; the program goes on as before.
TEST_F(PrintProgramTest, NoToTheQuestionLeavesNoFile) {
  ASSERT_EQ(shelltest::RunProgram(windir_, drive_, ToTheQuestion() + "key N\nwait\n"), 0);
  EXPECT_THAT(windir_.read("ask.json"), ::testing::HasSubstr(kQuestionBox));
  EXPECT_TRUE(std::filesystem::is_empty(documents_.path()));
}

// The id of the control that has the focus in DUMP; -1 when none.
int FocusedControl(const std::string& dump) {
  std::smatch found;
  static const std::regex kFocused("\"id\": (-?[0-9]+), \"text\": \"[^\"]*\", \"rect\": \\[[^\\]]*\\], "
                                   "\"visible\": true, \"enabled\": true, \"focus\": true");
  return std::regex_search(dump, found, kFocused) ? std::stoi(found[1]) : -1;
}

// Printer Setup from the File menu: Tab runs through the printers, the face, the size and OK;
// a click on a printer's line makes it the default at once, and Esc afterwards keeps it.
TEST_F(PrintProgramTest, PrinterSetupByKeysAndAClickOnALine) {
  windir_.write("WIN.INI", "[windows]\ndevice=PDF Printer,PDF,FILE:\n[PrinterPorts]\n"
                           "PDF Printer=PDF,FILE:,15,45,LPT1:,15,45\n");
  const std::string open = "key Alt+F\nkey S\n";
  std::string tabs = open + "dump " + Path("tab0.json") + "\n";
  for (int press = 1; press <= 3; ++press)
    tabs += "key Tab\ndump " + Path("tab" + std::to_string(press) + ".json") + "\n";
  ASSERT_EQ(shelltest::RunProgram(windir_, drive_, tabs + "key Esc\n"), 0);
  const int expected[] = {101, 201, 202, 102};
  for (int press = 0; press <= 3; ++press)
    EXPECT_EQ(FocusedControl(windir_.read("tab" + std::to_string(press) + ".json")), expected[press])
        << "after " << press << " Tab";

  // Where the dialog painted the second line, in its client coordinates.
  std::smatch line;
  const std::string first = windir_.read("tab0.json");
  ASSERT_TRUE(std::regex_search(first, line, std::regex("\\{\"x\": ([0-9]+), \"y\": ([0-9]+), "
                                                         "\"text\": \"PDF Printer on LPT1:\"\\}")))
      << first;
  const std::string click = "click \"Printer Setup\" " + std::to_string(std::stoi(line[1]) + 20) +
                            " " + std::to_string(std::stoi(line[2]) + 4) + "\n";
  ASSERT_EQ(shelltest::RunProgram(windir_, drive_, open + click + "key Esc\nwait\n"), 0);
  EXPECT_THAT(windir_.read("WIN.INI"), ::testing::HasSubstr("device=PDF Printer,PDF,LPT1:\n"));
}

TEST_F(PrintProgramTest, OnXvfbTheFileMenuPrintsByKeys) {
  trawltest::XvfbServer xvfb;
  if (xvfb.display().empty()) GTEST_SKIP() << "Xvfb or xdotool missing";
  ASSERT_TRUE(std::filesystem::exists(shelltest::ProgramPath())) << "build the trawler target";
  const pid_t program = trawltest::StartProgram(
      shelltest::ProgramPath().string(),
      {"DISPLAY=" + xvfb.display(), "TRAWLER_DISPLAY=sdl", "TRAWLER_WINDIR=" + windir_.path().string(),
       "TRAWLER_DRIVES=C=" + drive_.path().string()});
  const auto firstWindow = [&](const std::string& title) {
    const std::string found = xvfb.Xdotool("search --sync --name '" + title + "'");
    return found.substr(0, found.find('\n'));
  };
  const std::string main = firstWindow("^Trawler Version 3.0a for Windows$");
  ASSERT_FALSE(main.empty()) << "the main window did not appear";
  xvfb.Xdotool("windowfocus --sync " + main);
  xvfb.Xdotool("type --delay 30 '*.txt'");
  xvfb.Xdotool("key Return");
  ASSERT_FALSE(firstWindow("^Trawler Output ").empty()) << "no output window";
  // The output window has the focus; Ctrl+Tab goes back to the main window and its menu.
  for (const char* key : {"ctrl+Tab", "alt+f", "p"}) xvfb.Xdotool(std::string("key --delay 100 ") + key);
  const std::string question = firstWindow("^Trawler$");
  ASSERT_FALSE(question.empty()) << "no page question";
  xvfb.Xdotool("key Return");

  int pages = -1;
  for (int tenth = 0; tenth < 300 && pages <= 0; ++tenth) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (std::filesystem::exists(Pdf())) pages = pdftext::PageCount(Pdf());
  }
  xvfb.Xdotool("windowfocus --sync " + main);
  xvfb.Xdotool("key alt+F4");
  EXPECT_EQ(trawltest::WaitForProgram(program, 30), 0);
  ASSERT_EQ(pages, 1) << "no PDF at " << Pdf();
  const std::string text = pdftext::PageText(Pdf(), 1);
  EXPECT_THAT(text, ::testing::ContainsRegex("^2 files found\\. Search time: [0-9:]+\n\nStart time: "));
  EXPECT_THAT(text, ::testing::HasSubstr("\nC:\\DOCS\n     README.TXT "));
}

}  // namespace
