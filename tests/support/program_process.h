// A program run as a separate process with extra environment entries, for tests that drive it
// from outside (through an X server) while it runs.
#ifndef TRAWL_TESTS_SUPPORT_PROGRAM_PROCESS_H
#define TRAWL_TESTS_SUPPORT_PROGRAM_PROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace trawltest {

// Starts PROGRAM without arguments, with the test's environment plus ENVIRONMENT ("NAME=value"
// entries, which win over the test's own). Returns its process id.
pid_t StartProgram(const std::string& program, const std::vector<std::string>& environment);

// Waits up to SECONDS for the process PID to end. Returns its exit status, or -1 when it did not
// exit normally or in time (it is then killed and reaped).
int WaitForProgram(pid_t pid, int seconds);

}  // namespace trawltest

#endif
