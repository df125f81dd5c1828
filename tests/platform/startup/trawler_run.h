// Running the build's trawler as a user would start it, with the settings of a test, and reading
// what it wrote: its standard error and the window dumps of its automation script.
#ifndef TRAWL_TESTS_PLATFORM_STARTUP_TRAWLER_RUN_H
#define TRAWL_TESTS_PLATFORM_STARTUP_TRAWLER_RUN_H

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace trawltest {

// The trawler executable of this build.
inline std::string TrawlerPath() { return std::string(TRAWL_BINARY_DIR) + "/trawler"; }

struct TrawlerRun {
  int status = -1;     // the exit status; 124 when the program hung and was stopped
  std::string errors;  // what it wrote on standard error
};

// Runs trawler headless with the automation SCRIPT and the environment ENVIRONMENT (shell words
// NAME='VALUE' that override the defaults: TRAWLER_WINDIR=DIR/windows, TRAWLER_DRIVES=C=DIR/c and
// XDG_CONFIG_HOME=DIR/config), for at most a minute. DIR holds the script and the files the
// program writes.
inline TrawlerRun RunTrawler(const TempDir& dir, const std::string& script,
                             const std::string& environment = "") {
  std::filesystem::create_directories(dir.path() / "windows");
  std::filesystem::create_directories(dir.path() / "c");
  const std::string root = dir.path().string();
  const std::string scriptPath = dir.write("script.txt", script).string();
  const std::string command = "env TRAWLER_DISPLAY=headless TRAWLER_SCRIPT='" + scriptPath +
                              "' TRAWLER_WINDIR='" + root + "/windows' TRAWLER_DRIVES='C=" +
                              root + "/c' XDG_CONFIG_HOME='" + root + "/config' " + environment +
                              " timeout 60 '" + TrawlerPath() + "' 2>'" + root + "/errors.txt'";
  TrawlerRun run;
  int status = std::system(command.c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = dir.read("errors.txt");
  return run;
}

// A trawler process started with the entries of ENVIRONMENT ("NAME=VALUE") added to this
// process's environment, its standard error thrown away. Stopped (by its own id) when the object
// goes while it still runs.
class TrawlerProcess {
 public:
  explicit TrawlerProcess(const std::vector<std::string>& environment) {
    std::vector<std::string> entries = environment;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = TrawlerPath();
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~TrawlerProcess() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  TrawlerProcess(const TrawlerProcess&) = delete;
  TrawlerProcess& operator=(const TrawlerProcess&) = delete;

  // Waits up to SECONDS for the process to end; its exit status, or -1 when it did not end
  // normally in time.
  int Wait(int seconds) {
    for (int tenth = 0; pid_ > 0 && tenth < seconds * 10; ++tenth) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// The painted texts of the help window in the window dump DUMP, in order, each in quotes and
// joined by blanks; empty when there is no help window.
inline std::string HelpWindowTexts(const std::string& dump) {
  size_t start = dump.find("\"class\": \"TrawlerHelp\"");
  if (start == std::string::npos) return "";
  size_t end = dump.find('\n', start);
  std::string line = dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::string texts;
  const std::string field = "\"text\": \"";
  size_t painted = line.find("\"painted\"");
  for (size_t at = line.find(field, painted); painted != std::string::npos && at != std::string::npos;
       at = line.find(field, at + 1)) {
    size_t from = at + field.size();
    size_t to = line.find('"', from);
    if (!texts.empty()) texts += ' ';
    texts += '"' + line.substr(from, to - from) + '"';
  }
  return texts;
}

}  // namespace trawltest

#endif
