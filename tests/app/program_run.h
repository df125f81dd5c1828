// Running the built trawler program headless with an automation script, and reading the window
// dumps it writes.
#ifndef TRAWL_TESTS_APP_PROGRAM_RUN_H
#define TRAWL_TESTS_APP_PROGRAM_RUN_H

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace shelltest {

// The trawler executable of this build.
inline std::filesystem::path ProgramPath() {
  return std::filesystem::path(TRAWL_BINARY_DIR) / "trawler";
}

// Runs the program PROGRAM (the build's trawler unless given) with TRAWLER_DISPLAY=headless, the
// Windows directory WINDIR, the drive map DRIVES ("C=/x;D=/y") and SCRIPT as its automation
// script (written into WINDIR). Returns the exit status, or -1 when the program did not end
// normally.
inline int RunProgramWithDrives(const trawltest::TempDir& windir, const std::string& drives,
                                const std::string& script,
                                const std::filesystem::path& program = ProgramPath()) {
  std::filesystem::path scriptPath = windir.write("script.txt", script);
  trawltest::ScopedEnv display("TRAWLER_DISPLAY", "headless");
  trawltest::ScopedEnv windows("TRAWLER_WINDIR", windir.path().string());
  trawltest::ScopedEnv driveMap("TRAWLER_DRIVES", drives);
  trawltest::ScopedEnv automation("TRAWLER_SCRIPT", scriptPath.string());
  std::string command = "timeout 120 '" + program.string() + "'";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The same with drive C: at DRIVE alone.
inline int RunProgram(const trawltest::TempDir& windir, const trawltest::TempDir& drive,
                      const std::string& script,
                      const std::filesystem::path& program = ProgramPath()) {
  return RunProgramWithDrives(windir, "C=" + drive.path().string(), script, program);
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

// The texts that the top-level window of class CLASS_NAME painted, as the dump lists them in
// its "painted" items, ordered by row and then by column; JSON escapes of quotes and
// backslashes are undone. Empty when there is no such window.
inline std::vector<std::string> PaintedTexts(const std::string& dump, const std::string& className) {
  std::istringstream lines(dump);
  std::string line;
  const std::string classField = "\"class\": \"" + className + "\"";
  while (std::getline(lines, line)) {
    if (line.find(classField) != std::string::npos) break;
  }
  struct Item {
    int y, x;
    std::string text;
  };
  std::vector<Item> items;
  const size_t painted = line.find("\"painted\": [");
  if (painted == std::string::npos) return {};
  static const std::regex kItem(R"re(\{"x": (-?\d+), "y": (-?\d+), "text": "((?:[^"\\]|\\.)*)"\})re");
  // The painted items come before the window's children, whose own texts must not count.
  const size_t children = line.find("\"children\": [", painted);
  const size_t end = children == std::string::npos ? line.size() : children;
  for (std::sregex_iterator it(line.begin() + painted, line.begin() + end, kItem), last;
       it != last; ++it) {
    std::string text;
    const std::string raw = (*it)[3];
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
      text += raw[i];
    }
    items.push_back({std::stoi((*it)[2]), std::stoi((*it)[1]), text});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  std::vector<std::string> texts;
  for (const Item& item : items) texts.push_back(item.text);
  return texts;
}

}  // namespace shelltest

#endif
