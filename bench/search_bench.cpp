// A whole search as the user waits for it: the trawler program started headless with an
// automation script, the search run, the output window painted, the program ended; timed against
// bfs, find and fd over the same tree, with the hit counts compared.
//
// Build and run (a release build without sanitizers, so the figures are the program's own):
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target trawler bench_search -j2
//   build-release/bench/bench_search [--tree DIR] [--runs N] [--scale] [--million] [--program P]
//
// --program P  the trawler executable to time (default: the one of this build)
// --tree DIR   where the trees are made (kept and reused; default /tmp/trawl-search-bench)
// --runs N     timed runs of each command, the commands taking turns; the best counts, and the
//              median is shown beside it (default 5)
// --scale      also one folder of 100,000 files searched in both name modes
// --million    also 1,000,000 files over 10,000 folders, for the peak memory of the program
//
// The main tree: 20,895 folders (20 top folders of 40 folders of 25 leaves, one in eight of the
// middle ones hidden, named with a dot), 200,000 files in the leaves, 8.3 and long names, one in
// fourteen a .TXT file in either case, one in 600 an archive (a copy of one of the archive
// fixtures of every classic format, plus tar, tar.gz and 7z ones when tar and 7z are installed);
// and in "Top 0" a chain of 75 long-named folders whose deepest path passes 3,000 characters,
// with a .TXT file on every fifth level.
//
// Each run is one process from exec to exit, timed by wall clock:
//   1. trawler: DOS Standard "*.TXT", subdirectories on, archives off (the pattern typed, Enter,
//      `wait`, the script's end exits the program);
//   2. the same with archives on;
//   3. the same as 1 with the Regular expression ^[A-M].*\.TXT$;
//   4. bfs ROOT -iname '*.txt' -printf '%p %s %t\n' and the same with find, output to /dev/null;
//      fdfind -u -i -g '*.txt' ROOT (names only: fd prints no size or time).
// It prints each best and median time, the ratios 1/bfs, 2/1 and 3/bfs of the best times (and of
// the medians, as a check on a noisy machine), and the program's peak resident memory. The
// program's count of found files (its "N Files" counter, read from a window dump of one more
// run) must equal the number of lines bfs prints, or the benchmark fails.
//
// Cold cache: when /proc/sys/vm/drop_caches can be written (root), search 1, bfs, find and fd
// are also run after `sync; echo 3 > /proc/sys/vm/drop_caches`, best of three; otherwise the
// cold runs are skipped with a note. A tool that is not installed is skipped with a note. The
// benchmark is never part of CTest.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Marks a finished tree; a tree of an older layout has another marker and is made again.
constexpr const char* kMarker = ".search_bench_tree_2";
// Levels of the main tree's chain of deep folders.
constexpr int kDeepLevels = 75;

// One finished process: wall-clock seconds and peak resident memory in kilobytes.
struct Run {
  double seconds = 0;        // one run's; of several, the best
  double medianSeconds = 0;  // of several, the median
  long peakKilobytes = 0;    // the highest of them
  bool ok = false;
};

// A command to time: its arguments and what it adds to the environment. One with no arguments
// (a tool not installed) is not run.
struct Command {
  std::vector<std::string> args;
  std::vector<std::string> env;
};

// Runs ARGS with the environment ENV added, standard output to OUTPUT (a file path, /dev/null
// when empty) and standard error kept. ok is false unless the process exits with status 0.
Run RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const std::string& output = "") {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& item : env) putenv(const_cast<char*>(item.c_str()));
    const int fd = open(output.empty() ? "/dev/null" : output.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) dup2(fd, 1);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  Run run;
  int status = 0;
  rusage usage = {};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakKilobytes = usage.ru_maxrss;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

bool ToolExists(const std::string& tool) {
  return RunProcess({"sh", "-c", "command -v " + tool}, {}).ok;
}

bool CanDropCaches() { return access("/proc/sys/vm/drop_caches", W_OK) == 0; }

void DropCaches() {
  sync();
  std::ofstream("/proc/sys/vm/drop_caches") << "3\n";
}

// Times each of COMMANDS RUNS times, in turns (each command once, then each again), so that a
// stretch of a busy machine slows them all alike rather than one; the page cache is dropped
// before each run when COLD. Returns a Run per command, with the best and the median time; one
// that was not run, or of which a run failed, is not ok.
std::vector<Run> TimeInTurns(int runs, const std::vector<Command>& commands, bool cold = false) {
  std::vector<std::vector<double>> times(commands.size());
  std::vector<Run> results(commands.size());
  for (size_t c = 0; c < commands.size(); ++c) results[c].ok = !commands[c].args.empty();
  for (int i = 0; i < runs; ++i)
    for (size_t c = 0; c < commands.size(); ++c) {
      if (!results[c].ok) continue;
      if (cold) DropCaches();
      const Run run = RunProcess(commands[c].args, commands[c].env);
      results[c].ok = run.ok;
      times[c].push_back(run.seconds);
      results[c].peakKilobytes = std::max(results[c].peakKilobytes, run.peakKilobytes);
    }
  for (size_t c = 0; c < commands.size(); ++c) {
    if (!results[c].ok) continue;
    std::sort(times[c].begin(), times[c].end());
    results[c].seconds = times[c].front();
    results[c].medianSeconds = times[c][times[c].size() / 2];
  }
  return results;
}

// The best of RUNS runs of ARGS with ENV added.
Run Best(int runs, const std::vector<std::string>& args, const std::vector<std::string>& env) {
  return TimeInTurns(runs, {{args, env}}).front();
}

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The name of the tree's file number N.
std::string FileName(long n) {
  char name[64];
  switch (n % 28) {
    case 0: std::snprintf(name, sizeof name, "NOTE%04ld.TXT", n % 10000); break;
    case 14: std::snprintf(name, sizeof name, "Meeting notes %ld.txt", n); break;
    case 3: std::snprintf(name, sizeof name, "notes %ld.txt.bak", n); break;
    case 5: std::snprintf(name, sizeof name, "Photo %ld.jpeg", n); break;
    case 9: std::snprintf(name, sizeof name, "Quarterly report %ld.doc", n); break;
    case 11: std::snprintf(name, sizeof name, "readme%ld", n); break;
    case 17: std::snprintf(name, sizeof name, "lib%ld.so.1", n); break;
    case 21: std::snprintf(name, sizeof name, ".profile%ld", n); break;
    default: std::snprintf(name, sizeof name, "DATA%04ld.%s", n % 10000, n % 2 ? "BIN" : "c");
  }
  return name;
}

// Copies of every valid archive fixture and, when the tools exist, tar, tar.gz and 7z archives
// made in SCRATCH: the pool that the tree's archives are drawn from.
std::vector<fs::path> ArchivePool(const fs::path& scratch) {
  const fs::path fixtures = fs::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" /
                            "archives";
  std::vector<fs::path> pool;
  for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
    const fs::path& path = entry.path();
    if (entry.is_regular_file() && path.parent_path().filename() == "real") pool.push_back(path);
  }
  fs::create_directories(scratch / "content");
  for (int i = 0; i < 20; ++i)
    WriteFile(scratch / "content" / ("member" + std::to_string(i) + (i % 3 ? ".dat" : ".txt")),
              std::string(100 + i, 'x'));
  const std::string content = (scratch / "content").string();
  struct Made {
    const char* name;
    std::vector<std::string> command;
  };
  const Made made[] = {
      {"made.tar", {"tar", "-cf", (scratch / "made.tar").string(), "-C", content, "."}},
      {"made.tar.gz", {"tar", "-czf", (scratch / "made.tar.gz").string(), "-C", content, "."}},
      {"made.7z", {"7z", "a", "-bd", "-y", (scratch / "made.7z").string(), content + "/."}},
  };
  for (const Made& item : made) {
    if (ToolExists(item.command[0]) && RunProcess(item.command, {}).ok)
      pool.push_back(scratch / item.name);
  }
  std::sort(pool.begin(), pool.end());
  return pool;
}

// The extension an archive copy keeps: everything from the first dot of its name.
std::string ArchiveSuffix(const fs::path& path) {
  const std::string name = path.filename().string();
  return name.substr(name.find('.'));
}

void MakeMainTree(const fs::path& tree) {
  if (fs::exists(tree / kMarker)) return;
  std::printf("making the tree in %s ...\n", tree.c_str());
  fs::remove_all(tree);
  fs::create_directories(tree);
  const std::vector<fs::path> pool = ArchivePool(tree.parent_path() / "search-bench-archives");
  long file = 0;
  long archives = 0;
  for (int top = 0; top < 20; ++top) {
    for (int middle = 0; middle < 40; ++middle) {
      const std::string middleName = middle % 8 == 7 ? ".cache " + std::to_string(middle)
                                     : middle % 2  ? "SRC" + std::to_string(middle)
                                                   : "Project folder " + std::to_string(middle);
      for (int leaf = 0; leaf < 25; ++leaf) {
        const fs::path folder = tree / ("Top " + std::to_string(top)) / middleName /
                                (leaf % 3 ? "L" + std::to_string(leaf)
                                          : "Leaf directory " + std::to_string(leaf));
        fs::create_directories(folder);
        for (int i = 0; i < 10; ++i, ++file) {
          if (file % 600 == 7 && !pool.empty()) {
            const fs::path& source = pool[archives % pool.size()];
            fs::copy_file(source, folder / ("pack" + std::to_string(archives) +
                                            ArchiveSuffix(source)));
            ++archives;
          } else {
            WriteFile(folder / FileName(file), std::string(file % 97, 'a'));
          }
        }
      }
    }
  }
  // A chain of long-named folders down to a path of about 3,000 characters, a .TXT file every
  // fifth level: deep paths that a finder must list like any other.
  fs::path deep = tree / "Top 0";
  for (int level = 1; level <= kDeepLevels; ++level) {
    char name[64];
    std::snprintf(name, sizeof name, "Deeply nested folder with a long name %02d", level);
    deep /= name;
    fs::create_directories(deep);
    if (level % 5 == 0) WriteFile(deep / ("DEEP" + std::to_string(level) + ".TXT"), "deep");
  }
  file += kDeepLevels / 5;
  WriteFile(tree / kMarker, "");
  std::printf("  %ld files, %ld of them archives; deepest folder path %zu characters\n", file,
              archives, deep.string().size() - tree.string().size());
}

// One folder of COUNT files whose names share their first eight letters, so that every short
// name is an alias BASIS~N.EXT.
void MakeWideFolder(const fs::path& folder, long count) {
  if (fs::exists(folder / kMarker)) return;
  std::printf("making %ld files in %s ...\n", count, folder.c_str());
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (long i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Report number %06ld.%s", i, i % 10 ? "dat" : "txt");
    WriteFile(folder / name, "");
  }
  WriteFile(folder / kMarker, "");
}

// 100 folders of 100 folders of 100 empty files.
void MakeMillionTree(const fs::path& tree) {
  if (fs::exists(tree / kMarker)) return;
  std::printf("making 1,000,000 files in %s ...\n", tree.c_str());
  fs::remove_all(tree);
  long file = 0;
  for (int top = 0; top < 100; ++top) {
    for (int sub = 0; sub < 100; ++sub) {
      const fs::path folder = tree / ("T" + std::to_string(top)) / ("Sub folder " +
                                                                    std::to_string(sub));
      fs::create_directories(folder);
      for (int i = 0; i < 100; ++i, ++file) WriteFile(folder / FileName(file), "");
    }
  }
  WriteFile(tree / kMarker, "");
}

// A Windows directory for one kind of search: trawl.ini with the search type, the options and
// drive C: checked at its root; SYSTEM.INI with the name mode. The pattern fields are left empty
// for the script to type into.
fs::path PrepareWindows(const fs::path& base, const std::string& name, bool regex, bool archives,
                        bool longNames) {
  const fs::path windir = base / ("windows-" + name);
  fs::create_directories(windir);
  WriteFile(windir / "trawl.ini",
            std::string("[Config]\nSearchType=") +
                (regex ? "Regular expression" : "DOS Standard") +
                "\nDOSSearchPattern=\nREXSearchPattern=\n"
                "[Options]\nSearchArchives=" + (archives ? "Yes" : "No") +
                "\nSearchSubdirectories=Yes\nSkipBadArchives=Yes\nShowQuickbuttons=Yes\n"
                "BeepWhenDone=No\nStopAtFirstFile=No\n"
                "[Directories]\ndiskc=C:\\,Yes\n");
  WriteFile(windir / "SYSTEM.INI",
            std::string("[DOS]\nLongNames=") + (longNames ? "Yes" : "No") + "\n");
  return windir;
}

struct Search {
  fs::path program;
  fs::path windir;
  fs::path drive;
  std::string pattern;

  std::vector<std::string> Environment(const fs::path& script) const {
    return {"TRAWLER_DISPLAY=headless", "TRAWLER_WINDIR=" + windir.string(),
            "TRAWLER_DRIVES=C=" + drive.string(), "TRAWLER_SCRIPT=" + script.string()};
  }

  std::vector<std::string> TimedEnvironment() const {
    const fs::path script = windir / "search.txt";
    WriteFile(script, "type " + pattern + "\nkey Enter\nwait\n");
    return Environment(script);
  }

  // The program's "N Files" counter after one more run, or nullopt when the run failed.
  std::optional<long> FilesFound() const {
    const fs::path script = windir / "count.txt";
    const fs::path dump = windir / "dump.json";
    WriteFile(script, "type " + pattern + "\nkey Enter\nwait\ndump " + dump.string() + "\n");
    if (!RunProcess({program.string()}, Environment(script)).ok) return std::nullopt;
    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch match;
    const std::string all = text.str();
    if (!std::regex_search(all, match, std::regex("\"id\": 300, \"text\": \"([0-9]+) Files\"")))
      return std::nullopt;
    return std::stol(match[1]);
  }
};

long CountLines(const std::vector<std::string>& args) {
  const fs::path output = fs::temp_directory_path() / "search-bench-lines.txt";
  if (!RunProcess(args, {}, output.string()).ok) return -1;
  std::ifstream in(output);
  long lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  fs::remove(output);
  return lines;
}

void PrintRun(const char* what, const Run& run) {
  if (!run.ok) {
    std::printf("  %-44s FAILED\n", what);
    return;
  }
  std::printf("  %-44s %7.3f s  median %7.3f s  peak %6ld MB\n", what, run.seconds,
              run.medianSeconds, run.peakKilobytes / 1024);
}

// Prints TOP's best time over BOTTOM's, against TARGET when there is one, and the ratio of their
// medians.
void PrintRatio(const char* what, const Run& top, const Run& bottom,
                std::optional<double> target = std::nullopt) {
  if (!top.ok || !bottom.ok) return;
  const double ratio = top.seconds / bottom.seconds;
  const double medians = top.medianSeconds / bottom.medianSeconds;
  if (!target) {
    std::printf("  %-44s %7.2f  medians %5.2f\n", what, ratio, medians);
    return;
  }
  std::printf("  %-44s %7.2f  medians %5.2f  (target at most %.1f%s)\n", what, ratio, medians,
              *target, ratio <= *target ? "" : ", MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  fs::path base = "/tmp/trawl-search-bench";
  int runs = 5;
  bool scale = false;
  bool million = false;
  fs::path program = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "trawler";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--tree" && i + 1 < argc) base = argv[++i];
    else if (arg == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--scale") scale = true;
    else if (arg == "--million") million = true;
    else if (arg == "--program" && i + 1 < argc) program = fs::absolute(argv[++i]);
    else {
      std::fprintf(stderr,
                   "usage: %s [--tree DIR] [--runs N] [--scale] [--million] [--program P]\n",
                   argv[0]);
      return 2;
    }
  }
  signal(SIGPIPE, SIG_IGN);
  if (!fs::exists(program)) {
    std::fprintf(stderr, "no program at %s\n", program.c_str());
    return 2;
  }
  const fs::path tree = base / "tree";
  MakeMainTree(tree);

  const Search off{program, PrepareWindows(base, "off", false, false, true), tree, "*.TXT"};
  const Search on{program, PrepareWindows(base, "on", false, true, true), tree, "*.TXT"};
  const Search regex{program, PrepareWindows(base, "regex", true, false, true), tree,
                     "^[A-M].*\\.TXT$"};
  // The first start writes the Windows directory's profiles; it is not timed.
  for (const Search* search : {&off, &on, &regex})
    Best(1, {program.string()}, search->TimedEnvironment());

  const std::string root = tree.string();
  const std::vector<std::string> bfs = {"bfs", root, "-iname", "*.txt", "-printf", "%p %s %t\\n"};
  const std::vector<std::string> find = {"find", root, "-iname", "*.txt", "-printf",
                                         "%p %s %t\\n"};
  const std::vector<std::string> fd = {"fdfind", "-u", "-i", "-g", "*.txt", root};
  const bool haveBfs = ToolExists("bfs");
  const bool haveFd = ToolExists("fdfind");

  int status = 0;
  const std::optional<long> found = off.FilesFound();
  const std::optional<long> foundArchives = on.FilesFound();
  const std::optional<long> foundRegex = regex.FilesFound();
  std::printf("files found: archives off %ld, archives on %ld, regular expression %ld\n",
              found.value_or(-1), foundArchives.value_or(-1), foundRegex.value_or(-1));
  if (haveBfs) {
    const long lines = CountLines(bfs);
    std::printf("bfs lines: %ld\n", lines);
    if (!found || *found != lines) {
      std::printf("HIT COUNT DIFFERS from bfs\n");
      status = 1;
    }
  } else {
    std::printf("bfs is not installed: no hit count check, no bfs ratios\n");
  }

  std::printf("warm cache, best of %d, the commands taking turns:\n", runs);
  const std::vector<Run> warm =
      TimeInTurns(runs, {{{program.string()}, off.TimedEnvironment()},
                         {{program.string()}, on.TimedEnvironment()},
                         {{program.string()}, regex.TimedEnvironment()},
                         {haveBfs ? bfs : std::vector<std::string>{}, {}},
                         {find, {}},
                         {haveFd ? fd : std::vector<std::string>{}, {}}});
  const Run& runOff = warm[0];
  const Run& runOn = warm[1];
  const Run& runRegex = warm[2];
  const Run& runBfs = warm[3];
  const Run& runFind = warm[4];
  const Run& runFd = warm[5];
  PrintRun("1. trawler *.TXT, archives off", runOff);
  PrintRun("2. trawler *.TXT, archives on", runOn);
  PrintRun("3. trawler ^[A-M].*\\.TXT$", runRegex);
  if (haveBfs) PrintRun("4. bfs -iname -printf", runBfs);
  PrintRun("   find -iname -printf", runFind);
  if (haveFd) PrintRun("   fdfind -u -i -g", runFd);
  PrintRatio("1 / bfs", runOff, runBfs, 1.0);
  PrintRatio("2 / 1", runOn, runOff, 1.2);
  PrintRatio("3 / bfs", runRegex, runBfs, 1.5);
  PrintRatio("1 / find", runOff, runFind);

  if (!CanDropCaches()) {
    std::printf("cold cache: skipped, /proc/sys/vm/drop_caches cannot be written (needs root)\n");
  } else {
    std::printf("cold cache (page cache dropped before each run), best of 3, taking turns:\n");
    const std::vector<Run> cold =
        TimeInTurns(3, {{{program.string()}, off.TimedEnvironment()},
                        {haveBfs ? bfs : std::vector<std::string>{}, {}},
                        {find, {}},
                        {haveFd ? fd : std::vector<std::string>{}, {}}},
                    true);
    const Run& coldOff = cold[0];
    const Run& coldBfs = cold[1];
    const Run& coldFind = cold[2];
    const Run& coldFd = cold[3];
    PrintRun("1. trawler *.TXT, archives off", coldOff);
    if (haveBfs) PrintRun("   bfs", coldBfs);
    PrintRun("   find", coldFind);
    if (haveFd) PrintRun("   fdfind", coldFd);
    PrintRatio("cold 1 / fd", coldOff, coldFd, 1.0);
    PrintRatio("cold 1 / bfs", coldOff, coldBfs);
  }

  if (scale) {
    const fs::path wide = base / "wide";
    MakeWideFolder(wide, 100000);
    const Search wideLong{program, PrepareWindows(base, "wide-long", false, false, true), wide,
                          "*.TXT"};
    const Search wideShort{program, PrepareWindows(base, "wide-short", false, false, false), wide,
                           "*.TXT"};
    Best(1, {program.string()}, wideLong.TimedEnvironment());
    Best(1, {program.string()}, wideShort.TimedEnvironment());
    std::printf("one folder of 100,000 files, best of %d, taking turns:\n", runs);
    const std::vector<Run> wideRuns =
        TimeInTurns(runs, {{{program.string()}, wideLong.TimedEnvironment()},
                           {{program.string()}, wideShort.TimedEnvironment()}});
    const Run& longRun = wideRuns[0];
    const Run& shortRun = wideRuns[1];
    PrintRun("long names", longRun);
    PrintRun("short names", shortRun);
    PrintRatio("short / long", shortRun, longRun, 2.0);
    PrintRatio("long / short", longRun, shortRun, 2.0);
  }

  if (million) {
    const fs::path big = base / "million";
    MakeMillionTree(big);
    const Search bigSearch{program, PrepareWindows(base, "million", false, false, true), big,
                           "*.*"};
    Best(1, {program.string()}, bigSearch.TimedEnvironment());
    std::printf("1,000,000 files, every one listed (*.*), best of 3, taking turns:\n");
    const std::vector<Run> bigRuns = TimeInTurns(
        3, {{{program.string()}, bigSearch.TimedEnvironment()},
            {haveBfs ? std::vector<std::string>{"bfs", big.string(), "-printf", "%p %s %t\\n"}
                     : std::vector<std::string>{},
             {}}});
    PrintRun("trawler *.*", bigRuns[0]);
    PrintRun("bfs -printf", bigRuns[1]);
  }
  return status;
}
