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

// The backend in use: chosen once from $TRAWLER_DISPLAY ("headless" or "sdl"; without it, sdl
// when $DISPLAY or $WAYLAND_DISPLAY is set, else headless). When the SDL backend is wanted but no
// real display driver (x11, wayland) opens, or $TRAWLER_DISPLAY names no backend, prints one line
// saying so and ends the program with kNoDisplayStatus (see EndProgram).
const DisplayBackend& ActiveDisplay();
const DisplayBackend& HeadlessDisplay();
// Chooses the backend again on the next ActiveDisplay(), for tests that switch $TRAWLER_DISPLAY.
void ResetDisplayForTests();
constexpr int kNoDisplayStatus = 2;
// The SDL backend on a real display driver, or nullptr when none opens here; REASON (when not
// null) then receives SDL's words for the failure.
const DisplayBackend* SdlDisplay(std::string* reason = nullptr);

// Called by the message queue when it has nothing to hand out: runs the next automation command
// when a script is active and otherwise asks the backend for input. BLOCKING is true in
// GetMessage. Returns false when nothing more can ever arrive; the program then ends (see
// EndProgram).
bool PumpDisplay(bool blocking);

// A quit request from the host: a signal (SIGINT, SIGTERM), the end of the session, the window
// manager. The first one closes the program as Alt+F4 on its main window does: WM_CLOSE is posted
// to the main window (the oldest overlapped top-level window without an owner) as soon as that
// window takes input, so that a modal dialog or a running search, which disable it, end first.
// Without a main window the program ends with status 0. A second request ends the program at
// once with kSecondQuitStatus. Not for signal handlers: they only count (see
// NoteQuitSignal).
constexpr int kSecondQuitStatus = 1;
void RequestHostQuit();
// Async-signal-safe: counts one quit request, which the next PumpDisplay hands on to
// RequestHostQuit.
void NoteQuitSignal();
// Makes SIGINT, SIGTERM and SIGHUP quit requests (NoteQuitSignal). ActiveDisplay does this for a
// headless program that runs a script from $TRAWLER_SCRIPT; SDL makes its own quit events of
// SIGINT and SIGTERM.
void WatchQuitSignals();
// Forgets quit requests, for tests.
void ResetHostQuitForTests();

// Ends the program with STATUS (the automation script ended, or failed). Under a test hook the
// hook is told instead and the queue behaves as if WM_QUIT with STATUS had been posted.
void EndProgram(int status);
void SetEndProgramHookForTests(std::function<void(int status)> hook);

}  // namespace platform

#endif
