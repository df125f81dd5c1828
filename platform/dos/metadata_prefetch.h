// Metadata fetched ahead on a helper thread. Internal to the DOS layer.
//
// A search runs a subdirectory pass ("*.*" with the directory bit) over every directory it walks,
// and DOS returns every normal file in that pass too, each with its attributes, date and size, so
// each of those entries costs a stat on the host. When a find-first pass is about to return many
// entries whose metadata is not known yet, it hands them to a helper thread, which fetches them
// from the last one backwards while the pass fetches them itself from the first one forwards.
// Whichever thread comes to an entry first fetches it (see MetadataState in directory_cache.h), so
// the two meet in the middle and every entry is fetched once. On two processors the pass waits
// for about half of its stats; the processor time spent is the same, plus the hand-over.
//
// The helper serves one pass at a time: a new request replaces the one it is working on, whose
// remaining entries their pass then fetches itself. It keeps no folder open between requests.
#ifndef TRAWL_PLATFORM_DOS_METADATA_PREFETCH_H
#define TRAWL_PLATFORM_DOS_METADATA_PREFETCH_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/dos/directory_cache.h"

namespace platform {

// Passes with fewer entries to fetch than this fetch them themselves: waking the helper would
// cost more than it saves.
constexpr size_t kMinimumPrefetch = 32;

// Asks the helper thread to fetch the metadata of LISTING's entries at INDEXES (positions in
// LISTING->entries, in the order the pass returns them), starting from the last. Replaces the
// request being served. Starts the helper on first use.
void PrefetchMetadata(std::shared_ptr<Listing> listing, std::vector<std::uint32_t> indexes);

// Drops the request being served, if any (the helper stops after the entry it is fetching).
void CancelMetadataPrefetch();

}  // namespace platform

#endif
