// DosCreateUniqueFile and DosReplaceFile: a file written aside under a fresh name and then moved
// over the file it replaces, so that nobody ever sees it half written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "platform/dos/directory_cache.h"
#include "platform/dos/path_resolver.h"
#include "platform/win16/dos.h"

namespace {

constexpr unsigned kPathNotFound = 3;
constexpr unsigned kAccessDenied = 5;
constexpr unsigned kNotSameDevice = 17;
constexpr int kNameAttempts = 64;
constexpr size_t kUniqueNameLength = 8;

// The host path that a symbolic link at HOST_PATH finally names (HOST_PATH itself when it is no
// link or the link cannot be read); a relative link counts from the link's folder.
std::string FollowLinks(std::string hostPath) {
  for (int depth = 0; depth < 40; ++depth) {
    char target[PATH_MAX];
    const ssize_t length = readlink(hostPath.c_str(), target, sizeof target - 1);
    if (length < 0) break;
    target[length] = '\0';
    std::filesystem::path next(target);
    if (next.is_relative()) next = std::filesystem::path(hostPath).parent_path() / next;
    hostPath = next.lexically_normal().string();
  }
  return hostPath;
}

unsigned ErrorOfHost(int cause) {
  if (cause == EXDEV) return kNotSameDevice;
  if (cause == ENOENT || cause == ENOTDIR) return kPathNotFound;
  return kAccessDenied;
}

}  // namespace

unsigned DosCreateUniqueFile(char* path) {
  if (path == nullptr) return kPathNotFound;
  const size_t folderLength = std::strlen(path);
  if (folderLength + kUniqueNameLength > static_cast<size_t>(DosMaxPath())) return kPathNotFound;
  platform::ResolvedPath folder;
  const int error = platform::ResolveDosPath(folderLength == 0 ? "." : path,
                                             platform::PathTarget::kDirectory, &folder);
  if (error != 0) return static_cast<unsigned>(error);
  std::random_device seed;
  std::mt19937 numbers(seed());
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    char name[kUniqueNameLength + 1];
    std::snprintf(name, sizeof name, "%08X", static_cast<unsigned>(numbers()));
    const std::string hostPath = folder.place.hostPath + "/" + name;
    const int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return ErrorOfHost(errno);
    }
    close(fd);
    platform::ForgetListing(folder.place.hostPath);
    std::memcpy(path + folderLength, name, kUniqueNameLength + 1);
    return 0;
  }
  return kAccessDenied;
}

unsigned DosReplaceFile(const char* source, const char* target) {
  if (source == nullptr || target == nullptr) return kPathNotFound;
  platform::ResolvedPath from, to;
  int error = platform::ResolveDosPath(source, platform::PathTarget::kExisting, &from);
  if (error != 0) return static_cast<unsigned>(error);
  error = platform::ResolveDosPath(target, platform::PathTarget::kAnything, &to);
  if (error != 0) return static_cast<unsigned>(error);
  if (from.drive != to.drive) return kNotSameDevice;

  struct stat sourceInfo {};
  if (lstat(from.place.hostPath.c_str(), &sourceInfo) != 0 || !S_ISREG(sourceInfo.st_mode))
    return kAccessDenied;
  const std::string destination = FollowLinks(to.place.hostPath);
  struct stat targetInfo {};
  if (stat(destination.c_str(), &targetInfo) == 0) {
    // A read-only file stays as it is, as DOS keeps it; so does anything that is not a file.
    if (!S_ISREG(targetInfo.st_mode) || (targetInfo.st_mode & S_IWUSR) == 0 ||
        access(destination.c_str(), W_OK) != 0) {
      return kAccessDenied;
    }
    if (chmod(from.place.hostPath.c_str(), targetInfo.st_mode & 07777) != 0)
      return ErrorOfHost(errno);
  }
  // The new contents reach the disk before the name points at them.
  const int fd = open(from.place.hostPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrorOfHost(errno);
  const bool flushed = fsync(fd) == 0;
  close(fd);
  if (!flushed) return kAccessDenied;
  const bool moved = rename(from.place.hostPath.c_str(), destination.c_str()) == 0;
  const int cause = errno;
  platform::ForgetListing(std::filesystem::path(from.place.hostPath).parent_path().string());
  platform::ForgetListing(std::filesystem::path(destination).parent_path().string());
  return moved ? 0 : ErrorOfHost(cause);
}
