// The automation's "dump": every window and what it shows, as JSON. Internal to the platform.
#ifndef TRAWL_PLATFORM_DISPLAY_WINDOW_DUMP_H
#define TRAWL_PLATFORM_DISPLAY_WINDOW_DUMP_H

#include <string>

namespace platform {

// The JSON text describing the current windows (the format is documented in
// the README, "Automation").
std::string DumpWindowsAsJson();

}  // namespace platform

#endif
