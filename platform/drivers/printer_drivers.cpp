// The registry of the built-in printer drivers, and what they share.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "platform/kernel/module_registry.h"
#include "platform/support/printer_driver.h"

namespace platform {

// Registration of each driver module, in its own file.
void RegisterPdfDriver();
void RegisterPostScriptDriver();

const PrinterDriver* PrinterDriverOf(HINSTANCE module) {
  // The driver is found through the module's export table, so a module without a
  // "PrinterDriverTable" export yields null.
  auto table = reinterpret_cast<PrinterDriverTableProc>(GetProcAddress(module, "PrinterDriverTable"));
  return table ? table() : nullptr;
}

void RegisterPrinterDrivers() {
  // Later calls return at once, so whether lp exists is decided on the first call.
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterPdfDriver();
  if (HostHasCupsLp()) RegisterPostScriptDriver();
}

bool HostHasCupsLp() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path && *path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty PATH entry, which a shell reads as the current directory, is skipped.
    if (folder.empty()) continue;
    std::string candidate = folder + "/lp";
    struct stat info;
    // stat follows symbolic links, so a link to lp counts. The regular-file test keeps out a
    // folder named lp, which could pass X_OK too.
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return true;
  }
  return false;
}

std::vector<DeviceFontFace> BasePostScriptFonts() {
  return {{"Courier", true}, {"Helvetica", false}, {"Times", false}};
}

}  // namespace platform
