// The program on a real X display (Xvfb) with the SDL backend: its main window is a host window
// that xdotool finds by name, it draws its menu bar and the Find panel, F1 without a help file
// shows the help program's "cannot find" message, and Alt+F4, SIGINT and SIGTERM end the process
// with status 0.
// Skipped when Xvfb or xdotool is missing or the SDL backend is not built.
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

const char kTitle[] = "Trawler Version 3.0a for Windows";

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The number of distinct colours in the WIDTH x HEIGHT area at X, Y of the PNG file PATH; 0 when
// it cannot be read.
size_t ColoursIn(const std::string& path, int x, int y, int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  std::set<std::uint32_t> colours;
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
      cairo_image_surface_get_format(image) != CAIRO_FORMAT_INVALID) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int right = std::min(x + width, cairo_image_surface_get_width(image));
    const int bottom = std::min(y + height, cairo_image_surface_get_height(image));
    for (int row = y; row < bottom; ++row) {
      for (int column = x; column < right; ++column) {
        std::uint32_t pixel;
        std::memcpy(&pixel, data + row * stride + column * 4, sizeof pixel);
        colours.insert(pixel);
      }
    }
  }
  cairo_surface_destroy(image);
  return colours.size();
}

// A child process started with ARGUMENTS and the extra ENVIRONMENT entries; killed (by its own
// id) if it is still running when the object goes.
class Child {
 public:
  Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
        int outputFd = -1) {
    pid_ = fork();
    if (pid_ == 0) {
      // A test runner started in the background ignores SIGINT; the child must not inherit that.
      signal(SIGINT, SIG_DFL);
      for (const std::string& entry : environment) putenv(strdup(entry.c_str()));
      if (outputFd >= 0) dup2(outputFd, STDOUT_FILENO);
      std::vector<char*> argv;
      for (const std::string& argument : arguments) argv.push_back(strdup(argument.c_str()));
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Waits up to SECONDS for the child to end; its exit status, or -1 when it did not end
  // normally in time.
  // Sends SIGNAL to the child.
  void Signal(int signal) const { kill(pid_, signal); }
  int Wait(int seconds) {
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

class SdlShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool missing";
    ASSERT_TRUE(std::filesystem::exists(program_)) << "build the trawler target first";
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    xvfb_ = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-noreset",
                                 "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        std::vector<std::string>{});
    close(fds[1]);
    char number[16] = "";
    ssize_t count = read(fds[0], number, sizeof number - 1);
    // The read end stays open while the server runs: Xvfb may write its number again (at a
    // reset) and dies when nobody can read it.
    numberPipe_ = fds[0];
    ASSERT_GT(count, 0) << "Xvfb did not start";
    display_ = ":" + std::string(number, count - (number[count - 1] == '\n'));
  }

  void TearDown() override {
    xvfb_.reset();
    if (numberPipe_ >= 0) close(numberPipe_);
  }

  std::vector<std::string> Environment(const std::string& script) const {
    std::vector<std::string> environment = {"DISPLAY=" + display_, "TRAWLER_DISPLAY=sdl",
                                            "TRAWLER_WINDIR=" + windir_.path().string(),
                                            "TRAWLER_DRIVES=C=" + drive_.path().string()};
    if (!script.empty()) environment.push_back("TRAWLER_SCRIPT=" + script);
    return environment;
  }

  // Runs xdotool with ARGUMENTS on the test's display; its exit status.
  int Xdotool(const std::string& arguments) const {
    return std::system(
        ("DISPLAY=" + display_ + " timeout 30 xdotool " + arguments + " >/dev/null 2>&1").c_str());
  }

  std::filesystem::path program_ = std::filesystem::path(TRAWL_BINARY_DIR) / "trawler";
  trawltest::TempDir windir_, drive_;
  std::unique_ptr<Child> xvfb_;
  int numberPipe_ = -1;
  std::string display_;
};

TEST_F(SdlShellTest, HostWindowDrawsAndAltF4EndsTheProcess) {
  Child program({program_.string()}, Environment(""));
  EXPECT_EQ(Xdotool("search --sync --onlyvisible --name '" + std::string(kTitle) + "'"), 0);
  EXPECT_EQ(Xdotool("search --name '" + std::string(kTitle) + "' windowfocus --sync"), 0);
  EXPECT_EQ(Xdotool("key alt+F4"), 0);
  EXPECT_EQ(program.Wait(30), 0);
}

TEST_F(SdlShellTest, ScreenshotShowsMenuAndPanelAndF1FindsNoHelpFile) {
  const std::string shot = (windir_.path() / "shot.png").string();
  const std::string dump = (windir_.path() / "f1.json").string();
  const std::string script =
      windir_
          .write("script.txt", "wait\nscreenshot " + shot + "\nkey F1\nwait\ndump " + dump + "\n")
          .string();
  // A copy of the program in a folder of its own, where no help file lies.
  const std::filesystem::path folder = drive_.path() / "TRAWLER";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(program_, folder / "trawler");
  Child program({(folder / "trawler").string()}, Environment(script));
  EXPECT_EQ(program.Wait(60), 0);

  // The main window's area holds more than a flat colour: menu bar texts and controls.
  EXPECT_GT(ColoursIn(shot, 20, 20, 400, 150), 4u);
  // The help program could not find the help file next to the program.
  EXPECT_NE(windir_.read("f1.json").find("Cannot find the help file C:\\\\TRAWLER\\\\trawl.hlp"),
            std::string::npos)
      << windir_.read("f1.json");
}

TEST_F(SdlShellTest, SigintAndSigtermCloseTheMainWindowAndEndWithStatusZero) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    Child program({program_.string()}, Environment(""));
    ASSERT_EQ(Xdotool("search --sync --onlyvisible --name '" + std::string(kTitle) + "'"), 0);
    program.Signal(signal);
    // Status 0 comes only from the main window's destruction, after WM_CLOSE; a signal that
    // killed the process would give no status at all.
    EXPECT_EQ(program.Wait(30), 0);
  }
}

TEST(Display, AnUnreachableDisplayEndsTheProgramWithStatusTwoAndOneLine) {
  const std::filesystem::path program = std::filesystem::path(TRAWL_BINARY_DIR) / "trawler";
  ASSERT_TRUE(std::filesystem::exists(program)) << "build the trawler target first";
  trawltest::TempDir windir;
  const std::string errors = (windir.path() / "errors.txt").string();
  // No server listens on display 987; without the check the program would wait there forever.
  const std::string command = "env -u WAYLAND_DISPLAY -u TRAWLER_DISPLAY DISPLAY=:987 TRAWLER_WINDIR='" +
                              windir.path().string() + "' timeout 60 '" + program.string() + "' 2>'" +
                              errors + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  const std::string text = windir.read("errors.txt");
  EXPECT_EQ(text.rfind("display: cannot open the display \":987\" (", 0), 0u) << text;
  EXPECT_NE(text.find("); set TRAWLER_DISPLAY=headless to run without one\n"), std::string::npos) << text;
}

}  // namespace
