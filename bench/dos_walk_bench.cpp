// Walks a tree of 200,000 files through the DOS layer the way a search does, and compares the
// time with find(1) listing the same tree.
//
// Run (release build):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_dos_walk -j2
//   build-release/bench/bench_dos_walk [TREE_FOLDER]
// The tree is made in TREE_FOLDER (kept, and reused by later runs) or in a temporary folder
// (removed afterwards): 2,000 directories of 100 files with mixed names, one in ten a .txt file.
// Each directory is walked as the search walks it: change into it, read the current directory,
// find "*.TXT" with mask 0x27, find "*.ARC" ... "*.ARJ" (eight passes) with mask 0x37, find "*.*"
// with mask 0x16 for the subdirectories, recurse into each, and change back by full path. The
// figures are the best of 3 walks against the best of 3 runs of
//   find TREE -iname '*.txt' -printf '%p %s %t\n' > /dev/null
// in wall-clock time and in processor time (user and system, all threads; steadier on a busy
// machine), and in the processor time of the walking thread alone.
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win16.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTopDirectories = 20;
constexpr int kSubdirectoriesEach = 99;  // 20 + 20 * 99 = 2,000 directories
constexpr int kFilesEach = 100;          // 200,000 files
constexpr const char* kMarker = ".dos_walk_bench_tree";

const char* const kArchivePatterns[] = {"*.ARC", "*.PAK", "*.PKA", "*.LBR",
                                        "*.LZH", "*.ZOO", "*.ZIP", "*.ARJ"};

// The name of file I of a directory: long and short names, upper and lower case, one in ten .txt.
std::string FileName(int i) {
  switch (i % 10) {
    case 0:
      return "notes" + std::to_string(i) + ".txt";
    case 1:
      return "Report " + std::to_string(i) + ".doc";
    case 2:
      return "IMG_" + std::to_string(1000 + i) + ".JPG";
    case 3:
      return "data" + std::to_string(i) + ".bin";
    case 4:
      return "backup-" + std::to_string(i) + ".tar.gz";
    case 5:
      return "A" + std::to_string(i) + ".C";
    case 6:
      return ".hidden" + std::to_string(i);
    case 7:
      return "Makefile" + std::to_string(i);
    case 8:
      return "song " + std::to_string(i) + ".mp3";
    default:
      return "old" + std::to_string(i) + ".zip";
  }
}

void MakeDirectoryFiles(const fs::path& directory) {
  fs::create_directories(directory);
  for (int i = 0; i < kFilesEach; ++i) std::ofstream(directory / FileName(i)) << i;
}

void MakeTree(const fs::path& tree) {
  if (fs::exists(tree / kMarker)) return;
  std::printf("making the tree in %s ...\n", tree.c_str());
  for (int top = 0; top < kTopDirectories; ++top) {
    const fs::path topPath = tree / ("Folder " + std::to_string(top));
    MakeDirectoryFiles(topPath);
    for (int sub = 0; sub < kSubdirectoriesEach; ++sub)
      MakeDirectoryFiles(topPath / ("sub" + std::to_string(sub)));
  }
  // The tree itself holds no files of its own but the marker.
  std::ofstream(tree / kMarker) << "tree of dos_walk_bench\n";
}

struct WalkCount {
  long directories = 0;
  long hits = 0;
  unsigned long long bytes = 0;
};

void Walk(const char* path, WalkCount& count) {
  if (_chdir(path) != 0) return;
  char directory[260];
  if (_getcwd(directory, sizeof directory) == nullptr) return;
  ++count.directories;
  find_t find{};
  for (unsigned r = _dos_findfirst("*.TXT", 0x27, &find); r == 0; r = _dos_findnext(&find)) {
    ++count.hits;
    count.bytes += find.size;
  }
  for (const char* pattern : kArchivePatterns)
    for (unsigned r = _dos_findfirst(pattern, 0x37, &find); r == 0; r = _dos_findnext(&find))
      count.bytes += find.wr_date;
  for (unsigned r = _dos_findfirst("*.*", 0x16, &find); r == 0; r = _dos_findnext(&find)) {
    if ((find.attrib & _A_SUBDIR) == 0 || find.name[0] == '.') continue;
    const find_t saved = find;
    Walk(find.name, count);
    _chdir(directory);
    find = saved;
  }
}

// Wall-clock and processor seconds of one run: of the whole process, and of the calling thread
// alone (the same as the process for find).
struct Timing {
  double wall = 0;
  double processor = 0;
  double thread = 0;
};

struct ProcessorTime {
  double process = 0;
  double thread = 0;
};

double Seconds(const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; }

double ClockSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

// The best of three runs of ACTION, which returns its own ProcessorTime.
template <typename Action>
Timing BestOfThree(Action action) {
  Timing best{1e9, 1e9, 1e9};
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const ProcessorTime processor = action();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best.wall = std::min(best.wall, elapsed.count());
    best.processor = std::min(best.processor, processor.process);
    best.thread = std::min(best.thread, processor.thread);
  }
  return best;
}

// Runs find over TREE; returns its processor seconds (user and system).
ProcessorTime RunFind(const fs::path& tree) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen("/dev/null", "w", stdout)) _exit(127);
    execlp("find", "find", tree.c_str(), "-iname", "*.txt", "-printf", "%p %s %t\n",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("find failed\n");
  const double seconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  return {seconds, seconds};
}

}  // namespace

int main(int argc, char** argv) {
  const bool keep = argc > 1;
  fs::path tree = keep ? fs::path(argv[1]) : fs::temp_directory_path() / "dos_walk_bench_tree";
  tree = fs::absolute(tree);
  MakeTree(tree);

  // A Windows directory of its own, so the bench never touches the user's settings.
  const fs::path windows =
      fs::temp_directory_path() / ("dos_walk_bench_windows." + std::to_string(getpid()));
  fs::create_directories(windows);
  setenv("TRAWLER_WINDIR", windows.c_str(), 1);
  setenv("TRAWLER_DRIVES", ("C=" + tree.string()).c_str(), 1);

  WalkCount count;
  const Timing walk = BestOfThree([&] {
    count = WalkCount();
    const ProcessorTime start{ClockSeconds(CLOCK_PROCESS_CPUTIME_ID),
                              ClockSeconds(CLOCK_THREAD_CPUTIME_ID)};
    unsigned drives = 0;
    _dos_setdrive(3, &drives);
    Walk("C:\\", count);
    return ProcessorTime{ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - start.process,
                         ClockSeconds(CLOCK_THREAD_CPUTIME_ID) - start.thread};
  });
  const Timing find = BestOfThree([&] { return RunFind(tree); });

  std::printf("directories walked: %ld, *.TXT hits: %ld\n", count.directories, count.hits);
  std::printf("wall:      DOS walk %.3f s, find %.3f s, ratio %.2f\n", walk.wall, find.wall,
              walk.wall / find.wall);
  std::printf("processor: DOS walk %.3f s, find %.3f s, ratio %.2f\n", walk.processor,
              find.processor, walk.processor / find.processor);
  std::printf("walking thread: %.3f s, ratio %.2f\n", walk.thread, walk.thread / find.processor);
  fs::remove_all(windows);
  if (!keep) fs::remove_all(tree);
  return 0;
}
