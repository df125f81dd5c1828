// Lists one archive of each format, made here by today's tools from the same 500 files in 10
// folders, with the program's reader, with lsar (The Unarchiver) and with bsdtar -tf, and reports
// each one's time per archive listing.
//
// Build and run (a release build, so the figure is not the sanitizers'):
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_archive_formats -j2
//   build-release/bench/bench_archive_formats [FILE_COUNT]
//
// The reader runs in this process with every member taken by the name test (best of 20
// listings); lsar -j and bsdtar -tf run as one process per listing, as a user runs them (best of
// 5), so their times include their start-up. A format whose tool is missing is left out; a tool
// that cannot read a format shows "-".
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "archive/archive_dispatch.h"
#include "archive/archive_formats.h"
#include "results/result_store.h"
#include "tests/support/reader_drive.h"

namespace {

namespace fs = std::filesystem;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs COMMAND in FOLDER; true when it exits with 0.
bool Run(const fs::path& folder, const std::string& command) {
  const std::string line = "cd '" + folder.string() + "' && { " + command + "; } >/dev/null 2>&1";
  const int status = std::system(line.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The best of ROUNDS runs of COMMAND, or a negative number when it fails.
double BestOf(const fs::path& folder, const std::string& command, int rounds) {
  double best = 1e9;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!Run(folder, command)) return -1;
    best = std::min(best, SecondsSince(start));
  }
  return best;
}

double BestReaderTime(const std::string& name) {
  const char* extension = ArchiveExtensionOf(name.c_str());
  double best = 1e9;
  for (int i = 0; i < 20; ++i) {
    ClearStore();
    const auto start = std::chrono::steady_clock::now();
    ListArchive(extension, name.c_str(), preparedPattern);
    best = std::min(best, SecondsSince(start));
  }
  return best;
}

void PrintMilliseconds(double seconds) {
  if (seconds < 0) {
    std::printf(" %10s", "-");
  } else {
    std::printf(" %10.2f", seconds * 1e3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int fileCount = argc > 1 ? std::atoi(argv[1]) : 500;
  char scratch[] = "/tmp/trawl-bench-XXXXXX";
  if (mkdtemp(scratch) == nullptr) return 1;
  const fs::path root = scratch;
  const fs::path source = root / "src";
  const fs::path folder = root / "archives";
  for (int i = 0; i < fileCount; ++i) {
    const fs::path file = source / ("D" + std::to_string(i % 10)) / ("F" + std::to_string(i));
    fs::create_directories(file.parent_path());
    std::ofstream(file) << std::string(100 + i * 7 % 900, 'a' + i % 26);
  }
  fs::create_directories(folder);
  fs::create_directories(root / "windows");

  const struct {
    const char* tool;
    const char* command;  // run in the source folder, ARCHIVE names the output
    const char* archive;
  } formats[] = {
      {"zip", "zip -q -r ../archives/a.zip .", "a.zip"},
      {"zip", "zip -q -r - . | cat > ../archives/piped.zip", "piped.zip"},
      {"tar", "tar cf ../archives/a.tar .", "a.tar"},
      {"gzip", "tar czf ../archives/a.tar.gz .", "a.tar.gz"},
      {"bzip2", "tar cjf ../archives/a.tar.bz2 .", "a.tar.bz2"},
      {"xz", "tar cJf ../archives/a.tar.xz .", "a.tar.xz"},
      {"zstd", "tar --zstd -cf ../archives/a.tar.zst .", "a.tar.zst"},
      {"7z", "7z a -bd ../archives/a.7z .", "a.7z"},
      {"gcab", "gcab -c ../archives/a.cab D*/*", "a.cab"},
      {"genisoimage", "genisoimage -quiet -R -o ../archives/a.iso .", "a.iso"},
      {"cpio", "find . | cpio -o -H newc --quiet > ../archives/a.cpio", "a.cpio"},
  };
  trawltest::UseReaderDrive((root / "windows").string(), folder.string());
  std::printf("%d files; milliseconds per listing of one archive\n", fileCount);
  std::printf("%-12s %8s %10s %10s %10s\n", "archive", "members", "reader", "lsar -j",
              "bsdtar -tf");
  for (const auto& format : formats) {
    if (!Run(source, std::string("command -v ") + format.tool) || !Run(source, format.command)) {
      continue;
    }
    const double reader = BestReaderTime(format.archive);
    const DWORD members = filesFound / 20;
    filesFound = 0;
    std::printf("%-12s %8lu", format.archive, static_cast<unsigned long>(members));
    PrintMilliseconds(reader);
    PrintMilliseconds(BestOf(folder, std::string("lsar -j ") + format.archive, 5));
    PrintMilliseconds(BestOf(folder, std::string("bsdtar -tf ") + format.archive, 5));
    std::printf("\n");
  }
  ClearStore();
  fs::remove_all(root);
  return 0;
}
