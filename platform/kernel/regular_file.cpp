/*
 * Takes a path through a check of the name, a non-blocking open and a check of the descriptor;
 * ReadRegularFile then reads what passed until end of file.
 */
#include "platform/kernel/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/support/host_path_at.h"
namespace platform {

bool IsSpecialFile(const std::string& hostPath) {
  struct stat info;
  const HostPathAt at(hostPath);
  // A name that cannot be examined counts as not special, so a missing file still reaches openat,
  // which creates it or sets errno.
  return fstatat(at.Folder(), at.Rest(), &info, 0) == 0 && !S_ISREG(info.st_mode);
}

int OpenRegularFile(const std::string& hostPath, int flags, mode_t mode) {
  if (IsSpecialFile(hostPath)) {
    errno = EACCES;
    return -1;
  }
  // Without blocking: should the name have become a FIFO since the check, the open returns at
  // once and the check below refuses it.
  const HostPathAt at(hostPath);
  int fd = openat(at.Folder(), at.Rest(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) {
    // When a folder on the way could not be opened, the errno of openat would hide the real cause,
    // which AT has kept.
    errno = at.ErrorOr(errno);
    return -1;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    errno = EACCES;
    return -1;
  }
  int status = fcntl(fd, F_GETFL);
  if (status >= 0) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

bool ReadRegularFile(const std::string& hostPath, std::string& contents) {
  contents.clear();
  int fd = OpenRegularFile(hostPath, O_RDONLY);
  if (fd < 0) return false;
  char buffer[16384];
  bool ok = true;
  for (;;) {
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    contents.append(buffer, static_cast<size_t>(got));
  }
  close(fd);
  // A read that fails midway drops the part already read.
  if (!ok) contents.clear();
  return ok;
}

}  // namespace platform
