// The state of the DOS layer: the drive map, the name mode, the current drive and each drive's
// current directory. Read from the environment and SYSTEM.INI on first use; forgotten by
// ResetDosState. Internal to the DOS layer.
#ifndef TRAWL_PLATFORM_DOS_DOS_STATE_H
#define TRAWL_PLATFORM_DOS_DOS_STATE_H

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/drive_map.h"
#include "platform/dos/mount_table.h"

namespace platform {

// A directory's identity on the host, to tell whether a directory is its own ancestor.
struct DirectoryIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const DirectoryIdentity&) const = default;
};

// Where a drive stands: its directory below the root as DOS names and as host names, the host
// path, and the identities of the directories from the root down (empty while the drive stands at
// its root and has not been identified yet).
struct CurrentDirectory {
  std::vector<std::string> names;
  std::vector<std::string> hostNames;
  std::string hostPath;
  std::vector<DirectoryIdentity> ancestry;
};

struct DosState {
  DriveMap map;
  std::vector<MountEntry> mounts;
  bool longNames = true;
  bool singleByteOem = false;  // the OEM code page is a single-byte one (not UTF-8)
  unsigned currentDrive = 2;   // 0 is A:
  std::array<CurrentDirectory, 26> directories;
  // The visit (see directory_cache.h) in which a change of directory on each drive last proved
  // its root reachable; 0 is none.
  std::array<std::uint64_t, 26> rootReached{};
};

// The layer's state, read on first use.
DosState& Dos();

// The drive index (0 = A:) of the DOS drive number DRIVE (0 = current, 1 = A:), or -1.
int DriveIndexOfNumber(int drive);

}  // namespace platform

#endif
