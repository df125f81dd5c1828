// Creating a file under a fresh name and moving it over another in one step.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/platform/dos/dos_fixture.h"

namespace trawltest {
namespace {

class FileReplaceTest : public DosTest {
 protected:
  // Writes through the host path, not the DOS layer. The temporary stream closes at the end of the
  // statement, so the text is in the file before the next call.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Host(name), std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::string& name) const {
    std::ifstream in(Host(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(FileReplaceTest, UniqueFilesGetNewEightDigitNamesInTheirFolder) {
  MakeDirectory("c/WIN");
  std::set<std::string> names;
  for (int k = 0; k < 20; ++k) {
    // The buffer goes in holding the folder with its trailing backslash and comes back with the
    // new name appended.
    char path[DOS_MAX_PATH + 1] = "C:\\WIN\\";
    ASSERT_EQ(DosCreateUniqueFile(path), 0u);
    // Seven characters of "C:\WIN\" plus eight of the name.
    ASSERT_EQ(std::strlen(path), 15u) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(Host("c/WIN/") + (path + 7))) << path;
    names.insert(path);
  }
  EXPECT_EQ(names.size(), 20u);

  const struct {
    const char* folder;
    unsigned error;
  } kRefused[] = {{"C:\\MISSING\\", 3}, {"Q:\\", 15}};
  for (const auto& refused : kRefused) {
    char path[DOS_MAX_PATH + 1];
    std::strcpy(path, refused.folder);
    EXPECT_EQ(DosCreateUniqueFile(path), refused.error) << refused.folder;
    // A refused call leaves the buffer as it was, with no partial name added.
    EXPECT_STREQ(path, refused.folder);
  }
}

TEST_F(FileReplaceTest, ReplacingKeepsTheTargetsModeAndLinkAndRefusesReadOnlyFiles) {
  Write("c/NEW.TMP", "new");
  Write("c/OLD.INI", "old");
  chmod(Host("c/OLD.INI").c_str(), 0640);
  ASSERT_EQ(DosReplaceFile("C:\\NEW.TMP", "C:\\OLD.INI"), 0u);
  EXPECT_EQ(Read("c/OLD.INI"), "new");
  EXPECT_FALSE(std::filesystem::exists(Host("c/NEW.TMP")));
  struct stat info {};
  ASSERT_EQ(stat(Host("c/OLD.INI").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  // A missing target is made; a link is followed and stays a link.
  Write("c/A.TMP", "a");
  ASSERT_EQ(DosReplaceFile("C:\\A.TMP", "C:\\FRESH.INI"), 0u);
  EXPECT_EQ(Read("c/FRESH.INI"), "a");
  MakeDirectory("c/REAL");
  Write("c/REAL/T.INI", "t");
  // The link's target is relative, so it resolves from the folder of the link, c, and not from the
  // working directory of the test.
  ASSERT_EQ(symlink("REAL/T.INI", Host("c/LINK.INI").c_str()), 0);
  Write("c/B.TMP", "b");
  ASSERT_EQ(DosReplaceFile("C:\\B.TMP", "C:\\LINK.INI"), 0u);
  EXPECT_TRUE(std::filesystem::is_symlink(Host("c/LINK.INI")));
  EXPECT_EQ(Read("c/REAL/T.INI"), "b");

  Write("c/C.TMP", "c");
  Write("c/RO.INI", "ro");
  // On the host, a rename needs write permission on the folder, not on the file it replaces, so
  // this refusal has to come from DosReplaceFile itself.
  chmod(Host("c/RO.INI").c_str(), 0444);
  EXPECT_EQ(DosReplaceFile("C:\\C.TMP", "C:\\RO.INI"), 5u);
  EXPECT_EQ(Read("c/RO.INI"), "ro");
  EXPECT_EQ(DosReplaceFile("C:\\C.TMP", "C:\\REAL"), 5u);
  EXPECT_EQ(DosReplaceFile("C:\\NONE.TMP", "C:\\OLD.INI"), 2u);
  // C.TMP has survived the refusals above, so error 3 is about the target's folder. A missing
  // target in an existing folder is created, as with FRESH.INI.
  EXPECT_EQ(DosReplaceFile("C:\\C.TMP", "C:\\MISSING\\X.INI"), 3u);
}

}  // namespace
}  // namespace trawltest
