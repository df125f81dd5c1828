#include "platform/dos/listing_readahead.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/host_paths.h"
#include "platform/win16/dos.h"

namespace platform {
namespace {

// A read on the program's thread slower than this waited on the disk: the cache is cold.
constexpr auto kColdRead = std::chrono::milliseconds(2);
// Directories kept queued; beyond this the farthest ones are dropped.
constexpr size_t kMaxQueued = 512;
constexpr int kWorkers = 2;

class ReadAhead {
 public:
  ~ReadAhead() { Stop(); }

  void Note(const Listing& listing, std::chrono::steady_clock::duration elapsed) {
    // Unlocked: only the program's thread changes it.
    if (!active_ && elapsed < kColdRead) return;
    std::vector<std::string> subdirectories;
    for (size_t i = listing.firstSorted; i < listing.entries.size(); ++i)
      if (listing.entries[i].knownAttributes & _A_SUBDIR)
        subdirectories.push_back(listing.entries[i].hostName);
    if (subdirectories.empty()) return;
    std::unique_lock lock(mutex_);
    if (!active_) {
      active_ = true;
      for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
    }
    PushFront(listing.hostPath, subdirectories);
    lock.unlock();
    wake_.notify_all();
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
  }

 private:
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

  // Reads the directory PATH and stats each entry, as the program's passes will; collects its
  // subdirectories in SUBDIRECTORIES.
  static void Read(const std::string& path, std::vector<std::string>& subdirectories) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    DIR* dir = fdopendir(folder);
    if (dir == nullptr) {
      close(folder);
      return;
    }
    while (const dirent* item = readdir(dir)) {
      const std::string_view name = item->d_name;
      if (name == "." || name == "..") continue;
      struct stat info {};
      if (item->d_type == DT_DIR) {
        subdirectories.emplace_back(name);
      } else {
        fstatat(folder, item->d_name, &info, AT_SYMLINK_NOFOLLOW);
      }
    }
    closedir(dir);
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::vector<std::thread> workers_;
  bool active_ = false;
  bool stopping_ = false;
};

ReadAhead& TheReadAhead() {
  static ReadAhead readAhead;
  return readAhead;
}

}  // namespace

void NoteDirectoryRead(const Listing& listing, std::chrono::steady_clock::duration elapsed) {
  TheReadAhead().Note(listing, elapsed);
}

void StopReadAhead() { TheReadAhead().Stop(); }

}  // namespace platform
