// End to end under Xvfb: a window of ours is a host window that xdotool finds by its title, and
// keys typed at it by xdotool arrive as characters.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/display/display.h"
#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

bool Installed(const char* program) {
  std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Runs COMMAND and returns its standard output, or an empty string when it fails.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pclose(pipe) != 0) out.clear();
  }
  return out;
}

class SdlUnderXvfb : public usertest::WindowTest {
 protected:
  void SetUp() override {
    if (!Installed("Xvfb") || !Installed("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    display_ = 90 + getpid() % 100;
    server_ = fork();
    if (server_ == 0) {
      std::string name = ":" + std::to_string(display_);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(display_);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    setenv("DISPLAY", (":" + std::to_string(display_)).c_str(), 1);
    setenv("TRAWLER_DISPLAY", "sdl", 1);
    platform::ResetDisplayForTests();
  }
  void TearDown() override {
    if (server_ <= 0) return;
    platform::ResetWindowManagerForTests();
    unsetenv("DISPLAY");
    setenv("TRAWLER_DISPLAY", "headless", 1);
    platform::ResetDisplayForTests();
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  // Handles input for up to a second, until WANTED characters arrived.
  std::string Characters(std::size_t wanted) {
    std::string typed;
    for (int round = 0; round < 100 && typed.size() < wanted; ++round) {
      MSG message;
      while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_CHAR) typed += static_cast<char>(message.wParam);
        TranslateMessage(&message);
        DispatchMessage(&message);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return typed;
  }

  int display_ = 0;
  pid_t server_ = -1;
};

TEST_F(SdlUnderXvfb, HostWindowIsFoundByTitleAndTakesTypedKeys) {
  ASSERT_STREQ(platform::ActiveDisplay().name, "sdl");
  HWND main = Make("Trawler End To End", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                   nullptr, 0, {20, 20, 320, 220});
  usertest::PumpMessages();
  std::string id = Output("timeout 10 xdotool search --sync --name 'Trawler End To End'");
  ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
  id = id.substr(0, id.find('\n'));
  Output("xdotool windowfocus --sync " + id + " && xdotool type --delay 20 'abc'");
  EXPECT_EQ(Characters(3), "abc");
  EXPECT_EQ(GetFocus(), main);
}

}  // namespace
