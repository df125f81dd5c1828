// A walk through a tree 2,000 levels deep whose deepest paths pass 4,000 characters: with long
// names it lists exactly the files bfs finds, on a small stack; with short names the directories
// past DOS's 200 characters are skipped, as DOS would.
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"
#include "tests/search/search_fixture.h"

namespace searchtest {
namespace {

// Levels of the chain C:\d\d\...\d; the deepest directory's DOS path has 3 + 2 * 2000 - 1 =
// 4,002 characters.
constexpr int Depth = 2000;

class DeepTreeWalkTest : public SearchTest {
 protected:
  // C:\top.txt, and down the chain: hit.txt and miss.dat every 50 levels and at the bottom,
  // Upper.TXT at level 150; a side folder with long names whose path passes 300 characters.
  void MakeTree(int depth = Depth) {
    std::string chain = "c";
    MakeFile("c/top.txt");
    for (int level = 1; level <= depth; ++level) {
      chain += "/d";
      if (level % 50 == 0 || level == depth) {
        MakeFile(chain + "/hit.txt", static_cast<size_t>(level));
        MakeFile(chain + "/miss.dat");
      }
      if (level == 150) MakeFile(chain + "/Upper.TXT");
    }
    std::string side = "c/side";
    for (int level = 0; level < 5; ++level) side += "/" + std::string(60, 'a' + level);
    MakeFile(side + "/far.txt");
    AddDrive("C:\\");
  }

  // The host paths, relative to drive C:'s folder, of the files the store lists.
  std::set<std::string> Listed() const {
    std::set<std::string> listed;
    std::string directory;
    for (const std::string& line : Lines(true)) {
      if (line.rfind("2|C:\\", 0) == 0) {
        directory = line.substr(5);
        std::replace(directory.begin(), directory.end(), '\\', '/');
        if (!directory.empty()) directory += '/';
      } else if (line.rfind("1|", 0) == 0) {
        const std::string rest = line.substr(2);
        const size_t start = rest.find_first_not_of(' ');
        listed.insert(directory + rest.substr(start, rest.find(' ', start) - start));
      }
    }
    return listed;
  }

  // What `bfs C -iname '*.txt'` prints, relative to C:'s folder ROOT (below the temporary
  // folder).
  std::set<std::string> FoundByBfs(const std::string& drive = "c") const {
    const std::string root = Folder(drive);
    std::set<std::string> found;
    FILE* pipe = popen(("bfs '" + root + "' -iname '*.txt'").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (pipe == nullptr) return found;
    std::string path;
    for (int ch; (ch = fgetc(pipe)) != EOF;) {
      if (ch != '\n') {
        path += static_cast<char>(ch);
        continue;
      }
      found.insert(path.substr(root.size() + 1));
      path.clear();
    }
    EXPECT_EQ(pclose(pipe), 0);
    return found;
  }

  // Runs the search on a thread whose stack is STACK_BYTES.
  static int RunSearchOnStack(size_t stackBytes) {
    struct Run {
      int result = -1;
    } run;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* data) -> void* {
          static_cast<Run*>(data)->result = RunSearch();
          return nullptr;
        },
        &run);
    pthread_attr_destroy(&attributes);
    if (started != 0) return -1;
    pthread_join(thread, nullptr);
    return run.result;
  }
};

TEST_F(DeepTreeWalkTest, LongNamesListEveryFileBfsFindsOnABoundedStack) {
  MakeTree();
  searchCriteria.options.searchSubdirectories = 1;
  Pattern("*.txt");
  // Far less than 4 KB a level: a full path buffer in every frame would need over 8 MB.
  ASSERT_EQ(RunSearchOnStack(4u << 20), 0);
  const std::set<std::string> expected = FoundByBfs();
  ASSERT_EQ(expected.size(), 2u + Depth / 50 + 1);
  EXPECT_EQ(Listed(), expected);
  EXPECT_EQ(filesFound, expected.size());
  // The deepest Directory line is whole.
  const std::vector<std::string> lines = Lines(true);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.size() == 2 + 4002 && line.rfind("2|C:\\d\\d", 0) == 0;
  }));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DeepTreeWalkTest, HostPathsPastTheKernelLimitAreWalked) {
  // C:'s folder lies over 600 characters deep on the host, and its chain of 200-character names
  // takes the deepest DOS path to 3,620 characters: host paths pass the 4,096 bytes the kernel
  // takes in one call, so the chain is made a folder at a time.
  std::string drive = "long";
  for (char letter : {'p', 'q', 'r'}) drive += "/" + std::string(200, letter);
  drive += "/c";
  std::string chain = Folder(drive);
  int folder = open(chain.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  for (int level = 1; level <= 18; ++level) {
    const std::string name(200, static_cast<char>('a' + level % 26));
    chain += "/" + name;
    ASSERT_EQ(mkdirat(folder, name.c_str(), 0755), 0);
    const int next = openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(folder);
    folder = next;
    ASSERT_GE(folder, 0);
    if (level % 6 == 0) {
      const int file = openat(folder, "hit.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      ASSERT_GE(file, 0);
      close(file);
    }
  }
  close(folder);
  ASSERT_GT(chain.size(), 4096u);
  const trawltest::ScopedEnv drives("TRAWLER_DRIVES", "C=" + Folder(drive));
  platform::ResetDosState();
  AddDrive("C:\\");
  searchCriteria.options.searchSubdirectories = 1;
  Pattern("*.txt");
  ASSERT_EQ(RunSearch(), 0);
  const std::set<std::string> expected = FoundByBfs(drive);
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(Listed(), expected);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DeepTreeWalkTest, ShortNamesSkipDirectoriesPastTwoHundredCharacters) {
  MakeTree(160);
  temp_.write("windows/SYSTEM.INI", "[DOS]\nLongNames=No\n");
  platform::ResetKernelState();
  platform::ResetDosState();
  ASSERT_EQ(DosUsesLongNames(), FALSE);
  searchCriteria.options.searchSubdirectories = 1;
  Pattern("*.TXT");
  ASSERT_EQ(RunSearch(), 0);
  // Every name of the chain is its own alias, so a directory's DOS path is as long as its host
  // path below C:'s folder, plus "C:\": level 99 (200 characters) is the deepest one entered.
  // The side folder's long names have short aliases, and its file is found by them.
  std::set<std::string> expected = {"SIDE/AAAAAA~1/BBBBBB~1/CCCCCC~1/DDDDDD~1/EEEEEE~1/FAR.TXT"};
  for (const std::string& path : FoundByBfs()) {
    const size_t slash = path.rfind('/');
    const size_t directoryLength = slash == std::string::npos ? 0 : slash;
    if (path.rfind("side/", 0) == 0 || 3 + directoryLength > DOS_MAX_PATH) continue;
    std::string upper = path;
    for (char& ch : upper) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    expected.insert(upper);
  }
  ASSERT_EQ(expected.size(), 3u);  // and TOP.TXT and level 50's HIT.TXT
  EXPECT_EQ(Listed(), expected);
}

}  // namespace
}  // namespace searchtest
