// Choosing the display driver when the program starts.
#include "platform/display/display.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/automation.h"

namespace platform {
namespace {

// The host display the SDL driver would open, for messages.
std::string HostDisplayName() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* name = std::getenv(variable); name && *name) return std::string("\"") + name + "\"";
  return "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

// The driver $TRAWLER_DISPLAY and the host ask for; on failure says why in one line and ends
// the program (under the test hook, headless is used).
const DisplayDriver& ChooseBackend() {
  const char* wanted = std::getenv("TRAWLER_DISPLAY");
  std::string name = wanted ? wanted : "";
  if (name == "headless") return HeadlessDisplay();
  if (!name.empty() && name != "sdl") {
    std::fprintf(stderr, "display: TRAWLER_DISPLAY=\"%s\" names no display; use sdl or headless\n",
                 name.c_str());
    EndProgram(kNoDisplayStatus);
    return HeadlessDisplay();
  }
  bool hostDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (name.empty() && !hostDisplay) return HeadlessDisplay();
  std::string reason;
  if (const DisplayDriver* sdl = SdlDisplay(&reason)) return *sdl;
  std::fprintf(stderr,
               "display: cannot open the display %s (%s); set TRAWLER_DISPLAY=headless to run "
               "without one\n",
               HostDisplayName().c_str(), reason.c_str());
  EndProgram(kNoDisplayStatus);
  return HeadlessDisplay();
}

const DisplayDriver& ChooseDisplay() {
  const DisplayDriver& backend = ChooseBackend();
  // A headless program runs unattended under its script: a signal closes it as Alt+F4 would.
  // (SDL turns signals into its own quit event.)
  const char* script = std::getenv("TRAWLER_SCRIPT");
  if (&backend == &HeadlessDisplay() && script && *script) WatchQuitSignals();
  return WithAutomation(backend);
}

// The window manager asks for the choice the first time it needs a driver. This library is
// linked whole into the program, so that this runs although nothing below calls into it.
[[maybe_unused]] const bool kChooserSet = (SetDisplayChooser(ChooseDisplay), true);

}  // namespace

void ResetDisplayForTests() { InstallDisplayDriver(nullptr); }

}  // namespace platform
