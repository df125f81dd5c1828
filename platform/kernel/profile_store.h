// Reading and atomically rewriting profile files on the host. Internal to the kernel.
//
// Readers take no lock: a profile file is only ever replaced whole (a temporary file in the same
// folder, flushed, then renamed over it), so a reader sees either the old or the new file. Writers
// of one folder serialise their read-modify-write on an flock of the folder itself, so two
// processes writing keys of one file at the same moment both land, and no lock file is left
// behind (except on file systems that cannot lock a folder: there ".profile-lock" is used).
#ifndef TRAWL_PLATFORM_KERNEL_PROFILE_STORE_H
#define TRAWL_PLATFORM_KERNEL_PROFILE_STORE_H

#include <functional>
#include <string>

#include "platform/kernel/profile_text.h"

namespace platform {

// The profile at HOST_PATH; an empty profile when the file is missing, cannot be read or is not a
// regular file (a FIFO or a device is never opened, so it cannot hang the reader).
ProfileText ReadProfileFile(const std::string& hostPath);

// Reads the profile at HOST_PATH (empty when missing), lets EDIT change it, and replaces the file
// with the result, all under the folder's lock. A symbolic link is followed: its target is
// replaced, the link kept. An existing file keeps its permission bits. Returns false, leaving the
// file as it was, when the folder cannot be locked, the file is read-only to us or not a regular
// file (a FIFO or a device is never replaced), or the new file cannot be written.
bool UpdateProfileFile(const std::string& hostPath, const std::function<void(ProfileText&)>& edit);

// Writes TEXT as the new file HOST_PATH unless a file of that name exists (atomically: a second
// process doing the same at once leaves one whole file). Returns true when this call wrote it.
bool CreateFileIfMissing(const std::string& hostPath, const std::string& text);

}  // namespace platform

#endif
