// The PostScript printer driver "PSCRIPT.DRV": every document is drawn as PostScript by cairo
// into a temporary file and handed to the host's CUPS with lp. Installed only when the host has
// lp.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/drivers/driver_setup.h"
#include "platform/drivers/stream_document.h"
#include "platform/kernel/module_registry.h"

extern char** environ;

namespace platform {
namespace {

// Runs the host program ARGS[0] (looked up on PATH) with ARGS, no shell, standard input and
// error on /dev/null; its standard output goes to OUTPUT when given, else to /dev/null. Returns
// its exit status, or -1 when it could not run or did not exit.
int RunHostCommand(const std::vector<std::string>& args, std::string* output) {
  int pipeEnds[2] = {-1, -1};
  if (output && pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (output) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child;
  int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (output) close(pipeEnds[1]);
  if (spawned != 0) {
    if (output) close(pipeEnds[0]);
    return -1;
  }
  if (output) {
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0 ||
           (got < 0 && errno == EINTR))
      if (got > 0) output->append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
  }
  int status;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The queues of the host's CUPS, as lpstat -e names them.
std::vector<std::string> CupsQueues() {
  std::string output;
  std::vector<std::string> queues;
  if (RunHostCommand({"lpstat", "-e"}, &output) != 0) return queues;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty()) queues.push_back(line);
  return queues;
}

class CupsDocument : public StreamDocument {
 public:
  CupsDocument(int file, std::string path, const PaperSize& paper, std::string title,
               std::string queue)
      : StreamDocument(file, std::move(path), true, PageLanguage::PostScript, paper, title),
        title_(std::move(title)),
        queue_(std::move(queue)) {}

 protected:
  bool Hand() override { return RunHostCommand(LpCommand(queue_, title_, path()), nullptr) == 0; }
  bool RemoveAfterHand() const override { return true; }

 public:
  // The lp command line that prints FILE titled TITLE on QUEUE (the CUPS default when empty).
  static std::vector<std::string> LpCommand(const std::string& queue, const std::string& title,
                                            const std::string& file) {
    std::vector<std::string> args = {"lp"};
    if (!queue.empty()) args.insert(args.end(), {"-d", queue});
    args.insert(args.end(), {"-t", title, "--", file});
    return args;
  }

 private:
  std::string title_;
  std::string queue_;
};

std::unique_ptr<PrintDocument> StartPostScript(const std::string& device, const std::string&,
                                               const std::string& name,
                                               const PaperSize& paper) {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/trawler-print-XXXXXX";
  int file = mkostemp(path.data(), O_CLOEXEC);
  if (file < 0) return nullptr;
  return std::make_unique<CupsDocument>(file, path, paper, name,
                                        PrinterSetting(device, "Queue", ""));
}

const PrinterDriver* Table() {
  static const PrinterDriver driver{DriverPaper, BasePostScriptFonts, StartPostScript};
  return &driver;
}

int CALLBACK ExtDeviceMode(HWND parent, HINSTANCE, LPDEVMODE output, LPSTR device, LPSTR,
                           LPDEVMODE, LPSTR, UINT mode) {
  if (!device) return -1;
  std::vector<std::string> queues = (mode & DM_PROMPT) ? CupsQueues() : std::vector<std::string>{};
  return DriverExtDeviceMode(parent, output, device, mode, DestinationKind::CupsQueue, queues);
}

const ExportedProcedure kExports[] = {
    {"ExtDeviceMode", reinterpret_cast<FARPROC>(ExtDeviceMode)},
    {"DeviceMode", reinterpret_cast<FARPROC>(DriverDeviceMode)},
    {"PrinterDriverTable", reinterpret_cast<FARPROC>(Table)},
};

}  // namespace

void RegisterPostScriptDriver() {
  RegisterBuiltinModule("PSCRIPT.DRV", kExports, std::size(kExports));
}

}  // namespace platform
