// Hooks for the platform's own tests and the program's unit tests. Not part of the API that the
// program uses: nothing under the program's folders includes this file.
#ifndef TRAWL_PLATFORM_TESTING_H
#define TRAWL_PLATFORM_TESTING_H

#include <functional>

#include "platform/win16.h"

namespace platform {

// Gives a test a clean platform. It always forgets every setting and cache the platform has read
// from the environment and the Windows directory (drive map, code pages, heap limit, current
// drives and directories, open files), so that the next call reads them afresh: call it after
// changing $TRAWLER_WINDIR, $TRAWLER_DRIVES or SYSTEM.INI inside one test process.
//
// Windows, input and scripts belong to the Windows directory they were made under. When
// $TRAWLER_WINDIR names another folder than at the previous call (a new test, in its own
// temporary folder), or on the first call, it also resets all of that: every window and window
// class goes (ResetWindowManagerForTests: the queue, focus, activation and clipboard with them),
// the keyboard and mouse button state (ResetKeyboardForTests), the caret and its blink time and
// any automation script (StopAutomationForTests). A test that rewrites SYSTEM.INI in its own
// folder keeps its windows. The hooks below and SetEndProgramHookForTests stay as the test set
// them (a fixture may set them before its first reset). The separate calls still work.
void ResetPlatformForTests();

// While set, MessageBox shows nothing: it calls ANSWER with its owner, text, caption and type and
// returns what ANSWER returns. An empty function restores the real message box.
using MessageBoxAnswer = std::function<int(HWND owner, LPCSTR text, LPCSTR caption, UINT type)>;
void SetMessageBoxHookForTests(MessageBoxAnswer answer);

}  // namespace platform

#endif
