// A FIFO for tests of code that must never block on one. Should the code under test hang in an
// open or a read of the FIFO, the guard releases it after a few seconds (it opens the FIFO for
// writing and closes it again, which ends a waiting open and makes reads see the end) and
// remembers that it had to: the test then fails instead of hanging.
#ifndef TRAWL_TESTS_PLATFORM_KERNEL_FIFO_H
#define TRAWL_TESTS_PLATFORM_KERNEL_FIFO_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace trawltest {

class FifoGuard {
 public:
  explicit FifoGuard(const std::string& hostPath) : path_(hostPath) {
    created_ = mkfifo(hostPath.c_str(), 0666) == 0;
    watcher_ = std::thread([this] {
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!done_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::chrono::steady_clock::now() < deadline) continue;
        // Succeeds only while some reader waits on the FIFO.
        int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          released_ = true;
          close(fd);
        }
      }
    });
  }
  ~FifoGuard() {
    done_ = true;
    watcher_.join();
  }
  FifoGuard(const FifoGuard&) = delete;
  FifoGuard& operator=(const FifoGuard&) = delete;

  bool created() const { return created_; }
  // True when something blocked on the FIFO and had to be released.
  bool released() const { return released_; }

 private:
  std::string path_;
  bool created_ = false;
  std::atomic<bool> done_{false};
  std::atomic<bool> released_{false};
  std::thread watcher_;
};

}  // namespace trawltest

#endif
