// Runs the search's own directory walk (WalkDirectory: "*.TXT", subdirectories and archives on)
// over a tree of 50,000 files and compares its time with find(1) listing the same hits.
//
// Run (release build):
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target bench_search_walk -j2
//   build-release/bench/bench_search_walk [TREE_FOLDER]
// The tree is made in TREE_FOLDER (kept and reused) or in a temporary folder (removed
// afterwards): 500 directories of 100 files, one in ten a .txt file, one in ten a .zip file that
// is not an archive (skipped as a bad archive). The figures are the best of 3 walks against the
// best of 3 runs of
//   find TREE -iname '*.txt' -printf '%p %s %t\n' > /dev/null
// in wall-clock time, with the number of lines the walk listed.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/globals.h"
#include "platform/testing.h"
#include "results/result_store.h"
#include "search/directory_walk.h"
#include "search/name_tests.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTopDirectories = 20;
constexpr int kSubdirectoriesEach = 24;  // 20 + 20 * 24 = 500 directories
constexpr int kFilesEach = 100;
constexpr const char* kMarker = ".search_walk_bench_tree";

std::string FileName(int i) {
  const std::string number = std::to_string(i);
  switch (i % 10) {
    case 0: return "notes" + number + ".txt";
    case 1: return "Report " + number + ".doc";
    case 2: return "old" + number + ".zip";
    case 3: return ".hidden" + number;
    default: return "data" + number + ".bin";
  }
}

void MakeFiles(const fs::path& directory) {
  fs::create_directories(directory);
  for (int i = 0; i < kFilesEach; ++i) std::ofstream(directory / FileName(i)) << i;
}

void MakeTree(const fs::path& tree) {
  if (fs::exists(tree / kMarker)) return;
  std::printf("making the tree in %s ...\n", tree.c_str());
  for (int top = 0; top < kTopDirectories; ++top) {
    const fs::path topPath = tree / ("Folder " + std::to_string(top));
    MakeFiles(topPath);
    for (int sub = 0; sub < kSubdirectoriesEach; ++sub)
      MakeFiles(topPath / ("sub" + std::to_string(sub)));
  }
  std::ofstream(tree / kMarker) << "";
}

template <typename Work>
double BestSeconds(Work work) {
  double best = 1e9;
  for (int run = 0; run < 3; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const bool keep = argc > 1;
  const fs::path tree = keep ? fs::path(argv[1]) : fs::temp_directory_path() / "search_walk_bench";
  const fs::path windows = fs::temp_directory_path() / "search_walk_bench_windows";
  fs::create_directories(windows);
  MakeTree(tree);

  setenv("TRAWLER_WINDIR", windows.c_str(), 1);
  setenv("TRAWLER_DRIVES", ("C=" + tree.string()).c_str(), 1);
  setenv("TRAWLER_DISPLAY", "headless", 1);
  platform::ResetPlatformForTests();
  platform::SetMessageBoxHookForTests([](HWND, LPCSTR, LPCSTR, UINT) { return IDYES; });
  searchCriteria.patternType = PatternDosStandard;
  lstrcpy(searchCriteria.pattern, "*.TXT");
  searchCriteria.options.searchSubdirectories = 1;
  searchCriteria.options.searchArchives = 1;
  searchCriteria.options.skipBadArchives = 1;
  BuildWildcardTemplate(searchCriteria.pattern, preparedPattern);
  currentNameTest = MatchWildcardTemplate;

  DWORD lines = 0;
  const double walk = BestSeconds([&] {
    ClearStore();
    filesFound = 0;
    WalkDirectory("C:\\");
    lines = lineCount;
  });
  const std::string command =
      "find '" + tree.string() + "' -iname '*.txt' -printf '%p %s %t\\n' > /dev/null";
  const double find = BestSeconds([&] {
    if (std::system(command.c_str()) != 0) std::printf("find failed\n");
  });
  std::printf("walk: %.3f s, %lu lines (%lu files)\nfind: %.3f s\nratio: %.2f\n", walk,
              static_cast<unsigned long>(lines), static_cast<unsigned long>(filesFound), find,
              walk / find);
  ClearStore();
  if (!keep) fs::remove_all(tree);
  fs::remove_all(windows);
  return 0;
}
