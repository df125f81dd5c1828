// Read-ahead of directory listings for a cold cache. Internal to the DOS layer.
//
// While the program works in one directory, two worker threads read (and stat the entries of)
// the directories a depth-first walk will enter next, so that the program's own reads of them
// find the host's caches warm. The workers keep nothing: the program still reads every listing
// itself, on its own thread, so entries, order and results are exactly those without read-ahead.
//
// The workers only start once three directory reads in a row on the program's thread waited on
// the disk (each took as long as a disk read, and the thread slept in it); on a warm cache they
// never run and cost nothing, however busy the machine is.
#ifndef TRAWL_PLATFORM_DOS_LISTING_READAHEAD_H
#define TRAWL_PLATFORM_DOS_LISTING_READAHEAD_H

#include <chrono>

#include "platform/dos/directory_cache.h"

namespace platform {

// Watches one directory read on the program's thread: made before the read, asked after it.
class ReadWatch {
 public:
  ReadWatch();
  // True when the read took as long as a disk read and the thread slept since the watch was
  // made: the read waited on the disk. The first of a run of slow reads is never reported (its
  // sleeps are not counted, so that a warm cache costs no system call). Always false once
  // read-ahead runs (the watch then costs nothing).
  bool Waited() const;

 private:
  bool watched_;
  std::chrono::steady_clock::time_point start_;
  long waits_;  // the thread's voluntary context switches when made; -1 when not counted
};

// Tells the read-ahead that LISTING was just read from the host on the program's thread under
// WATCH. Once read-ahead runs, the listing's subdirectories (in its sorted order, the order a
// walk enters them) are queued to be read ahead before anything queued earlier; the queue keeps
// the nearest few hundred directories and drops the farthest.
void NoteDirectoryRead(const Listing& listing, const ReadWatch& watch);

// Starts the workers now, as a cold cache would.
void StartReadAheadForTests();

// Empties the queue and stops the workers (for tests and before the program ends).
void StopReadAhead();

}  // namespace platform

#endif
