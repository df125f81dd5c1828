// The automation script ($TRAWLER_SCRIPT): input and inspection commands run one at a time
// whenever the program finds its message queue empty. Internal to the platform.
#ifndef TRAWL_PLATFORM_DISPLAY_AUTOMATION_H
#define TRAWL_PLATFORM_DISPLAY_AUTOMATION_H

#include <string>

namespace platform {

// True while a script is loaded and not finished. The first call loads $TRAWLER_SCRIPT.
bool AutomationActive();

// Runs the next command of the script. BLOCKING tells whether the program waits in GetMessage
// (only then may "wait" pass). When the script ends, or a command fails (its reason printed to
// standard error), ends the program with status 0 or 2 through EndProgram.
void RunNextAutomationCommand(bool blocking);

// Loads SCRIPT (the text of a script) in place of $TRAWLER_SCRIPT, for tests.
void StartAutomationForTests(const std::string& script);
// Forgets any script, for tests: nothing runs until the next StartAutomationForTests.
void StopAutomationForTests();

}  // namespace platform

#endif
