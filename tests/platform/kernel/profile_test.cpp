// Profile files: reading, the buffer rules, writing, and two processes writing at once.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/win16.h"
#include "tests/platform/kernel/fifo.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

// Reads and writes profile files in the temporary Windows directory and compares buffers, returned
// counts and whole file texts byte for byte. Most read tests use this sample, which SetUp writes
// anew for each test; write tests mostly make their own files and read them back from the host
// side. Later tests put links, a FIFO, a read-only file and binary junk in a profile's place, and
// the last one lets two processes write one file while the parent keeps reading it. The sample
// repeats a section and a key in another case on purpose, so its order matters.
const char kSample[] =
    "; settings written by hand\n"
    "[Alpha]\n"
    "Plain=hello world\n"
    "  Spaced  =   padded value   \n"
    "Quoted=\"  inner  \"\n"
    "Single='x'\n"
    "Mismatched=\"abc'\n"
    "Lonely=\"\n"
    "Empty=\n"
    "Number=42abc\n"
    "Big=70000\n"
    "[alpha]\n"
    "Plain=second copy\n"
    "[Beta]\n"
    "First=1\n"
    "first=2\n"
    "a line without an equals sign\n";

class ProfileTest : public KernelTest {
 protected:
  void SetUp() override { root_.write("windows/sample.ini", kSample); }

  // Returns the first SIZE bytes of the buffer, NULs included, and puts the call's result in
  // COUNT. Bytes the call did not write are still '#', which lets a test see where writing
  // stopped.
  std::string Read(const char* section, const char* key, const char* fallback, int size,
                   int* count, const char* file = "sample.ini") {
    std::string buffer(static_cast<size_t>(size) + 4, '#');
    *count = GetPrivateProfileString(section, key, fallback, buffer.data(), size, file);
    return buffer.substr(0, static_cast<size_t>(size));
  }
};

TEST_F(ProfileTest, ReadsValues) {
  struct Case {
    const char* section;
    const char* key;
    const char* fallback;
    std::string expected;
  } cases[] = {
      {"Alpha", "Plain", "d", "hello world"},
      {"ALPHA", "pLAIN", "d", "hello world"},  // case does not matter; the first section wins
      {" Alpha\t", " Plain ", "d", "hello world"},  // names are trimmed like the file's
      {"Alpha", "Spaced", "d", "padded value"},
      {"Alpha", "Quoted", "d", "  inner  "},
      {"Alpha", "Single", "d", "x"},
      {"Alpha", "Mismatched", "d", "\"abc'"},
      {"Alpha", "Lonely", "d", "\""},
      {"Alpha", "Empty", "d", ""},  // present but empty is not absent
      {"Alpha", "Missing", "dflt", "dflt"},
      {"Gamma", "Plain", "dflt", "dflt"},
      {"Alpha", "Missing", nullptr, ""},
      {"Beta", "FIRST", "d", "1"},  // a repeated key: the first counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    int count = -1;
    std::string got = Read(c.section, c.key, c.fallback, 64, &count);
    // c_str() ends the comparison at the first NUL, as a C caller would see the value. The count
    // leaves that NUL out.
    EXPECT_EQ(got.c_str(), c.expected);
    EXPECT_EQ(count, static_cast<int>(c.expected.size()));
  }
  char buffer[16];
  // A missing file behaves like a missing key: the fallback is copied and its length, 1, returned.
  EXPECT_EQ(GetPrivateProfileString("Alpha", "Plain", "d", buffer, 16, "missing.ini"), 1);
  EXPECT_STREQ(buffer, "d");
}

TEST_F(ProfileTest, CutsValuesAndListsToTheBuffer) {
  // A value is cut to SIZE - 1 characters and one NUL, a list to SIZE - 2 and two NULs. With size
  // 10 the key list keeps "Plain", its NUL and "Sp", which makes the count 8, then ends with two
  // NULs. The expected strings carry explicit lengths because a plain literal would stop at its
  // first NUL.
  struct Case {
    const char* key;  // null: the key list of [Alpha]
    int size;
    std::string expected;  // the first SIZE bytes of the buffer
    int count;
  } cases[] = {
      {"Plain", 6, std::string("hello\0", 6), 5},
      {"Plain", 1, std::string("\0", 1), 0},
      {"Plain", 12, std::string("hello world\0", 12), 11},
      {nullptr, 200,
       std::string("Plain\0Spaced\0Quoted\0Single\0Mismatched\0Lonely\0Empty\0Number\0Big\0\0",
                   63),
       62},
      {nullptr, 10, std::string("Plain\0Sp\0\0", 10), 8},
      {nullptr, 2, std::string("\0\0", 2), 0},
      {nullptr, 1, std::string("\0", 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key ? c.key : "(key list)") + " size " + std::to_string(c.size));
    int count = -1;
    std::string got = Read("Alpha", c.key, "d", c.size, &count);
    EXPECT_EQ(got.substr(0, c.expected.size()), c.expected);
    EXPECT_EQ(count, c.count);
  }
  char untouched[4] = "abc";
  // With size 0 there is no room even for the NUL, so nothing may be written.
  EXPECT_EQ(GetPrivateProfileString("Alpha", "Plain", "d", untouched, 0, "sample.ini"), 0);
  EXPECT_STREQ(untouched, "abc");

  int count = -1;
  // "First" and "first" are one key and are listed once; the line without an equals sign is not
  // listed.
  EXPECT_EQ(Read("Beta", nullptr, "d", 32, &count).substr(0, 7), std::string("First\0\0", 7));
  // The second [alpha] adds no name. The list takes 12 bytes, and the six '#' after it show that
  // the rest of the buffer is left alone.
  EXPECT_EQ(Read(nullptr, nullptr, "d", 32, &count).substr(0, 18),
            std::string("Alpha\0Beta\0\0", 12) + std::string(6, '#'));
  EXPECT_EQ(count, 11);
}

TEST_F(ProfileTest, ReadsIntegers) {
  // Parsing stops at the first character that is no digit, so "42abc" gives 42 and "hello world"
  // 0. A present but empty value is 0, not the fallback. Results keep their low 16 bits: -1
  // becomes 65535 and 70000 becomes 4464.
  struct Case {
    const char* section;
    const char* key;
    int fallback;
    UINT expected;
  } cases[] = {
      {"Alpha", "Number", 7, 42},  {"Alpha", "Plain", 7, 0},   {"Alpha", "Missing", 7, 7},
      {"Nope", "Number", 7, 7},    {"Alpha", "Missing", -1, 65535},
      {"Alpha", "Big", 7, 70000 & 0xFFFF}, {"Alpha", "Empty", 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.fallback, "sample.ini"), c.expected);
  }
}

TEST_F(ProfileTest, BareNamesMatchFilesOfAnyCase) {
  char buffer[32];
  EXPECT_EQ(GetPrivateProfileString("Beta", "First", "", buffer, 32, "SAMPLE.INI"), 1);
  ASSERT_TRUE(WritePrivateProfileString("Beta", "Second", "2", "Sample.Ini"));
  EXPECT_NE(root_.read("windows/sample.ini").find("Second=2"), std::string::npos);
  // On a host that tells case apart, a write under the new spelling could have made a second file.
  EXPECT_FALSE(std::filesystem::exists(WindowsFile("Sample.Ini")));
}

TEST_F(ProfileTest, DosPathsNameFilesOnTheDrives) {
  root_.write("DATA/Other.ini", "[S]\nk=dos\n");
  char buffer[32];
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", buffer, 32, "C:\\DATA\\OTHER.INI"), 3);
  EXPECT_STREQ(buffer, "dos");
  EXPECT_TRUE(WritePrivateProfileString("S", "k2", "v", "C:\\DATA\\OTHER.INI"));
  EXPECT_EQ(root_.read("DATA/Other.ini"), "[S]\nk=dos\nk2=v\n");
  // An unmapped drive reads as a missing file, hence the four characters of "none".
  EXPECT_EQ(GetPrivateProfileString("S", "k", "none", buffer, 32, "Q:\\NODRIVE\\X.INI"), 4);
  // A write may create a file but not the folder it belongs in.
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "C:\\NOFOLDER\\X.INI"));
}

TEST_F(ProfileTest, WritesCreateReplaceAndDelete) {
  // A replacement keeps the line up to and including its equals sign, so "  A = 1" becomes "  A
  // =9". Deleting takes each match, both "a=1" and "A=3", whereas writing changes just the first
  // matching section. A null value deletes the key, a null key the section.
  struct Case {
    const char* name;
    std::string before;  // empty: no file
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"creates the file", "", "New", "Key", "v", "[New]\nKey=v\n"},
      {"replaces in place, keeping comments and spelling",
       "; note\n[S]\n; about a\n  A = 1\nb=2\n", "s", "a", "9",
       "; note\n[S]\n; about a\n  A =9\nb=2\n"},
      {"adds a key after the last entry", "[S]\na=1\n\n[T]\nc=3\n", "S", "b", "2",
       "[S]\na=1\nb=2\n\n[T]\nc=3\n"},
      {"adds a section at the end", "[S]\na=1\n", "T", "c", "3", "[S]\na=1\n\n[T]\nc=3\n"},
      {"trims the names it writes", "[S]\n a = 1\n", " S ", " a\t", "2", "[S]\n a =2\n"},
      {"trims the names of a new entry", "", " T ", " c ", "3", "[T]\nc=3\n"},
      {"keeps a value's quotes as written", "[S]\n", "S", "q", "\"x\"", "[S]\nq=\"x\"\n"},
      {"deletes a key", "[S]\na=1\nb=2\nA=3\n", "S", "a", nullptr, "[S]\nb=2\n"},
      {"deletes a section, and its twin", "[S]\na=1\n[T]\nc=3\n[s]\nd=4\n", "S", nullptr,
       nullptr, "[T]\nc=3\n"},
      {"keeps CRLF line ends", "[S]\r\na=1\r\n", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
      {"writes into the first of two sections", "[S]\na=1\n[S]\nb=2\n", "S", "b", "9",
       "[S]\na=1\nb=9\n[S]\nb=2\n"},
      {"adds a final line end", "[S]\na=1", "S", "a", "2", "[S]\na=2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the previous one's file; remove() accepts that there may be none.
    std::filesystem::remove(WindowsFile("w.ini"));
    if (!c.before.empty()) root_.write("windows/w.ini", c.before);
    EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "w.ini"));
    EXPECT_EQ(root_.read("windows/w.ini"), c.after);
  }
}

TEST_F(ProfileTest, RefusesWritesThatWouldCorruptTheFile) {
  root_.write("windows/w.ini", "[S]\na=1\n");
  // Each of these would read back as something else. The line feeds in the first value would start
  // a section [Evil], "a=b" would be read as key "a" with value "b=1", and the bracket in "S]x"
  // would end the section name early.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"S", "a", "1\n[Evil]\nx=y"}, {"S", "a\rb", "1"}, {"S\nT", "a", "1"},
      {"S", "a=b", "1"},            {"S]x", "a", "1"},  {nullptr, "a", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + "/" + c.key + "/" + c.value);
    EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "w.ini"));
  }
  // Compared after the loop, so a refused write that still altered the file is caught as well.
  EXPECT_EQ(root_.read("windows/w.ini"), "[S]\na=1\n");
}

TEST_F(ProfileTest, RewritesKeepLinksAndPermissions) {
  std::filesystem::path target = root_.write("elsewhere/real.ini", "[S]\na=1\n");
  std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(target, WindowsFile("linked.ini"));
  ASSERT_TRUE(WritePrivateProfileString("S", "b", "2", "linked.ini"));
  // Renaming a new file over the link's name would have left a plain file here and the target
  // unchanged.
  EXPECT_TRUE(std::filesystem::is_symlink(WindowsFile("linked.ini")));
  EXPECT_EQ(root_.read("elsewhere/real.ini"), "[S]\na=1\nb=2\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(ProfileTest, LeavesReadOnlyFilesAlone) {
  std::filesystem::path file = root_.write("windows/locked.ini", "[S]\na=1\n");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  // Replacing a file by rename needs write permission on the folder, not on the file, so the
  // file's own mode has to be respected separately.
  EXPECT_FALSE(WritePrivateProfileString("S", "a", "2", "locked.ini"));
  EXPECT_EQ(root_.read("windows/locked.ini"), "[S]\na=1\n");
}

// A FIFO in the place of WIN.INI reads as an empty profile at once, and a write does not replace
// it with a file.
TEST_F(ProfileTest, AFifoReadsAsEmptyAndIsNeverReplaced) {
  // The name has to be free before a FIFO can be made there.
  std::filesystem::remove(WindowsFile("WIN.INI"));
  FifoGuard fifo(WindowsFile("WIN.INI"));
  ASSERT_TRUE(fifo.created());
  char buffer[32];
  EXPECT_EQ(GetProfileString("intl", "sDate", "dflt", buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "dflt");
  EXPECT_FALSE(WriteProfileString("intl", "sDate", "."));
  // Checked after both the read and the write, since either could have blocked on opening the
  // FIFO.
  EXPECT_FALSE(fifo.released()) << "a read waited on the FIFO";
  EXPECT_EQ(std::filesystem::status(WindowsFile("WIN.INI")).type(),
            std::filesystem::file_type::fifo);
}

TEST_F(ProfileTest, ReadsGarbageFiles) {
  std::string garbage = "[S]\nbig=" + std::string(100000, 'x') + "\n";
  const char binary[] = "\x01\xff\x00\x7f junk [ ] = =\n";
  // The array holds a NUL, so its length comes from sizeof, less the terminator the compiler adds.
  garbage += std::string(binary, sizeof(binary) - 1);
  garbage += "[" + std::string(100000, '[') + "\n===\n[T]\nk=v";  // no final line end
  root_.write("windows/g.ini", garbage);
  char buffer[256];
  // The 100,000-character value is cut to 255 characters and a NUL.
  EXPECT_EQ(GetPrivateProfileString("S", "big", "", buffer, 256, "g.ini"), 255);
  EXPECT_EQ(GetPrivateProfileString("T", "k", "", buffer, 256, "g.ini"), 1);
  EXPECT_STREQ(buffer, "v");
  ASSERT_TRUE(WritePrivateProfileString("T", "k2", "w", "g.ini"));
  EXPECT_EQ(GetPrivateProfileString("T", "k2", "", buffer, 256, "g.ini"), 1);
  EXPECT_EQ(GetPrivateProfileString("S", "big", "", buffer, 256, "g.ini"), 255);
  // The last line had no line end, so the write adds one byte for that and five for "k2=w" with
  // its own.
  EXPECT_EQ(root_.read("windows/g.ini").size(), garbage.size() + 6);
}

TEST_F(ProfileTest, WinIniIsTheSystemProfile) {
  // The single quotes go into the file as given, and reading strips them, which leaves six
  // characters.
  ASSERT_TRUE(WriteProfileString("Trawl Test", "Key", "'quoted'"));
  char buffer[32];
  EXPECT_EQ(GetProfileString("trawl test", "KEY", "", buffer, 32), 6);
  EXPECT_STREQ(buffer, "quoted");
  EXPECT_EQ(GetProfileInt("windows", "Missing", 12), 12u);
  EXPECT_NE(root_.read("windows/WIN.INI").find("[Trawl Test]\nKey='quoted'\n"), std::string::npos);
}

// Each line of a well-formed key file is "[Keys]" or NAME=NUMBER.
bool IsWhole(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line == "[Keys]" || line.empty()) continue;
    size_t equals = line.find('=');
    // The number must repeat the digits in the name: "A17=17" passes, while a line cut to "A17=1"
    // does not.
    if (equals == std::string::npos || line.substr(equals + 1) != line.substr(1, equals - 1)) {
      return false;
    }
  }
  // Empty text passes because the parent may look before either writer has written. Otherwise a
  // missing final line end means a cut file, even if the last line looks right.
  return text.empty() || text.back() == '\n';
}

TEST_F(ProfileTest, TwoProcessesWritingAtOnceLoseNoKey) {
  constexpr int kKeys = 150;
  std::vector<pid_t> writers;
  for (char prefix : {'A', 'B'}) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kKeys; ++i) {
        std::string key = prefix + std::to_string(i);
        // The write stands before "&& ok" so that it still runs after an earlier failure.
        ok = WritePrivateProfileString("Keys", key.c_str(), std::to_string(i).c_str(),
                                       "shared.ini") && ok;
      }
      // _exit leaves the child at once, without running the fixture's cleanup or the remaining
      // tests, which belong to the parent.
      _exit(ok ? 0 : 1);
    }
    writers.push_back(pid);
  }
  // Meanwhile every read of the file sees a whole file.
  int running = 2;
  // WNOHANG lets the loop go on reading while the writers work. A reaped writer's pid becomes 0
  // and is skipped from then on, since waitpid with 0 would wait for any child in the process
  // group.
  while (running > 0) {
    EXPECT_TRUE(IsWhole(root_.read("windows/shared.ini")));
    for (pid_t& pid : writers) {
      int status = 0;
      if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        pid = 0;
        --running;
      }
    }
  }
  std::string text = root_.read("windows/shared.ini");
  EXPECT_TRUE(IsWhole(text));
  for (char prefix : {'A', 'B'}) {
    for (int i = 0; i < kKeys; ++i) {
      std::string key = prefix + std::to_string(i);
      // A lost key would give the fallback -1, read as 65535, which no index from 0 to 149 can
      // equal.
      EXPECT_EQ(GetPrivateProfileInt("Keys", key.c_str(), -1, "shared.ini"),
                static_cast<UINT>(i)) << key;
    }
  }
  // No temporary file is left behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root_.path() / "windows")) {
    // rfind from position 0 tests for a prefix, so a leftover such as "shared.ini" with a suffix
    // would raise the count to 2.
    files += entry.path().filename().string().rfind("shared.ini", 0) == 0;
  }
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace trawltest
