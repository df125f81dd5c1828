// A Windows directory of its own for each text test, with the code pages the test asks for.
#ifndef TRAWL_TESTS_PLATFORM_TEXT_CODE_PAGE_SETUP_H
#define TRAWL_TESTS_PLATFORM_TEXT_CODE_PAGE_SETUP_H

#include <string>

#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace trawltest {

// Points TRAWLER_WINDIR at a fresh folder whose SYSTEM.INI names the OEM and ANSI code pages
// (nothing is written when both are empty: the defaults apply), and resets the platform so the
// next call reads them.
class CodePageSetup {
 public:
  CodePageSetup(const std::string& oem, const std::string& ansi)
      : windowsDirectory_("TRAWLER_WINDIR", windows_.path().string()) {
    if (!oem.empty() || !ansi.empty())
      windows_.write("SYSTEM.INI", "[Codepages]\nOEM=" + oem + "\nANSI=" + ansi + "\n");
    platform::ResetPlatformForTests();
  }
  ~CodePageSetup() { platform::ResetPlatformForTests(); }

 private:
  TempDir windows_;
  ScopedEnv windowsDirectory_;
};

}  // namespace trawltest

#endif
