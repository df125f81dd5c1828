// Resolution of DOS paths to host paths: drive letters, the current directory of each drive,
// ".", "..", aliases and names that differ only in case. Internal to the DOS layer.
#ifndef TRAWL_PLATFORM_DOS_PATH_RESOLVER_H
#define TRAWL_PLATFORM_DOS_PATH_RESOLVER_H

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/dos/dos_state.h"

namespace platform {

// What the last component of a path must be.
enum class PathTarget {
  kDirectory,  // an existing directory (it is identified and checked against its ancestors)
  kExisting,   // an existing entry of any kind
  kAnything,   // an entry that may not exist yet (its name is then kept as given)
};

// The full DOS path of PLACE on DRIVE (0 is A:): "C:\" at the root, "C:\DOCS" below it.
std::string DosPathText(int drive, const CurrentDirectory& place);

struct ResolvedPath {
  int drive = 0;           // 0 is A:
  CurrentDirectory place;  // names, host names and host path of the whole path
  bool exists = true;      // the last component exists (always true unless kAnything)
  bool reached = false;    // resolving found a directory of the path on the host, so the
                           // drive's root was reachable then
  bool directoryKnown = false;  // resolving stat'ed the directory the whole path names, and
  struct stat directoryInfo {};  // this is what the stat gave

  // The full DOS path: "C:\" at the root, "C:\DOCS\README.TXT" below it.
  std::string DosText() const { return DosPathText(drive, place); }
};

// Resolves DOS_PATH ("C:\X\Y", "C:X", "\X", "X", "..", "C:", with '\' or '/' between names)
// against the drive map and the current directories. Every directory on the way must exist and
// must not be one of its own ancestors. Returns 0 and fills *RESOLVED, or a DOS error: 2 (the
// last component of a kExisting path does not exist), 3 (path not found: a missing or non-directory
// component, ".." above the root, a wildcard or control character in a name, a drive without a
// medium, a full path longer than DosMaxPath()), 5 (a directory on the way cannot be read) or 15
// (no such drive).
int ResolveDosPath(std::string_view dosPath, PathTarget target, ResolvedPath* resolved);

// The DOS name under which the directory HOST_DIRECTORY (a drive's root when IS_ROOT) lists its
// entry HOST_NAME, or empty when it does not list it (or it does not exist).
std::string DosNameOf(const std::string& hostDirectory, bool isRoot, const std::string& hostName);

}  // namespace platform

#endif
