// Read-ahead of directory listings during a walk. Internal to the DOS layer.
//
// While the program walks a tree (DosBeginWalk to DosEndWalk), a worker thread reads the folders
// the walk will enter next, in the order a depth-first walk enters them: the subdirectories of
// each folder read, in sorted order, go ahead of everything queued before. A folder read ahead
// stays open, with its listing and its stamp: device, inode, modification and change time as a
// stat showed them before its entries were read.
//
// When the walk asks for a folder's listing, one read ahead is handed over only if a stat of the
// folder's path shows the same stamp (the stat made on entering the folder during this visit,
// else one made now), and its change time was older than the clock tick of the read (a change
// within that tick could leave the times as they were). Otherwise, or when
// the folder was not read ahead yet, the program reads it itself. Either way the walk sees the
// entries a read of its own at that moment would give, in the same order.
//
// No folder is read twice: when the walk comes to a folder a worker is reading now, the program
// waits for that read rather than making its own, and meanwhile reads the folders queued next
// itself, as a worker would; a folder the program reads itself leaves the queue.
//
// On a cold cache (three directory reads in a row on the program's thread read from a disk) a
// second worker joins, so that two reads wait on the disk at a time.
#ifndef TRAWL_PLATFORM_DOS_LISTING_READAHEAD_H
#define TRAWL_PLATFORM_DOS_LISTING_READAHEAD_H

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dos/directory_cache.h"

namespace platform {

// Watches one directory read on the program's thread: made before the read, asked after it.
class ReadWatch {
 public:
  ReadWatch();
  // True when the read took as long as a disk read and the thread read blocks from a disk since
  // the watch was made: the read waited on the disk. The first of a run of slow reads is never
  // reported (its disk reads are not counted, so that a warm cache costs no system call).
  // Always false outside a walk and once the cache is known to be cold (the watch then costs
  // nothing).
  bool Waited() const;

 private:
  bool watched_;
  std::chrono::steady_clock::time_point start_;
  long diskReads_;  // the thread's blocks read from disks when made; -1 when not counted
};

// Tells the read-ahead that LISTING was just read from the host on the program's thread under
// WATCH. During a walk its subdirectories are queued to be read ahead before anything queued
// earlier; the queue keeps the nearest few hundred folders and drops the farthest.
void NoteDirectoryRead(const Listing& listing, const ReadWatch& watch);

// Tells the read-ahead that the program just made the folder HOST_PATH its current directory,
// and that a stat of it then gave INFO. A listing of it read ahead is checked against INFO rather
// than stat'ed again when the walk asks for it during this visit: a listing unchanged since the
// visit began is as fresh as the cached listings the visit goes on using.
void NoteFolderEntered(const std::string& hostPath, const struct stat& info);

// The listing of HOST_PATH read ahead, when there is one that names its entries as MODE does, is
// not a drive root's (ISROOT false) and whose folder is unchanged since; the descriptor it was
// read through goes to *FD (owned by the caller from then on). Null otherwise: the caller reads
// the folder itself.
std::shared_ptr<Listing> TakeListingReadAhead(const std::string& hostPath, bool isRoot,
                                              const NameMode& mode, int* fd);

// Lets go of LISTING, or of the folder descriptor FD. During a walk the program's thread leaves
// both to a worker, which frees the listing (its memory came from the worker) and closes the
// folder between its reads; otherwise, and on a worker, they go at once.
void RetireListing(Listing* listing);
void RetireFolder(int fd);

// Starts a walk: from now on folders are read ahead of it.
void BeginReadAhead();
// True between DosBeginWalk and DosEndWalk.
bool WalkAnnounced();
// Ends the walk: stops the workers and drops every listing read ahead.
void StopReadAhead();

// The number of folders read ahead so far, handed over or not (for tests).
std::uint64_t FoldersReadAheadCount();

// Waits until the workers have nothing left to read, or the listings read ahead fill the room
// kept for them (for tests).
void WaitForReadAheadForTests();

}  // namespace platform

#endif
