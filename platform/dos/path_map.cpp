/*
 * Converts paths both ways between DOS and the host. DosToHostPath leaves the work to
 * ResolveDosPath, while HostToDosPath picks a drive and then translates the rest of the path name
 * by name, asking DosNameOf for each in its host directory. Both write their output only on
 * success.
 */
#include "platform/dos/path_map.h"

#include <filesystem>

#include "platform/dos/dos_state.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/short_names.h"
#include "platform/text/codepage.h"
#include "platform/win16/dos.h"

namespace platform {

int DosToHostPath(const char* dosPath, std::string& hostPath) {
  if (dosPath == nullptr) return 3;
  ResolvedPath resolved;
  const int error = ResolveDosPath(dosPath, PathTarget::kAnything, &resolved);
  // The resolver's finer codes are folded into 3, such as its 15 for an unmapped drive that is not
  // a floppy.
  if (error != 0) return error == 5 ? 5 : 3;
  hostPath = resolved.place.hostPath;
  return 0;
}

bool HostToDosPath(const std::string& hostPath, std::string& dosPath) {
  const std::string normal = NormalHostPath(hostPath);
  const DriveMap& map = Dos().map;
  int best = -1;
  for (int letter = 0; letter < 26; ++letter) {
    const DosDrive& drive = map.drives[letter];
    if (drive.hostRoot.empty() || !HostPathIsWithin(normal, drive.hostRoot)) continue;
    // On equal roots a selectable drive replaces one that is not; otherwise the lowest letter
    // stays.
    if (best < 0 || drive.hostRoot.size() > map.drives[best].hostRoot.size() ||
        (drive.hostRoot.size() == map.drives[best].hostRoot.size() && drive.selectable &&
         !map.drives[best].selectable))
      best = letter;
  }
  if (best < 0) return false;

  std::string text = {static_cast<char>('A' + best), ':', '\\'};
  std::string directory = map.drives[best].hostRoot;
  // Drops the root and the slash after it: under /srv/d, /srv/d/a leaves "a" (from position 7).
  // The root "/" is itself that slash, so only one character goes.
  const std::string below = normal.size() > directory.size()
                                ? normal.substr(directory == "/" ? 1 : directory.size() + 1)
                                : std::string();
  size_t start = 0;
  while (start < below.size()) {
    size_t end = below.find('/', start);
    if (end == std::string::npos) end = below.size();
    const std::string hostName = below.substr(start, end - start);
    std::string dosName = DosNameOf(directory, start == 0, hostName);
    // A last name that does not exist yet (a file about to be made) keeps its own spelling.
    if (dosName.empty() && end == below.size() && !std::filesystem::exists(normal) &&
        IsRepresentableName(hostName))
      HostToOem(hostName, dosName);
    if (dosName.empty()) return false;
    if (start > 0) text += '\\';
    text += dosName;
    // Goes down by the host name, not the DOS name, because the next lookup reads the host
    // directory.
    directory = JoinHostPath(directory, hostName);
    start = end + 1;
  }
  if (text.size() > static_cast<size_t>(DosMaxPath())) return false;
  dosPath = text;
  return true;
}

}  // namespace platform
