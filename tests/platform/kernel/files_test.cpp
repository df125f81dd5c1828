// OpenFile and the _l file routines on DOS paths.
#include <sys/stat.h>

#include <cstring>

#include "platform/win16.h"
#include "tests/platform/kernel/fifo.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

class FilesTest : public KernelTest {
 protected:
  void SetUp() override {
    root_.write("DOCS/README.TXT", "0123456789");
    std::filesystem::create_directories(root_.path() / "EMPTY");
  }
  OFSTRUCT of_;
};

TEST_F(FilesTest, OpenErrors) {
  struct Case {
    const char* path;
    UINT style;
    UINT error;
  } cases[] = {
      {"C:\\DOCS\\MISSING.TXT", OF_READ, 2},
      {"C:\\NOFOLDER\\README.TXT", OF_READ, 3},
      {"C:\\NOFOLDER\\NEW.TXT", OF_CREATE, 3},
      {"Q:\\README.TXT", OF_READ, 3},
      {"C:\\DOCS", OF_READ, 5},  // a directory is not a file
      {"C:\\DOCS", OF_READWRITE, 5},
      {"C:\\EMPTY", OF_DELETE, 5},
      {"C:\\DOCS\\MISSING.TXT", OF_EXIST, 2},
      {"C:\\DOCS\\MISSING.TXT", OF_DELETE, 2},
      {"", OF_READ, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " style " + std::to_string(c.style));
    EXPECT_EQ(OpenFile(c.path, &of_, c.style), HFILE_ERROR);
    EXPECT_EQ(of_.nErrCode, c.error);
  }
}

TEST_F(FilesTest, ReadsSeeksAndWrites) {
  HFILE file = OpenFile("c:\\docs\\readme.txt", &of_, OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_STREQ(of_.szPathName, "C:\\DOCS\\README.TXT");
  char buffer[32] = {};
  EXPECT_EQ(_lread(file, buffer, 4), 4u);
  EXPECT_STREQ(buffer, "0123");
  struct Seek {
    LONG offset;
    int origin;
    LONG expected;
  } seeks[] = {{2, 1, 6}, {-3, 2, 7}, {0, 0, 0}, {-1, 0, HFILE_ERROR}, {-11, 2, HFILE_ERROR},
               {0, 3, HFILE_ERROR}, {20, 0, 20}};
  for (const Seek& s : seeks) {
    EXPECT_EQ(_llseek(file, s.offset, s.origin), s.expected)
        << s.offset << " from " << s.origin;
  }
  EXPECT_EQ(_lread(file, buffer, 8), 0u);  // past the end
  _llseek(file, 8, 0);
  EXPECT_EQ(_lread(file, buffer, 32), 2u);
  EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));  // opened for reading
  EXPECT_EQ(_lclose(file), 0);
  EXPECT_EQ(_lclose(file), HFILE_ERROR);
  EXPECT_EQ(_lread(file, buffer, 1), static_cast<UINT>(HFILE_ERROR));

  file = OpenFile("C:\\DOCS\\NEW.TXT", &of_, OF_CREATE);
  ASSERT_NE(file, HFILE_ERROR);
  EXPECT_EQ(_lwrite(file, "hello world", 11), 11u);
  _llseek(file, 5, 0);
  EXPECT_EQ(_lwrite(file, "", 0), 0u);  // writing nothing cuts the file here
  _llseek(file, 0, 0);
  EXPECT_EQ(_lread(file, buffer, 32), 5u);
  _lclose(file);
  EXPECT_EQ(root_.read("DOCS/NEW.TXT"), "hello");

  file = OpenFile("C:\\DOCS\\NEW.TXT", &of_, OF_READWRITE);
  _llseek(file, 0, 2);
  _lwrite(file, "!", 1);
  _lclose(file);
  EXPECT_EQ(root_.read("DOCS/NEW.TXT"), "hello!");
  file = OpenFile("C:\\DOCS\\NEW.TXT", &of_, OF_CREATE | OF_WRITE);  // empties the file
  _lclose(file);
  EXPECT_EQ(root_.read("DOCS/NEW.TXT"), "");
}

// A FIFO (say one named like an archive that a search meets) is not a file: every way of opening
// it is refused at once, as for a directory, and nothing waits for a writer.
TEST_F(FilesTest, RefusesFifosWithoutWaiting) {
  FifoGuard fifo((root_.path() / "DOCS" / "PIPE.ZIP").string());
  ASSERT_TRUE(fifo.created());
  for (UINT style : {UINT(OF_READ), UINT(OF_READWRITE), UINT(OF_WRITE), UINT(OF_EXIST),
                     UINT(OF_CREATE | OF_WRITE)}) {
    SCOPED_TRACE("style " + std::to_string(style));
    EXPECT_EQ(OpenFile("C:\\DOCS\\PIPE.ZIP", &of_, style), HFILE_ERROR);
    EXPECT_EQ(of_.nErrCode, 5u);
  }
  EXPECT_FALSE(fifo.released()) << "an open waited on the FIFO";
  struct stat info;
  ASSERT_EQ(stat((root_.path() / "DOCS" / "PIPE.ZIP").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "OF_CREATE must not replace it";
}

// With long names a path of a thousand characters opens and comes back whole in szPathName; one
// past the host's limit fails as not found, its name never cut into another.
TEST_F(FilesTest, LongNamePathsComeBackWhole) {
  std::string host = "DOCS";
  std::string dos = "C:\\DOCS";
  for (char letter = 'A'; letter < 'K'; ++letter) {
    const std::string name(99, letter);
    host += "/" + name;
    dos += "\\" + name;
  }
  root_.write(host + "/DEEP.TXT", "deep");
  dos += "\\DEEP.TXT";
  ASSERT_GT(dos.size(), 1000u);
  for (UINT style : {UINT(OF_READ), UINT(OF_PARSE), UINT(OF_EXIST)}) {
    SCOPED_TRACE("style " + std::to_string(style));
    const HFILE file = OpenFile(dos.c_str(), &of_, style);
    ASSERT_NE(file, HFILE_ERROR) << "error " << of_.nErrCode;
    EXPECT_EQ(std::string(of_.szPathName), dos);
    if (style == OF_READ) _lclose(file);
  }
  const std::string tooLong = "C:\\DOCS\\" + std::string(DOS_MAX_LONG_PATH, 'A');
  EXPECT_EQ(OpenFile(tooLong.c_str(), &of_, OF_PARSE), HFILE_ERROR);
  EXPECT_EQ(of_.nErrCode, 3u);
  EXPECT_STREQ(of_.szPathName, "");
}

TEST_F(FilesTest, ExistAndDelete) {
  EXPECT_GE(OpenFile("C:\\DOCS\\README.TXT", &of_, OF_EXIST), 0);
  EXPECT_GE(OpenFile("C:\\DOCS\\README.TXT", &of_, OF_DELETE), 0);
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "DOCS" / "README.TXT"));
}

// OpenFile takes its name in the ANSI character set: with the classic 437/1252 pair, the 1252
// letter E-acute (0xC9) must find the host file whose name holds that letter.
TEST_F(FilesTest, NamesAreAnsiText) {
  root_.write("windows/SYSTEM.INI", "[Codepages]\nOEM=437\nANSI=1252\n");
  root_.write("DOCS/CAF\xC3\x89.TXT", "x");
  platform::ResetPlatformForTests();
  HFILE file = OpenFile("C:\\DOCS\\CAF\xC9.TXT", &of_, OF_READ);
  ASSERT_NE(file, HFILE_ERROR) << "error " << of_.nErrCode;
  _lclose(file);
}

TEST_F(FilesTest, RefusesBadHandles) {
  char buffer[4];
  for (HFILE bad : {HFILE_ERROR, 0, 1, 2, 4, 5, 4000}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(_lread(bad, buffer, 4), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_lwrite(bad, buffer, 4), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(_llseek(bad, 0, 0), HFILE_ERROR);
    EXPECT_EQ(_lclose(bad), HFILE_ERROR);
  }
}

TEST_F(FilesTest, ResetClosesOpenFiles) {
  HFILE file = OpenFile("C:\\DOCS\\README.TXT", &of_, OF_READ);
  ASSERT_NE(file, HFILE_ERROR);
  platform::ResetPlatformForTests();
  char buffer[4];
  EXPECT_EQ(_lread(file, buffer, 4), static_cast<UINT>(HFILE_ERROR));
}

}  // namespace
}  // namespace trawltest
