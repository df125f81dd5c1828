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
#include "platform/dos/folder_entries.h"
#include "platform/dos/host_paths.h"
#include "platform/dos/listing_readahead.h"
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
  std::uint64_t handedOver = 0;
  std::uint64_t serials = 0;
};

// Folders held open by the listing read from them, so that each entry's metadata costs one lookup
// relative to its folder rather than a walk down the whole host path, and the walk finds a
// folder still open when it comes back up to it. The descriptor a listing was read through is
// kept; a listing whose folder was closed meanwhile has it opened again by path.
class OpenFolders {
 public:
  ~OpenFolders() { CloseAll(); }
  OpenFolders() = default;
  OpenFolders(const OpenFolders&) = delete;
  OpenFolders& operator=(const OpenFolders&) = delete;

  // The descriptor kept for the listing SERIAL, or -1.
  int Find(std::uint64_t serial) {
    for (size_t i = folders_.size(); i-- > 0;) {
      if (folders_[i].serial != serial) continue;
      // The most recently used folders stay at the back.
      std::rotate(folders_.begin() + static_cast<std::ptrdiff_t>(i),
                  folders_.begin() + static_cast<std::ptrdiff_t>(i) + 1, folders_.end());
      return folders_.back().fd;
    }
    return -1;
  }
  // Keeps FD (owned from now on) for the listing SERIAL, closing the folder used longest ago
  // when too many are open.
  void Keep(std::uint64_t serial, int fd) {
    if (folders_.size() == kMaxOpenFolders) {
      RetireFolder(folders_.front().fd);
      folders_.erase(folders_.begin());
    }
    folders_.push_back({serial, fd});
  }
  void CloseAll() {
    for (const Folder& folder : folders_) close(folder.fd);
    folders_.clear();
  }

 private:
  // Enough for the levels a walk comes back up through soon, few enough to leave the program
  // plenty of descriptors.
  static constexpr size_t kMaxOpenFolders = 24;
  struct Folder {
    std::uint64_t serial;
    int fd;
  };
  std::vector<Folder> folders_;
};

OpenFolders& TheOpenFolders() {
  static OpenFolders folders;
  return folders;
}

// A descriptor of LISTING's folder, or -1 when it cannot be opened.
int FolderOf(const Listing& listing) {
  OpenFolders& folders = TheOpenFolders();
  int fd = folders.Find(listing.serial);
  if (fd >= 0) return fd;
  const HostPathNear at(listing.hostPath);
  fd = openat(at.Folder(), at.Rest(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  folders.Keep(listing.serial, fd);
  return fd;
}

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Makes LISTING, read through the folder descriptor FD (owned from now on), one of this visit's.
void AdoptListing(Listing& listing, int fd) {
  listing.visit = TheCache().visit;
  listing.serial = ++TheCache().serials;
  TheOpenFolders().Keep(listing.serial, fd);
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

// Reads ENTRY's metadata from the host, relative to FOLDER (-1: its folder cannot be opened);
// returns kKnown, or kVanished when it no longer exists.
MetadataState FillMetadataAt(int folder, ListingEntry& entry) {
  struct stat info {};
  // A folder that can no longer be opened holds nothing.
  if (folder < 0 || fstatat(folder, entry.hostName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return MetadataState::kVanished;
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

// Takes one name NAME of type TYPE from a directory read into RAW, unless the program cannot be
// handed it in MODE.
void TakeRawEntry(std::string_view name, unsigned char type, const NameMode& mode,
                  std::vector<RawEntry>& raw) {
  if (!IsRepresentableName(name)) return;
  RawEntry entry{std::string(name), {}, false, type};
  entry.hasOem = HostToOem(mode.oemPage, name, entry.oemName);
  // A long name without an OEM form cannot be handed out; an alias always can.
  if (mode.longNames && !entry.hasOem) return;
  // Its alias is made from its ASCII characters; the others become '_'.
  if (!entry.hasOem) {
    entry.oemName = entry.hostName;
    for (char& ch : entry.oemName)
      if (static_cast<unsigned char>(ch) >= 0x80) ch = '_';
  }
  raw.push_back(std::move(entry));
}

// The DOS error of a folder that cannot be opened or read (CAUSE is the errno): 5 when access is
// denied, else 3.
int FolderError(int cause) { return cause == EACCES || cause == EPERM ? 5 : 3; }

// Reads HOST_PATH on the program's thread, names made as MODE says (counted as a directory read),
// keeps its folder open and tells the read-ahead. Returns null with *ERROR set as BuildListing.
std::shared_ptr<Listing> ReadListing(const std::string& hostPath, bool isRoot,
                                     const NameMode& mode, int* error) {
  const ReadWatch watch;
  const HostPathNear at(hostPath);
  const int fd = openat(at.Folder(), at.Rest(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *error = FolderError(at.ErrorOr(errno));
    return nullptr;
  }
  ++TheCache().reads;
  std::shared_ptr<Listing> listing = BuildListing(fd, hostPath, isRoot, mode, error);
  if (!listing) {
    close(fd);
    return nullptr;
  }
  AdoptListing(*listing, fd);
  NoteDirectoryRead(*listing, watch);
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

NameMode CurrentNameMode() {
  return {Dos().longNames, Dos().singleByteOem, OemCodePage()};
}

std::shared_ptr<Listing> BuildListing(int fd, const std::string& hostPath, bool isRoot,
                                      const NameMode& mode, int* error) {
  // Scratch kept per thread: its room is reused from folder to folder.
  thread_local std::vector<RawEntry> raw;
  thread_local std::vector<ListingEntry> unsorted;
  thread_local std::vector<std::uint32_t> order;
  raw.clear();
  const int failed = ForEachFolderEntry(
      fd, [&](const char* name, unsigned char type) { TakeRawEntry(name, type, mode, raw); });
  if (failed != 0) {
    *error = FolderError(failed);
    return nullptr;
  }
  // A listing made on a worker is freed there too (see RetireListing).
  std::shared_ptr<Listing> listing(new Listing(), RetireListing);
  listing->hostPath = hostPath;
  listing->isRoot = isRoot;
  listing->mode = mode;

  std::vector<std::string> aliases;
  if (!mode.longNames) {
    std::vector<AliasSource> sources;
    sources.reserve(raw.size());
    for (const RawEntry& entry : raw)
      sources.push_back({entry.hostName, entry.oemName, entry.hasOem});
    aliases = AssignShortNames(sources, mode.singleByteOem);
  }
  const size_t dotEntries = isRoot ? 0 : 2;
  listing->entries.reserve(dotEntries + raw.size());
  if (!isRoot) {
    for (const char* dots : {".", ".."}) {
      ListingEntry entry;
      entry.hostName = entry.dosName = dots;
      entry.prepared = PrepareName(dots);
      entry.knownAttributes = _A_SUBDIR;
      listing->entries.push_back(std::move(entry));
    }
  }
  unsorted.clear();
  unsorted.resize(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    ListingEntry& entry = unsorted[i];
    entry.hostName = std::move(raw[i].hostName);
    entry.dosName = aliases.empty() ? std::move(raw[i].oemName) : std::move(aliases[i]);
    entry.prepared = PrepareName(entry.dosName);
    // The type is asked of the host when the read does not tell it. The rest of the metadata is
    // left for when a find returns the entry, as for any other.
    if (!AttributesOfType(raw[i].type, entry.hostName, &entry.knownAttributes)) {
      struct stat info {};
      entry.knownAttributes = fstatat(fd, entry.hostName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
                                  ? AttributesOf(info, entry.hostName)
                                  : 0;
    }
  }
  // Entries are large: their order is found first, and each is moved once.
  order.resize(unsorted.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return SortsBefore(unsorted[a], unsorted[b]);
  });
  listing->firstSorted = dotEntries;
  for (std::uint32_t i : order) listing->entries.push_back(std::move(unsorted[i]));
  return listing;
}

std::shared_ptr<Listing> ListingForFind(const std::string& hostPath, bool isRoot, int* error) {
  std::shared_ptr<Listing> cached = Cached(hostPath, isRoot);
  if (cached && cached->visit == TheCache().visit) return cached;
  return ListingForLookup(hostPath, isRoot, true, error);
}

std::shared_ptr<Listing> ListingForLookup(const std::string& hostPath, bool isRoot, bool fresh,
                                          int* error) {
  if (!fresh)
    if (std::shared_ptr<Listing> cached = Cached(hostPath, isRoot)) return cached;
  const NameMode mode = CurrentNameMode();
  int fd = -1;
  std::shared_ptr<Listing> listing = TakeListingReadAhead(hostPath, isRoot, mode, &fd);
  if (listing) {
    ++TheCache().handedOver;
    AdoptListing(*listing, fd);
  } else {
    listing = ReadListing(hostPath, isRoot, mode, error);
  }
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
  if (entry.metadata == MetadataState::kUnknown)
    entry.metadata = FillMetadataAt(FolderOf(listing), entry);
}

int KeptFolder(std::string_view hostPath) {
  const std::vector<std::shared_ptr<Listing>>& listings = TheCache().listings;
  for (auto it = listings.rbegin(); it != listings.rend(); ++it)
    if ((*it)->hostPath == hostPath) return TheOpenFolders().Find((*it)->serial);
  return -1;
}

HostPathNear::HostPathNear(const std::string& hostPath) {
  const size_t slash = hostPath.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    parent_ = KeptFolder(std::string_view(hostPath).substr(0, slash));
    rest_ = hostPath.c_str() + slash + 1;
  }
  if (parent_ < 0) whole_.emplace(hostPath);
}

void BeginNewVisit() { ++TheCache().visit; }

std::uint64_t CurrentVisit() { return TheCache().visit; }

void ForgetListing(const std::string& hostPath) {
  std::erase_if(TheCache().listings, [&](const std::shared_ptr<Listing>& cached) {
    return cached->hostPath == hostPath;
  });
}

std::uint64_t DirectoryReadCount() { return TheCache().reads; }

std::uint64_t ListingsReadAheadCount() { return TheCache().handedOver; }

void ResetDirectoryCache() {
  StopReadAhead();
  TheOpenFolders().CloseAll();
  TheCache() = Cache();
}

}  // namespace platform
