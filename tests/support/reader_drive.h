// A drive for running the archive readers outside the test framework (fuzz targets,
// benchmarks): drive C: over a host folder, a name test that takes every member, and message
// boxes answered Yes at once.
#ifndef TRAWL_TESTS_SUPPORT_READER_DRIVE_H
#define TRAWL_TESTS_SUPPORT_READER_DRIVE_H

#include <stdlib.h>

#include <string>

#include "archive/archive_reader.h"
#include "platform/testing.h"

namespace trawltest {

inline int TakeEveryMember(LPCSTR, LPCSTR, DosDate, DosTime, DWORD) { return 1; }

// Points the platform at the Windows folder WINDOWS_FOLDER and maps drive C: to DRIVE_ROOT
// (both existing host folders), headless; resets the platform, answers every message box Yes,
// makes C:\ the current directory, takes every member, and names C:\ as the archive folder.
inline void UseReaderDrive(const std::string& windowsFolder, const std::string& driveRoot) {
  setenv("TRAWLER_WINDIR", windowsFolder.c_str(), 1);
  setenv("TRAWLER_DRIVES", ("C=" + driveRoot).c_str(), 1);
  setenv("TRAWLER_DISPLAY", "headless", 1);
  platform::ResetPlatformForTests();
  platform::SetMessageBoxHookForTests([](HWND, LPCSTR, LPCSTR, UINT) { return IDYES; });
  unsigned driveCount;
  _dos_setdrive(3, &driveCount);
  _chdir("C:\\");
  currentNameTest = TakeEveryMember;
  archiveDirText = "C:\\";
}

}  // namespace trawltest

#endif
