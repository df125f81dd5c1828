// A fresh Windows directory and drive C: for each kernel test, in a temporary folder.
#ifndef TRAWL_TESTS_PLATFORM_KERNEL_KERNEL_FIXTURE_H
#define TRAWL_TESTS_PLATFORM_KERNEL_KERNEL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace trawltest {

// ROOT/windows is the Windows directory (C:\WINDOWS), ROOT is drive C:.
class KernelTest : public ::testing::Test {
 protected:
  KernelTest()
      : windir_("TRAWLER_WINDIR", (root_.path() / "windows").string()),
        drives_("TRAWLER_DRIVES", "C=" + root_.path().string()),
        clock_("TRAWLER_CLOCK", std::nullopt) {
    platform::ResetPlatformForTests();
  }
  ~KernelTest() override { platform::ResetPlatformForTests(); }

  // The host path of NAME under the Windows directory.
  std::string WindowsFile(const std::string& name) const {
    return (root_.path() / "windows" / name).string();
  }

  TempDir root_;
  ScopedEnv windir_;
  ScopedEnv drives_;
  ScopedEnv clock_;
};

}  // namespace trawltest

#endif
