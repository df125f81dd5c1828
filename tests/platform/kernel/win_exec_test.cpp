// WinExec: command-line splitting, result codes, and real programs started without a shell.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/kernel/command_line.h"
#include "platform/win16.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

// Splits command lines and recognises DOS paths as plain functions first, then starts real
// programs through WinExec. The fixture builds a small drive C: with documents, a junk executable
// and a script that records its arguments and current folder. WinExec may return before that
// script has finished, so tests wait for its output file before comparing. Several tests also
// check that no child process remains.
TEST(CommandLineTest, SplitsAtSpacesWithQuotesGrouping) {
  struct Case {
    const char* line;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"prog", {"prog"}},
      {"  prog   a\tb  ", {"prog", "a", "b"}},
      {"prog \"a b\" c", {"prog", "a b", "c"}},
      {"prog a\"b c\"d", {"prog", "ab cd"}},
      {"prog \"\" x", {"prog", "", "x"}},
      {"prog \"unclosed arg", {"prog", "unclosed arg"}},
      {"C:\\DIR\\P.EXE \"C:\\MY DIR\\\" x", {"C:\\DIR\\P.EXE", "C:\\MY DIR\\", "x"}},
      {"prog ; rm -rf / | cat $HOME `id`",
       {"prog", ";", "rm", "-rf", "/", "|", "cat", "$HOME", "`id`"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::SplitCommandLine(c.line), c.expected) << c.line;
  }
}

TEST(CommandLineTest, RecognisesDosPaths) {
  struct Case {
    const char* argument;
    bool dosPath;
  } cases[] = {{"C:\\DOCS\\A.TXT", true}, {"c:a.txt", true}, {"DOCS\\A.TXT", true},
               {"z:", true},              {"a.txt", false},  {"/usr/bin/x", false},
               {"-x", false},             {"1:2", false},    {"http://x", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::LooksLikeDosPath(c.argument), c.dosPath) << c.argument;
  }
}

class WinExecTest : public KernelTest {
 protected:
  void SetUp() override {
    root_.write("DOCS/README.TXT", "text");
    root_.write("DOCS/My Notes.txt", "text");
    // The explicit length, 2 + 7 + 2 = 11, keeps the NUL and the byte after it.
    Executable("BIN/GARBAGE.EXE", std::string("\x7f\x01garbage\x00\xff", 11));
    // Writes its arguments, one a line, to ARGS.OUT beside it, all at once.
    std::string out = (root_.path() / "BIN" / "ARGS.OUT").string();
    // The output grows under a .tmp name and is then renamed, so a waiting test cannot see half of
    // it. mv has its full path because one test sets PATH to folders that do not hold it.
    Executable("BIN/ECHOARGS.SH", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                      out + ".tmp'\npwd >> '" + out + ".tmp'\n/bin/mv '" + out +
                                      ".tmp' '" + out + "'\n");
  }

  void Executable(const std::string& name, const std::string& content) {
    std::filesystem::path path = root_.write(name, content);
    chmod(path.c_str(), 0755);
  }

  // The arguments that ECHOARGS.SH wrote, waiting for them up to ten seconds.
  std::string EchoedArguments() {
    for (int i = 0; i < 1000 && !std::filesystem::exists(root_.path() / "BIN" / "ARGS.OUT"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return root_.read("BIN/ARGS.OUT");
  }

  // waitpid fails with ECHILD only when there is no child at all. A running child gives 0 and a
  // finished one its pid, and both count as children here.
  static bool HasChildren() { return waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD; }
};

TEST_F(WinExecTest, ResultCodes) {
  // The low codes tell a missing file (2) from a missing folder or drive (3) and from something
  // that cannot be run (11). A started program gives 33, above the range of error codes.
  struct Case {
    const char* line;
    UINT result;
  } cases[] = {
      {"C:\\BIN\\MISSING.EXE", 2},
      {"C:\\NOFOLDER\\X.EXE", 3},
      {"Q:\\X.EXE", 3},
      {"C:\\DOCS\\README.TXT", 11},  // not executable
      {"C:\\DOCS", 11},              // a folder
      {"C:\\BIN\\GARBAGE.EXE", 11},  // executable, but no program the host can run
      {"", 2},
      {"   ", 2},
      {"trawl-no-such-program", 2},
      {"/nonexistent/folder/prog", 3},
      {"true", 33},
      {"/bin/sh -c true", 33},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WinExec(c.line, 1), c.result) << c.line;
  }
  EXPECT_EQ(WinExec(nullptr, 1), 2u);
  EXPECT_FALSE(HasChildren());  // every intermediate process has been reaped
}

TEST_F(WinExecTest, StartsAProgramWithTranslatedArguments) {
  // Arguments naming existing files become host paths in the host's spelling, so "MY NOTES.TXT"
  // arrives as "My Notes.txt". A DOS path that leads nowhere is passed as written, and "$HOME;x"
  // stays one argument because no shell expands it.
  ASSERT_EQ(WinExec("C:\\BIN\\ECHOARGS.SH \"a  b\" C:\\DOCS\\README.TXT \"C:\\DOCS\\MY NOTES.TXT\" "
                    "plain $HOME;x C:\\NOFOLDER\\X",
                    1),
            33u);
  std::string root = root_.path().string();
  EXPECT_EQ(EchoedArguments(), "a  b\n" + root + "/DOCS/README.TXT\n" + root +
                                   "/DOCS/My Notes.txt\nplain\n$HOME;x\nC:\\NOFOLDER\\X\n" +
                                   root + "\n");  // started in the current DOS folder
  EXPECT_FALSE(HasChildren());
}

TEST_F(WinExecTest, BareNamesAreFoundOnlyInAbsolutePathFolders) {
  std::string bin = (root_.path() / "BIN").string();
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(bin);
  {
    // The current folder holds the script, so a search that followed ".", the empty entry or a
    // relative name could find it; the result must still be 2.
    ScopedEnv path("PATH", ".::BIN");
    EXPECT_EQ(WinExec("ECHOARGS.SH", 1), 2u);
  }
  {
    ScopedEnv path("PATH", "/nonexistent:" + bin);
    EXPECT_EQ(WinExec("ECHOARGS.SH one", 1), 33u);
  }
  // The current folder belongs to the whole process, so it is put back for later tests.
  std::filesystem::current_path(previous);
  // Only the argument is compared, since the script's folder line follows it.
  EXPECT_EQ(EchoedArguments().substr(0, 4), "one\n");
}

}  // namespace
}  // namespace trawltest
