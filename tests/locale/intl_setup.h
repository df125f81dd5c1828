// Loads the international settings from a WIN.INI of the test's own.
#ifndef TRAWL_TESTS_LOCALE_INTL_SETUP_H
#define TRAWL_TESTS_LOCALE_INTL_SETUP_H

#include <string>

#include "locale/intl.h"
#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace trawltest {

// Points TRAWLER_WINDIR at a fresh folder and loads intlSettings from a WIN.INI whose [intl]
// section holds INTL_KEYS ("key=value" lines; none at all when empty).
class IntlSetup {
 public:
  explicit IntlSetup(const std::string& intlKeys)
      : windowsDirectory_("TRAWLER_WINDIR", windows_.path().string()) {
    windows_.write("WIN.INI", "[windows]\nload=\n" + (intlKeys.empty() ? "" : "[intl]\n" + intlKeys));
    platform::ResetPlatformForTests();
    LoadIntlSettings();
  }
  ~IntlSetup() { platform::ResetPlatformForTests(); }

 private:
  TempDir windows_;
  ScopedEnv windowsDirectory_;
};

}  // namespace trawltest

#endif
