/*
 * Selects the display backend through environment variables, which must be set before the reset
 * because the next choice reads them.
 */
#include "tests/support/xvfb_display.h"

#include <cstdlib>

#include "platform/display/display.h"

namespace trawltest {

void UseXvfbDisplay(const XvfbServer& server) {
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("TRAWLER_DISPLAY", "sdl", 1);
  platform::ResetDisplayForTests();
}

void UseHeadlessDisplay() {
  unsetenv("DISPLAY");
  setenv("TRAWLER_DISPLAY", "headless", 1);
  platform::ResetDisplayForTests();
}

}  // namespace trawltest
