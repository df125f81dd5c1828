// WinExec: starts a host program without a shell.
//
// The program is started through an intermediate child: the intermediate forks the program and
// exits at once, and is reaped at once, so no zombie is ever left and the program belongs to
// init. The program's exec reports failure through a close-on-exec pipe: end of file means the
// exec succeeded, an errno value that it failed.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/path_map.h"
#include "platform/kernel/command_line.h"
#include "platform/text/codepage.h"
#include "platform/win16.h"

extern char** environ;

namespace {

constexpr UINT kOutOfResources = 0;
constexpr UINT kFileNotFound = 2;
constexpr UINT kPathNotFound = 3;
constexpr UINT kNotAProgram = 11;
constexpr UINT kStarted = 33;

// Whether PATH names a program we may run: 0 when it does, else the WinExec error.
UINT CheckProgram(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) return kPathNotFound;
    size_t slash = path.rfind('/');
    struct stat parent;
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    return stat(folder.c_str(), &parent) == 0 && S_ISDIR(parent.st_mode) ? kFileNotFound
                                                                          : kPathNotFound;
  }
  if (!S_ISREG(info.st_mode) || access(path.c_str(), X_OK) != 0) return kNotAProgram;
  return 0;
}

// Looks NAME up in the absolute folders of $PATH (an empty or relative entry would run whatever
// lies in the current folder, so those are skipped). Returns 0 with PATH set, or the error.
UINT SearchPath(const std::string& name, std::string& path) {
  const char* variable = std::getenv("PATH");
  std::string folders = variable != nullptr ? variable : "/usr/local/bin:/usr/bin:/bin";
  UINT result = kFileNotFound;
  size_t start = 0;
  while (start <= folders.size()) {
    size_t colon = folders.find(':', start);
    if (colon == std::string::npos) colon = folders.size();
    std::string folder = folders.substr(start, colon - start);
    start = colon + 1;
    if (folder.empty() || folder[0] != '/') continue;
    std::string candidate = folder + "/" + name;
    UINT check = CheckProgram(candidate);
    if (check == 0) {
      path = candidate;
      return 0;
    }
    if (check == kNotAProgram) result = kNotAProgram;
  }
  return result;
}

// Finds the host program for the command's first word. Returns 0 with PATH set, or the error.
UINT ResolveProgram(const std::string& word, std::string& path) {
  if (platform::LooksLikeDosPath(word)) {
    int error = platform::DosToHostPath(word.c_str(), path);
    if (error != 0) return error == static_cast<int>(kFileNotFound) ? kFileNotFound : kPathNotFound;
    return CheckProgram(path);
  }
  if (word.find('/') != std::string::npos) {
    path = word;
    return CheckProgram(path);
  }
  return SearchPath(word, path);
}

UINT ErrorForExec(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case ENOMEM:
    case EAGAIN:
    case E2BIG: return kOutOfResources;
    default: return kNotAProgram;
  }
}

void WriteError(int fd, int error) {
  while (write(fd, &error, sizeof(error)) < 0 && errno == EINTR) {
  }
}

// Runs in the program's own process: everything here is async-signal-safe.
[[noreturn]] void ExecProgram(const char* path, char* const* argv, const char* folder,
                              int reportFd) {
  setsid();
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  signal(SIGPIPE, SIG_DFL);
  if (folder != nullptr && chdir(folder) != 0) {
    // The program still starts, in the folder we were in.
  }
  execve(path, argv, environ);
  WriteError(reportFd, errno);
  _exit(127);
}

UINT Launch(const std::string& path, const std::vector<std::string>& arguments,
            const std::string& folder) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return kOutOfResources;
  pid_t intermediate = fork();
  if (intermediate < 0) {
    close(report[0]);
    close(report[1]);
    return kOutOfResources;
  }
  if (intermediate == 0) {
    close(report[0]);
    pid_t program = fork();
    if (program == 0) {
      ExecProgram(path.c_str(), argv.data(), folder.empty() ? nullptr : folder.c_str(),
                  report[1]);
    }
    if (program < 0) WriteError(report[1], EAGAIN);
    _exit(0);
  }
  close(report[1]);
  while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  do {
    got = read(report[0], &error, sizeof(error));
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return got == static_cast<ssize_t>(sizeof(error)) ? ErrorForExec(error) : kStarted;
}

}  // namespace

UINT WinExec(LPCSTR commandLine, UINT show) {
  if (commandLine == nullptr) return kFileNotFound;
  std::vector<std::string> arguments = platform::SplitCommandLine(commandLine);
  if (arguments.empty()) return kFileNotFound;
  // The command line is ANSI text. A word that names a DOS path goes to the DOS layer in OEM;
  // every other word reaches the host program as UTF-8.
  for (std::string& argument : arguments) {
    argument = platform::LooksLikeDosPath(argument) ? platform::AnsiToOemText(argument)
                                                    : platform::AnsiToHost(argument);
  }

  std::string program;
  if (UINT error = ResolveProgram(arguments[0], program)) return error;
  if (platform::LooksLikeDosPath(arguments[0])) arguments[0] = program;
  for (size_t i = 1; i < arguments.size(); ++i) {
    std::string hostPath;
    if (platform::LooksLikeDosPath(arguments[i]) &&
        platform::DosToHostPath(arguments[i].c_str(), hostPath) == 0) {
      arguments[i] = hostPath;
    } else if (platform::LooksLikeDosPath(arguments[i])) {
      arguments[i] = platform::OemToHost(arguments[i]);
    }
  }
  // The program starts in the current DOS directory, as it would have on DOS.
  std::string folder;
  if (platform::DosToHostPath(".", folder) != 0) folder.clear();
  return Launch(program, arguments, folder);
}
