// Translation between DOS paths and host paths through the drive map. Internal to the platform.
#ifndef TRAWL_PLATFORM_DOS_PATH_MAP_H
#define TRAWL_PLATFORM_DOS_PATH_MAP_H

#include <string>

namespace platform {

// Translates the DOS path DOS_PATH (absolute "C:\DOCS\A.TXT", drive-relative "C:A.TXT" or
// relative to the current drive and directory) into HOST_PATH. Every directory component must
// exist (short-name aliases and case-insensitive names are resolved to the real host names); the
// last component is resolved when it exists and kept as given otherwise, so a new file can be
// named. Returns 0, or the DOS error code: 3 path not found (unmapped drive, missing directory,
// over-long or malformed path), 5 access denied.
int DosToHostPath(const char* dosPath, std::string& hostPath);

// Translates HOST_PATH into the DOS path under the drive that maps it (the most specific mapping
// wins). Returns false when no drive maps it.
bool HostToDosPath(const std::string& hostPath, std::string& dosPath);

// Forgets the drive map, current drives and directories and cached directory listings (part of
// ResetPlatformForTests).
void ResetDosState();

}  // namespace platform

#endif
