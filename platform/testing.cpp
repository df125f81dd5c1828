/*
 * Puts the platform back to a fresh state for tests by calling the reset functions of its layers,
 * at two depths: settings alone, or settings and then automation, windows and input.
 */
#include "platform/testing.h"

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"
#include "platform/text/codepage.h"
#include "platform/user/caret.h"
#include "platform/user/input.h"
#include "platform/user/window.h"

namespace platform {

void ReloadPlatformSettingsForTests() {
  ResetTextState();
  ResetDosState();
  ResetKernelState();
}

void ResetPlatformForTests() {
  ReloadPlatformSettingsForTests();
  StopAutomationForTests();
  ResetHostQuitForTests();
  ResetCaretForTests();
  ResetWindowManagerForTests();
  ResetKeyboardForTests();
}

}  // namespace platform
