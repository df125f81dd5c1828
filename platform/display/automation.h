// The automation script ($TRAWLER_SCRIPT): input and inspection commands run one at a time
// whenever the program finds its message queue empty. Internal to the platform.
//
// The script runs as a wrapper around the display driver in use: the wrapper's input pump hands
// on the driver's own input first (a live display's exposure events, the user moving a window),
// then, when the queue is still empty, runs the next command. Without a script it is the
// driver's pump. When the script ends, or a command fails (its reason printed to standard
// error), the program ends with status 0 or 2 through EndProgram.
#ifndef TRAWL_PLATFORM_DISPLAY_AUTOMATION_H
#define TRAWL_PLATFORM_DISPLAY_AUTOMATION_H

#include <string>

#include "platform/user/display_driver.h"

namespace platform {

// BACKEND with its input pump wrapped by the script: while a script is active the pump runs
// commands (a "wait" passes only in a blocking fetch, in GetMessage) and reports that input can
// still arrive; otherwise it is BACKEND's pump. There is one wrapper: each call rewraps it
// around the new BACKEND and returns it.
const DisplayDriver& WithAutomation(const DisplayDriver& backend);

// True while a script is loaded and not finished. The first call loads $TRAWLER_SCRIPT.
bool AutomationActive();

// Loads SCRIPT (the text of a script) in place of $TRAWLER_SCRIPT, for tests.
void StartAutomationForTests(const std::string& script);
// Forgets any script, for tests: nothing runs until the next StartAutomationForTests.
void StopAutomationForTests();

}  // namespace platform

#endif
