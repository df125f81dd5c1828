// Shared by the archive reader fuzz targets: a scratch drive C: whose root holds the archive under
// test, a name test that takes every member, and message boxes answered at once.
#ifndef TRAWL_TESTS_FUZZ_READER_FUZZ_SETUP_H
#define TRAWL_TESTS_FUZZ_READER_FUZZ_SETUP_H

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "results/result_store.h"
#include "tests/support/reader_drive.h"

namespace readerfuzz {

// Drive C: for the process: a scratch folder, in memory (/dev/shm) where the host has it since
// every input is written to a file, removed when the process ends.
class FuzzDrive {
 public:
  FuzzDrive() {
    std::string folder = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/trawl-fuzz-XXXXXX"
                                                                    : "/tmp/trawl-fuzz-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) abort();
    root_ = folder;
    std::filesystem::create_directories(root_ + "/windows");
    trawltest::UseReaderDrive(root_ + "/windows", root_);
  }
  ~FuzzDrive() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// The host folder of drive C:, set up on first use.
inline const std::string& DriveRoot() {
  static const FuzzDrive drive;
  return drive.root();
}

// Writes DATA as the archive NAME in the drive root and runs LIST over it with an empty store,
// first with the options off, then with skipBadArchives and stopAtFirstFile on.
template <typename Lister>
void ListBytes(const char* name, const std::uint8_t* data, std::size_t size, Lister list) {
  {
    std::ofstream out(DriveRoot() + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (int pass = 0; pass < 2; ++pass) {
    ClearStore();
    filesFound = 0;
    searchCriteria.options.skipBadArchives = static_cast<WORD>(pass);
    searchCriteria.options.stopAtFirstFile = static_cast<WORD>(pass);
    list(name);
  }
  ClearStore();
}

}  // namespace readerfuzz

#endif
