// Small helpers for host paths. Internal to the DOS layer.
#ifndef TRAWL_PLATFORM_DOS_HOST_PATHS_H
#define TRAWL_PLATFORM_DOS_HOST_PATHS_H

#include <string>

namespace platform {

// PATH made absolute (against the process's working folder) and lexically normal: no "." or ".."
// components, no doubled or closing '/' (except the root "/" itself).
std::string NormalHostPath(const std::string& path);

// TRUE when PATH is ROOT or lies below it, comparing whole components ("/home/ann" holds
// "/home/ann/x" but not "/home/anne"). Both must be normal paths.
bool HostPathIsWithin(const std::string& path, const std::string& root);

// PARENT joined with NAME by one '/'.
std::string JoinHostPath(const std::string& parent, const std::string& name);

}  // namespace platform

#endif
