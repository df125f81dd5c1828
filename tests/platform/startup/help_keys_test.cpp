// F1 in the running program: the help window shows the formatted help file and takes its own
// keys (the program's accelerators take the same keys for the result list), headless and on a
// real X display.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/platform/startup/trawler_run.h"
#include "tests/support/xvfb_server.h"

namespace trawltest {
namespace {

TEST(HelpKeys, ScrollAndCloseTheHelpWindowHeadless) {
  TempDir dir;
  const std::string d = dir.path().string() + "/";
  TrawlerRun run = RunTrawler(dir,
                              "wait\nkey F1\nwait\ndump " + d + "top.json\n"
                              "key PgDn\nkey Down\nwait\ndump " + d + "paged.json\n"
                              "screenshot " + d + "help.png\n"
                              "key End\nwait\ndump " + d + "end.json\n"
                              "key Home\nwait\ndump " + d + "home.json\n"
                              "key Esc\nwait\ndump " + d + "esc.json\n"
                              "key F1\nwait\nkey Alt+F4\nwait\ndump " + d + "altf4.json\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::string top = HelpWindowTexts(dir.read("top.json"));
  // The heading without its marks, emphasis and code without theirs.
  EXPECT_EQ(top.rfind("\"Trawler Help\" \"Trawler finds files", 0), 0u) << top;
  EXPECT_NE(top.find("\"DOS Standard\""), std::string::npos) << top;
  EXPECT_NE(top.find("\"*.TXT\""), std::string::npos) << top;
  EXPECT_EQ(top.find('#'), std::string::npos) << top;
  EXPECT_EQ(top.find("**"), std::string::npos) << top;
  EXPECT_EQ(top.find('`'), std::string::npos) << top;

  const std::string paged = HelpWindowTexts(dir.read("paged.json"));
  const std::string end = HelpWindowTexts(dir.read("end.json"));
  EXPECT_FALSE(paged.empty());
  EXPECT_NE(paged, top) << "Page Down and Down scroll";
  EXPECT_NE(end.find("\"Settings are kept in\""), std::string::npos) << "End shows the last line";
  EXPECT_EQ(HelpWindowTexts(dir.read("home.json")), top) << "Home goes back to the top";
  const std::string closedByEsc = dir.read("esc.json");
  const std::string closedByAltF4 = dir.read("altf4.json");
  EXPECT_EQ(closedByEsc.find("TrawlerHelp"), std::string::npos) << "Esc closes help";
  EXPECT_EQ(closedByAltF4.find("TrawlerHelp"), std::string::npos) << "Alt+F4 closes help";
  EXPECT_NE(closedByAltF4.find("\"class\": \"TRAWLClass\""), std::string::npos)
      << "and only help";
}

// The same keys typed on an X display reach the help window: Esc and Alt+F4 close it (the
// program's own loop would have swallowed both), and the program goes on until its own Alt+F4.
TEST(HelpKeys, TypedKeysReachTheHelpWindowUnderXvfb) {
  XvfbServer server;
  if (server.display().empty()) GTEST_SKIP() << "Xvfb or xdotool missing";
  TempDir dir;
  const std::string root = dir.path().string();
  TrawlerProcess program({"DISPLAY=" + server.display(), "TRAWLER_DISPLAY=sdl",
                          "TRAWLER_WINDIR=" + root + "/windows", "TRAWLER_DRIVES=C=" + root,
                          "XDG_CONFIG_HOME=" + root + "/config"});
  const std::string main = "'Trawler Version 3.0a for Windows'";
  const std::string help = "'Help - TRAWL.HLP'";
  auto shown = [&](const std::string& title) {
    return !server.Xdotool("search --onlyvisible --name " + title).empty();
  };
  // Waits up to ten seconds for the window TITLE to be shown (WANTED) or gone.
  auto settles = [&](const std::string& title, bool wanted) {
    for (int tenth = 0; tenth < 100; ++tenth) {
      if (shown(title) == wanted) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  };
  ASSERT_TRUE(settles(main, true));
  for (const char* closing : {"Escape", "alt+F4"}) {
    server.Xdotool("search --name " + main + " windowfocus --sync");
    server.Xdotool("key F1");
    ASSERT_TRUE(settles(help, true)) << "F1 opens help";
    server.Xdotool("search --name " + help + " windowfocus --sync");
    server.Xdotool("key Next Down Up");
    server.Xdotool(std::string("key ") + closing);
    EXPECT_TRUE(settles(help, false)) << closing << " closes help";
    EXPECT_TRUE(shown(main)) << closing << " leaves the program";
  }
  server.Xdotool("search --name " + main + " windowfocus --sync key alt+F4");
  EXPECT_EQ(program.Wait(30), 0);
}

}  // namespace
}  // namespace trawltest
