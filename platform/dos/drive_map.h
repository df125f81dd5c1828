// The drive map: which host folder each drive letter stands for, which letters are floppy drives,
// and which letters exist only so that a folder is reachable by path. Internal to the DOS layer.
//
// Sources, first match wins:
//   1. $TRAWLER_DRIVES, "C=/home/ann;D=/mnt/nas;Floppies=1", when set and not empty;
//   2. SYSTEM.INI [Drives], keys A to Z (host folders) and Floppies (0, 1 or 2), when it maps at
//      least one letter;
//   3. defaults: C: is the home folder, and each real file system mounted under /media,
//      /run/media or /mnt takes the next free letter from D:, in mount-point order.
// The floppy count comes from the same source (in the defaults, SYSTEM.INI [Drives] Floppies=).
// Floppy drives are A: (and B:); a floppy with no folder mapped is a drive without a medium. The
// Windows directory and the program's folder are always reachable: when no drive holds one, it is
// mapped as the root of a free letter taken from Z: downwards that cannot be selected.
#ifndef TRAWL_PLATFORM_DOS_DRIVE_MAP_H
#define TRAWL_PLATFORM_DOS_DRIVE_MAP_H

#include <array>
#include <string>
#include <vector>

#include "platform/dos/mount_table.h"

namespace platform {

struct DosDrive {
  std::string hostRoot;     // normal host path of the drive's root; empty when nothing is mapped
  bool selectable = false;  // _dos_setdrive accepts it (it is listed as a drive)
  bool floppy = false;
};

struct DriveMap {
  std::array<DosDrive, 26> drives;  // index 0 is A:
  unsigned floppies = 0;            // 0 to 2
};

// What the user configured: a host folder per letter (empty when not configured) and the
// floppy count.
struct DriveSettings {
  std::array<std::string, 26> folders;
  unsigned floppies = 0;
  std::vector<std::string> ignored;  // each malformed item, quoted, and what became of it
  bool mapsAnyLetter() const;
};

// Parses "C=/x;D=/y;Floppies=1" (letters in either case, blanks around items ignored). Malformed
// items are listed in IGNORED: skipped are an empty or relative folder ("C=", "C=docs"), a key
// that is neither a letter nor Floppies ("CC=/x") and an item without '=' (the rest of a folder
// whose name holds ';', which this list cannot give); a Floppies count other than 0, 1 or 2 is
// read as its number up to 2 (0 when it is none).
DriveSettings ParseDriveList(const std::string& text);

// The settings of $TRAWLER_DRIVES, else of SYSTEM.INI [Drives]. Each ignored item is said once on
// standard error (WarnAboutSetting), with where it came from.
DriveSettings ReadDriveSettings();

// Builds the map from SETTINGS, or from the defaults (HOME and the mount table MOUNTS) when the
// settings map no letter; then makes every folder of MUST_REACH reachable.
DriveMap BuildDriveMap(const DriveSettings& settings, const std::string& home,
                       const std::vector<MountEntry>& mounts,
                       const std::vector<std::string>& mustReach);

}  // namespace platform

#endif
