// Read-ahead of directory listings for a cold cache. Internal to the DOS layer.
//
// While the program works in one directory, two worker threads read (and stat the entries of)
// the directories a depth-first walk will enter next, so that the program's own reads of them
// find the host's caches warm. The workers keep nothing: the program still reads every listing
// itself, on its own thread, so entries, order and results are exactly those without read-ahead.
//
// The workers only start once a directory read on the program's thread was slow (it waited on
// the disk); on a warm cache they never run and cost nothing.
#ifndef TRAWL_PLATFORM_DOS_LISTING_READAHEAD_H
#define TRAWL_PLATFORM_DOS_LISTING_READAHEAD_H

#include <chrono>

#include "platform/dos/directory_cache.h"

namespace platform {

// Tells the read-ahead that LISTING was just read from the host on the program's thread, which
// took ELAPSED. Once read-ahead runs, the listing's subdirectories (in its sorted order, the
// order a walk enters them) are queued to be read ahead before anything queued earlier; the
// queue keeps the nearest few hundred directories and drops the farthest.
void NoteDirectoryRead(const Listing& listing, std::chrono::steady_clock::duration elapsed);

// Empties the queue and stops the workers (for tests and before the program ends).
void StopReadAhead();

}  // namespace platform

#endif
