// How trawl.ini is left by closes that are not one copy's Alt+F4: two copies closing at the same
// moment, and a quit request from the host (SIGTERM) on an X display.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/support/xvfb_server.h"

namespace shelltest {
namespace {

// Starts the build's trawler with the variables ENVIRONMENT added; returns its process id.
pid_t Start(const std::vector<std::pair<std::string, std::string>>& environment) {
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    const std::string program = ProgramPath().string();
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Waits for PROCESS; its exit status, or -1 when it did not exit normally.
int Finish(pid_t process) {
  int status = 0;
  if (waitpid(process, &status, 0) != process) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The [Config] section written by a close with the DOS Standard PATTERN.
std::string ConfigOf(const std::string& pattern) {
  return "[Config]\nSearchType=DOS Standard\nDOSSearchPattern=" + pattern +
         "\nREXSearchPattern=.\n\n";
}

TEST(SettingsClose, TwoCopiesClosingAtOnceEachLeaveAWholeFile) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  trawltest::TempDir windir, drive;
  // A foreign key and no SearchType: each close writes its file from scratch.
  windir.write("trawl.ini", "[Other]\nKeep=1\n");
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<pid_t> copies;
    for (const char* pattern : {"FIRST.*", "SECOND.*"}) {
      const std::string script = "type " + std::string(pattern) + "\nkey Alt+F4\n";
      const std::filesystem::path scriptPath =
          windir.write(std::string(pattern) + "script.txt", script);
      copies.push_back(Start({{"TRAWLER_DISPLAY", "headless"},
                              {"TRAWLER_WINDIR", windir.path().string()},
                              {"TRAWLER_DRIVES", "C=" + drive.path().string()},
                              {"TRAWLER_SCRIPT", scriptPath.string()}}));
    }
    for (pid_t copy : copies) EXPECT_EQ(Finish(copy), 0);
    const std::string file = windir.read("trawl.ini");
    // One copy's file, whole: its own pattern, every section, the foreign key gone.
    const bool first = file.rfind(ConfigOf("FIRST.*"), 0) == 0;
    const bool second = file.rfind(ConfigOf("SECOND.*"), 0) == 0;
    EXPECT_TRUE(first || second) << file;
    EXPECT_NE(file.find("\nCommandSuffix=''\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("[Other]"), std::string::npos) << file;
    windir.write("trawl.ini", "[Other]\nKeep=1\n");
  }
  // Nothing is left beside the file.
  for (const auto& entry : std::filesystem::directory_iterator(windir.path()))
    EXPECT_NE(entry.path().filename().string().size(), 8u) << entry.path();
}

TEST(SettingsClose, AQuitRequestFromTheHostSavesTheSettings) {
  ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << "build the trawler target first";
  trawltest::XvfbServer server;
  if (server.display().empty()) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  trawltest::TempDir windir, drive;
  const pid_t program = Start({{"TRAWLER_DISPLAY", "sdl"},
                               {"DISPLAY", server.display()},
                               {"TRAWLER_WINDIR", windir.path().string()},
                               {"TRAWLER_DRIVES", "C=" + drive.path().string()}});
  const std::string found =
      server.Xdotool("search --sync --onlyvisible --name \"Trawler Version 3.0a for Windows\"");
  EXPECT_FALSE(found.empty());
  kill(program, SIGTERM);
  EXPECT_EQ(Finish(program), 0);
  EXPECT_EQ(windir.read("trawl.ini").rfind(ConfigOf("*.*"), 0), 0u) << windir.read("trawl.ini");
}

}  // namespace
}  // namespace shelltest
