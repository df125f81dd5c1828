#include "platform/dos/listing_readahead.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/folder_entries.h"
#include "platform/dos/host_paths.h"
#include "platform/support/host_path_at.h"
#include "platform/win16/dos.h"

namespace platform {
namespace {

// Directories kept queued; beyond this the farthest ones are dropped.
constexpr size_t kMaxQueued = 512;
// Directory reads in a row that waited on the disk before the workers start.
constexpr int kColdStreak = 3;
constexpr int kWorkers = 2;
// A read that went to the disk takes at least this long. A quicker one cannot have waited, and
// is not asked about: asking costs a system call.
constexpr auto kDiskTime = std::chrono::microseconds(50);

class ReadAhead {
 public:
  ~ReadAhead() { Stop(); }

  // Unlocked: only the program's thread changes it.
  bool Active() const { return active_; }
  // Whether the program thread's last directory read took as long as a disk read (only the
  // program's thread uses it).
  bool& LastReadSlow() { return lastReadSlow_; }

  void Note(const Listing& listing, bool waited) {
    if (!active_) {
      // A lone wait is the machine being busy; reads that wait one after the other are a disk.
      coldStreak_ = waited ? coldStreak_ + 1 : 0;
      if (coldStreak_ < kColdStreak) return;
    }
    std::vector<std::string> subdirectories;
    for (size_t i = listing.firstSorted; i < listing.entries.size(); ++i)
      if (listing.entries[i].knownAttributes & _A_SUBDIR)
        subdirectories.push_back(listing.entries[i].hostName);
    if (subdirectories.empty()) return;
    std::unique_lock lock(mutex_);
    if (!active_) StartWorkers();
    PushFront(listing.hostPath, subdirectories);
    lock.unlock();
    wake_.notify_all();
  }

  void Start() {
    std::lock_guard lock(mutex_);
    if (!active_) StartWorkers();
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
    std::lock_guard lock(mutex_);
    stopping_ = false;
    active_ = false;
    coldStreak_ = 0;
  }

 private:
  // Caller holds the lock.
  void StartWorkers() {
    active_ = true;
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
  }

  // Queues PARENT's SUBDIRECTORIES ahead of everything else, first one first. Caller holds the
  // lock.
  void PushFront(const std::string& parent, const std::vector<std::string>& subdirectories) {
    for (auto it = subdirectories.rbegin(); it != subdirectories.rend(); ++it)
      queue_.push_front(JoinHostPath(parent, *it));
    while (queue_.size() > kMaxQueued) queue_.pop_back();
  }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      const std::string path = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      std::vector<std::string> subdirectories;
      Read(path, subdirectories);
      lock.lock();
      if (!stopping_) PushFront(path, subdirectories);
    }
  }

  // Reads the directory PATH and stats each entry that is not a directory, as the program's
  // passes will; collects its subdirectories in SUBDIRECTORIES.
  static void Read(const std::string& path, std::vector<std::string>& subdirectories) {
    const HostPathAt at(path);
    const int folder = openat(at.Folder(), at.Rest(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ForEachFolderEntry(folder, [&](const char* name, unsigned char type) {
      struct stat info {};
      if (type == DT_DIR)
        subdirectories.emplace_back(name);
      else
        fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW);
    });
    close(folder);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::vector<std::thread> workers_;
  bool active_ = false;
  bool stopping_ = false;
  int coldStreak_ = 0;  // the program thread's latest reads in a row that waited
  bool lastReadSlow_ = false;
};

ReadAhead& TheReadAhead() {
  static ReadAhead readAhead;
  return readAhead;
}

// The program thread's voluntary context switches so far: each time it slept, as in a read that
// went to the disk.
long ThreadWaits() {
  rusage usage{};
  return getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_nvcsw : 0;
}

}  // namespace

// The count of waits is taken only while reads are slow: a cold disk's first slow read is not
// counted as a wait, the ones after it are; on a warm cache no read asks at all.
ReadWatch::ReadWatch()
    : watched_(!TheReadAhead().Active()),
      start_(watched_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point()),
      waits_(watched_ && TheReadAhead().LastReadSlow() ? ThreadWaits() : -1) {}

bool ReadWatch::Waited() const {
  if (!watched_) return false;
  bool& slow = TheReadAhead().LastReadSlow();
  slow = std::chrono::steady_clock::now() - start_ >= kDiskTime;
  return slow && waits_ >= 0 && ThreadWaits() > waits_;
}

void NoteDirectoryRead(const Listing& listing, const ReadWatch& watch) {
  TheReadAhead().Note(listing, watch.Waited());
}

void StartReadAheadForTests() { TheReadAhead().Start(); }

void StopReadAhead() { TheReadAhead().Stop(); }

}  // namespace platform
