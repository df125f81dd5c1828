// Find first and find next: masks, patterns, order, attributes, dates, both name modes, copies of
// the find block, abandoned enumerations, and reading each directory once per visit.
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/dos/directory_cache.h"
#include "platform/dos/find_enumeration.h"
#include "platform/dos/listing_readahead.h"
#include "platform/dos/path_map.h"
#include "tests/platform/dos/dos_fixture.h"

namespace trawltest {
namespace {

using Names = std::vector<std::string>;

class FindTest : public DosTest {
 protected:
  // C:\ holds files of every kind and one subdirectory of each kind.
  void SetUp() override {
    DosTest::SetUp();
    MakeFile("c/work/Zeta.txt", 5);
    MakeFile("c/work/alpha.TXT", 3);
    MakeFile("c/work/Beta.doc");
    MakeFile("c/work/.profile");
    MakeFile("c/work/notes");
    MakeFile("c/work/Long File Name.text");
    MakeFile("c/work/backup.ZIP");
    MakeDirectory("c/work/sub");
    MakeDirectory("c/work/.cache");
    MakeDirectory("c/work/old.zip");
    ASSERT_EQ(mkfifo(Host("c/work/pipe").c_str(), 0644), 0);
    std::filesystem::create_directory_symlink("sub", root() / "c/work/link");
    ASSERT_EQ(_chdir("C:\\work"), 0u);
  }
};

TEST_F(FindTest, MasksAndPatternsSelectEntriesInNameOrder) {
  const struct {
    const char* pattern;
    unsigned mask;
    Names names;
  } cases[] = {
      // Files only: normal and read-only always; hidden and system only when asked for.
      {"*.*",
       0x00,
       {"alpha.TXT", "backup.ZIP", "Beta.doc", "link", "Long File Name.text", "notes", "Zeta.txt"}},
      {"*.*",
       0x27,
       {".profile", "alpha.TXT", "backup.ZIP", "Beta.doc", "link", "Long File Name.text", "notes",
        "pipe", "Zeta.txt"}},
      // The subdirectory pass: "." and ".." first, directories, no hidden ones without the bit.
      {"*.*",
       0x10,
       {".", "..", "alpha.TXT", "backup.ZIP", "Beta.doc", "link", "Long File Name.text", "notes",
        "old.zip", "sub", "Zeta.txt"}},
      {"*.*",
       0x16,
       {".", "..", ".cache", ".profile", "alpha.TXT", "backup.ZIP", "Beta.doc", "link",
        "Long File Name.text", "notes", "old.zip", "pipe", "sub", "Zeta.txt"}},
      {"*.TXT", 0x27, {"alpha.TXT", "Zeta.txt"}},
      {"*.zip", 0x27, {"backup.ZIP"}},
      {"*.ZIP", 0x37, {"backup.ZIP", "old.zip"}},  // the archive pass also meets directories
      {"*.", 0x27, {"link", "notes", "pipe"}},
      {"*.TEX?", 0x27, {"Long File Name.text"}},
      {"C:\\work\\?ETA.*", 0x00, {"Beta.doc", "Zeta.txt"}},
      {"C:*.doc", 0x00, {"Beta.doc"}},
      {"*.xyz", 0x27, {"error 2"}},
      {"C:\\nowhere\\*.*", 0x27, {"error 3"}},
      {"Q:\\*.*", 0x27, {"error 3"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindAll(c.pattern, c.mask), c.names) << c.pattern << " mask " << c.mask;
  // The root of a drive has no "." and "..".
  EXPECT_EQ(FindAll("C:\\*.*", 0x10), Names{"work"});
}

TEST_F(FindTest, EntriesCarryHostAttributesDatesAndSizes) {
  ASSERT_EQ(chmod(Host("c/work/Zeta.txt").c_str(), 0444), 0);
  SetModified("c/work/Zeta.txt", 1715592186);    // 2024-05-13 09:23:06 UTC
  SetModified("c/work/alpha.TXT", 100000000);    // 1973: before the DOS range
  SetModified("c/work/Beta.doc", 8000000000LL);  // 2223: after it
  const struct {
    const char* name;
    unsigned mask;
    BYTE attrib;
    DWORD size;
  } cases[] = {
      {"Zeta.txt", 0x00, _A_RDONLY, 5},
      {"alpha.TXT", 0x00, 0, 3},
      {".profile", 0x02, _A_HIDDEN, 0},
      {"pipe", 0x04, _A_SYSTEM, 0},
      {"sub", 0x10, _A_SUBDIR, 0},
      {".cache", 0x12, _A_SUBDIR | _A_HIDDEN, 0},
      {"link", 0x00, 0, 3},  // the link itself: its size is the length of "sub"
  };
  for (const auto& c : cases) {
    find_t find{};
    ASSERT_EQ(_dos_findfirst(c.name, c.mask, &find), 0u) << c.name;
    EXPECT_EQ(find.attrib, c.attrib) << c.name;
    EXPECT_EQ(find.size, c.size) << c.name;
  }
  find_t find{};
  ASSERT_EQ(_dos_findfirst("alpha.TXT", 0, &find), 0u);
  EXPECT_EQ(find.wr_date, (0 << 9) | (1 << 5) | 1);  // 1980-01-01
  EXPECT_EQ(find.wr_time, 0);
  ASSERT_EQ(_dos_findfirst("Beta.doc", 0, &find), 0u);
  EXPECT_EQ(find.wr_date, (127 << 9) | (12 << 5) | 31);  // 2107-12-31
  ASSERT_EQ(_dos_findfirst("Zeta.txt", 0, &find), 0u);
  tm local{};
  const time_t when = 1715592186;
  localtime_r(&when, &local);
  EXPECT_EQ(find.wr_date, ((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  EXPECT_EQ(find.wr_time, (local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

TEST_F(FindTest, NamesThatCouldSplitALineAreNeverReturned) {
  MakeFile("c/work/two\nlines.txt");
  MakeFile("c/work/back\\slash.txt");
  EXPECT_EQ(FindAll("*.txt", 0x27), (Names{"alpha.TXT", "Zeta.txt"}));
}

TEST_F(FindTest, ShortNameModeHandsOutAliasesAndResolvesThemBack) {
  WriteSystemIni("[DOS]\nLongNames=No\n");
  EXPECT_EQ(DosUsesLongNames(), FALSE);
  ASSERT_EQ(_chdir("C:\\WORK"), 0u);
  EXPECT_EQ(FindAll("*.*", 0x16),
            (Names{".", "..", "ALPHA.TXT", "BACKUP.ZIP", "BETA.DOC", "CACHE~1", "LINK",
                   "LONGFI~1.TEX", "NOTES", "OLD.ZIP", "PIPE", "PROFIL~1", "SUB", "ZETA.TXT"}));
  EXPECT_EQ(FindAll("*.TEX", 0x27), Names{"LONGFI~1.TEX"});
  EXPECT_EQ(FindAll("*.TEXT", 0x27), Names{"LONGFI~1.TEX"});  // the template cuts at 3
  std::string host;
  ASSERT_EQ(platform::DosToHostPath("C:\\WORK\\LONGFI~1.TEX", host), 0);
  EXPECT_EQ(host, Host("c/work/Long File Name.text"));
  ASSERT_EQ(_chdir("cache~1"), 0u);
  EXPECT_EQ(CurrentDirectory(), "C:\\WORK\\CACHE~1");
  // A second run sees the same aliases.
  platform::ResetPlatformForTests();
  EXPECT_EQ(FindAll("C:\\WORK\\L*.*", 0x27), (Names{"LINK", "LONGFI~1.TEX"}));
}

TEST_F(FindTest, InTheOemCodePage437NamesConvertOrGetAliases) {
  MakeFile("c/work/caf\xC3\xA9.txt");               // "café": é is 0x82 in code page 437
  MakeFile("c/work/\xE6\x97\xA5\xE6\x9C\xAC.txt");  // no form in code page 437
  WriteSystemIni("[Codepages]\nOEM=437\n");
  ASSERT_EQ(_chdir("C:\\work"), 0u);
  EXPECT_EQ(FindAll("*.txt", 0x27), (Names{"alpha.TXT", "caf\x82.txt", "Zeta.txt"}));
  std::string host;
  ASSERT_EQ(platform::DosToHostPath("CAF\x82.TXT", host), 0);
  EXPECT_EQ(host, Host("c/work/caf\xC3\xA9.txt"));

  WriteSystemIni("[Codepages]\nOEM=437\n[DOS]\nLongNames=No\n");
  ASSERT_EQ(_chdir("C:\\WORK"), 0u);
  EXPECT_EQ(FindAll("*.TXT", 0x27),
            (Names{"ALPHA.TXT", "CAF\x82.TXT", "ZETA.TXT", "______~1.TXT"}));
  ASSERT_EQ(platform::DosToHostPath("______~1.TXT", host), 0);
  EXPECT_EQ(host, Host("c/work/\xE6\x97\xA5\xE6\x9C\xAC.txt"));
}

TEST_F(FindTest, ACopiedBlockContinuesOnItsOwn) {
  find_t find{};
  ASSERT_EQ(_dos_findfirst("*.*", 0x10, &find), 0u);  // "."
  ASSERT_EQ(_dos_findnext(&find), 0u);                // ".."
  const find_t saved = find;
  Names rest;
  while (_dos_findnext(&find) == 0) rest.push_back(find.name);
  // Enumerate another directory in between, as the walk does when it recurses.
  EXPECT_EQ(FindAll("C:\\*.*", 0x10), Names{"work"});
  find_t again = saved;
  // The original ran out, which ends the enumeration for every copy of it.
  EXPECT_EQ(_dos_findnext(&again), 18u);
  find_t other{};
  ASSERT_EQ(_dos_findfirst("*.*", 0x10, &other), 0u);
  ASSERT_EQ(_dos_findnext(&other), 0u);
  const find_t kept = other;
  ASSERT_EQ(_dos_findnext(&other), 0u);
  find_t resumed = kept;
  ASSERT_EQ(_dos_findnext(&resumed), 0u);
  EXPECT_STREQ(resumed.name, other.name);
  EXPECT_EQ(rest.front(), "alpha.TXT");
}

TEST_F(FindTest, AbandonedEnumerationsDoNotPileUp) {
  for (size_t i = 0; i < platform::kFindSlots + 500; ++i) {
    find_t find{};
    ASSERT_EQ(_dos_findfirst("*.*", 0x16, &find), 0u);
  }
  EXPECT_EQ(platform::FindSlotsInUse(), platform::kFindSlots);
  // A live enumeration used after them still works; blocks that were reclaimed report the end.
  find_t live{};
  ASSERT_EQ(_dos_findfirst("*.*", 0x16, &live), 0u);
  for (int i = 0; i < 300; ++i) {
    find_t find{};
    ASSERT_EQ(_dos_findfirst("*.*", 0x16, &find), 0u);
    if (i % 100 == 0) {
      ASSERT_EQ(_dos_findnext(&live), 0u);
    }
  }
  find_t stale{};
  EXPECT_EQ(_dos_findnext(&stale), 18u);
}

TEST_F(FindTest, AnEntryThatVanishesBetweenCallsIsPassedOver) {
  find_t find{};
  ASSERT_EQ(_dos_findfirst("*.*", 0x00, &find), 0u);
  EXPECT_STREQ(find.name, "alpha.TXT");
  std::filesystem::remove(root() / "c/work/backup.ZIP");
  ASSERT_EQ(_dos_findnext(&find), 0u);
  EXPECT_STREQ(find.name, "Beta.doc");
}

TEST_F(FindTest, ALongPassReturnsEveryEntryWithItsOwnMetadata) {
  // Many files, each with metadata of its own: a file's size is its number, and one in seven is
  // read-only.
  constexpr int kFiles = 150;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "c/many/f" + std::to_string(1000 + i);
    MakeFile(name, static_cast<size_t>(i));
    if (i % 7 == 0) {
      ASSERT_EQ(chmod(Host(name).c_str(), 0444), 0);
    }
  }
  for (int visit = 0; visit < 3; ++visit) {
    ASSERT_EQ(_chdir(visit == 1 ? "C:\\work" : "C:\\many"), 0u);
    if (visit == 1) continue;
    int count = 0;
    find_t find{};
    for (unsigned r = _dos_findfirst("*.*", 0x16, &find); r == 0; r = _dos_findnext(&find)) {
      if (find.name[0] == '.') continue;
      EXPECT_EQ(std::string(find.name), "f" + std::to_string(1000 + count));
      EXPECT_EQ(find.size, static_cast<DWORD>(count)) << find.name;
      EXPECT_EQ(find.attrib, count % 7 == 0 ? _A_RDONLY : 0) << find.name;
      ++count;
    }
    EXPECT_EQ(count, kFiles);
  }
}

TEST_F(FindTest, ADirectoryIsReadOncePerVisitWhateverThePasses) {
  const std::uint64_t before = platform::DirectoryReadCount();
  const char* archivePasses[] = {"*.ARC", "*.PAK", "*.PKA", "*.LBR",
                                 "*.LZH", "*.ZOO", "*.ZIP", "*.ARJ"};
  auto walkPasses = [&] {
    FindAll("*.TXT", 0x27);
    for (const char* pattern : archivePasses) FindAll(pattern, 0x37);
    FindAll("*.*", 0x16);
  };
  walkPasses();
  EXPECT_EQ(platform::DirectoryReadCount() - before, 1u);
  ASSERT_EQ(_chdir("sub"), 0u);
  ASSERT_EQ(_chdir("C:\\work"), 0u);  // a new visit reads again
  walkPasses();
  EXPECT_EQ(platform::DirectoryReadCount() - before, 2u);
  EXPECT_EQ(_unlink("notes"), 0u);  // a delete drops the listing
  EXPECT_EQ(FindAll("n*.*", 0x27), Names{"error 2"});
  EXPECT_EQ(platform::DirectoryReadCount() - before, 3u);
}

// Walks the current directory as the search does: the passes, then each subdirectory with the
// level's find block saved, and back by full path. Returns the directories walked, in order.
void WalkLikeTheSearch(const char* path, Names& walked) {
  if (_chdir(path) != 0) return;
  char directory[260];
  ASSERT_NE(_getcwd(directory, sizeof directory), nullptr);
  walked.push_back(directory);
  find_t find{};
  for (const char* pattern :
       {"*.TXT", "*.ARC", "*.PAK", "*.PKA", "*.LBR", "*.LZH", "*.ZOO", "*.ZIP", "*.ARJ"})
    for (unsigned r = _dos_findfirst(pattern, 0x37, &find); r == 0; r = _dos_findnext(&find)) {
    }
  for (unsigned r = _dos_findfirst("*.*", 0x16, &find); r == 0; r = _dos_findnext(&find)) {
    if ((find.attrib & _A_SUBDIR) == 0 || find.name[0] == '.') continue;
    const find_t saved = find;
    WalkLikeTheSearch(find.name, walked);
    ASSERT_EQ(_chdir(directory), 0u) << directory;
    find = saved;
  }
}

TEST_F(FindTest, AWalkReadsEachDirectoryOnceInEitherNameMode) {
  MakeDirectory("c/work/sub/Deeper Still/bottom");
  MakeDirectory("c/work/sub/second");
  // Long names starting with a dot are hidden directories the walk leaves out; their aliases
  // do not start with a dot.
  const struct {
    const char* systemIni;
    Names walked;
  } cases[] = {
      {"",
       {"C:\\", "C:\\work", "C:\\work\\old.zip", "C:\\work\\sub", "C:\\work\\sub\\Deeper Still",
        "C:\\work\\sub\\Deeper Still\\bottom", "C:\\work\\sub\\second"}},
      {"[DOS]\nLongNames=No\n",
       {"C:\\", "C:\\WORK", "C:\\WORK\\CACHE~1", "C:\\WORK\\OLD.ZIP", "C:\\WORK\\SUB",
        "C:\\WORK\\SUB\\DEEPER~1", "C:\\WORK\\SUB\\DEEPER~1\\BOTTOM", "C:\\WORK\\SUB\\SECOND"}},
  };
  for (const auto& c : cases) {
    WriteSystemIni(c.systemIni);
    const std::uint64_t before = platform::DirectoryReadCount();
    Names walked;
    WalkLikeTheSearch("C:\\", walked);
    EXPECT_EQ(walked, c.walked) << c.systemIni;
    EXPECT_EQ(platform::DirectoryReadCount() - before, walked.size()) << c.systemIni;
  }
}

TEST_F(FindTest, AWalkIsHandedFoldersReadAheadOnlyWhileTheyAreUnchanged) {
  for (int i = 0; i < 20; ++i) MakeDirectory("c/work/many/folder" + std::to_string(i) + "/below");
  WriteSystemIni("");
  // A folder changed within the clock tick of its read ahead is never handed over: the tree's
  // own changes are let age first.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  DosBeginWalk();
  ASSERT_EQ(_chdir("C:\\"), 0u);
  ASSERT_FALSE(FindAll("*.*", 0x16).empty());
  platform::WaitForReadAheadForTests();
  // Read ahead, then changed before the walk comes to it.
  MakeDirectory("c/work/many/folder7/below/fresh");
  const std::uint64_t reads = platform::DirectoryReadCount();
  const std::uint64_t handed = platform::ListingsReadAheadCount();
  Names ahead;
  WalkLikeTheSearch("C:\\work", ahead);
  DosEndWalk();
  const std::uint64_t handedOver = platform::ListingsReadAheadCount() - handed;
  const std::uint64_t readByTheWalk = platform::DirectoryReadCount() - reads;
  Names alone;
  WalkLikeTheSearch("C:\\work", alone);
  EXPECT_EQ(ahead, alone);
  EXPECT_NE(std::find(ahead.begin(), ahead.end(), "C:\\work\\many\\folder7\\below\\fresh"),
            ahead.end());
  // Each folder is read once, by the walk or ahead of it; only the changed one and the one made
  // since can have been missed.
  EXPECT_EQ(readByTheWalk + handedOver, ahead.size());
  EXPECT_GE(handedOver, ahead.size() - 2);
}

TEST_F(FindTest, AWalkRacingTheReadAheadReadsEachFolderOnce) {
  for (int i = 0; i < 20; ++i) MakeDirectory("c/work/many/folder" + std::to_string(i) + "/below");
  WriteSystemIni("");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // The walk does not wait for the read-ahead here: it comes to folders queued, being read, and
  // read, in whatever order the threads meet. Every folder is still read exactly once.
  for (int round = 0; round < 5; ++round) {
    const std::uint64_t reads = platform::DirectoryReadCount();
    const std::uint64_t handed = platform::ListingsReadAheadCount();
    const std::uint64_t readAhead = platform::FoldersReadAheadCount();
    DosBeginWalk();
    Names walked;
    WalkLikeTheSearch("C:\\work\\many", walked);
    DosEndWalk();
    ASSERT_EQ(walked.size(), 41u);
    const std::uint64_t handedOver = platform::ListingsReadAheadCount() - handed;
    EXPECT_EQ(platform::DirectoryReadCount() - reads + handedOver, walked.size()) << round;
    EXPECT_EQ(platform::FoldersReadAheadCount() - readAhead, handedOver) << round;
  }
}

TEST_F(FindTest, DeleteFollowsTheDosRules) {
  ASSERT_EQ(chmod(Host("c/work/Zeta.txt").c_str(), 0444), 0);
  const struct {
    const char* path;
    unsigned result;
  } cases[] = {
      {"alpha.txt", 0}, {"alpha.txt", 2},       {"Zeta.txt", 5}, {"sub", 5},
      {"link", 0},      {"C:\\gone\\x.txt", 3}, {"Q:x", 15},
  };
  for (const auto& c : cases) EXPECT_EQ(_unlink(c.path), c.result) << c.path;
  EXPECT_TRUE(std::filesystem::exists(root() / "c/work/sub"));  // the link went, not its target
}

}  // namespace
}  // namespace trawltest
