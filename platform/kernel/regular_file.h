// Opening and reading host files without ever blocking on a FIFO, a socket or a device. Internal
// to the platform.
//
// Only regular files are opened: a FIFO would block the open (or the first read) until some
// other process writes to it, and a device may do anything when it is opened. Such a name is
// refused before it is opened, and checked again on the descriptor, so a name that is swapped
// for a FIFO in between is refused as well.
#ifndef TRAWL_PLATFORM_KERNEL_REGULAR_FILE_H
#define TRAWL_PLATFORM_KERNEL_REGULAR_FILE_H

#include <sys/types.h>

#include <string>

namespace platform {

// Opens HOST_PATH with the open(2) FLAGS and, for a file FLAGS create, MODE; O_CLOEXEC and
// O_NOCTTY are added. Returns the descriptor (in blocking mode), or -1 with errno set: as open(2)
// sets it, or EACCES when HOST_PATH names something that is not a regular file (a folder, a
// FIFO, a socket, a device), directly or through a symbolic link.
int OpenRegularFile(const std::string& hostPath, int flags, mode_t mode = 0666);

// True when HOST_PATH names something (followed through links) that is not a regular file.
bool IsSpecialFile(const std::string& hostPath);

// Reads the whole regular file HOST_PATH into CONTENTS. Returns false, with CONTENTS empty, when
// it is missing, unreadable or not a regular file.
bool ReadRegularFile(const std::string& hostPath, std::string& contents);

}  // namespace platform

#endif
