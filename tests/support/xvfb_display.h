// Switching the program between an Xvfb server's display (the SDL backend) and the headless
// backend, for tests that run it on a real X display.
#ifndef TRAWL_TESTS_SUPPORT_XVFB_DISPLAY_H
#define TRAWL_TESTS_SUPPORT_XVFB_DISPLAY_H

#include "tests/support/xvfb_server.h"

namespace trawltest {

// Sets $DISPLAY to SERVER's display and $TRAWLER_DISPLAY to "sdl", and has the next
// ActiveDisplay() choose again, so that it opens the SDL backend on SERVER.
void UseXvfbDisplay(const XvfbServer& server);

// Unsets $DISPLAY, sets $TRAWLER_DISPLAY to "headless", and has the next ActiveDisplay() choose
// again, so that it is the headless backend as in the other tests.
void UseHeadlessDisplay();

}  // namespace trawltest

#endif
