// Lists a folder of 1,000 archives (copies of the real and made archive fixtures, all seven
// formats) with the archive readers, and lists the same folder with lsar (The Unarchiver), and
// reports the readers' time per archive as a ratio to lsar's. The target is well below 1.0.
//
// Build and run (a release build, so the figure is not the sanitizers'):
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_archive -j2
//   build-release/bench/bench_archive [FIXTURES_FOLDER] [ARCHIVE_COUNT]
//
// FIXTURES_FOLDER defaults to tests/fixtures/archives of this source tree, ARCHIVE_COUNT to 1000.
// lsar lists one archive per process (`lsar -j A0000.zip`; it takes a single archive, further
// arguments name members to pick), so its time includes its start-up, as a user who lists a
// folder with it would see it. The readers run in this process, in
// the program's own walk order (archive pass by extension), with every member taken by the name
// test and every prompt answered at once; the best of five passes counts.
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive_dispatch.h"
#include "results/result_store.h"
#include "archive/archive_formats.h"
#include "tests/support/reader_drive.h"

namespace {

namespace fs = std::filesystem;

// The format table's extension of PATH, or empty.
std::string ArchiveExtension(const fs::path& path) {
  const char* extension = ArchiveExtensionOf(path.filename().string().c_str());
  return extension != nullptr ? extension : "";
}

// Copies the non-empty archives under FIXTURES into FOLDER, round after round, until COUNT are
// there, named A0000.ZIP and so on. Returns the copies' names.
std::vector<std::string> FillFolder(const fs::path& fixtures, const fs::path& folder, int count) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
    // lsar never ends on loop.zoo
    if (entry.is_regular_file() && entry.file_size() > 0 &&
        !ArchiveExtension(entry.path()).empty() && entry.path().filename() != "loop.zoo") {
      sources.push_back(entry.path());
    }
  }
  std::sort(sources.begin(), sources.end());
  std::vector<std::string> names;
  for (int i = 0; i < count && !sources.empty(); ++i) {
    const fs::path& source = sources[i % sources.size()];
    char name[32];
    std::snprintf(name, sizeof name, "A%04d.%s", i, ArchiveExtension(source).c_str());
    fs::copy_file(source, folder / name, fs::copy_options::overwrite_existing);
    names.push_back(name);
  }
  return names;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Lists every archive of the folder (the current directory of drive C:) as the walk's archive
// pass does: extension by extension. Returns the seconds taken.
double ListWithReaders(const std::vector<std::string>& names) {
  const auto start = std::chrono::steady_clock::now();
  ClearStore();
  for (const ArchiveFormat& format : ArchiveFormats) {
    for (const std::string& name : names) {
      if (ArchiveExtension(name) == format.extension) {
        ListArchive(format.extension, name.c_str(), preparedPattern);
      }
    }
  }
  return SecondsSince(start);
}

// Lists every archive with lsar -j, one process each. Returns the seconds taken, or a negative
// number when lsar cannot be run.
double ListWithLsar(const fs::path& folder, const std::vector<std::string>& names) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& name : names) {
    const std::string command = "lsar -j '" + (folder / name).string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (status == -1 || WEXITSTATUS(status) == 127) return -1;
  }
  return SecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path fixtures = argc > 1 ? fs::path(argv[1])
                                     : fs::path(__FILE__).parent_path().parent_path() / "tests" /
                                           "fixtures" / "archives";
  const int count = argc > 2 ? std::atoi(argv[2]) : 1000;

  char scratch[] = "/tmp/trawl-bench-XXXXXX";
  if (mkdtemp(scratch) == nullptr) return 1;
  const fs::path root = scratch;
  const fs::path folder = root / "archives";
  fs::create_directories(folder);
  fs::create_directories(root / "windows");
  trawltest::UseReaderDrive((root / "windows").string(), folder.string());

  const std::vector<std::string> names = FillFolder(fixtures, folder, count);
  if (names.empty()) {
    std::fprintf(stderr, "no archives under %s\n", fixtures.c_str());
    return 1;
  }
  double readers = 1e9;
  for (int pass = 0; pass < 5; ++pass) readers = std::min(readers, ListWithReaders(names));
  const DWORD members = filesFound;
  const double lsar = ListWithLsar(folder, names);

  std::printf("archives: %zu, members listed per pass: %lu\n", names.size(),
              static_cast<unsigned long>(members / 5));
  std::printf("readers: %.4f s (%.1f us per archive)\n", readers, readers * 1e6 / names.size());
  if (lsar < 0) {
    std::printf("lsar: not installed, no ratio\n");
  } else {
    std::printf("lsar:    %.4f s (%.1f us per archive)\n", lsar, lsar * 1e6 / names.size());
    std::printf("ratio readers / lsar: %.4f\n", readers / lsar);
  }
  ClearStore();
  fs::remove_all(root);
  return 0;
}
