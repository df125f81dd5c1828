// The display backends behind the window manager, and the input pump that feeds the message
// queue. Internal to the platform.
//
// A backend is a table of functions. The headless table is complete and harmless: a virtual
// 1024x768 screen with no host window. The SDL table shows each top-level window as a host
// window. The window manager calls the backend through ActiveDisplay() only.
#ifndef TRAWL_PLATFORM_DISPLAY_DISPLAY_H
#define TRAWL_PLATFORM_DISPLAY_DISPLAY_H

#include <functional>
#include <string>

#include "platform/win16.h"

namespace platform {

struct DisplayBackend {
  const char* name;
  // A top-level window was created, moved, resized, shown, hidden, retitled, minimized,
  // maximized or restored.
  void (*windowChanged)(HWND window);
  // A top-level window is about to be destroyed.
  void (*windowDestroyed)(HWND window);
  // A top-level window's surface has new pixels to show.
  void (*present)(HWND window);
  // Only AREA (in the window's frame coordinates) of a top-level window's surface changed, as
  // when the caret blinks.
  void (*presentArea)(HWND window, const RECT& area);
  // Moves pending host input into the message queue; with WAIT, blocks until some arrives.
  // A backend with a live screen blinks the caret meanwhile (BlinkCaret); a blink is not input
  // and does not end the wait. Returns false when no input can ever arrive.
  bool (*pumpInput)(bool wait);
  // The host clipboard's text (UTF-8), and replacing it.
  std::string (*readClipboard)();
  void (*writeClipboard)(const std::string& text);
  void (*beep)();
  // Shows CURSOR (a system cursor handle: IDC_ARROW, IDC_IBEAM or IDC_WAIT; NULL hides it).
  void (*setCursor)(HCURSOR cursor);
};

// The backend in use: chosen once from $TRAWLER_DISPLAY ("headless" or "sdl"; default sdl when a
// display is present, else headless; headless too when SDL cannot start).
const DisplayBackend& ActiveDisplay();
const DisplayBackend& HeadlessDisplay();
// Chooses the backend again on the next ActiveDisplay(), for tests that switch $TRAWLER_DISPLAY.
void ResetDisplayForTests();
// The SDL backend, or nullptr when SDL cannot show windows here.
const DisplayBackend* SdlDisplay();

// Called by the message queue when it has nothing to hand out: runs the next automation command
// when a script is active and otherwise asks the backend for input. BLOCKING is true in
// GetMessage. Returns false when nothing more can ever arrive; the program then ends (see
// EndProgram).
bool PumpDisplay(bool blocking);

// Ends the program with STATUS (the automation script ended, or failed). Under a test hook the
// hook is told instead and the queue behaves as if WM_QUIT with STATUS had been posted.
void EndProgram(int status);
void SetEndProgramHookForTests(std::function<void(int status)> hook);

}  // namespace platform

#endif
