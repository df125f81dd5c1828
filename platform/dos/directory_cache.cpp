#include "platform/dos/directory_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>

#include "platform/dos/dos_state.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/short_names.h"
#include "platform/text/codepage.h"
#include "platform/win16/dos.h"

namespace platform {
namespace {

// Bounds of the cache: listings kept, and entries kept over all of them.
constexpr size_t kMaxCachedListings = 64;
constexpr size_t kMaxCachedEntries = 1'000'000;

struct Cache {
  std::vector<std::shared_ptr<Listing>> listings;  // least recently used first
  std::uint64_t visit = 1;
  std::uint64_t reads = 0;
  std::uint64_t serials = 0;
};

// The folder whose entries metadata was last fetched from, kept open so that each entry costs one
// lookup relative to it rather than a walk down the whole host path.
struct OpenFolder {
  std::uint64_t serial = 0;
  int fd = -1;
  ~OpenFolder() { Close(); }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
    serial = 0;
  }
};

// The folder whose entries' metadata was fetched last, kept open for the next fetch.
OpenFolder& TheOpenFolder() {
  static OpenFolder folder;
  return folder;
}

// A descriptor of LISTING's folder, or AT_FDCWD (names are then looked up by full path) when it
// cannot be opened.
int FolderOf(const Listing& listing) {
  OpenFolder& folder = TheOpenFolder();
  if (folder.serial != listing.serial || folder.fd < 0) {
    folder.Close();
    folder.fd = open(listing.hostPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    folder.serial = listing.serial;
  }
  return folder.fd;
}

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Packs calendar seconds as a local DOS date and time, clamped to 1980-01-01 00:00:00 ..
// 2107-12-31 23:59:58.
void ToDosDateTime(time_t seconds, WORD* date, WORD* time) {
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr || local.tm_year < 80) {
    *date = (1 << 5) | 1;
    *time = 0;
    return;
  }
  if (local.tm_year > 207) {
    *date = static_cast<WORD>((127 << 9) | (12 << 5) | 31);
    *time = static_cast<WORD>((23 << 11) | (59 << 5) | 29);
    return;
  }
  *date =
      static_cast<WORD>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  *time = static_cast<WORD>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

BYTE AttributesOf(const struct stat& info, const std::string& hostName) {
  BYTE attributes = 0;
  if (S_ISDIR(info.st_mode)) attributes |= _A_SUBDIR;
  if (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0) attributes |= _A_RDONLY;
  if (hostName[0] == '.' && hostName != "." && hostName != "..") attributes |= _A_HIDDEN;
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode) ||
      S_ISSOCK(info.st_mode))
    attributes |= _A_SYSTEM;
  return attributes;
}

// The attribute bits a directory read already tells: directory and system from the entry type,
// hidden from the name. Returns false when the type is unknown.
bool AttributesOfType(unsigned char type, const std::string& hostName, BYTE* attributes) {
  *attributes = hostName[0] == '.' ? _A_HIDDEN : 0;
  switch (type) {
    case DT_DIR:
      *attributes |= _A_SUBDIR;
      return true;
    case DT_CHR:
    case DT_BLK:
    case DT_FIFO:
    case DT_SOCK:
      *attributes |= _A_SYSTEM;
      return true;
    case DT_UNKNOWN:
      return false;
    default:
      return true;
  }
}

// Reads ENTRY's metadata from the host; returns kKnown, or kVanished when it no longer exists.
MetadataState FillMetadata(const Listing& listing, ListingEntry& entry) {
  struct stat info {};
  const int folder = FolderOf(listing);
  const int result = folder >= 0
                         ? fstatat(folder, entry.hostName.c_str(), &info, AT_SYMLINK_NOFOLLOW)
                         : lstat(JoinHostPath(listing.hostPath, entry.hostName).c_str(), &info);
  if (result != 0) return MetadataState::kVanished;
  entry.attributes = AttributesOf(info, entry.hostName);
  constexpr off_t kMaxSize = std::numeric_limits<DWORD>::max();
  entry.size = S_ISDIR(info.st_mode) ? 0 : static_cast<DWORD>(std::min(info.st_size, kMaxSize));
  ToDosDateTime(info.st_mtim.tv_sec, &entry.date, &entry.time);
  return MetadataState::kKnown;
}

bool SortsBefore(const ListingEntry& a, const ListingEntry& b) {
  const int order = a.prepared.folded.compare(b.prepared.folded);
  return order != 0 ? order < 0 : a.dosName < b.dosName;
}

// Orders entries and folded names by folded name, for binary searches of a sorted listing.
struct FoldedNameOrder {
  bool operator()(const ListingEntry& entry, const std::string& folded) const {
    return entry.prepared.folded < folded;
  }
  bool operator()(const std::string& folded, const ListingEntry& entry) const {
    return folded < entry.prepared.folded;
  }
};

struct RawEntry {
  std::string hostName;
  std::string oemName;
  bool hasOem;
  unsigned char type;
};

// Reads the names of HOST_PATH; false with *ERROR set when the folder cannot be opened.
bool ReadRawEntries(const std::string& hostPath, std::vector<RawEntry>& raw, int* error) {
  DIR* dir = opendir(hostPath.c_str());
  if (dir == nullptr) {
    *error = errno == EACCES || errno == EPERM ? 5 : 3;
    return false;
  }
  ++TheCache().reads;
  const bool longNames = Dos().longNames;
  while (const dirent* item = readdir(dir)) {
    const std::string_view name = item->d_name;
    if (name == "." || name == ".." || !IsRepresentableName(name)) continue;
    RawEntry entry{std::string(name), {}, false, item->d_type};
    entry.hasOem = HostToOem(name, entry.oemName);
    // A long name without an OEM form cannot be handed out; an alias always can.
    if (longNames && !entry.hasOem) continue;
    // Its alias is made from its ASCII characters; the others become '_'.
    if (!entry.hasOem) {
      entry.oemName = entry.hostName;
      for (char& ch : entry.oemName)
        if (static_cast<unsigned char>(ch) >= 0x80) ch = '_';
    }
    raw.push_back(std::move(entry));
  }
  closedir(dir);
  return true;
}

std::shared_ptr<Listing> ReadListing(const std::string& hostPath, bool isRoot, int* error) {
  std::vector<RawEntry> raw;
  if (!ReadRawEntries(hostPath, raw, error)) return nullptr;
  auto listing = std::make_shared<Listing>();
  listing->hostPath = hostPath;
  listing->isRoot = isRoot;
  listing->visit = TheCache().visit;
  listing->serial = ++TheCache().serials;

  std::vector<std::string> aliases;
  if (!Dos().longNames) {
    std::vector<AliasSource> sources;
    sources.reserve(raw.size());
    for (const RawEntry& entry : raw)
      sources.push_back({entry.hostName, entry.oemName, entry.hasOem});
    aliases = AssignShortNames(sources, Dos().singleByteOem);
  }
  if (!isRoot) {
    for (const char* dots : {".", ".."}) {
      ListingEntry entry;
      entry.hostName = entry.dosName = dots;
      entry.prepared = PrepareName(dots);
      entry.knownAttributes = _A_SUBDIR;
      listing->entries.push_back(std::move(entry));
    }
  }
  listing->firstSorted = listing->entries.size();
  listing->entries.resize(listing->firstSorted + raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    ListingEntry& entry = listing->entries[listing->firstSorted + i];
    entry.hostName = std::move(raw[i].hostName);
    entry.dosName = aliases.empty() ? std::move(raw[i].oemName) : std::move(aliases[i]);
    entry.prepared = PrepareName(entry.dosName);
    if (!AttributesOfType(raw[i].type, entry.hostName, &entry.knownAttributes)) {
      FetchMetadata(*listing, entry);
      entry.knownAttributes = entry.attributes;
    }
  }
  std::sort(listing->entries.begin() + static_cast<std::ptrdiff_t>(listing->firstSorted),
            listing->entries.end(), SortsBefore);
  return listing;
}

void Remember(const std::shared_ptr<Listing>& listing) {
  std::vector<std::shared_ptr<Listing>>& listings = TheCache().listings;
  std::erase_if(listings, [&](const std::shared_ptr<Listing>& cached) {
    return cached->hostPath == listing->hostPath && cached->isRoot == listing->isRoot;
  });
  listings.push_back(listing);
  size_t total = 0;
  for (const auto& cached : listings) total += cached->entries.size();
  while (listings.size() > 1 &&
         (listings.size() > kMaxCachedListings || total > kMaxCachedEntries)) {
    total -= listings.front()->entries.size();
    listings.erase(listings.begin());
  }
}

std::shared_ptr<Listing> Cached(const std::string& hostPath, bool isRoot) {
  std::vector<std::shared_ptr<Listing>>& listings = TheCache().listings;
  // The most recently used listings are the likely ones: look from the back.
  for (auto it = listings.rbegin(); it != listings.rend(); ++it) {
    if ((*it)->isRoot != isRoot || (*it)->hostPath != hostPath) continue;
    std::shared_ptr<Listing> found = *it;
    if (it != listings.rbegin()) {
      listings.erase(std::next(it).base());
      listings.push_back(found);
    }
    return found;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Listing> ListingForFind(const std::string& hostPath, bool isRoot, int* error) {
  std::shared_ptr<Listing> cached = Cached(hostPath, isRoot);
  if (cached && cached->visit == TheCache().visit) return cached;
  return ListingForLookup(hostPath, isRoot, true, error);
}

std::shared_ptr<Listing> ListingForLookup(const std::string& hostPath, bool isRoot, bool fresh,
                                          int* error) {
  if (!fresh)
    if (std::shared_ptr<Listing> cached = Cached(hostPath, isRoot)) return cached;
  std::shared_ptr<Listing> listing = ReadListing(hostPath, isRoot, error);
  if (listing) Remember(listing);
  return listing;
}

std::vector<size_t> FindEntriesByDosName(const Listing& listing, const std::string& name) {
  const std::string folded = FoldCase(name);
  std::vector<size_t> found;
  for (size_t i = 0; i < listing.firstSorted; ++i)
    if (listing.entries[i].dosName == name) found.push_back(i);
  auto first = listing.entries.begin() + static_cast<std::ptrdiff_t>(listing.firstSorted);
  const auto range = std::equal_range(first, listing.entries.end(), folded, FoldedNameOrder());
  for (auto it = range.first; it != range.second; ++it)
    found.push_back(static_cast<size_t>(it - listing.entries.begin()));
  return found;
}

void FetchMetadata(const Listing& listing, ListingEntry& entry) {
  if (entry.metadata == MetadataState::kUnknown) entry.metadata = FillMetadata(listing, entry);
}

void BeginNewVisit() { ++TheCache().visit; }

void ForgetListing(const std::string& hostPath) {
  std::erase_if(TheCache().listings, [&](const std::shared_ptr<Listing>& cached) {
    return cached->hostPath == hostPath;
  });
}

std::uint64_t DirectoryReadCount() { return TheCache().reads; }

void ResetDirectoryCache() {
  TheOpenFolder().Close();
  TheCache() = Cache();
}

}  // namespace platform
