#include "platform/dos/path_resolver.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "platform/dos/directory_cache.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/short_names.h"
#include "platform/text/codepage.h"
#include "platform/win16/dos.h"

namespace platform {
namespace {

// Longer texts are refused before any work: no DOS path the name mode accepts needs them, even
// spelled with "." and ".." components.
size_t MaxPathText() { return 4 * static_cast<size_t>(DosMaxPath()); }

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// A name DOS could never resolve: wildcards, control characters, three or more dots alone.
bool IsMalformedName(std::string_view name) {
  if (name.find_first_not_of('.') == std::string_view::npos) return true;
  return std::any_of(name.begin(), name.end(), [](char ch) {
    return ch == '*' || ch == '?' || static_cast<unsigned char>(ch) < 0x20;
  });
}

struct Lookup {
  int error = 0;  // 0 found, 2 not there, 5 the directory cannot be read
  std::string hostName;
  std::string dosName;
};

const ListingEntry* EntryWithHostName(const Listing& listing, const std::string& hostName) {
  for (size_t i = listing.firstSorted; i < listing.entries.size(); ++i)
    if (listing.entries[i].hostName == hostName) return &listing.entries[i];
  return nullptr;
}

// Finds NAME in the listing of DIRECTORY by its DOS name, ignoring case; the exact spelling wins
// among names that differ only in case. Reads the directory again before giving up on an old
// listing.
Lookup LookUpInListing(const std::string& directory, bool isRoot, const std::string& name) {
  Lookup result;
  for (bool fresh : {false, true}) {
    int error = 0;
    const std::shared_ptr<Listing> listing = ListingForLookup(directory, isRoot, fresh, &error);
    if (!listing) return {error, {}, {}};
    const std::vector<size_t> found = FindEntriesByDosName(*listing, name);
    if (!found.empty()) {
      size_t chosen = found.front();
      for (size_t index : found)
        if (listing->entries[index].dosName == name) chosen = index;
      result.hostName = listing->entries[chosen].hostName;
      result.dosName = listing->entries[chosen].dosName;
      return result;
    }
    // A listing read during this very call is as fresh as it gets.
    if (fresh) break;
  }
  result.error = 2;
  return result;
}

// Finds the entry NAME of DIRECTORY. Long names: the host name spelled as given, else a name that
// differs only in case. Short names: an alias, else the host name spelled as given (it is then
// known by its alias).
Lookup LookUp(const std::string& directory, bool isRoot, const std::string& name) {
  const std::string hostName = OemToHost(name);
  auto exists = [&] {
    struct stat info {};
    const std::string path = JoinHostPath(directory, hostName);
    const HostPathNear at(path);
    return fstatat(at.Folder(), at.Rest(), &info, AT_SYMLINK_NOFOLLOW) == 0;
  };
  if (Dos().longNames) {
    if (exists()) return {0, hostName, name};
    return LookUpInListing(directory, isRoot, name);
  }
  Lookup byAlias = LookUpInListing(directory, isRoot, name);
  if (byAlias.error != 2 || !exists()) return byAlias;
  const std::string alias = DosNameOf(directory, isRoot, hostName);
  if (alias.empty()) return byAlias;
  return {0, hostName, alias};
}

// Stats the directory HOST_PATH into *INFO and takes its identity; false when it is not a
// directory (or does not exist).
bool Identify(const std::string& hostPath, DirectoryIdentity* identity, struct stat* info) {
  const HostPathNear at(hostPath);
  if (fstatat(at.Folder(), at.Rest(), info, 0) != 0 || !S_ISDIR(info->st_mode)) return false;
  *identity = {info->st_dev, info->st_ino};
  return true;
}

// Adds IDENTITY to the ancestry of PLACE; false when it is already there (a directory that is its
// own ancestor).
bool EnterDirectory(const DirectoryIdentity& identity, CurrentDirectory& place) {
  if (std::find(place.ancestry.begin(), place.ancestry.end(), identity) != place.ancestry.end())
    return false;
  place.ancestry.push_back(identity);
  return true;
}

std::vector<std::string_view> SplitNames(std::string_view text) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (end > start) names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Starts an absolute path from the longest leading run of its directory names NAMES (at most
// LIMIT of them) that the drive's current directory CURRENT also begins with, spelled byte for
// byte the same, so that going back up a walk costs one stat rather than one per level. The run
// is taken over only while its deepest directory still is the one identified then (a directory,
// same device and inode at the same host path); otherwise, and when no name is shared, the path
// starts from the drive's root ROOT. The stat of the directory PLACE then names goes to *INFO.
// Returns the number of names taken over, or -1 when the root cannot be identified.
int StartAbsolute(const std::string& root, const CurrentDirectory& current,
                  const std::vector<std::string_view>& names, size_t limit,
                  CurrentDirectory& place, struct stat* info) {
  size_t shared = 0;
  if (current.ancestry.size() == current.names.size() + 1)
    while (shared < limit && shared < current.names.size() &&
           names[shared] == current.names[shared])
      ++shared;
  // PLACE may hold an earlier path: assigning over it reuses its buffers.
  for (;; shared = 0) {
    // The shared directory's host path is the start of the current one: the root and one '/'
    // and host name per level (the root "/" itself ends in its '/').
    size_t length = root.size();
    for (size_t i = 0; i < shared; ++i)
      length += (i == 0 && root.back() == '/' ? 0 : 1) + current.hostNames[i].size();
    if (shared == 0)
      place.hostPath = root;
    else
      place.hostPath.assign(current.hostPath, 0, length);
    DirectoryIdentity identity{};
    const bool found = Identify(place.hostPath, &identity, info);
    const auto end = static_cast<std::ptrdiff_t>(shared);
    if (shared == 0 && !found) return -1;
    if (shared == 0 || (found && identity == current.ancestry[shared])) {
      place.names.assign(current.names.begin(), current.names.begin() + end);
      place.hostNames.assign(current.hostNames.begin(), current.hostNames.begin() + end);
      if (shared == 0)
        place.ancestry.assign(1, identity);
      else
        place.ancestry.assign(current.ancestry.begin(), current.ancestry.begin() + end + 1);
      return static_cast<int>(shared);
    }
  }
}

// The length of PLACE's full DOS path: "C:\" and the names with a '\' between them.
size_t DosPathLength(const CurrentDirectory& place) {
  size_t length = 3;
  for (const std::string& name : place.names) length += name.size();
  return place.names.empty() ? length : length + place.names.size() - 1;
}

void GoUp(const std::string& root, CurrentDirectory& place) {
  place.names.pop_back();
  place.hostNames.pop_back();
  place.ancestry.pop_back();
  // The parent's host path is the child's without its last '/' and name.
  place.hostPath = place.hostNames.empty()
                       ? root
                       : place.hostPath.substr(0, place.hostPath.rfind('/'));
}

}  // namespace

std::string DosPathText(int drive, const CurrentDirectory& place) {
  std::string text;
  text.reserve(DosPathLength(place));
  text = {static_cast<char>('A' + drive), ':', '\\'};
  for (size_t i = 0; i < place.names.size(); ++i) {
    if (i > 0) text += '\\';
    text += place.names[i];
  }
  return text;
}

int ResolveDosPath(std::string_view dosPath, PathTarget target, ResolvedPath* resolved) {
  if (dosPath.size() > MaxPathText()) return 3;
  DosState& dos = Dos();
  int drive = static_cast<int>(dos.currentDrive);
  std::string_view rest = dosPath;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(rest[0]))) return 3;
    drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A';
    rest.remove_prefix(2);
  }
  const DosDrive& mapped = dos.map.drives[drive];
  if (mapped.hostRoot.empty()) return mapped.floppy ? 3 : 15;

  // Built in place: a caller that resolves often may pass the same one each time, and its
  // buffers are reused.
  ResolvedPath& out = *resolved;
  out.drive = drive;
  out.exists = true;
  out.reached = out.directoryKnown = false;
  const bool absolute = !rest.empty() && IsSeparator(rest[0]);
  if (absolute && rest.size() > 1 && IsSeparator(rest[1])) return 3;  // a network name
  const std::vector<std::string_view> names = SplitNames(rest);
  size_t first = 0;
  if (absolute) {
    // A last name that need not be a directory is always looked up.
    const size_t limit =
        target == PathTarget::kDirectory || names.empty() ? names.size() : names.size() - 1;
    const int shared = StartAbsolute(mapped.hostRoot, dos.directories[drive], names, limit,
                                     out.place, &out.directoryInfo);
    if (shared < 0) return 3;
    first = static_cast<size_t>(shared);
    out.reached = out.directoryKnown = true;
  } else {
    out.place = dos.directories[drive];
  }
  if (out.place.ancestry.empty()) {
    DirectoryIdentity root{};
    if (!out.place.names.empty() || !Identify(mapped.hostRoot, &root, &out.directoryInfo))
      return 3;
    out.place.ancestry.push_back(root);
    out.reached = out.directoryKnown = true;
  }

  for (size_t i = first; i < names.size(); ++i) {
    const bool last = i + 1 == names.size();
    std::string name(names[i]);
    if (name == ".") continue;
    if (name == "..") {
      if (out.place.names.empty()) return 3;
      GoUp(mapped.hostRoot, out.place);
      out.directoryKnown = false;
      continue;
    }
    if (IsMalformedName(name)) return 3;
    const bool needDirectory = !last || target == PathTarget::kDirectory;
    // A long name spelled as on the host is found and identified in one step.
    DirectoryIdentity identity{};
    if (needDirectory && dos.longNames) {
      std::string hostName = OemToHost(name);
      std::string hostPath = JoinHostPath(out.place.hostPath, hostName);
      if (Identify(hostPath, &identity, &out.directoryInfo)) {
        out.reached = out.directoryKnown = true;
        if (!EnterDirectory(identity, out.place)) return 3;
        out.place.names.push_back(std::move(name));
        out.place.hostNames.push_back(std::move(hostName));
        out.place.hostPath = std::move(hostPath);
        continue;
      }
    }
    const Lookup found = LookUp(out.place.hostPath, out.place.names.empty(), name);
    if (found.error == 5) return 5;
    if (found.error != 0) {
      if (!last || target == PathTarget::kDirectory) return 3;
      if (target == PathTarget::kExisting) return 2;
      out.exists = false;
    }
    std::string hostName = found.error == 0 ? found.hostName : OemToHost(name);
    std::string hostPath = JoinHostPath(out.place.hostPath, hostName);
    if (needDirectory) {
      if (!Identify(hostPath, &identity, &out.directoryInfo)) return 3;
      out.reached = out.directoryKnown = true;
      if (!EnterDirectory(identity, out.place)) return 3;
    } else {
      out.directoryKnown = false;
    }
    out.place.names.push_back(found.error == 0 ? found.dosName : std::move(name));
    out.place.hostNames.push_back(std::move(hostName));
    out.place.hostPath = std::move(hostPath);
  }
  if (DosPathLength(out.place) > static_cast<size_t>(DosMaxPath())) return 3;
  return 0;
}

std::string DosNameOf(const std::string& hostDirectory, bool isRoot, const std::string& hostName) {
  if (!IsRepresentableName(hostName)) return {};
  if (Dos().longNames) {
    std::string oem;
    return HostToOem(hostName, oem) ? oem : std::string();
  }
  for (bool fresh : {false, true}) {
    int error = 0;
    const std::shared_ptr<Listing> listing = ListingForLookup(hostDirectory, isRoot, fresh, &error);
    if (!listing) return {};
    if (const ListingEntry* entry = EntryWithHostName(*listing, hostName)) return entry->dosName;
  }
  return {};
}

}  // namespace platform
