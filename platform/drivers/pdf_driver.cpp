// The PDF printer driver "PDF.DRV": every document becomes a PDF file, drawn by cairo.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/drivers/driver_setup.h"
#include "platform/drivers/stream_document.h"
#include "platform/kernel/module_registry.h"

namespace platform {
namespace {

bool IsFolder(const std::string& path) {
  struct stat info;
  // stat follows symbolic links, so a link to a folder counts as a folder.
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// $HOME/ and the rest of a "$HOME/..." value of user-dirs.dirs.
std::string ExpandHome(const std::string& value, const std::string& home) {
  // The 5 characters skipped are "$HOME": with a home of /home/me, "$HOME/Papers" becomes
  // /home/me/Papers.
  if (value.rfind("$HOME", 0) == 0) return home + value.substr(5);
  return value;
}

// The user's documents folder: $XDG_DOCUMENTS_DIR, the XDG_DOCUMENTS_DIR of the user-dirs file,
// ~/Documents; the home folder when none of these exists.
std::string DocumentsFolder() {
  const char* homeValue = std::getenv("HOME");
  std::string home = homeValue && *homeValue ? homeValue : "/";
  if (const char* set = std::getenv("XDG_DOCUMENTS_DIR"); set && IsFolder(set)) return set;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string dirs = (config && *config ? std::string(config) : home + "/.config") +
                     "/user-dirs.dirs";
  std::ifstream file(dirs);
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=";
  while (std::getline(file, line)) {
    // The key must start the line, so a commented-out entry is passed over.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    value = ExpandHome(value, home);
    // An entry whose folder does not exist is ignored: reading goes on, and after the last line
    // ~/Documents and then the home folder are tried.
    if (IsFolder(value)) return value;
  }
  if (IsFolder(home + "/Documents")) return home + "/Documents";
  return home;
}

std::unique_ptr<PrintDocument> StartPdf(const std::string& device, const std::string&,
                                        const std::string& name, const PaperSize& paper) {
  std::string output = PrinterSetting(device, "Output", "");
  std::string path;
  int file = -1;
  bool removable = true;
  // A folder, or no setting, gives each document a numbered file; any other value names one file,
  // which O_TRUNC empties for every new document.
  if (output.empty() || IsFolder(output)) {
    file = CreateNumberedFile(output.empty() ? DocumentsFolder() : output, name, ".pdf", &path);
  } else {
    path = output;
    file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    struct stat info;
    // Asks about the opened descriptor rather than the path. A device or pipe given as output,
    // such as /dev/null, is not a regular file and so is not marked removable.
    removable = file >= 0 && fstat(file, &info) == 0 && S_ISREG(info.st_mode);
  }
  if (file < 0) return nullptr;
  return std::make_unique<StreamDocument>(file, path, removable, PageLanguage::Pdf, paper, name);
}

const PrinterDriver* Table() {
  static const PrinterDriver driver{DriverPaper, BasePostScriptFonts, StartPdf};
  return &driver;
}

int CALLBACK ExtDeviceMode(HWND parent, HINSTANCE, LPDEVMODE output, LPSTR device, LPSTR,
                           LPDEVMODE, LPSTR, UINT mode) {
  // Checked first because a std::string cannot be built from a null pointer.
  if (!device) return -1;
  // The queue list can stay empty, as the dialog does not read it for OutputFile.
  return DriverExtDeviceMode(parent, output, device, mode, DestinationKind::OutputFile, {});
}

// The FARPROC casts drop the signatures, so a caller must cast each entry back to its exact type.
// DriverDeviceMode looks up its partner by the string "ExtDeviceMode", so that name has to stay.
const ExportedProcedure kExports[] = {
    {"ExtDeviceMode", reinterpret_cast<FARPROC>(ExtDeviceMode)},
    {"DeviceMode", reinterpret_cast<FARPROC>(DriverDeviceMode)},
    {"PrinterDriverTable", reinterpret_cast<FARPROC>(Table)},
};

}  // namespace

void RegisterPdfDriver() { RegisterBuiltinModule("PDF.DRV", kExports, std::size(kExports)); }

}  // namespace platform
