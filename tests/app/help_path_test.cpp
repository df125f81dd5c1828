// The help path: the program's folder and "trawl.hlp", or "?" when no 8.3 name fits after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "app/app_state.h"
#include "app/help.h"

namespace {

// A module path whose last backslash stands at INDEX: "C:" and 'D' padding, then
// "\TRAWLER.EXE".
std::string PathWithSeparatorAt(int index) {
  return "C:" + std::string(index - 2, 'D') + "\\TRAWLER.EXE";
}

TEST(HelpPath, FileNameAfterTheLastSeparatorWhenAnEightDotThreeNameFits) {
  const struct {
    std::string modulePath;
    std::string helpPath;
  } kCases[] = {
      {"C:\\TRAWLER\\TRAWLER.EXE", "C:\\TRAWLER\\trawl.hlp"},
      {"C:\\TRAWLER.EXE", "C:\\trawl.hlp"},
      {"C:TRAWLER.EXE", "C:trawl.hlp"},
      {"TRAWLER.EXE", "trawl.hlp"},
      {"", "?"},
      {PathWithSeparatorAt(66), PathWithSeparatorAt(66).substr(0, 67) + "trawl.hlp"},
      {PathWithSeparatorAt(67), PathWithSeparatorAt(67).substr(0, 68) + "?"},
      {PathWithSeparatorAt(77), PathWithSeparatorAt(77).substr(0, 78) + "?"},
      // The folder no longer fits in the buffer: it is cut and still ends in "?".
      {PathWithSeparatorAt(78), PathWithSeparatorAt(78).substr(0, 78) + "?"},
      {PathWithSeparatorAt(150), PathWithSeparatorAt(150).substr(0, 78) + "?"},
      // A long program name in a short folder: the folder is what counts.
      {"C:\\TOOLS\\" + std::string(100, 'N') + ".EXE", "C:\\TOOLS\\trawl.hlp"},
      // A short folder under a long one is not mistaken for the program's folder.
      {"C:\\TOOLS\\" + std::string(100, 'F') + "\\TRAWLER.EXE",
       "C:\\TOOLS\\" + std::string(69, 'F') + "?"},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.modulePath);
    char buffer[HelpPathSize + 8];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    CompleteHelpPath(testCase.modulePath.c_str(), buffer);
    EXPECT_EQ(std::string(buffer), testCase.helpPath);
    // Nothing is written beyond the 80-byte buffer.
    EXPECT_EQ(std::string(buffer + HelpPathSize, 8), std::string(8, '#'));
  }
}

}  // namespace
