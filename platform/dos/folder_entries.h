// A host folder's entries read straight from the kernel. Internal to the DOS layer.
#ifndef TRAWL_PLATFORM_DOS_FOLDER_ENTRIES_H
#define TRAWL_PLATFORM_DOS_FOLDER_ENTRIES_H

#include <dirent.h>
#include <sys/types.h>

#include <cerrno>
#include <cstring>

namespace platform {

// Hands each entry of the folder open for reading as FD, from its current position on, to
// TAKE(name, type): the entry's NUL-terminated name and its d_type (DT_DIR, DT_REG, ...,
// DT_UNKNOWN), in the order the kernel returns them, leaving out "." and "..". Returns 0 once
// the folder is read to its end, or the errno of a read that failed. Keeps no state, so worker
// threads may use it too.
template <typename Take>
int ForEachFolderEntry(int fd, Take take) {
  alignas(dirent64) char buffer[32768];
  for (;;) {
    const ssize_t length = getdents64(fd, buffer, sizeof buffer);
    if (length == 0) return 0;
    if (length < 0) return errno;
    for (ssize_t at = 0; at < length;) {
      const auto* item = reinterpret_cast<const dirent64*>(buffer + at);
      at += item->d_reclen;
      if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0)
        take(static_cast<const char*>(item->d_name), item->d_type);
    }
  }
}

}  // namespace platform

#endif
