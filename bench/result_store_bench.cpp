// Appending to the result store: a million lines, timed in steps of 100,000, so the cost per line
// can be seen to stay flat as the list grows (each append grows the last block in place), and a
// walk over the whole list forwards and backwards.
//
// Run: build-*/bench/bench_result_store   (uses a temporary Windows directory of its own)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/win16.h"
#include "results/result_store.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main() {
  std::string windows = (std::filesystem::temp_directory_path() / "trawl-bench-XXXXXX").string();
  if (mkdtemp(windows.data()) == nullptr) return 1;
  setenv("TRAWLER_WINDIR", windows.c_str(), 1);

  const int Lines = 1000000;
  const int Step = 100000;
  // 22 characters: a million records of 27 bytes fit in the store's 500 blocks.
  char text[32];
  std::printf("%-12s %14s %8s\n", "lines", "ns per append", "blocks");
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Lines; ++i) {
    std::snprintf(text, sizeof text, "     FILE%07d.TXT  ", i);
    if (AppendLine(text, 1) != 0) {
      std::printf("refused at line %d\n", i);
      return 1;
    }
    if ((i + 1) % Step == 0) {
      std::printf("%-12d %14.1f %8u\n", i + 1, Seconds(start) * 1e9 / Step, blockCount);
      start = std::chrono::steady_clock::now();
    }
  }

  start = std::chrono::steady_clock::now();
  DWORD forwards = 0;
  for (LineCursor at = MakeLineCursor(0, 0); at != NoLine; at = NextLine(at)) ++forwards;
  double forwardTime = Seconds(start);
  start = std::chrono::steady_clock::now();
  DWORD backwards = 0;
  for (LineCursor at = PrevLine(MakeLineCursor(blockCount, 0)); at != NoLine; at = PrevLine(at))
    ++backwards;
  std::printf("walk forwards  %lu lines, %.1f ns a line\n", (unsigned long)forwards,
              forwardTime * 1e9 / forwards);
  std::printf("walk backwards %lu lines, %.1f ns a line\n", (unsigned long)backwards,
              Seconds(start) * 1e9 / backwards);
  ClearStore();
  std::filesystem::remove_all(windows);
  return 0;
}
