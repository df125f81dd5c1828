// Directory listings: a directory's entries read from the host, sorted, named for the program
// (long names or aliases), with metadata fetched lazily for the entries a find actually returns.
// Internal to the DOS layer.
//
// Cache rule. A find-first pass uses the cached listing of its directory only while no change of
// directory (_chdir, _dos_setdrive) has happened since the listing was read, so a directory is read
// once per visit however many passes run on it, and afresh on the next visit. Path resolution
// (alias and case-insensitive lookups) may use an older listing, and reads the directory again
// when a name is not found in it. Deleting a file drops its directory's listing. The cache holds a
// bounded number of listings; find enumerations keep their own listing alive while they run.
//
// During a walk (DosBeginWalk) a fresh read may be a listing the read-ahead read moments before,
// handed over only when the folder is provably unchanged since (see listing_readahead.h): the
// same entries a read at that moment would give.
#ifndef TRAWL_PLATFORM_DOS_DIRECTORY_CACHE_H
#define TRAWL_PLATFORM_DOS_DIRECTORY_CACHE_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/wildcard.h"
#include "platform/support/host_path_at.h"
#include "platform/text/codepage.h"
#include "platform/win16/types.h"

namespace platform {

// How a directory's names are handed to the program: long names or aliases, and in which OEM
// code page.
struct NameMode {
  bool longNames = true;
  bool singleByteOem = false;  // aliases may keep OEM bytes from 0x80 up
  CodePage oemPage = CodePage::Utf8;
  bool operator==(const NameMode&) const = default;
};

// The name mode the layer's settings give now.
NameMode CurrentNameMode();

// Whether an entry's metadata has been fetched: not yet, fetched, or the entry had vanished when
// it was to be fetched.
enum class MetadataState : BYTE { kUnknown, kKnown, kVanished };

struct ListingEntry {
  std::string hostName;      // the name on the host
  std::string dosName;       // the name handed to the program (OEM long name or alias)
  PreparedName prepared;     // DOS_NAME prepared for matching
  BYTE knownAttributes = 0;  // directory, hidden and system bits known from the directory read

  // Metadata, fetched on first use by FetchMetadata.
  MetadataState metadata = MetadataState::kUnknown;
  BYTE attributes = 0;
  WORD date = 0;
  WORD time = 0;
  DWORD size = 0;
};

struct Listing {
  std::string hostPath;
  bool isRoot = false;                // a drive's root: no "." and ".." entries
  NameMode mode;                      // how its names were made
  std::vector<ListingEntry> entries;  // "." and ".." first, then sorted by name
  size_t firstSorted = 0;             // index of the first entry after "." and ".."
  std::uint64_t visit = 0;            // the visit during which the directory was read
  std::uint64_t serial = 0;           // tells listings apart, even at one address
};

// Reads the folder open for reading as FD (the host folder HOST_PATH), from the descriptor's
// position on, into a new listing with names made as MODE says, sorted. The type of an entry the
// read does not tell is asked of the host through FD; no entry's metadata is fetched. Leaves the
// listing's visit and serial 0 and FD open. Returns null with *ERROR set to 3 or 5 when the folder
// cannot be read. Touches no state of the layer, so the read-ahead's workers use it too.
std::shared_ptr<Listing> BuildListing(int fd, const std::string& hostPath, bool isRoot,
                                      const NameMode& mode, int* error);

// The listing of the directory HOST_PATH for a find-first pass (see the cache rule). Returns it,
// or null with *ERROR set to 3 (missing, not a directory) or 5 (cannot be read).
std::shared_ptr<Listing> ListingForFind(const std::string& hostPath, bool isRoot, int* error);
// The listing for a name lookup: the cached one when there is one, else read now. FRESH forces a
// new read. Returns null with *ERROR set as above.
std::shared_ptr<Listing> ListingForLookup(const std::string& hostPath, bool isRoot, bool fresh,
                                          int* error);

// The entries of LISTING whose DOS name equals NAME ignoring the case of 'a' to 'z', as indexes
// in sorted order (case variants of one name come next to each other).
std::vector<size_t> FindEntriesByDosName(const Listing& listing, const std::string& name);

// Fills ENTRY's metadata (attributes, date, time, size) from the host, once: one fstatat relative
// to LISTING's folder. The folder a listing was read through stays open while the listings of
// the last few dozen folders read or fetched from are; an older one is opened again by path. An
// entry that no longer exists is marked kVanished.
void FetchMetadata(const Listing& listing, ListingEntry& entry);

// A descriptor of the folder HOST_PATH that a listing keeps open, or -1 when none does. It stays
// open until the next directory read or metadata fetch.
int KeptFolder(std::string_view hostPath);

// HOST_PATH for the *at() calls, looked up from as near as it can be: relative to its parent
// folder when a listing keeps that open (one name to look up rather than the whole path), else
// as HostPathAt gives it. Used at once, before another directory read or metadata fetch.
class HostPathNear {
 public:
  explicit HostPathNear(const std::string& hostPath);
  int Folder() const { return whole_ ? whole_->Folder() : parent_; }
  const char* Rest() const { return whole_ ? whole_->Rest() : rest_; }
  // As HostPathAt::ErrorOr.
  int ErrorOr(int cause) const { return whole_ ? whole_->ErrorOr(cause) : cause; }

 private:
  int parent_ = -1;
  const char* rest_ = nullptr;
  std::optional<HostPathAt> whole_;
};

// Starts a new visit: find-first passes read their directory afresh from now on.
void BeginNewVisit();
// The visit now (counted from 1).
std::uint64_t CurrentVisit();
// Drops the cached listings of the directory HOST_PATH.
void ForgetListing(const std::string& hostPath);
// The number of directory reads from the host on the program's thread since the last reset, and
// of listings the read-ahead handed over in place of such a read (for tests).
std::uint64_t DirectoryReadCount();
std::uint64_t ListingsReadAheadCount();
// Drops every listing and sets both counts to 0.
void ResetDirectoryCache();

}  // namespace platform

#endif
