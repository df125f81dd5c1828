/*
 * Keeps one request slot between its callers and a thread, started on first use, that fetches
 * metadata from the last index to the first. PrefetchMetadata fills the slot and
 * CancelMetadataPrefetch empties it, both under the mutex, and each raises the generation so that
 * a loop on older work stops. The entries are fetched with the mutex released, so neither call
 * waits for a fetch to end.
 */
#include "platform/dos/metadata_prefetch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

// The helper thread and its one pending request. The request is handed over under MUTEX; the
// generation tells the helper, between two entries, that its request has been replaced or
// dropped.
class Prefetcher {
 public:
  ~Prefetcher() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      listing_.reset();
    }
    // Ends a running fetch loop after its current entry; stopping_ is looked at only between
    // requests, so without this the join would last through all remaining entries.
    generation_.fetch_add(1, std::memory_order_relaxed);
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void Request(std::shared_ptr<Listing> listing, std::vector<std::uint32_t> indexes) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      listing_ = std::move(listing);
      indexes_ = std::move(indexes);
      generation_.fetch_add(1, std::memory_order_relaxed);
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
  }

  void Cancel() {
    // Declared outside the locked block, so that a last reference frees the listing after the
    // mutex is released.
    std::shared_ptr<Listing> dropped;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      dropped = std::move(listing_);
      generation_.fetch_add(1, std::memory_order_relaxed);
    }
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || listing_ != nullptr; });
      if (stopping_) return;
      std::shared_ptr<Listing> listing = std::move(listing_);
      const std::vector<std::uint32_t> indexes = std::move(indexes_);
      // Read under the lock that took the request, so a later Request or Cancel makes the counter
      // differ from it.
      const std::uint64_t mine = generation_.load(std::memory_order_relaxed);
      lock.unlock();
      for (auto it = indexes.rbegin();
           it != indexes.rend() && generation_.load(std::memory_order_relaxed) == mine; ++it)
        FetchMetadata(*listing, listing->entries[*it]);
      CloseMetadataFolder();
      listing.reset();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<Listing> listing_;  // the pending request, null when there is none
  std::vector<std::uint32_t> indexes_;
  std::atomic<std::uint64_t> generation_{0};
  bool stopping_ = false;
  std::thread thread_;
};

Prefetcher& ThePrefetcher() {
  static Prefetcher prefetcher;
  return prefetcher;
}

}  // namespace

void PrefetchMetadata(std::shared_ptr<Listing> listing, std::vector<std::uint32_t> indexes) {
  ThePrefetcher().Request(std::move(listing), std::move(indexes));
}

void CancelMetadataPrefetch() { ThePrefetcher().Cancel(); }

}  // namespace platform
