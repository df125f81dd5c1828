// Running the built trawler program headless with an automation script, and reading the window
// dumps it writes.
#ifndef TRAWL_TESTS_APP_PROGRAM_RUN_H
#define TRAWL_TESTS_APP_PROGRAM_RUN_H

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace shelltest {

// The trawler executable of this build.
inline std::filesystem::path ProgramPath() {
  return std::filesystem::path(TRAWL_BINARY_DIR) / "trawler";
}

// Runs the program PROGRAM (the build's trawler unless given) with TRAWLER_DISPLAY=headless, the
// Windows directory WINDIR, drive C: at DRIVE and SCRIPT as its automation script (written into
// WINDIR). Returns the exit status, or -1 when the program did not end normally.
inline int RunProgram(const trawltest::TempDir& windir, const trawltest::TempDir& drive,
                      const std::string& script,
                      const std::filesystem::path& program = ProgramPath()) {
  std::filesystem::path scriptPath = windir.write("script.txt", script);
  trawltest::ScopedEnv display("TRAWLER_DISPLAY", "headless");
  trawltest::ScopedEnv windows("TRAWLER_WINDIR", windir.path().string());
  trawltest::ScopedEnv drives("TRAWLER_DRIVES", "C=" + drive.path().string());
  trawltest::ScopedEnv automation("TRAWLER_SCRIPT", scriptPath.string());
  std::string command = "timeout 120 '" + program.string() + "'";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The line of DUMP that describes the window of class CLASS_NAME whose text is TEXT (each
// window is one line of the dump, its children on the lines after it); empty when none.
inline std::string WindowLine(const std::string& dump, const std::string& className,
                              const std::string& text) {
  std::istringstream lines(dump);
  std::string line;
  const std::string classField = "\"class\": \"" + className + "\"";
  const std::string textField = "\"text\": \"" + text + "\"";
  while (std::getline(lines, line)) {
    if (line.find(classField) != std::string::npos && line.find(textField) != std::string::npos)
      return line;
  }
  return "";
}

}  // namespace shelltest

#endif
