// Where the program's data files are looked for: the installed share folder or the program's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/kernel/host_environment.h"
#include "tests/support/temp_dir.h"

namespace trawltest {
namespace {

TEST(DataFolder, InstalledShareFolderElseTheProgramsOwn) {
  TempDir root;
  const std::string base = root.path().string();
  root.write("usr/bin/trawler", "");
  root.write("usr/share/trawler/trawl.hlp", "");
  root.write("build/trawler", "");
  root.write("share/trawler/trawl.hlp", "");  // beside build/, which is not a bin folder
  root.write("opt/bin/trawler", "");           // no opt/share/trawler
  root.write("usr/share/other/x", "");
  const struct {
    std::string program;
    std::string folder;
  } kCases[] = {
      {base + "/usr/bin/trawler", base + "/usr/share/trawler"},
      {base + "/usr/bin/other", base + "/usr/share/other"},
      {base + "/build/trawler", base + "/build"},
      {base + "/opt/bin/trawler", base + "/opt/bin"},
      {"", ""},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.program);
    EXPECT_EQ(platform::DataFolderOfProgram(testCase.program), testCase.folder);
  }
}

}  // namespace
}  // namespace trawltest
