// Choosing the display backend, the input pump, quit requests from the host and ending the
// program.
#include "platform/display/display.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/display/automation.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"

namespace platform {
namespace {

std::function<void(int)>& EndProgramHook() {
  static std::function<void(int)> hook;
  return hook;
}

const DisplayBackend*& ChosenDisplay() {
  static const DisplayBackend* chosen = nullptr;
  return chosen;
}

// Quit requests: the ones signal handlers counted, the ones taken in, and whether the main
// window was told.
volatile std::sig_atomic_t quitSignals = 0;
struct QuitRequests {
  std::sig_atomic_t signalsTaken = 0;
  int received = 0;
  bool delivered = false;
};

QuitRequests& Quits() {
  static QuitRequests quits;
  return quits;
}

// The program's main window: the oldest overlapped top-level window without an owner.
Window* MainWindow() {
  for (HWND handle : AllWindows()) {
    Window* window = FindWindowObject(handle);
    if (window && !window->IsChild() && !window->owner && !(window->style & WS_POPUP) &&
        !window->destroying)
      return window;
  }
  return nullptr;
}

// Takes in the quit requests signal handlers counted, and hands a waiting first request to the
// main window once it takes input. True when it posted something or ended the program.
bool DeliverHostQuit() {
  QuitRequests& quits = Quits();
  while (quits.signalsTaken != quitSignals) {
    ++quits.signalsTaken;
    RequestHostQuit();
  }
  if (quits.received == 0 || quits.delivered) return false;
  Window* main = MainWindow();
  if (main && !AcceptsInput(*main)) return false;
  quits.delivered = true;
  if (!main) {
    EndProgram(0);
    return true;
  }
  return PostMessage(main->handle, WM_CLOSE, 0, 0);
}

// The host display the SDL backend would open, for messages.
std::string HostDisplayName() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* name = std::getenv(variable); name && *name) return std::string("\"") + name + "\"";
  return "(neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

// The backend $TRAWLER_DISPLAY and the host ask for; on failure says why in one line and ends
// the program (under the test hook, headless is used).
const DisplayBackend& ChooseDisplay() {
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
  if (const DisplayBackend* sdl = SdlDisplay(&reason)) return *sdl;
  std::fprintf(stderr,
               "display: cannot open the display %s (%s); set TRAWLER_DISPLAY=headless to run "
               "without one\n",
               HostDisplayName().c_str(), reason.c_str());
  EndProgram(kNoDisplayStatus);
  return HeadlessDisplay();
}

void CountQuitSignal(int) { NoteQuitSignal(); }

}  // namespace

const DisplayBackend& ActiveDisplay() {
  const DisplayBackend*& chosen = ChosenDisplay();
  if (!chosen) {
    chosen = &ChooseDisplay();
    // A headless program runs unattended under its script: a signal closes it as Alt+F4 would.
    // (SDL turns signals into its own quit event.)
    const char* script = std::getenv("TRAWLER_SCRIPT");
    if (chosen == &HeadlessDisplay() && script && *script) WatchQuitSignals();
  }
  return *chosen;
}

void ResetDisplayForTests() { ChosenDisplay() = nullptr; }

void WatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = CountQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void NoteQuitSignal() { quitSignals = quitSignals + 1; }

void RequestHostQuit() {
  if (++Quits().received > 1) EndProgram(kSecondQuitStatus);
}

void ResetHostQuitForTests() { Quits() = QuitRequests{quitSignals}; }

bool PumpDisplay(bool blocking) {
  if (DeliverHostQuit()) return true;
  if (AutomationActive()) {
    // A live display's own events (exposure, the user moving a window) still count; then
    // commands run when the program finds its queue empty, "wait" only in a blocking fetch.
    ActiveDisplay().pumpInput(false);
    if (!HasPostedMessages() && !HasPendingPaint()) RunNextAutomationCommand(blocking);
    return true;
  }
  return ActiveDisplay().pumpInput(blocking);
}

void EndProgram(int status) {
  if (EndProgramHook()) {
    EndProgramHook()(status);
    PostQuitMessage(status);
    return;
  }
  std::exit(status);
}

void SetEndProgramHookForTests(std::function<void(int status)> hook) {
  EndProgramHook() = std::move(hook);
}

}  // namespace platform
