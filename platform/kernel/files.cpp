// OpenFile, _lread, _lwrite, _llseek and _lclose over host files named by DOS paths.
//
// File handles are small numbers of the kernel's own table (from 5 up, after the five standard
// DOS handles), never host descriptors, so closing a stale or invented handle cannot close a
// descriptor that some other part of the platform owns.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/dos/path_map.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/regular_file.h"
#include "platform/text/codepage.h"
#include "platform/win16.h"

namespace {

constexpr HFILE kFirstHandle = 5;
constexpr size_t kMaxOpenFiles = 255;

constexpr UINT kFileNotFound = 2;
constexpr UINT kPathNotFound = 3;
constexpr UINT kTooManyOpenFiles = 4;
constexpr UINT kAccessDenied = 5;

std::vector<int> openFiles;  // host descriptors by handle - kFirstHandle; -1 for a free entry

int Descriptor(HFILE file) {
  if (file < kFirstHandle || static_cast<size_t>(file - kFirstHandle) >= openFiles.size()) {
    return -1;
  }
  return openFiles[static_cast<size_t>(file - kFirstHandle)];
}

// A free table entry holding FD; -1 (FD closed) when the table is full.
HFILE AddHandle(int fd) {
  for (size_t i = 0; i < openFiles.size(); ++i) {
    if (openFiles[i] < 0) {
      openFiles[i] = fd;
      return kFirstHandle + static_cast<HFILE>(i);
    }
  }
  if (openFiles.size() >= kMaxOpenFiles) {
    close(fd);
    return -1;
  }
  openFiles.push_back(fd);
  return kFirstHandle + static_cast<HFILE>(openFiles.size() - 1);
}

bool ParentExists(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return true;
  struct stat info;
  return stat(slash == 0 ? "/" : path.substr(0, slash).c_str(), &info) == 0 &&
         S_ISDIR(info.st_mode);
}

// The DOS error code for the host error ERROR met on PATH.
UINT DosError(int error, const std::string& path) {
  switch (error) {
    case ENOENT: return ParentExists(path) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    default: return kAccessDenied;
  }
}

HFILE Fail(OFSTRUCT* of, UINT code) {
  if (of != nullptr) of->nErrCode = code;
  return HFILE_ERROR;
}

int OpenFlags(UINT style) {
  int access = O_RDONLY;
  if ((style & 3) == OF_WRITE) access = O_WRONLY;
  if ((style & 3) == OF_READWRITE) access = O_RDWR;
  if (style & OF_CREATE) {
    // A file created for reading only could never receive its contents.
    if (access == O_RDONLY) access = O_RDWR;
    access |= O_CREAT | O_TRUNC;
  }
  return access;
}

}  // namespace

namespace platform {

void CloseAllFiles() {
  for (int fd : openFiles) {
    if (fd >= 0) close(fd);
  }
  openFiles.clear();
}

}  // namespace platform

HFILE OpenFile(LPCSTR path, OFSTRUCT* of, UINT style) {
  if (of != nullptr) {
    std::memset(of, 0, sizeof(*of));
    of->cBytes = static_cast<BYTE>(sizeof(*of) > 255 ? 255 : sizeof(*of));
    of->fFixedDisk = 1;
  }
  if (path == nullptr || *path == '\0') return Fail(of, kFileNotFound);

  // The caller names the file in the ANSI character set; the DOS layer speaks OEM.
  const std::string oemPath = platform::AnsiToOemText(path);
  std::string hostPath;
  if (int error = platform::DosToHostPath(oemPath.c_str(), hostPath)) {
    return Fail(of, static_cast<UINT>(error));
  }
  if (of != nullptr) {
    std::string dosPath;
    if (!platform::HostToDosPath(hostPath, dosPath)) dosPath = oemPath;
    // A cut path would name another file to whoever opens it again.
    if (dosPath.size() >= sizeof of->szPathName) return Fail(of, kPathNotFound);
    std::memcpy(of->szPathName, dosPath.c_str(), dosPath.size() + 1);
  }
  if (style & OF_PARSE) return 0;

  if (style & OF_DELETE) {
    struct stat info;
    if (lstat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
      return Fail(of, kAccessDenied);
    }
    if (unlink(hostPath.c_str()) != 0) return Fail(of, DosError(errno, hostPath));
    return 1;
  }

  // Only regular files open: a directory, a FIFO or a device is refused with "access denied",
  // as DOS refuses a directory, and a FIFO can never hang the caller.
  int fd = platform::OpenRegularFile(hostPath, (style & OF_EXIST) ? O_RDONLY : OpenFlags(style));
  if (fd < 0) return Fail(of, DosError(errno, hostPath));
  if (style & OF_EXIST) {
    close(fd);
    return 1;
  }
  HFILE handle = AddHandle(fd);
  return handle < 0 ? Fail(of, kTooManyOpenFiles) : handle;
}

UINT _lread(HFILE file, void* buffer, UINT count) {
  int fd = Descriptor(file);
  if (fd < 0 || (buffer == nullptr && count > 0)) return static_cast<UINT>(HFILE_ERROR);
  // The largest count leaves the error value free.
  size_t wanted = count == UINT_MAX ? UINT_MAX - 1 : count;
  size_t done = 0;
  while (done < wanted) {
    ssize_t got = read(fd, static_cast<char*>(buffer) + done, wanted - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return static_cast<UINT>(HFILE_ERROR);
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<UINT>(done);
}

UINT _lwrite(HFILE file, const void* buffer, UINT count) {
  int fd = Descriptor(file);
  if (fd < 0 || (buffer == nullptr && count > 0)) return static_cast<UINT>(HFILE_ERROR);
  if (count == 0) {
    // Writing nothing cuts the file at the current position, as DOS did.
    off_t position = lseek(fd, 0, SEEK_CUR);
    if (position < 0 || ftruncate(fd, position) != 0) return static_cast<UINT>(HFILE_ERROR);
    return 0;
  }
  size_t wanted = count == UINT_MAX ? UINT_MAX - 1 : count;
  size_t done = 0;
  while (done < wanted) {
    ssize_t put = write(fd, static_cast<const char*>(buffer) + done, wanted - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return done > 0 ? static_cast<UINT>(done) : static_cast<UINT>(HFILE_ERROR);
    done += static_cast<size_t>(put);
  }
  return static_cast<UINT>(done);
}

LONG _llseek(HFILE file, LONG offset, int origin) {
  int fd = Descriptor(file);
  if (fd < 0 || origin < 0 || origin > 2) return HFILE_ERROR;
  off_t start = 0;
  if (origin == 1) {
    start = lseek(fd, 0, SEEK_CUR);
  } else if (origin == 2) {
    struct stat info;
    start = fstat(fd, &info) == 0 ? info.st_size : -1;
  }
  if (start < 0) return HFILE_ERROR;
  off_t target = start + offset;
  // A position before the start, or beyond what a LONG can report, is refused and the file
  // position stays where it was.
  if (target < 0 || target > std::numeric_limits<LONG>::max()) return HFILE_ERROR;
  return lseek(fd, target, SEEK_SET) < 0 ? HFILE_ERROR : static_cast<LONG>(target);
}

HFILE _lclose(HFILE file) {
  int fd = Descriptor(file);
  if (fd < 0) return HFILE_ERROR;
  openFiles[static_cast<size_t>(file - kFirstHandle)] = -1;
  close(fd);
  return 0;
}
