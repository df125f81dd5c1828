// The display driver: the table of functions through which the window manager shows its
// top-level windows on a host screen and takes the host's input. Internal to the platform.
//
// The table's defaults are the headless driver: a virtual 1024x768 screen with no host window,
// no host input, a clipboard of its own and no sound or cursor. A driver that shows windows (the
// SDL one, in platform/display) is written with designated initializers and names only what it
// does differently; every entry it leaves out keeps the headless default, so no entry is ever
// empty. The window manager calls the driver through ActiveDisplay() only; platform/display
// chooses and installs one.
#ifndef TRAWL_PLATFORM_USER_DISPLAY_DRIVER_H
#define TRAWL_PLATFORM_USER_DISPLAY_DRIVER_H

#include <string>

#include "platform/win16.h"

namespace platform {

// The headless driver's clipboard, kept in the process.
std::string ReadHeadlessClipboard();
void WriteHeadlessClipboard(const std::string& text);

struct DisplayDriver {
  const char* name = "headless";
  // A top-level window was created, moved, resized, shown, hidden, retitled, minimized,
  // maximized or restored.
  void (*windowChanged)(HWND window) = [](HWND) {};
  // A top-level window is about to be destroyed.
  void (*windowDestroyed)(HWND window) = [](HWND) {};
  // A top-level window's surface has new pixels to show.
  void (*present)(HWND window) = [](HWND) {};
  // Only AREA (in the window's frame coordinates) of a top-level window's surface changed, as
  // when the caret blinks.
  void (*presentArea)(HWND window, const RECT& area) = [](HWND, const RECT&) {};
  // Moves pending host input into the message queue; with WAIT, blocks until some arrives.
  // A driver with a live screen blinks the caret meanwhile (BlinkCaret); a blink is not input
  // and does not end the wait. Returns false when no input can ever arrive (headless: always;
  // there the caret stays shown, so that screenshots and dumps are the same whatever the time).
  bool (*pumpInput)(bool wait) = [](bool) { return false; };
  // The host clipboard's text (UTF-8), and replacing it.
  std::string (*readClipboard)() = ReadHeadlessClipboard;
  void (*writeClipboard)(const std::string& text) = WriteHeadlessClipboard;
  void (*beep)() = [] {};
  // Shows CURSOR (a system cursor handle: IDC_ARROW, IDC_IBEAM or IDC_WAIT; NULL hides it).
  void (*setCursor)(HCURSOR cursor) = [](HCURSOR) {};
};

// The headless driver: DisplayDriver's defaults.
const DisplayDriver& HeadlessDisplay();

// The driver in use: the one installed last; when none is installed, the one the chooser
// returns (which it installs), or the headless driver when no chooser is set.
const DisplayDriver& ActiveDisplay();

// Makes DRIVER (which must outlive its use) the driver in use; with nullptr, the next
// ActiveDisplay() asks the chooser again.
void InstallDisplayDriver(const DisplayDriver* driver);

// Sets the routine ActiveDisplay() calls when no driver is installed: platform/display sets its
// choice of driver here when the program starts. The chooser returns the driver to install.
using DisplayChooser = const DisplayDriver& (*)();
void SetDisplayChooser(DisplayChooser chooser);

}  // namespace platform

#endif
