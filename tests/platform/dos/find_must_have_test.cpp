// Find first with the mask's extensions: must-have attributes in its high byte (a search limited
// to directories returns the same directories as a full pass, and nothing else), and names only
// (the same entries, their details fetched only when asked for).
#include <sys/stat.h>

#include "tests/platform/dos/dos_fixture.h"

namespace trawltest {
namespace {

using Names = std::vector<std::string>;

class FindMustHaveTest : public DosTest {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    MakeFile("c/work/plain.txt");
    MakeFile("c/work/.hidden");
    MakeFile("c/work/locked.txt");
    ASSERT_EQ(chmod(Host("c/work/locked.txt").c_str(), 0444), 0);
    MakeDirectory("c/work/sub");
    MakeDirectory("c/work/.cache");
    MakeDirectory("c/work/old.zip");
    ASSERT_EQ(mkfifo(Host("c/work/pipe").c_str(), 0644), 0);
    std::filesystem::create_directory_symlink("sub", root() / "c/work/link");
    ASSERT_EQ(_chdir("C:\\work"), 0u);
  }
};

TEST_F(FindMustHaveTest, OnlyEntriesWithEveryMustHaveBitAreReturned) {
  const struct {
    const char* pattern;
    unsigned mask;
    Names names;
  } cases[] = {
      // The subdirectory pass limited to directories: hidden ones too, never a link or a FIFO.
      {"*.*", 0x16 | _A_MUSTHAVE(_A_SUBDIR), {".", "..", ".cache", "old.zip", "sub"}},
      // A must-have bit admits its entries by itself; hidden ones still need the hidden bit.
      {"*.*", _A_MUSTHAVE(_A_SUBDIR), {".", "..", "old.zip", "sub"}},
      {"*.ZIP", 0x37 | _A_MUSTHAVE(_A_SUBDIR), {"old.zip"}},
      {"*.*", 0x27 | _A_MUSTHAVE(_A_HIDDEN), {".hidden"}},
      // Read-only is known only from the entry's metadata.
      {"*.*", 0x27 | _A_MUSTHAVE(_A_RDONLY), {"locked.txt"}},
      {"*.TXT", _A_MUSTHAVE(_A_SUBDIR), {"error 2"}},
      {"C:\\*.*", _A_MUSTHAVE(_A_SUBDIR), {"work"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindAll(c.pattern, c.mask), c.names) << c.pattern << " mask " << c.mask;
}

TEST_F(FindMustHaveTest, DirectoriesOfAFullPassAndOfADirectoryOnlyPassAgree) {
  for (const char* systemIni : {"", "[DOS]\nLongNames=No\n"}) {
    WriteSystemIni(systemIni);
    ASSERT_EQ(_chdir("C:\\work"), 0u);
    Names fromFullPass;
    find_t find{};
    for (unsigned r = _dos_findfirst("*.*", 0x16, &find); r == 0; r = _dos_findnext(&find))
      if (find.attrib & _A_SUBDIR) fromFullPass.push_back(find.name);
    EXPECT_EQ(FindAll("*.*", 0x16 | _A_MUSTHAVE(_A_SUBDIR)), fromFullPass) << systemIni;
  }
}

TEST_F(FindMustHaveTest, ANamesOnlyPassGivesTheSameEntriesAndTheirDetailsWhenAsked) {
  struct Entry {
    std::string name;
    BYTE attrib;
    WORD date, time;
    DWORD size;
    bool operator==(const Entry&) const = default;
  };
  auto take = [](const find_t& find) {
    return Entry{find.name, find.attrib, find.wr_date, find.wr_time, find.size};
  };
  for (const char* systemIni : {"", "[DOS]\nLongNames=No\n"}) {
    WriteSystemIni(systemIni);
    ASSERT_EQ(_chdir("C:\\work"), 0u);
    std::vector<Entry> full, detailed;
    find_t find{};
    for (unsigned r = _dos_findfirst("*.*", 0x16, &find); r == 0; r = _dos_findnext(&find))
      full.push_back(take(find));
    for (unsigned r = _dos_findfirst("*.*", 0x16 | _A_NAMES_ONLY, &find); r == 0;
         r = _dos_findnext(&find)) {
      EXPECT_EQ(find.wr_date | find.wr_time | find.size, 0u) << find.name;
      EXPECT_EQ(find.attrib & ~(_A_SUBDIR | _A_HIDDEN | _A_SYSTEM), 0) << find.name;
      ASSERT_EQ(DosFindDetails(&find), 0u) << find.name;
      detailed.push_back(take(find));
    }
    EXPECT_EQ(detailed, full) << systemIni;
  }
  // An entry gone since its directory was read has no details; a block without an enumeration
  // has none either.
  ASSERT_EQ(_chdir("C:\\work"), 0u);  // a new visit: the directory is read afresh
  find_t find{};
  ASSERT_EQ(_dos_findfirst("PLAIN.TXT", _A_NAMES_ONLY, &find), 0u);
  std::filesystem::remove(root() / "c/work/plain.txt");
  EXPECT_EQ(DosFindDetails(&find), 2u);
  find_t none{};
  EXPECT_EQ(DosFindDetails(&none), 18u);
}

}  // namespace
}  // namespace trawltest
