// GetWindowsDirectory, GetModuleFileName and GetWinFlags.
#include "platform/win16.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

// Checks what a program learns about its surroundings: the mode flags, the Windows directory and
// its own file name. The answers derive from SYSTEM.INI and from the drive map in the environment,
// so a test that changes either one resets the platform before asking.
class ProgramInfoTest : public KernelTest {};

TEST_F(ProgramInfoTest, ModeFlagsFollowSystemIni) {
  struct Case {
    const char* setting;  // null: no SYSTEM.INI entry
    DWORD expected;
  } cases[] = {
      {nullptr, WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87},
      {"Enhanced", WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87},
      {"standard", WF_PMODE | WF_CPU486 | WF_STANDARD | WF_80x87},
      {"REAL", WF_CPU486 | WF_80x87},
      {"Turbo", WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(none)");
    // Null writes an empty file, which also clears the previous case's setting. An unknown mode
    // such as "Turbo" counts as enhanced, and "REAL" drops WF_PMODE.
    root_.write("windows/SYSTEM.INI",
                c.setting ? std::string("[Platform]\nMode=") + c.setting + "\n" : "");
    platform::ResetPlatformForTests();
    EXPECT_EQ(GetWinFlags(), c.expected);
  }
}

TEST_F(ProgramInfoTest, WindowsDirectoryIsADosPath) {
  char buffer[64];
  UINT length = GetWindowsDirectory(buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "C:\\windows");  // long names keep the host spelling
  EXPECT_EQ(length, 10u);
  char small[10] = "unchanged";
  // The path has 10 characters and needs an eleventh byte for its NUL. Nothing is copied when it
  // does not fit.
  EXPECT_EQ(GetWindowsDirectory(small, 10), 11u);  // too small: the size needed
  EXPECT_STREQ(small, "unchanged");
  EXPECT_EQ(GetWindowsDirectory(small, 0), 11u);
}

TEST_F(ProgramInfoTest, ModuleFileNameIsTheProgramAsADosPath) {
  // The test program lives in the build tree: map a drive onto its folder.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  ScopedEnv drives("TRAWLER_DRIVES", "C=" + root_.path().string() + ";D=" +
                                         program.parent_path().string());
  platform::ResetPlatformForTests();
  char buffer[260];
  int length = GetModuleFileName(nullptr, buffer, sizeof(buffer));
  std::string expected = "D:\\" + program.filename().string();
  EXPECT_EQ(std::string(buffer), expected);
  EXPECT_EQ(length, static_cast<int>(expected.size()));
  // Unlike GetWindowsDirectory, this call cuts the name to fit: three characters and a NUL, with 3
  // returned.
  EXPECT_EQ(GetModuleFileName(nullptr, buffer, 4), 3);
  EXPECT_STREQ(buffer, "D:\\");
}

}  // namespace
}  // namespace trawltest
