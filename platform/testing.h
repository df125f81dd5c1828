// Hooks for the platform's own tests and the program's unit tests. Not part of the API that the
// program uses: nothing under the program's folders includes this file.
#ifndef TRAWL_PLATFORM_TESTING_H
#define TRAWL_PLATFORM_TESTING_H

namespace platform {

// Forgets every setting and cache the platform has read from the environment and the Windows
// directory (drive map, code pages, heap limit, current drives and directories, open files), so
// that the next call reads them afresh. Call it after changing $TRAWLER_WINDIR, $TRAWLER_DRIVES
// or SYSTEM.INI inside one test process.
void ResetPlatformForTests();

}  // namespace platform

#endif
