#include "platform/kernel/profile_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/kernel/regular_file.h"

namespace platform {

namespace {

// A descriptor closed on scope exit.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that a write to PATH should replace: the target of a symbolic link, else PATH.
std::string ResolveLink(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

bool WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t written = write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Writes TEXT to a new temporary file beside PATH, flushed to disk, with MODE; returns its name,
// or an empty string on failure (nothing is left behind).
std::string WriteTemporary(const std::string& path, const std::string& text, mode_t mode) {
  std::string name = path + ".XXXXXX";
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {};
  Descriptor file(fd);
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, text) || fsync(fd) != 0) {
    unlink(name.c_str());
    return {};
  }
  return name;
}

bool LockExclusive(int fd) {
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Takes the writers' lock of FOLDER: an flock of the folder itself, or where the file system
// cannot lock a folder opened for reading (some network file systems), of the lock file
// ".profile-lock" in it. Returns the descriptor that holds the lock, or -1.
int LockFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (LockExclusive(fd)) return fd;
  close(fd);
  fd = open((folder + "/.profile-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (LockExclusive(fd)) return fd;
  close(fd);
  return -1;
}

}  // namespace

ProfileText ReadProfileFile(const std::string& hostPath) {
  std::string contents;
  ReadRegularFile(hostPath, contents);
  return ProfileText(contents);
}

bool UpdateProfileFile(const std::string& hostPath,
                       const std::function<void(ProfileText&)>& edit) {
  std::string target = ResolveLink(hostPath);
  // A FIFO or a device in the profile's place is not replaced by a file.
  if (IsSpecialFile(target)) return false;
  Descriptor lock(LockFolder(FolderOf(target)));
  if (lock.get() < 0) return false;
  // The lock is released when LOCK is closed.
  ProfileText profile = ReadProfileFile(target);
  edit(profile);

  mode_t mode = 0666;
  struct stat info;
  if (stat(target.c_str(), &info) == 0) {
    // Replacing the file would get round its read-only mark (no owner write bit, the DOS
    // read-only attribute) or rights we lack.
    if (!(info.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0) return false;
    mode = info.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  std::string temporary = WriteTemporary(target, profile.Text(), mode);
  if (temporary.empty()) return false;
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool CreateFileIfMissing(const std::string& hostPath, const std::string& text) {
  if (access(hostPath.c_str(), F_OK) == 0) return false;
  mode_t mask = umask(0);
  umask(mask);
  std::string temporary = WriteTemporary(hostPath, text, 0666 & ~mask);
  if (temporary.empty()) return false;
  // link() never replaces an existing name, unlike rename().
  bool created = link(temporary.c_str(), hostPath.c_str()) == 0;
  unlink(temporary.c_str());
  return created;
}

}  // namespace platform
