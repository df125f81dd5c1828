#include "platform/testing.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/display/automation.h"
#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"
#include "platform/text/codepage.h"
#include "platform/user/caret.h"
#include "platform/user/input.h"
#include "platform/user/window.h"

namespace platform {
namespace {

// The Windows directory the windows now alive were made under; empty before the first reset.
std::optional<std::string>& SessionFolder() {
  static std::optional<std::string> folder;
  return folder;
}

// Forgets every window, input state and script.
void ResetSession() {
  StopAutomationForTests();
  ResetCaretForTests();
  ResetWindowManagerForTests();
  ResetKeyboardForTests();
}

}  // namespace

void ResetPlatformForTests() {
  ResetTextState();
  ResetDosState();
  ResetKernelState();
  const char* windir = std::getenv("TRAWLER_WINDIR");
  std::string folder = windir ? windir : "";
  if (SessionFolder() == folder) return;
  SessionFolder() = folder;
  ResetSession();
}

}  // namespace platform
