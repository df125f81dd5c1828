// Host paths of any length for the *at() calls. Internal to the platform.
//
// The kernel refuses a path of PATH_MAX (4,096) bytes or more in one call, but a drive's folder
// joined with a DOS path of up to 4,095 characters can be longer. HostPathAt splits such a path
// at a '/': it opens the folders of the leading part a piece at a time, each piece shorter than
// PATH_MAX, and leaves the rest relative to the last of them. A shorter path is used as it is,
// relative to AT_FDCWD, at no cost. Symbolic links on the way are followed as a single walk down
// the whole path would follow them.
//
//   HostPathAt at(path);
//   fstatat(at.Folder(), at.Rest(), &info, 0);  // as stat(path, &info)
//   openat(at.Folder(), at.Rest(), flags);       // as open(path, flags)
//
// When a folder on the way cannot be opened, Folder() is -1, so that every *at() call fails, and
// Error() holds the cause (ENOENT, ENOTDIR, EACCES, ...); a caller that tells causes apart asks
// ErrorOr(errno) after its call fails.
#ifndef TRAWL_PLATFORM_SUPPORT_HOST_PATH_AT_H
#define TRAWL_PLATFORM_SUPPORT_HOST_PATH_AT_H

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

class HostPathAt {
 public:
  explicit HostPathAt(const std::string& path) : path_(path) {
    if (path.size() < PATH_MAX) return;
    size_t start = 0;
    while (path.size() - start >= PATH_MAX) {
      // The longest piece that ends at a '/' and that the kernel takes in one call.
      const size_t split = path.rfind('/', start + PATH_MAX - 1);
      if (split == std::string::npos || split <= start) {
        Fail(ENAMETOOLONG);  // a single name longer than any file system allows
        return;
      }
      const std::string piece = path.substr(start, split - start);
      const int next = openat(folder_, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      const int cause = errno;
      if (folder_ >= 0) close(folder_);
      folder_ = next;
      if (next < 0) {
        Fail(cause);
        return;
      }
      start = split + 1;
    }
    rest_ = start;
  }
  ~HostPathAt() {
    if (folder_ >= 0) close(folder_);
  }
  HostPathAt(const HostPathAt&) = delete;
  HostPathAt& operator=(const HostPathAt&) = delete;

  // The folder Rest() is relative to: AT_FDCWD, an open folder, or -1 when none could be opened.
  int Folder() const { return folder_; }
  // The path relative to Folder() (the whole path when Folder() is AT_FDCWD).
  const char* Rest() const { return path_.c_str() + rest_; }
  // Why no folder on the way could be opened; 0 when the path is usable.
  int Error() const { return error_; }
  // The cause of a failed call on this path: Error() when the path was not usable, else CAUSE
  // (the errno the call left).
  int ErrorOr(int cause) const { return error_ != 0 ? error_ : cause; }

 private:
  void Fail(int cause) {
    folder_ = -1;
    rest_ = path_.size();
    error_ = cause;
  }

  const std::string& path_;
  int folder_ = AT_FDCWD;
  size_t rest_ = 0;
  int error_ = 0;
};

}  // namespace platform

#endif
