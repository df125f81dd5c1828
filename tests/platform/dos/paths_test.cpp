// Path translation, the current directory of each drive, and the refusals of path resolution.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/path_map.h"
#include "tests/platform/dos/dos_fixture.h"

namespace trawltest {
namespace {

// C: and D: map to separate host trees. Host names mix upper and lower case, so a test can ask in
// another case and still see which spelling comes back.
class DosPathTest : public DosTest {
 protected:
  void SetUp() override {
    DosTest::SetUp();
    MakeDirectory("c/Docs/Letters");
    MakeDirectory("c/src");
    MakeFile("c/Docs/readme.txt");
    MakeDirectory("d/Music");
    UseDrives("C=" + Host("c") + ";D=" + Host("d"));
  }
};

// The steps form one chain: each starts in the directory the step before left, so their order
// matters. For example C:.. climbs from C:\src to the root, and only from there does the relative
// C:docs\LETTERS resolve. A refused step must leave the directory of C: as it was, which is why
// every refusal after \.. still expects C:\Docs.
TEST_F(DosPathTest, ChangeDirectoryFormsMoveTheDrivesOwnDirectory) {
  struct Step {
    const char* path;
    unsigned result;
    const char* cwdOfC;
  };
  const Step steps[] = {
      {"C:\\Docs", 0, "C:\\Docs"},
      {"Letters", 0, "C:\\Docs\\Letters"},
      {"..", 0, "C:\\Docs"},
      {"\\src", 0, "C:\\src"},
      {"C:..", 0, "C:\\"},
      {"C:docs\\LETTERS", 0, "C:\\Docs\\Letters"},  // case ignored, host spelling reported
      {"C:", 0, "C:\\Docs\\Letters"},
      {"/src/", 0, "C:\\src"},
      {"C:\\.\\Docs\\.", 0, "C:\\Docs"},
      {"\\..", 3, "C:\\Docs"},  // above the root
      {"Nowhere", 3, "C:\\Docs"},
      {"readme.txt", 3, "C:\\Docs"},  // a file, not a directory
      {"*.*", 3, "C:\\Docs"},
      {"...", 3, "C:\\Docs"},
      {"\\\\server\\share", 3, "C:\\Docs"},
      {"Q:\\", 15, "C:\\Docs"},
      {"D:\\Music", 0, "C:\\Docs"},  // another drive: C: stays
  };
  for (const Step& step : steps) {
    EXPECT_EQ(_chdir(step.path), step.result) << step.path;
    // Drives count from 1 for A:, so 3 is C: and 4 is D:. Asking for C: by number keeps the check
    // on the same drive after the step that moves D:.
    EXPECT_EQ(CurrentDirectory(3), step.cwdOfC) << "after " << step.path;
  }
  EXPECT_EQ(CurrentDirectory(4), "D:\\Music");
  EXPECT_EQ(CurrentDirectory(), "C:\\Docs");  // the current drive did not change
}

// Only the last part of a path may be missing: C:\Docs\new file.txt translates, but
// C:\Missing\x.txt gives 3 because its parent does not exist. An unmapped drive also gives 3 here,
// whereas _chdir answers 15 for one.
TEST_F(DosPathTest, DosPathsTranslateToHostPaths) {
  ASSERT_EQ(_chdir("C:\\Docs"), 0u);
  struct Case {
    const char* dosPath;
    int result;
    std::string hostPath;
  };
  const Case cases[] = {
      {"C:\\DOCS\\README.TXT", 0, Host("c/Docs/readme.txt")},
      {"C:\\Docs\\new file.txt", 0, Host("c/Docs/new file.txt")},  // a name still to be made
      {"readme.txt", 0, Host("c/Docs/readme.txt")},
      {"C:Letters", 0, Host("c/Docs/Letters")},
      {"d:\\music", 0, Host("d/Music")},
      {"C:\\", 0, Host("c")},
      {"C:\\Missing\\x.txt", 3, ""},
      {"C:\\Docs\\readme.txt\\x", 3, ""},
      {"E:\\x", 3, ""},
      {"C:\\a?.txt", 3, ""},
  };
  for (const Case& c : cases) {
    std::string host;
    EXPECT_EQ(platform::DosToHostPath(c.dosPath, host), c.result) << c.dosPath;
    if (c.result == 0) {
      EXPECT_EQ(host, c.hostPath) << c.dosPath;
    }
  }
}

TEST_F(DosPathTest, HostPathsTranslateToDosPathsUnderTheMostSpecificDrive) {
  // Both drives cover c/Docs, so a path below it could be given either letter. The deeper root
  // must win: c/Docs/readme.txt becomes E:\readme.txt, while c/src lies only under C:. The cases
  // also need a trailing slash and an inner .. to be resolved before the roots are compared.
  UseDrives("C=" + Host("c") + ";E=" + Host("c/Docs"));
  struct Case {
    std::string hostPath;
    bool found;
    const char* dosPath;
  };
  const Case cases[] = {
      {Host("c/src"), true, "C:\\src"},
      {Host("c/Docs/readme.txt"), true, "E:\\readme.txt"},
      {Host("c/Docs/"), true, "E:\\"},
      {Host("c/src/../Docs/Letters"), true, "E:\\Letters"},
      {Host("c/src/not yet.txt"), true, "C:\\src\\not yet.txt"},
      {"/definitely/not/mapped", false, ""},
  };
  for (const Case& c : cases) {
    std::string dos;
    EXPECT_EQ(platform::HostToDosPath(c.hostPath, dos), c.found) << c.hostPath;
    if (c.found) {
      EXPECT_EQ(dos, c.dosPath) << c.hostPath;
    }
  }
}

TEST_F(DosPathTest, TheWindowsDirectoryIsReachableOnALetterThatCannotBeSelected) {
  std::string dos;
  ASSERT_TRUE(platform::HostToDosPath(Host("windows"), dos));
  EXPECT_EQ(dos, "Z:\\");
  std::string host;
  EXPECT_EQ(platform::DosToHostPath("Z:\\WIN.INI", host), 0);
  EXPECT_EQ(host, Host("windows/WIN.INI"));
  unsigned count = 0, drive = 0;
  // Selecting drive 26, which is Z:, reports the drive count but leaves the current drive alone,
  // even though paths on Z: do translate.
  _dos_setdrive(26, &count);
  _dos_getdrive(&drive);
  EXPECT_EQ(count, 26u);
  EXPECT_EQ(drive, 3u);  // still C:
  // The test program's own folder lies outside every drive too, and takes the next letter down.
  ASSERT_TRUE(platform::HostToDosPath(
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), dos));
  EXPECT_EQ(dos, "Y:\\");
}

TEST_F(DosPathTest, ShortNamesRefusePathsLongerThan200Characters) {
  WriteSystemIni("[DOS]\nLongNames=No\n");
  EXPECT_EQ(DosMaxPath(), 200);
  // Names of 8 characters: 22 levels make a DOS path of 3 + 22 * 9 - 1 = 200 characters.
  const std::string name(8, 'N');
  std::string host = "c", dos = "C:";
  // The host tree goes one level deeper than the longest DOS path allowed. The 23rd directory
  // therefore exists, and its refusal below can come only from the length: 3 + 23 * 9 - 1 = 209
  // characters.
  for (int level = 0; level < 23; ++level) host += "/" + name;
  MakeDirectory(host);
  for (int level = 0; level < 22; ++level) dos += "\\" + name;
  ASSERT_EQ(dos.size(), 200u);
  EXPECT_EQ(_chdir(dos.c_str()), 0u);
  EXPECT_EQ(_chdir(name.c_str()), 3u);
  EXPECT_EQ(CurrentDirectory(), dos);
  EXPECT_EQ(platform::DosToHostPath((dos + "\\" + name).c_str(), host), 3);
  // A search in the deepest directory still lists the child that cannot be entered, since only its
  // bare name is returned.
  EXPECT_EQ(FindAll("*.*", _A_SUBDIR), (std::vector<std::string>{".", "..", name}));
}

// Long names reach as deep as the host does: a path of 1,000 characters resolves both ways, and
// one longer than 4,095 is refused.
TEST_F(DosPathTest, LongNamesAcceptPathsUpToTheHostLimit) {
  EXPECT_EQ(DosMaxPath(), 4095);
  const std::string name(49, 'n');
  std::string host = "c", dos = "C:";
  // Each level adds a separator and 49 letters, so the DOS path has 2 + 20 * 50 = 1002 characters.
  for (int level = 0; level < 20; ++level) {
    host += "/" + name;
    dos += "\\" + name;
  }
  MakeDirectory(host);
  ASSERT_EQ(dos.size(), 1002u);
  EXPECT_EQ(_chdir(dos.c_str()), 0u);
  EXPECT_EQ(CurrentDirectory(), dos);
  std::string mapped;
  ASSERT_EQ(platform::DosToHostPath(dos.c_str(), mapped), 0);
  EXPECT_EQ(mapped, Host(host));
  std::string back;
  ASSERT_TRUE(platform::HostToDosPath(mapped, back));
  EXPECT_EQ(back, dos);
  // 3 + 4093 = 4096 characters, one more than DosMaxPath reports.
  const std::string tooLong = "C:\\" + std::string(4093, 'x');
  EXPECT_EQ(_chdir(tooLong.c_str()), 3u);
  EXPECT_EQ(platform::DosToHostPath(tooLong.c_str(), mapped), 3);
}

// The link up leads from Letters two levels back to the root of C:, which is already an ancestor,
// so a recursive walk that entered it would never end. The link loop names itself and resolves to
// nothing. After the link tosrc is entered, the current directory keeps the path used to get
// there, not the link's target.
TEST_F(DosPathTest, ADirectoryThatIsItsOwnAncestorIsNotEntered) {
  std::filesystem::create_directory_symlink("../..", root() / "c/Docs/Letters/up");
  std::filesystem::create_directory_symlink(Host("c/src"), root() / "c/Docs/tosrc");
  std::filesystem::create_symlink("loop", root() / "c/loop");
  EXPECT_EQ(_chdir("C:\\Docs\\Letters\\up"), 3u);
  EXPECT_EQ(_chdir("C:\\Docs\\tosrc"), 0u);  // a link to a sibling is no loop
  EXPECT_EQ(_chdir("C:\\loop"), 3u);
  EXPECT_EQ(CurrentDirectory(), "C:\\Docs\\tosrc");
}

// The directory disappears while C: still stands in it. Searching there and coming back to it by
// name both give error 3, but .. must still work so that a caller can climb out. FindAll reports a
// failed search as a single name made of the word error and the code.
TEST_F(DosPathTest, ADirectoryRemovedUnderTheDriveIsReportedAsPathNotFound) {
  ASSERT_EQ(_chdir("C:\\Docs\\Letters"), 0u);
  std::filesystem::remove(root() / "c/Docs/Letters");
  EXPECT_EQ(FindAll("*.*", 0x16), std::vector<std::string>{"error 3"});
  EXPECT_EQ(_chdir("..\\Letters"), 3u);
  EXPECT_EQ(_chdir(".."), 0u);
  EXPECT_EQ(CurrentDirectory(), "C:\\Docs");
}

// The drive stands in Low when its parent is renamed to Old and a new Mid is made. Climbing from
// the open position would end in Old, which holds Low; the search for Fresh proves that the path
// was looked up afresh.
TEST_F(DosPathTest, GoingBackUpByFullPathFindsTheDirectoryThatIsThereNow) {
  MakeDirectory("c/Top/Mid/Low");
  ASSERT_EQ(_chdir("C:\\Top\\Mid\\Low"), 0u);
  // The path now names another directory: that one is entered.
  std::filesystem::rename(root() / "c/Top/Mid", root() / "c/Top/Old");
  MakeDirectory("c/Top/Mid/Fresh");
  EXPECT_EQ(_chdir("C:\\Top\\Mid"), 0u);
  EXPECT_EQ(FindAll("*.*", 0x10), (std::vector<std::string>{".", "..", "Fresh"}));
  // The path names nothing any more: refused, and the drive stays where it was.
  ASSERT_EQ(_chdir("C:\\Top\\Mid\\Fresh"), 0u);
  // This removes the directory the drive stands in as well as its parent, leaving Top as the
  // nearest one that can still be entered.
  std::filesystem::remove_all(root() / "c/Top/Mid");
  EXPECT_EQ(_chdir("C:\\Top\\Mid"), 3u);
  EXPECT_EQ(CurrentDirectory(), "C:\\Top\\Mid\\Fresh");
  EXPECT_EQ(_chdir("C:\\Top"), 0u);
  EXPECT_EQ(CurrentDirectory(), "C:\\Top");
}

TEST_F(DosPathTest, AnUnreadableDirectoryIsReportedAsAccessDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  MakeFile("c/locked/inner/x.txt");
  // With no permission bits left, the folder can be neither listed nor passed through. The search
  // must give exactly error 5, while for _chdir any failure is accepted.
  ASSERT_EQ(chmod(Host("c/locked").c_str(), 0), 0);
  EXPECT_EQ(FindAll("C:\\locked\\*.*", 0x16), std::vector<std::string>{"error 5"});
  EXPECT_NE(_chdir("C:\\locked\\inner"), 0u);
  // Gives the owner access again; without it an ordinary user could not remove the tree below.
  ASSERT_EQ(chmod(Host("c/locked").c_str(), 0755), 0);
}

}  // namespace
}  // namespace trawltest
