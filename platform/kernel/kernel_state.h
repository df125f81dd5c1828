// Resets of the kernel's own caches, called by ResetKernelState. Internal to the kernel.
#ifndef TRAWL_PLATFORM_KERNEL_KERNEL_STATE_H
#define TRAWL_PLATFORM_KERNEL_KERNEL_STATE_H

namespace platform {

// Forgets the heap limit read from SYSTEM.INI; blocks already allocated stay valid.
void ResetGlobalHeapSettings();
// Forgets a clock set or advanced by automation; the next read looks at $TRAWLER_CLOCK again.
void ResetCalendarClock();
// Closes every file opened with OpenFile.
void CloseAllFiles();

}  // namespace platform

#endif
