// Copy and Save As on an Xvfb display with the SDL backend: the copied list is read back from
// the real clipboard with xclip, and the Save As dialog is driven by keys sent with xdotool to
// its host window. Skipped when Xvfb, xdotool or xclip is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "export/clipboard.h"
#include "export/save_list.h"
#include "platform/display/display.h"
#include "tests/export/export_fixture.h"
#include "tests/support/window_recorder.h"
#include "tests/support/xvfb_display.h"

namespace {

namespace fs = std::filesystem;

class ExportOnXvfb : public exporttest::ExportTest {
 protected:
  static void SetUpTestSuite() { server_ = new trawltest::XvfbServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    if (server_->display().empty() || std::system("command -v xclip >/dev/null") != 0)
      GTEST_SKIP() << "Xvfb, xdotool or xclip is missing or did not start";
    trawltest::UseXvfbDisplay(*server_);
    ASSERT_STREQ(platform::ActiveDisplay().name, "sdl");
    ExportTest::SetUp();
  }
  void TearDown() override {
    ExportTest::TearDown();
    platform::ResetWindowManagerForTests();
    trawltest::UseHeadlessDisplay();
  }

  inline static trawltest::XvfbServer* server_ = nullptr;
};

TEST_F(ExportOnXvfb, CopiedListIsReadBackWithXclip) {
  AppendSmallList();
  CopyListToClipboard();
  // The program owns the X selection, so it must answer xclip while xclip runs.
  fs::path out = windowsDirectory_.path() / "clip.txt";
  std::string command = "DISPLAY=" + server_->display() +
                        " timeout 10 xclip -o -selection clipboard > '" + out.string() +
                        "' 2>/dev/null";
  std::thread reader([&] { std::system(command.c_str()); });
  std::error_code missing;
  for (int round = 0; round < 500 && fs::file_size(out, missing) + 1 <= 1; ++round) {
    usertest::PumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_EQ(windowsDirectory_.read("clip.txt"),
            "3 files found. Search time: 0:05\r\nSearch pattern: *.*\r\nC:\\DOCS\r\n"
            "     README.TXT          12  R/O\r\n     \xc3\xbc" "BER.TXT            3\r\n"
            "C:\\DOCS(FOO.ZIP/SUB/)\r\n     \"A B.TXT\"            5 CRC:1234\r\n"
            "----- Search cancelled -----\r\n");
}

TEST_F(ExportOnXvfb, SaveAsDrivenByKeysWritesTheList) {
  AppendSmallList();
  // The keys go to the dialog's host window from another thread while the dialog's own modal
  // loop runs here.
  std::thread user([&] {
    std::string id = server_->Xdotool("search --sync --name '^Save As$'");
    id = id.substr(0, id.find('\n'));
    server_->Xdotool("windowfocus --sync " + id);
    server_->Xdotool("type --delay 20 'C:\\SAVED.BAT'");
    server_->Xdotool("key Return");
  });
  SaveListToFile();
  user.join();
  EXPECT_EQ(drive_.read("SAVED.BAT"), "C:\\DOCS\\README.TXT\r\nC:\\DOCS\\\x81" "BER.TXT\r\n"
                                      "\"C:\\DOCS(FOO.ZIP/SUB/)\\A B.TXT\"\r\n");
}

}  // namespace
