// Opening a listed file: the command lines built for programs, associations and archive members,
// the Extract dialog's three answers, the current directory while an archive's program starts,
// and the launch messages. Every program started is a recorder script in the test's own folder
// that writes its working folder and its arguments, one per line; no real program runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/init_instance.h"
#include "app/window_classes.h"
#include "results/open_listed_file.h"
#include "tests/app/shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using shelltest::ShellTest;

class OpenListedFileTest : public ShellTest {
 protected:
  void SetUp() override {
    recorder_ = drive_.path() / "bin" / "recorder";
    record_ = drive_.path() / "record.txt";
    drive_.write("bin/recorder",
                 "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                     record_.string() + ".part'\nmv '" + record_.string() + ".part' '" +
                     record_.string() + "'\n");
    chmod(recorder_.c_str(), 0755);
    windowsDirectory_.write("WIN.INI", "[windows]\nPrograms=com exe bat pif\n[Extensions]\n"
                                       "txt=" + recorder_.string() + " ^.txt\n"
                                       "zip=" + recorder_.string() + " ^.zip\n"
                                       "dat=missing-viewer-program ^.dat\n");
    platform::ReloadPlatformSettingsForTests();
    ASSERT_TRUE(RegisterWindowClasses(Instance()));
    ASSERT_TRUE(InitInstance(Instance(), SW_SHOWNORMAL));
    outputWindow = mainWindow;  // the owner the messages and the dialog are given
  }

  // What the recorder wrote (working folder first, then one argument a line), waiting up to five
  // seconds for it; empty when nothing was started.
  std::vector<std::string> Recorded(bool expectStart = true) {
    for (int i = 0; i < (expectStart ? 500 : 30) && !fs::exists(record_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(record_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Opens NAME under HEADING while SCRIPT answers the Extract dialog.
  void OpenWithScript(const char* heading, const char* name, const std::string& script) {
    platform::SetEndProgramHookForTests([](int) {});
    platform::StartAutomationForTests(script);
    OpenListedFile(heading, name);
    platform::StopAutomationForTests();
    platform::SetEndProgramHookForTests(nullptr);
  }

  std::string Host(const std::string& relative) { return (drive_.path() / relative).string(); }

  fs::path recorder_;
  fs::path record_;
};

// Plain files: programs by extension, associations, and names that must arrive as one argument.
TEST_F(OpenListedFileTest, PlainFilesStartTheirProgramOrAssociation) {
  struct Case {
    const char* heading;
    const char* name;
    std::vector<std::string> arguments;  // after the program itself
  };
  drive_.write("DOCS/README.TXT", "x");
  drive_.write("DOCS/My File.txt", "x");
  drive_.write("DOCS/a;b&c$(id).txt", "x");
  drive_.write("DOCS/-rf.txt", "x");
  drive_.write("DOCS/M\xc3\xbcller.txt", "x");
  drive_.write("Old (1)/NOTE.TXT", "x");
  const Case cases[] = {
      {"C:\\DOCS", "README.TXT", {Host("DOCS/README.TXT")}},
      {"C:\\DOCS\\", "README.TXT", {Host("DOCS/README.TXT")}},
      {"C:\\DOCS", "My File.txt", {Host("DOCS/My File.txt")}},
      {"C:\\DOCS", "a;b&c$(id).txt", {Host("DOCS/a;b&c$(id).txt")}},
      {"C:\\DOCS", "-rf.txt", {Host("DOCS/-rf.txt")}},
      {"C:\\DOCS", "M\xc3\xbcller.txt", {Host("DOCS/M\xc3\xbcller.txt")}},
      // A directory whose own name holds "(" is still a directory, not an archive.
      {"C:\\Old (1)", "NOTE.TXT", {Host("Old (1)/NOTE.TXT")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading) + " | " + c.name);
    fs::remove(record_);
    OpenListedFile(c.heading, c.name);
    std::vector<std::string> recorded = Recorded();
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 1, recorded.end()), c.arguments);
    EXPECT_TRUE(shown_.empty());
  }
}

TEST_F(OpenListedFileTest, ProgramsStartThemselvesAndOtherFilesGetTheLaunchMessage) {
  drive_.write("APPS/SETUP.EXE", "#!/bin/sh\necho started > '" + record_.string() + "'\n");
  chmod(Host("APPS/SETUP.EXE").c_str(), 0755);
  drive_.write("FOO.EX", "not a program");
  OpenListedFile("C:\\APPS", "SETUP.EXE");
  EXPECT_EQ(Recorded(), std::vector<std::string>{"started"});
  EXPECT_TRUE(shown_.empty());

  // EX occurs in COM EXE BAT PIF, so FOO.EX is taken for a program; it is none.
  OpenListedFile("C:\\", "FOO.EX");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "The application is not a valid one:\r'C:\\FOO.EX'");
  EXPECT_FALSE(shown_[0].hasCaption);
  EXPECT_EQ(shown_[0].type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
}

TEST_F(OpenListedFileTest, RefusalsAndLaunchErrorsShowTheirMessageAndStartNothing) {
  struct Case {
    const char* heading;
    const char* name;
    std::string message;
  };
  const Case cases[] = {
      {"C:\\DOCS", "DATA.XYZ",
       "File: DATA.XYZ\nNo association defined for .XYZ files.\nUse File Manager to define one."},
      {"C:\\DOCS", "MAKEFILE",
       "File: MAKEFILE\nNo association defined for  files.\nUse File Manager to define one."},
      {"C:\\DL(PACK.ARJ)", "A.TXT",
       "File: PACK.ARJ\nNo association defined for .ARJ files.\nUse File Manager to define one."},
      {"C:\\DOCS", "REPORT.DAT",
       "The system cannot find the specified file:\r'missing-viewer-program  C:\\DOCS\\REPORT.DAT'"},
      // No quoting can carry a double quote inside one argument.
      {"C:\\DOCS", "say \"hi\".txt",
       "The system cannot find the specified file:\r'C:\\DOCS\\say \"hi\".txt'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown_.clear();
    OpenListedFile(c.heading, c.name);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, c.message);
    EXPECT_FALSE(shown_[0].hasCaption);
  }
  EXPECT_TRUE(Recorded(false).empty());
}

TEST_F(OpenListedFileTest, LaunchMessagesCarryTheirCodeAndCommand) {
  struct Case {
    UINT code;
    const char* message;
  };
  const Case cases[] = {
      {0, "System out of memory or resources."},
      {2, "The system cannot find the specified file:\r'x y'"},
      {3, "The system cannot find the specified path:\r'x y'"},
      {11, "The application is not a valid one:\r'x y'"},
      {31, "Unknown error: 31\r'x y'"},
  };
  for (const Case& c : cases) {
    shown_.clear();
    ReportLaunchError(c.code, "x y");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].text, c.message);
  }
}

// An archive member: the Extract dialog's answers, the member argument, and the archive's folder
// as the current directory while the program starts.
TEST_F(OpenListedFileTest, ArchiveMembersGoToTheArchivesProgramAfterTheExtractDialog) {
  drive_.write("DL/PACK.ZIP", "zip");
  drive_.write("DL/My Pack.zip", "zip");
  fs::create_directories(drive_.path() / "ELSEWHERE");
  ASSERT_EQ(_chdir("C:\\ELSEWHERE"), 0u);
  struct Case {
    const char* heading;
    const char* name;
    const char* script;
    std::vector<std::string> recorded;  // working folder, then the arguments; empty: no start
  };
  const std::string pack = Host("DL/PACK.ZIP");
  const Case cases[] = {
      {"C:\\DL(PACK.ZIP/DOCS/)", "README.TXT", "key Enter\n", {Host("DL"), pack, "DOCS/README.TXT"}},
      {"C:\\DL(PACK.ZIP/DOCS/)", "README.TXT",
       "click \"Extract Archive Files\" 103\nkey Enter\n", {Host("DL"), pack}},
      {"C:\\DL(PACK.ZIP)", "README.TXT", "key Esc\n", {}},
      {"C:\\DL(PACK.ZIP)", "README.TXT", "click \"Extract Archive Files\" 106\n", {}},
      {"C:\\DL(My Pack.zip)", "A B.txt", "key Enter\n", {Host("DL"), Host("DL/My Pack.zip"), "A B.txt"}},
      // A member that reads like an option comes after "--".
      {"C:\\DL(PACK.ZIP)", "-x.txt", "key Enter\n", {Host("DL"), pack, "--", "-x.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading) + " " + c.script);
    fs::remove(record_);
    OpenWithScript(c.heading, c.name, c.script);
    EXPECT_EQ(Recorded(!c.recorded.empty()), c.recorded);
    EXPECT_EQ(extractChoice, c.recorded.empty() ? 0 : c.recorded.size() == 2 ? 2 : 1);
    char current[256];
    ASSERT_NE(_getcwd(current, sizeof current), nullptr);
    EXPECT_STREQ(current, "C:\\ELSEWHERE");
  }
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
