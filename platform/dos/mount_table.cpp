/*
 * Turns mountinfo text into a list of mount points with their types, and answers questions about
 * that list. ReadMountTable loads the whole file and hands it to ParseMountInfo, which splits each
 * line at spaces and only then decodes the mount point, so an escaped space cannot break a field
 * in two. Nothing is cached: each read opens the file again, at a path held in one static string
 * that tests can replace.
 */
#include "platform/dos/mount_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/dos/host_paths.h"

namespace platform {
namespace {

constexpr const char* kDefaultMountInfo = "/proc/self/mountinfo";

std::string& MountInfoPath() {
  static std::string path = kDefaultMountInfo;
  return path;
}

// Decodes the octal escapes (\040 space, \011 tab, \012 newline, \134 backslash) of mountinfo.
std::string DecodeMountField(std::string_view field) {
  std::string decoded;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const char a = field[i + 1], b = field[i + 2], c = field[i + 3];
      if (a >= '0' && a <= '3' && b >= '0' && b <= '7' && c >= '0' && c <= '7') {
        // The three octal digits make one byte: \040 gives 0 * 64 + 4 * 8 + 0 = 32, a space. A
        // first digit of at most 3 keeps the value within a byte, as \377 gives 255. A backslash
        // without three such digits after it is copied as it stands.
        decoded += static_cast<char>((a - '0') * 64 + (b - '0') * 8 + (c - '0'));
        i += 3;
        continue;
      }
    }
    decoded += field[i];
  }
  return decoded;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), value) != names.end();
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  std::vector<MountEntry> table;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline runs to the end of the text; start then passes the size and
    // the loop ends.
    if (end == std::string_view::npos) end = text.size();
    const std::vector<std::string_view> fields = SplitFields(text.substr(start, end - start));
    start = end + 1;
    // Six fixed fields, optional fields, the "-" separator, then the type.
    const auto separator = std::find(fields.begin(), fields.end(), std::string_view("-"));
    if (fields.size() < 7 || separator - fields.begin() < 6 || separator + 1 == fields.end())
      continue;
    // The fields are views into TEXT, so the entry takes copies that outlive the buffer
    // ReadMountTable parses from.
    MountEntry entry{DecodeMountField(fields[4]), std::string(*(separator + 1))};
    if (entry.mountPoint.empty() || entry.mountPoint[0] != '/') continue;
    table.push_back(std::move(entry));
  }
  return table;
}

std::vector<MountEntry> ReadMountTable() {
  std::ifstream file(MountInfoPath());
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return ParseMountInfo(text.str());
}

bool IsNetworkFileSystem(std::string_view fsType) {
  // The whole name must match, case included, so a plain "fuse" does not count as a network type.
  return IsOneOf(
      fsType,
      {"nfs",   "nfs4",       "cifs",  "smb",         "smb3",        "smbfs",          "ncpfs",
       "9p",    "afs",        "ceph",  "fuse.ceph",   "glusterfs",   "fuse.glusterfs", "lustre",
       "sshfs", "fuse.sshfs", "davfs", "fuse.davfs2", "fuse.rclone", "fuse.s3fs"});
}

bool IsPseudoFileSystem(std::string_view fsType) {
  return IsOneOf(fsType,
                 {"proc",        "sysfs",    "devtmpfs",   "devpts",     "tmpfs",    "ramfs",
                  "cgroup",      "cgroup2",  "securityfs", "debugfs",    "tracefs",  "pstore",
                  "bpf",         "mqueue",   "hugetlbfs",  "configfs",   "fusectl",  "autofs",
                  "binfmt_misc", "efivarfs", "nsfs",       "rpc_pipefs", "selinuxfs"});
}

const MountEntry* FindMountOf(const std::vector<MountEntry>& table, const std::string& hostPath) {
  const MountEntry* best = nullptr;
  for (const MountEntry& entry : table) {
    if (!HostPathIsWithin(hostPath, entry.mountPoint)) continue;
    // Of "/" and "/mnt", both holding /mnt/a, the longer wins. The >= lets a later entry of equal
    // length replace an earlier one, since a newer mount hides the one below it.
    if (best == nullptr || entry.mountPoint.size() >= best->mountPoint.size()) best = &entry;
  }
  // Points into TABLE, so it is good only while the caller keeps that vector alive and unchanged.
  return best;
}

void SetMountInfoPathForTests(const std::string& path) {
  MountInfoPath() = path.empty() ? kDefaultMountInfo : path;
}

}  // namespace platform
