// The help path: the program's folder and "trawl.hlp", or "?" when no 8.3 name fits after it.
#include <gtest/gtest.h>

#include <string>

#include "app/app_state.h"
#include "app/help.h"

namespace {

// A module path whose last backslash stands at INDEX: "C:" and 'D' padding, then
// "\TRAWLER.EXE", cut to fit the buffer as GetModuleFileName cuts it.
std::string PathWithSeparatorAt(int index) {
  std::string path = "C:" + std::string(index - 2, 'D') + "\\TRAWLER.EXE";
  return path.substr(0, HelpPathSize - 1);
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
      {"", "trawl.hlp"},
      {PathWithSeparatorAt(66), PathWithSeparatorAt(66).substr(0, 67) + "trawl.hlp"},
      {PathWithSeparatorAt(67), PathWithSeparatorAt(67).substr(0, 68) + "?"},
      {PathWithSeparatorAt(77), PathWithSeparatorAt(77).substr(0, 78) + "?"},
      // The separator is the last character that fits: the "?" takes its place.
      {PathWithSeparatorAt(78), PathWithSeparatorAt(78).substr(0, 78) + "?"},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.modulePath);
    char buffer[HelpPathSize + 8];
    std::fill(std::begin(buffer), std::end(buffer), '#');
    testCase.modulePath.copy(buffer, testCase.modulePath.size());
    buffer[testCase.modulePath.size()] = '\0';
    CompleteHelpPath(buffer);
    EXPECT_EQ(std::string(buffer), testCase.helpPath);
    // Nothing is written beyond the 80-byte buffer.
    EXPECT_EQ(std::string(buffer + HelpPathSize, 8), std::string(8, '#'));
  }
}

}  // namespace
