#include "platform/display/automation.h"
namespace platform {
bool AutomationActive() { return false; }
void RunNextAutomationCommand(bool) {}
void StartAutomationForTests(const std::string&) {}
}
