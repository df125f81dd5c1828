// The settings file's path: in the Windows directory, or at the root of the current drive when
// the directory is too long for the name to fit in 200 bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/settings.h"
#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SettingsPath, TheWindowsDirectoryOrTheRootWhenTheNameWouldNotFit) {
  const struct {
    std::string folder;  // the Windows directory below drive C:
    std::string expected;
  } kCases[] = {
      {"WINDOWS", "C:\\WINDOWS\\trawl.ini"},
      // 3 + 185 characters: with "\trawl.ini" exactly 198 bytes, the last length that fits.
      {std::string(185, 'W'), "C:\\" + std::string(185, 'W') + "\\trawl.ini"},
      {std::string(100, 'W') + "/" + std::string(86, 'W'), "\\trawl.ini"},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.expected);
    trawltest::TempDir drive;
    std::filesystem::create_directories(drive.path() / testCase.folder);
    trawltest::ScopedEnv windir("TRAWLER_WINDIR", (drive.path() / testCase.folder).string());
    trawltest::ScopedEnv drives("TRAWLER_DRIVES", "C=" + drive.path().string());
    platform::ResetPlatformForTests();
    char path[IniPathSize];
    MakeIniPath(path);
    EXPECT_EQ(std::string(path), testCase.expected);
  }
  platform::ResetPlatformForTests();
}

}  // namespace
