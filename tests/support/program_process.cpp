// StartProgram and WaitForProgram, declared in tests/support/program_process.h.
#include "tests/support/program_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace trawltest {

pid_t StartProgram(const std::string& program, const std::vector<std::string>& environment) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGINT, SIG_DFL);
    // putenv keeps the pointer it is given instead of copying the text, so each entry needs
    // storage of its own that is not freed before execl.
    for (const std::string& entry : environment) putenv(strdup(entry.c_str()));
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit keeps the child from running the exit handlers and
    // flushing the stream buffers it inherited.
    _exit(127);
  }
  return pid;
}

int WaitForProgram(pid_t pid, int seconds) {
  for (int tenth = 0; tenth < seconds * 10; ++tenth) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

}  // namespace trawltest
