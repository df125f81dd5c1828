// The program started with settings it cannot use: it never hangs on them, starts anyway, and
// says once on standard error what it ignored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/platform/startup/trawler_run.h"

namespace trawltest {
namespace {

// A FIFO as WIN.INI reads as an empty profile: the program comes up on the default formats, and
// the FIFO is still there afterwards.
TEST(Startup, AFifoAsWinIniDoesNotHangIt) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "windows");
  const std::string winIni = (dir.path() / "windows" / "WIN.INI").string();
  ASSERT_EQ(mkfifo(winIni.c_str(), 0666), 0);
  TrawlerRun run = RunTrawler(dir, "wait\ndump " + (dir.path() / "up.json").string() + "\n");
  EXPECT_EQ(run.status, 0) << "124: start-up waited on the FIFO\n" << run.errors;
  EXPECT_NE(dir.read("up.json").find("\"class\": \"TRAWLClass\""), std::string::npos);
  EXPECT_EQ(std::filesystem::status(winIni).type(), std::filesystem::file_type::fifo);
}

TEST(Startup, SaysOnceWhatSettingsItIgnored) {
  TempDir dir;
  const std::string file = dir.write("plain.txt", "not a folder").string();
  const std::string drive = (dir.path() / "c").string();
  TrawlerRun run = RunTrawler(
      dir, "wait\ndump " + (dir.path() / "up.json").string() + "\n",
      "TRAWLER_WINDIR='" + file + "' TRAWLER_DRIVES='C=" + drive + ";D=;E=docs;CC=/x;F=/a;b'");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(dir.read("up.json").find("\"class\": \"TRAWLClass\""), std::string::npos);
  const std::string fallback = (dir.path() / "config" / "trawler").string();
  const std::string said =
      "trawler: TRAWLER_WINDIR=" + file +
      " is ignored (it is not a folder); the Windows directory is " + fallback +
      "\n"
      "trawler: TRAWLER_DRIVES: \"D=\" ignored: no folder after '='\n"
      "trawler: TRAWLER_DRIVES: \"E=docs\" ignored: the folder is not an absolute path\n"
      "trawler: TRAWLER_DRIVES: \"CC=/x\" ignored: a drive is one letter from A to Z\n"
      "trawler: TRAWLER_DRIVES: \"b\" ignored: not LETTER=FOLDER\n";
  // (A sanitizer build may add its own report after the program's words.)
  EXPECT_EQ(run.errors.substr(0, said.size()), said);
  EXPECT_EQ(run.errors.find("trawler:", said.size()), std::string::npos) << run.errors;
  // The Windows directory is the default folder instead.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config" / "trawler" / "WIN.INI"));
}

}  // namespace
}  // namespace trawltest
