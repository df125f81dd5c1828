// XvfbServer, declared in tests/support/xvfb_server.h.
#include "tests/support/xvfb_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace trawltest {
namespace {

bool Installed(const char* program) {
  std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

}  // namespace

XvfbServer::XvfbServer() {
  if (!Installed("Xvfb") || !Installed("xdotool")) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  server_ = fork();
  if (server_ == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "1024x768x24",
           "-nolisten", "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char number[16] = "";
  ssize_t count = server_ > 0 ? read(fds[0], number, sizeof number - 1) : 0;
  // The read end stays open while the server runs: Xvfb may write its number again (at a reset)
  // and dies when nobody can read it.
  numberPipe_ = fds[0];
  if (count > 0) display_ = ":" + std::string(number, count - (number[count - 1] == '\n'));
}

XvfbServer::~XvfbServer() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  if (numberPipe_ >= 0) close(numberPipe_);
}

std::string XvfbServer::Xdotool(const std::string& arguments) const {
  std::string out;
  std::string command = "DISPLAY=" + display_ + " timeout 10 xdotool " + arguments;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pclose(pipe) != 0) out.clear();
  }
  return out;
}

}  // namespace trawltest
