// The host's mount table (/proc/self/mountinfo) as the DOS layer needs it: which file systems are
// mounted where, which of them are real (for the default drive map) and which are on the network
// (for the remote-drive query). Internal to the DOS layer.
#ifndef TRAWL_PLATFORM_DOS_MOUNT_TABLE_H
#define TRAWL_PLATFORM_DOS_MOUNT_TABLE_H

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MountEntry {
  std::string mountPoint;  // host path, octal escapes (\040 for a space) decoded
  std::string fsType;      // "ext4", "nfs4", "fuse.sshfs", ...
};

// Parses mountinfo text (one mount a line: id, parent, major:minor, root, mount point, options,
// optional fields, "-", type, source, super options). Lines that do not have this shape are
// skipped. Entries keep the order of the text.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The mount table read from the mountinfo file (/proc/self/mountinfo unless a test chose another
// file); empty when it cannot be read.
std::vector<MountEntry> ReadMountTable();

// TRUE for file systems that live on another machine: nfs, nfs4, cifs, smb3, 9p, afs, ceph,
// glusterfs, fuse.sshfs and their kin.
bool IsNetworkFileSystem(std::string_view fsType);
// TRUE for file systems that hold no user files: proc, sysfs, tmpfs, devpts, cgroup and their kin.
bool IsPseudoFileSystem(std::string_view fsType);

// The entry whose mount point holds HOST_PATH most specifically (the last one mounted there when
// several are), or nullptr when none does.
const MountEntry* FindMountOf(const std::vector<MountEntry>& table, const std::string& hostPath);

// Reads the mount table from PATH from now on; an empty PATH restores /proc/self/mountinfo.
void SetMountInfoPathForTests(const std::string& path);

}  // namespace platform

#endif
