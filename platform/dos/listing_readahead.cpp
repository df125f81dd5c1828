#include "platform/dos/listing_readahead.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/host_paths.h"
#include "platform/support/host_path_at.h"
#include "platform/win16/dos.h"

namespace platform {
namespace {

// Folders kept queued; beyond this the farthest ones are dropped.
constexpr size_t kMaxQueued = 512;
// Listings kept read ahead, each with its folder open. Once this many wait, the workers rest
// until the walk has taken half of them.
constexpr size_t kMaxReady = 64;
// Directory reads in a row that waited on the disk before the cache counts as cold.
constexpr int kColdStreak = 3;
// A read that went to the disk takes at least this long. A quicker one cannot have waited, and
// is not asked about: asking costs a system call.
constexpr auto kDiskTime = std::chrono::microseconds(50);

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// What tells a folder unchanged: the same folder, not modified or changed since.
struct FolderStamp {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{};
  timespec changed{};

  static FolderStamp Of(const struct stat& info) {
    return {info.st_dev, info.st_ino, info.st_mtim, info.st_ctim};
  }
  bool operator==(const FolderStamp& other) const {
    auto same = [](const timespec& a, const timespec& b) {
      return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && same(modified, other.modified) &&
           same(changed, other.changed);
  }
};

// Folders opened to be read ahead, on any thread (for tests).
std::atomic<std::uint64_t> foldersReadAhead{0};

// A folder read ahead: its listing, its stamp before the read, and the descriptor it was read
// through (-1 with no listing).
struct ReadyListing {
  std::shared_ptr<Listing> listing;
  FolderStamp stamp;
  int fd = -1;
};

// The host names of LISTING's subdirectories, in its sorted order: the order a walk enters them.
std::vector<std::string> SubdirectoriesOf(const Listing& listing) {
  std::vector<std::string> subdirectories;
  for (size_t i = listing.firstSorted; i < listing.entries.size(); ++i)
    if (listing.entries[i].knownAttributes & _A_SUBDIR)
      subdirectories.push_back(listing.entries[i].hostName);
  return subdirectories;
}

// Reads the folder PATH as the program would, names made as MODE says. The result holds no
// listing when the folder cannot be read, or when it was changed within the clock tick of the
// read: a later change in that tick would leave its times as they are, and the stamp could not
// tell it.
ReadyListing ReadFolder(const std::string& path, const NameMode& mode) {
  const HostPathAt at(path);
  const int fd = openat(at.Folder(), at.Rest(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  ++foldersReadAhead;
  // The host stamps a change with this coarse clock, so a change after this moment is later.
  timespec tick{};
  clock_gettime(CLOCK_REALTIME_COARSE, &tick);
  struct stat info {};
  int error = 0;
  std::shared_ptr<Listing> listing;
  if (fstat(fd, &info) == 0) listing = BuildListing(fd, path, false, mode, &error);
  if (!listing || !Before(info.st_ctim, tick)) {
    close(fd);
    return {};
  }
  return {std::move(listing), FolderStamp::Of(info), fd};
}

// Set on the workers' threads.
thread_local bool onWorker = false;

class ReadAhead {
 public:
  // The walk's state, changed only by the program's thread (and read there unlocked).
  bool Walking() const { return walking_; }
  bool Cold() const { return cold_; }
  // Whether the program thread's last directory read took as long as a disk read.
  bool& LastReadSlow() { return lastReadSlow_; }

  void Begin() {
    if (walking_) return;
    std::lock_guard lock(mutex_);
    walking_ = true;
    mode_ = CurrentNameMode();
    StartWorker();
  }

  void Note(const Listing& listing, bool waited) {
    if (!walking_) return;
    if (!cold_) {
      // A lone disk read may be a folder nobody read lately; reads from the disk one after the
      // other are a cold cache.
      coldStreak_ = waited ? coldStreak_ + 1 : 0;
      if (coldStreak_ >= kColdStreak) BecomeCold();
    }
    const std::vector<std::string> subdirectories = SubdirectoriesOf(listing);
    if (subdirectories.empty()) return;
    {
      std::lock_guard lock(mutex_);
      PushFront(listing.hostPath, subdirectories);
    }
    wake_.notify_all();
  }

  std::shared_ptr<Listing> Take(const std::string& hostPath, bool isRoot, const NameMode& mode,
                                int* fd) {
    if (!walking_) return nullptr;
    ReadyListing found;
    bool wakeWorkers = false;
    {
      std::unique_lock lock(mutex_);
      // A folder a worker is reading now is waited for: it is nearly read, and reading it here
      // too would do the work twice. Meanwhile this thread reads the folders queued next, as a
      // worker would, so that neither thread idles while the other reads.
      while (InFlight(hostPath)) {
        if (!resting_ && !queue_.empty())
          ReadFirstQueued(lock);
        else
          arrived_.wait(lock);
      }
      const auto it = FindReady(hostPath);
      if (it != ready_.end()) {
        found = std::move(*it);
      } else {
        // The program reads it itself; no worker must read it after.
        const auto queued = std::find(queue_.begin(), queue_.end(), hostPath);
        if (queued != queue_.end()) queue_.erase(queued);
      }
      if (!found.listing && resting_) {
        // The walk went where the read-ahead did not expect, and what it read fills the room:
        // only what lies below the folder the walk is in now is of use.
        for (ReadyListing& ready : ready_)
          if (!HostPathIsWithin(ready.listing->hostPath, hostPath)) Drop(ready);
      }
      std::erase_if(ready_, [](const ReadyListing& ready) { return !ready.listing; });
      if (resting_ && ready_.size() <= kMaxReady / 2) wakeWorkers = true, resting_ = false;
    }
    if (wakeWorkers) wake_.notify_all();
    if (!found.listing) return nullptr;
    if (isRoot || found.listing->mode != mode || StampNow(hostPath) != found.stamp) {
      close(found.fd);
      return nullptr;
    }
    *fd = found.fd;
    return found.listing;
  }

  void Entered(const std::string& hostPath, const struct stat& info) {
    if (!walking_) return;
    entered_.path = hostPath;
    entered_.stamp = FolderStamp::Of(info);
    entered_.visit = CurrentVisit();
  }

  // Leaves LISTING or FD (or both; null and -1 are nothing) to the workers during a walk; else
  // frees and closes them now.
  void Retire(Listing* listing, int fd) {
    if (onWorker || !walking_) {
      delete listing;
      if (fd >= 0) close(fd);
      return;
    }
    // Its own lock: a listing dropped under the read-ahead's lock comes here.
    std::lock_guard lock(retiredMutex_);
    if (listing != nullptr) retiredListings_.push_back(listing);
    if (fd >= 0) retiredFolders_.push_back(fd);
  }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    // With the walk over, what is let go of from here on goes at once, the listings dropped
    // below included; then what the workers had not come to yet.
    walking_ = false;
    std::unique_lock lock(mutex_);
    DropReady();
    BuryRetired(lock);
    stopping_ = false;
    resting_ = false;
    cold_ = false;
    coldStreak_ = 0;
  }

  void WaitUntilSettled() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return resting_ || (queue_.empty() && inFlight_.empty()); });
  }

 private:
  // Caller holds the lock.
  void StartWorker() {
    workers_.emplace_back([this] { Work(); });
  }

  void BecomeCold() {
    std::lock_guard lock(mutex_);
    cold_ = true;
    StartWorker();
  }

  // Closes READY's folder and empties it. Caller holds the lock.
  static void Drop(ReadyListing& ready) {
    if (ready.listing) close(ready.fd);
    ready = ReadyListing();
  }
  // Drops every listing read ahead. Caller holds the lock.
  void DropReady() {
    for (ReadyListing& ready : ready_) Drop(ready);
    ready_.clear();
  }

  // Queues PARENT's SUBDIRECTORIES ahead of everything else, first one first. Caller holds the
  // lock.
  void PushFront(const std::string& parent, const std::vector<std::string>& subdirectories) {
    for (auto it = subdirectories.rbegin(); it != subdirectories.rend(); ++it)
      queue_.push_front(JoinHostPath(parent, *it));
    while (queue_.size() > kMaxQueued) queue_.pop_back();
  }

  // The stamp of the folder PATH now: the one its entry into the current directory took in this
  // visit, else a stat's; a stamp of nothing when it cannot be stat'ed.
  FolderStamp StampNow(const std::string& path) const {
    if (entered_.visit == CurrentVisit() && entered_.path == path) return entered_.stamp;
    struct stat info {};
    const HostPathNear at(path);
    return fstatat(at.Folder(), at.Rest(), &info, 0) == 0 ? FolderStamp::Of(info) : FolderStamp();
  }

  // Whether a worker is reading PATH now. Caller holds the lock.
  bool InFlight(const std::string& path) const {
    return std::any_of(inFlight_.begin(), inFlight_.end(),
                       [&](const std::string* reading) { return *reading == path; });
  }

  // The listing of PATH read ahead, or the end of ready_. Caller holds the lock.
  std::vector<ReadyListing>::iterator FindReady(const std::string& path) {
    return std::find_if(ready_.begin(), ready_.end(), [&](const ReadyListing& ready) {
      return ready.listing->hostPath == path;
    });
  }

  // Frees the listings and closes the folders the program left, with the read-ahead's lock (held
  // as LOCK) released meanwhile.
  void BuryRetired(std::unique_lock<std::mutex>& lock) {
    std::vector<Listing*> listings;
    std::vector<int> folders;
    {
      std::lock_guard retiredLock(retiredMutex_);
      listings.swap(retiredListings_);
      folders.swap(retiredFolders_);
    }
    if (listings.empty() && folders.empty()) return;
    lock.unlock();
    for (Listing* listing : listings) delete listing;
    for (int fd : folders) close(fd);
    lock.lock();
  }

  // Reads the first folder queued, with the lock (held as LOCK) released meanwhile, and keeps
  // its listing to be handed over; its subdirectories are queued first. Caller holds the lock,
  // and the queue is not empty.
  void ReadFirstQueued(std::unique_lock<std::mutex>& lock) {
    std::string path = std::move(queue_.front());
    queue_.pop_front();
    if (FindReady(path) != ready_.end()) return;
    const NameMode mode = mode_;
    inFlight_.push_back(&path);
    lock.unlock();
    ReadyListing ready = ReadFolder(path, mode);
    // A folder not handed over is read by the program, which queues its subdirectories then.
    const std::vector<std::string> subdirectories =
        ready.listing ? SubdirectoriesOf(*ready.listing) : std::vector<std::string>();
    lock.lock();
    std::erase(inFlight_, &path);
    arrived_.notify_all();
    if (stopping_) {
      if (ready.listing) close(ready.fd);
      return;
    }
    if (ready.listing) {
      PushFront(path, subdirectories);
      ready_.push_back(std::move(ready));
      if (ready_.size() >= kMaxReady) resting_ = true;
      // Read on the program's thread, it may have queued folders for idle workers.
      if (!onWorker && !subdirectories.empty()) wake_.notify_all();
    }
    settled_.notify_all();
  }

  void Work() {
    onWorker = true;
    // Named so that a profile or a debugger tells it from the program's thread.
    pthread_setname_np(pthread_self(), "trawler-read");
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || (!resting_ && !queue_.empty()); });
      if (stopping_) return;
      BuryRetired(lock);
      if (stopping_ || queue_.empty()) continue;
      ReadFirstQueued(lock);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;     // workers: stop, or a folder to read
  std::condition_variable arrived_;   // the program: a folder in flight was read
  std::condition_variable settled_;  // tests: the workers went idle or rest
  std::deque<std::string> queue_;
  std::vector<ReadyListing> ready_;  // in the order they were read
  std::mutex retiredMutex_;  // guards the two below
  std::vector<Listing*> retiredListings_;
  std::vector<int> retiredFolders_;
  std::vector<std::thread> workers_;
  NameMode mode_;
  std::vector<const std::string*> inFlight_;  // the paths the workers are reading now
  bool resting_ = false;  // the workers wait until the walk takes listings
  bool stopping_ = false;
  bool walking_ = false;
  bool cold_ = false;
  int coldStreak_ = 0;  // the program thread's latest reads in a row that waited
  bool lastReadSlow_ = false;
  // The folder the program last entered during the walk, and its stamp then (program thread).
  struct {
    std::string path;
    FolderStamp stamp;
    std::uint64_t visit = 0;
  } entered_;
};

// Never destroyed: the cache's listings and folders, let go of by static destructors at exit,
// still come here. Its workers run only between DosBeginWalk and DosEndWalk.
ReadAhead& TheReadAhead() {
  static ReadAhead* readAhead = new ReadAhead;
  return *readAhead;
}

// The blocks the program's thread has read from disks so far. Only a read that missed the host's
// caches adds to it; sleeping on a lock or being preempted on a busy machine does not.
long ThreadDiskReads() {
  rusage usage{};
  return getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_inblock : 0;
}

}  // namespace

// The disk reads are counted only while reads are slow: a cold disk's first slow read is not
// counted as a wait, the ones after it are; on a warm cache no quick read asks at all.
ReadWatch::ReadWatch()
    : watched_(TheReadAhead().Walking() && !TheReadAhead().Cold()),
      start_(watched_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point()),
      diskReads_(watched_ && TheReadAhead().LastReadSlow() ? ThreadDiskReads() : -1) {}

bool ReadWatch::Waited() const {
  if (!watched_) return false;
  bool& slow = TheReadAhead().LastReadSlow();
  slow = std::chrono::steady_clock::now() - start_ >= kDiskTime;
  return slow && diskReads_ >= 0 && ThreadDiskReads() > diskReads_;
}

void NoteDirectoryRead(const Listing& listing, const ReadWatch& watch) {
  TheReadAhead().Note(listing, watch.Waited());
}

std::shared_ptr<Listing> TakeListingReadAhead(const std::string& hostPath, bool isRoot,
                                              const NameMode& mode, int* fd) {
  return TheReadAhead().Take(hostPath, isRoot, mode, fd);
}

void NoteFolderEntered(const std::string& hostPath, const struct stat& info) {
  TheReadAhead().Entered(hostPath, info);
}

void RetireListing(Listing* listing) { TheReadAhead().Retire(listing, -1); }

void RetireFolder(int fd) { TheReadAhead().Retire(nullptr, fd); }

void BeginReadAhead() { TheReadAhead().Begin(); }

bool WalkAnnounced() { return TheReadAhead().Walking(); }

void StopReadAhead() { TheReadAhead().Stop(); }

std::uint64_t FoldersReadAheadCount() { return foldersReadAhead; }

void WaitForReadAheadForTests() { TheReadAhead().WaitUntilSettled(); }

}  // namespace platform

void DosBeginWalk(void) { platform::BeginReadAhead(); }

void DosEndWalk(void) { platform::StopReadAhead(); }
