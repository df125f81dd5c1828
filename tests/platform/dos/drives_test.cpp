// The drive map and its sources, drive presence, floppies and the equipment word, and the remote
// test from a mount table.
#include "platform/dos/drive_map.h"
#include "platform/dos/mount_table.h"
#include "platform/dos/path_map.h"
#include "tests/platform/dos/dos_fixture.h"

namespace trawltest {
namespace {

// The letters that the presence test (select, then read back) reports, as DetectDrives runs it.
std::string PresentDrives() {
  // The drive current on entry is restored at the end, so a caller can still check which drive was
  // selected.
  unsigned saved = 0, count = 0;
  _dos_getdrive(&saved);
  std::string letters;
  for (unsigned drive = 1; drive <= 26; ++drive) {
    unsigned current = 0;
    // The status of selecting is not consulted. A letter counts only if reading back gives its own
    // number; for a drive that is not mapped, some other number comes back.
    _dos_setdrive(drive, &count);
    _dos_getdrive(&current);
    if (current == drive) letters += static_cast<char>('A' + drive - 1);
  }
  _dos_setdrive(saved, &count);
  return letters;
}

// The letters whose drives report the remote bit, 0x1000. The sign must be tested first: a missing
// drive gives -15, which in two's complement is 0xFFFFFFF1 and has that bit set too.
std::string RemoteDrives() {
  std::string letters;
  for (int drive = 1; drive <= 26; ++drive)
    if (DosIsDriveRemote(drive) >= 0 && (DosIsDriveRemote(drive) & 0x1000) != 0)
      letters += static_cast<char>('A' + drive - 1);
  return letters;
}

// A mount table in the layout of /proc/self/mountinfo.
const char kMountInfo[] =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
    "24 22 0:5 / /dev rw,nosuid shared:2 - devtmpfs udev rw\n"
    "40 22 8:17 / /media/ann/USB\\040STICK rw shared:30 - vfat /dev/sdb1 rw\n"
    "41 22 0:50 / /mnt/nas rw shared:31 - nfs4 server:/export rw\n"
    "42 22 0:51 / /mnt/ram rw shared:32 - tmpfs tmpfs rw\n"
    "43 22 0:52 / /run/media/ann/Photos rw shared:33 - fuse.sshfs ann@host: rw\n"
    "44 22 0:53 / /srv/share rw shared:34 master:7 - cifs //host/share rw\n"
    "malformed line\n";

class DriveTest : public DosTest {
 protected:
  // The mount table path is process-wide state that outlives the fixture, so it is changed here,
  // before the base class resets the platform.
  void TearDown() override {
    platform::SetMountInfoPathForTests("");
    DosTest::TearDown();
  }
  // Resets the platform last, so that the next drive call works from the new table. Environment
  // changes made before this call are picked up as well.
  void UseMountInfo(const std::string& text) {
    temp_mounts_.write("mountinfo", text);
    platform::SetMountInfoPathForTests((temp_mounts_.path() / "mountinfo").string());
    platform::ResetPlatformForTests();
  }
  TempDir temp_mounts_;
};

TEST_F(DriveTest, TheVariableMapsDrivesAndFloppies) {
  MakeDirectory("d");
  MakeDirectory("floppy");
  // Across the cases the equipment word is 0x22 without floppies, 0x23 with one (bit 0 set) and
  // 0x63 with two (bit 6 set as well). Floppies=9 is cut to 2, and the malformed items after it
  // add no drive. A: has a current directory only where a folder is mapped to it.
  const struct {
    std::string drives;
    const char* present;
    unsigned equipment;
    const char* cwdOfA;
  } cases[] = {
      {"C=" + Host("c") + "; d = " + Host("d"), "CD", 0x22, "(none)"},
      {"C=" + Host("c") + ";Floppies=1", "AC", 0x23, "(none)"},  // a drive without a medium
      {"A=" + Host("floppy") + ";C=" + Host("c") + ";Floppies=2", "ABC", 0x63, "A:\\"},
      {"C=" + Host("c") + ";Floppies=9;X;=;K=relative", "ABC", 0x63, "(none)"},
  };
  for (const auto& c : cases) {
    UseDrives(c.drives);
    EXPECT_EQ(PresentDrives(), c.present) << c.drives;
    EXPECT_EQ(_bios_equiplist(), c.equipment) << c.drives;
    EXPECT_EQ(CurrentDirectory(1), c.cwdOfA) << c.drives;
    // PresentDrives has selected other drives by now and gone back, so this still sees the
    // starting drive, even where A: is present.
    unsigned current = 0;
    _dos_getdrive(&current);
    EXPECT_EQ(current, 3u) << "C: is current at start: " << c.drives;
  }
}

// Each malformed item of the list is named, with what became of it.
TEST(DriveList, NamesWhatItIgnores) {
  using Ignored = std::vector<std::string>;
  // Spaces around the letter and the '=' and a trailing ';' are accepted without a note. A bad
  // floppy count is still used after correction: 9 becomes 2, and x becomes 0.
  const struct {
    std::string text;
    Ignored ignored;
  } cases[] = {
      {"C=/x; D = /y ;Floppies=1;", {}},
      {"C=", {"\"C=\" ignored: no folder after '='"}},
      {"C=relative", {"\"C=relative\" ignored: the folder is not an absolute path"}},
      {"CC=/x", {"\"CC=/x\" ignored: a drive is one letter from A to Z"}},
      {"C=/a;b/c", {"\"b/c\" ignored: not LETTER=FOLDER"}},
      {"Floppies=9", {"\"Floppies=9\" read as 2: the floppy count is 0, 1 or 2"}},
      {"Floppies=x;=", {"\"Floppies=x\" read as 0: the floppy count is 0, 1 or 2",
                        "\"=\" ignored: a drive is one letter from A to Z"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::ParseDriveList(c.text).ignored, c.ignored) << c.text;
  // The folders are indexed from 0 for A:, so C: is at 2, while the DOS calls number it 3. The bad
  // item does not discard the good one before it.
  EXPECT_EQ(platform::ParseDriveList("C=/a;b/c").folders[2], "/a");
}

// The program starts on what is left, and says once on standard error what it ignored.
TEST_F(DriveTest, WarnsOnceAboutIgnoredItems) {
  // Capturing starts before the first reset, so a warning is caught whether the list is parsed at
  // the reset or at the first drive call.
  testing::internal::CaptureStderr();
  UseDrives("C=" + Host("c") + ";D=;E=docs");
  EXPECT_EQ(PresentDrives(), "C");
  UseDrives(std::nullopt);
  WriteSystemIni("[Drives]\nC=" + Host("c") + "\nF=relative\n");
  EXPECT_EQ(PresentDrives(), "C");
  // No reset comes between these two passes, so the second must not repeat the warning.
  EXPECT_EQ(PresentDrives(), "C");
  // The warnings begin with the name of the running binary, so it is read at run time.
  std::string program = program_invocation_short_name;
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            program + ": TRAWLER_DRIVES: \"D=\" ignored: no folder after '='\n" + program +
                ": TRAWLER_DRIVES: \"E=docs\" ignored: the folder is not an absolute path\n" +
                program +
                ": SYSTEM.INI [Drives]: \"F=relative\" ignored: the folder is not an absolute "
                "path\n");
}

TEST_F(DriveTest, SystemIniMapsDrivesWhenTheVariableIsNotSet) {
  MakeDirectory("e");
  UseDrives(std::nullopt);
  WriteSystemIni("[Drives]\nC=" + Host("c") + "\nE=" + Host("e") + "\nFloppies=1\n");
  EXPECT_EQ(PresentDrives(), "ACE");
  EXPECT_EQ(_bios_equiplist(), 0x23u);
  ASSERT_EQ(_chdir("E:\\"), 0u);
  EXPECT_EQ(CurrentDirectory(5), "E:\\");
  // The variable, when set, replaces the section.
  UseDrives("D=" + Host("e"));
  // SYSTEM.INI still lists C:, E: and a floppy, so D: alone shows that the two sources are not
  // merged.
  EXPECT_EQ(PresentDrives(), "D");
}

TEST_F(DriveTest, DefaultsMapHomeAndRealMountsUnderMediaAndMnt) {
  UseDrives(std::nullopt);
  ScopedEnv home("HOME", Host("c"));
  // This reset comes after both the variable is unset and HOME is changed, so the defaults are
  // built from all three settings.
  UseMountInfo(kMountInfo);
  // Mount points in order: /media/ann/USB STICK, /mnt/nas, /run/media/ann/Photos; tmpfs and
  // the mounts elsewhere are not drives.
  EXPECT_EQ(PresentDrives(), "CDEF");
  EXPECT_EQ(_bios_equiplist(), 0x22u);
  std::string host;
  EXPECT_EQ(platform::DosToHostPath("C:\\x.txt", host), 0);
  EXPECT_EQ(host, Host("c/x.txt"));
  // D: is the vfat stick and counts as local; E: is nfs4 and F: is fuse.sshfs.
  EXPECT_EQ(RemoteDrives(), "EF");
}

TEST_F(DriveTest, TheRemoteTestReadsTheFileSystemOfTheDrivesMount) {
  // The extra line puts an nfs mount on the folder of D:. The folder of C: has no mount of its own
  // and falls to the ext4 root, hence local.
  UseMountInfo(std::string(kMountInfo) + "50 22 0:60 / " + Host("d") + " rw - nfs srv:/x rw\n");
  MakeDirectory("d/inside");
  UseDrives("C=" + Host("c") + ";D=" + Host("d") + ";E=" + Host("d/inside") + ";Floppies=1");
  EXPECT_EQ(DosIsDriveRemote(1), 0);  // a floppy is local
  EXPECT_EQ(DosIsDriveRemote(2), -15);
  EXPECT_EQ(DosIsDriveRemote(3), 0);
  EXPECT_EQ(DosIsDriveRemote(4), 0x1000);
  EXPECT_EQ(DosIsDriveRemote(5), 0x1000);  // below the mount point
  EXPECT_EQ(DosIsDriveRemote(0), 0);       // the current drive, C:
  EXPECT_EQ(DosIsDriveRemote(27), -15);
}

TEST(MountTable, FileSystemKindsAndEscapedMountPoints) {
  const std::vector<platform::MountEntry> table = platform::ParseMountInfo(kMountInfo);
  // The text has nine lines; the malformed one is skipped.
  ASSERT_EQ(table.size(), 8u);
  EXPECT_EQ(table[3].mountPoint, "/media/ann/USB STICK");
  // The type follows the lone "-", whose position varies: the cifs line has two optional fields
  // before it, the others one.
  EXPECT_EQ(table[3].fsType, "vfat");
  const struct {
    const char* type;
    bool network;
    bool pseudo;
  } kinds[] = {{"ext4", false, false},      {"nfs4", true, false},   {"cifs", true, false},
               {"fuse.sshfs", true, false}, {"9p", true, false},     {"proc", false, true},
               {"tmpfs", false, true},      {"cgroup2", false, true}};
  for (const auto& kind : kinds) {
    EXPECT_EQ(platform::IsNetworkFileSystem(kind.type), kind.network) << kind.type;
    EXPECT_EQ(platform::IsPseudoFileSystem(kind.type), kind.pseudo) << kind.type;
  }
  const platform::MountEntry* mount = platform::FindMountOf(table, "/mnt/nas/music/a.mp3");
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(mount->fsType, "nfs4");
  // Mount points match by whole path components: /mnt/nas is a textual prefix of /mnt/nasty but
  // does not contain it.
  EXPECT_EQ(platform::FindMountOf(table, "/mnt/nasty")->mountPoint, "/");
}

}  // namespace
}  // namespace trawltest
