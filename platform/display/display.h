// Choosing the display driver. Internal to the platform.
//
// The driver table (DisplayDriver) and the driver in use (ActiveDisplay) belong to the window
// manager (platform/user/display_driver.h); this layer holds the SDL driver, the automation
// script that wraps whichever driver runs, and the choice between them, which it hands to the
// window manager when the program starts. The headers included here are the ones a test of
// this layer needs with it: the driver table, quit requests and EndProgram.
#ifndef TRAWL_PLATFORM_DISPLAY_DISPLAY_H
#define TRAWL_PLATFORM_DISPLAY_DISPLAY_H

#include <string>

#include "platform/kernel/end_program.h"
#include "platform/user/display_driver.h"
#include "platform/user/host_quit.h"

namespace platform {

// The driver is chosen on the first ActiveDisplay() from $TRAWLER_DISPLAY ("headless" or "sdl";
// without it, sdl when $DISPLAY or $WAYLAND_DISPLAY is set, else headless) and wrapped by the
// automation script (see automation.h). When the SDL driver is wanted but no real display
// driver (x11, wayland) opens, or $TRAWLER_DISPLAY names no driver, prints one line saying so
// and ends the program with kNoDisplayStatus (see EndProgram). A headless program that runs a
// script from $TRAWLER_SCRIPT takes SIGINT, SIGTERM and SIGHUP as quit requests.
constexpr int kNoDisplayStatus = 2;

// Chooses the driver again on the next ActiveDisplay(), for tests that switch $TRAWLER_DISPLAY.
void ResetDisplayForTests();

// The SDL driver on a real display driver, or nullptr when none opens here; REASON (when not
// null) then receives SDL's words for the failure.
const DisplayDriver* SdlDisplay(std::string* reason = nullptr);

}  // namespace platform

#endif
