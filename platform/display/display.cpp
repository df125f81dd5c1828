// Choosing the display backend, the input pump and ending the program.
#include "platform/display/display.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/display/automation.h"
#include "platform/user/message_queue.h"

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

}  // namespace

const DisplayBackend& ActiveDisplay() {
  const DisplayBackend*& chosen = ChosenDisplay();
  if (!chosen) {
    const char* wanted = std::getenv("TRAWLER_DISPLAY");
    bool headless = wanted && std::strcmp(wanted, "headless") == 0;
    bool hostDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!headless && (hostDisplay || (wanted && std::strcmp(wanted, "sdl") == 0))) chosen = SdlDisplay();
    if (!chosen) chosen = &HeadlessDisplay();
  }
  return *chosen;
}

void ResetDisplayForTests() { ChosenDisplay() = nullptr; }

bool PumpDisplay(bool blocking) {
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
