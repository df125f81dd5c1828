// Ending the program from inside the platform. Internal to the platform.
#ifndef TRAWL_PLATFORM_KERNEL_END_PROGRAM_H
#define TRAWL_PLATFORM_KERNEL_END_PROGRAM_H

#include <functional>

namespace platform {

// Ends the program with STATUS (the automation script ended or failed, no display opens, no
// input can arrive, a second quit request). Under a test hook the hook is told instead and the
// queue behaves as if WM_QUIT with STATUS had been posted (PostQuitMessage).
void EndProgram(int status);
// Sets the hook EndProgram tells; an empty function restores ending the process.
void SetEndProgramHookForTests(std::function<void(int status)> hook);

}  // namespace platform

#endif
