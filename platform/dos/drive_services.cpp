// The current drive and directories, the remote-drive query, the equipment word, deleting a file
// and the name mode.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/dos/directory_cache.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/listing_readahead.h"
#include "platform/dos/path_resolver.h"
#include "platform/support/host_path_at.h"
#include "platform/win16/dos.h"

namespace {

constexpr unsigned kDriveLetters = 26;
constexpr int kInvalidDrive = 15;
constexpr WORD kRemoteDevice = 0x1000;

// BIOS equipment bits that are always reported: a coprocessor, an 80x25 colour display.
constexpr unsigned kEquipmentCoprocessor = 0x0002;
constexpr unsigned kEquipmentColourDisplay = 0x0020;

// During a walk, a change of directory that found the drive on the host proves its root
// reachable while the walk stays in that directory: the current-directory query the walk makes
// on entering each directory needs no stat of its own.
bool RootIsReachable(int index) {
  const platform::DosState& dos = platform::Dos();
  const std::uint64_t reached = dos.rootReached[index];
  if (platform::WalkAnnounced() && reached == platform::CurrentVisit()) return true;
  const platform::DosDrive& drive = dos.map.drives[index];
  struct stat info {};
  return !drive.hostRoot.empty() && stat(drive.hostRoot.c_str(), &info) == 0 &&
         S_ISDIR(info.st_mode);
}

}  // namespace

void _dos_getdrive(unsigned* drive) {
  if (drive != nullptr) *drive = platform::Dos().currentDrive + 1;
}

void _dos_setdrive(unsigned drive, unsigned* driveCount) {
  platform::DosState& dos = platform::Dos();
  if (drive >= 1 && drive <= kDriveLetters && dos.map.drives[drive - 1].selectable &&
      dos.currentDrive != drive - 1) {
    dos.currentDrive = drive - 1;
    platform::BeginNewVisit();
  }
  if (driveCount != nullptr) *driveCount = kDriveLetters;
}

char* _getdcwd(int drive, char* buffer, int size) {
  const int index = platform::DriveIndexOfNumber(drive);
  if (buffer == nullptr || size <= 0 || index < 0) return nullptr;
  const platform::DosState& dos = platform::Dos();
  if (!RootIsReachable(index)) return nullptr;
  const std::string text = platform::DosPathText(index, dos.directories[index]);
  if (text.size() + 1 > static_cast<size_t>(size)) return nullptr;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

char* _getcwd(char* buffer, int size) { return _getdcwd(0, buffer, size); }

unsigned _chdir(const char* path) {
  if (path == nullptr) return 3;
  // A walk changes directory twice a folder: the place left behind is kept to resolve the next
  // path in, so that its buffers are reused rather than made anew.
  static platform::ResolvedPath target;
  const int error = platform::ResolveDosPath(path, platform::PathTarget::kDirectory, &target);
  if (error != 0) return static_cast<unsigned>(error);
  platform::DosState& dos = platform::Dos();
  std::swap(dos.directories[target.drive], target.place);
  platform::BeginNewVisit();
  if (target.reached) dos.rootReached[target.drive] = platform::CurrentVisit();
  if (target.directoryKnown)
    platform::NoteFolderEntered(dos.directories[target.drive].hostPath, target.directoryInfo);
  return 0;
}

unsigned _unlink(const char* path) {
  if (path == nullptr) return 2;
  platform::ResolvedPath target;
  const int error = platform::ResolveDosPath(path, platform::PathTarget::kExisting, &target);
  if (error != 0) return static_cast<unsigned>(error);
  const std::string& hostPath = target.place.hostPath;
  struct stat info {};
  const platform::HostPathAt at(hostPath);
  if (fstatat(at.Folder(), at.Rest(), &info, AT_SYMLINK_NOFOLLOW) != 0) return 2;
  // DOS deletes neither directories nor read-only files.
  if (S_ISDIR(info.st_mode) || (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0)) return 5;
  const int result = unlinkat(at.Folder(), at.Rest(), 0);
  const int cause = errno;
  platform::ForgetListing(std::filesystem::path(hostPath).parent_path().string());
  if (result == 0) return 0;
  return cause == ENOENT ? 2 : 5;
}

int DosIsDriveRemote(int drive) {
  const int index = platform::DriveIndexOfNumber(drive);
  if (index < 0) return -kInvalidDrive;
  const platform::DosDrive& mapped = platform::Dos().map.drives[index];
  if (mapped.hostRoot.empty()) return mapped.floppy ? 0 : -kInvalidDrive;
  char real[PATH_MAX];
  const std::string root =
      realpath(mapped.hostRoot.c_str(), real) != nullptr ? real : mapped.hostRoot;
  const platform::MountEntry* mount = platform::FindMountOf(platform::Dos().mounts, root);
  return mount != nullptr && platform::IsNetworkFileSystem(mount->fsType) ? kRemoteDevice : 0;
}

unsigned _bios_equiplist(void) {
  const unsigned floppies = platform::Dos().map.floppies;
  unsigned word = kEquipmentCoprocessor | kEquipmentColourDisplay;
  if (floppies > 0) word |= 0x0001 | ((floppies - 1) << 6);
  return word;
}

BOOL DosUsesLongNames(void) { return platform::Dos().longNames ? TRUE : FALSE; }

int DosMaxPath(void) { return platform::Dos().longNames ? DOS_MAX_LONG_PATH : DOS_MAX_PATH; }
