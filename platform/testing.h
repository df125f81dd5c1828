// Hooks for the platform's own tests and the program's unit tests. Not part of the API that the
// program uses: nothing under the program's folders includes this file.
#ifndef TRAWL_PLATFORM_TESTING_H
#define TRAWL_PLATFORM_TESTING_H

#include "platform/user/message_box.h"  // SetMessageBoxHookForTests
#include "platform/win16.h"

namespace platform {

// Forgets every setting and cache the platform has read from the environment and the Windows
// directory (drive map, code pages, heap limit, current drives and directories, open files), so
// that the next call reads them afresh. Windows, input and scripts stay. Call it after changing
// $TRAWLER_WINDIR, $TRAWLER_DRIVES or SYSTEM.INI in the middle of a test.
void ReloadPlatformSettingsForTests();

// Gives a test a clean platform: what ReloadPlatformSettingsForTests forgets, and every window
// and window class (ResetWindowManagerForTests: the queue, focus, activation and clipboard with
// them), the keyboard and mouse button state (ResetKeyboardForTests), the caret and its blink
// time, and any automation script (StopAutomationForTests). The message box hook
// (SetMessageBoxHookForTests, user/message_box.h) and SetEndProgramHookForTests stay as the test
// set them, so a fixture may set them first.
void ResetPlatformForTests();

}  // namespace platform

#endif
