#include "platform/kernel/host_environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/kernel/first_start.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/profile_store.h"
#include "platform/support/settings_warning.h"

namespace platform {

namespace {

std::optional<std::string> cachedWindowsDirectory;
std::optional<ProfileText> cachedSystemIni;

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid())) return entry->pw_dir;
  return "/";
}

// FOLDER as an absolute, normal path without a final slash.
std::string NormalFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::string text = std::filesystem::absolute(folder, ignored).lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The Windows directory when $TRAWLER_WINDIR does not name one.
std::string DefaultWindowsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && *config == '/')
    return NormalFolder(std::filesystem::path(config) / "trawler");
  return NormalFolder(std::filesystem::path(HomeDirectory()) / ".config" / "trawler");
}

// Creates FOLDER when it is missing. Returns why it cannot serve as the Windows directory, or an
// empty text when it can.
std::string FolderProblem(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (std::filesystem::is_directory(folder, error)) return {};
  if (std::filesystem::exists(folder, error)) return "it is not a folder";
  return "the folder cannot be created";
}

// FOLDER, after a warning when it cannot be written: its settings are read but not saved.
std::string WarnIfReadOnly(const std::string& folder) {
  if (access(folder.c_str(), W_OK) != 0)
    WarnAboutSetting("the Windows directory " + folder +
                     " is not writable: settings are read but not saved");
  return folder;
}

// The folder of the Windows directory. A $TRAWLER_WINDIR that is not a folder, and cannot be
// made one, is ignored with a warning, and the default folder is used.
std::string ChooseWindowsDirectory() {
  std::string fallback = DefaultWindowsDirectory();
  const char* windir = std::getenv("TRAWLER_WINDIR");
  if (windir != nullptr && *windir != '\0') {
    std::string chosen = NormalFolder(windir);
    std::string problem = FolderProblem(chosen);
    if (problem.empty()) return WarnIfReadOnly(chosen);
    WarnAboutSetting("TRAWLER_WINDIR=" + std::string(windir) + " is ignored (" + problem +
                     "); the Windows directory is " + fallback);
  }
  std::string problem = FolderProblem(fallback);
  if (problem.empty()) return WarnIfReadOnly(fallback);
  WarnAboutSetting("the Windows directory " + fallback + " cannot be used (" + problem +
                   "): settings are neither read nor saved");
  return fallback;
}

}  // namespace

const std::string& WindowsDirectoryHostPath() {
  if (!cachedWindowsDirectory) {
    cachedWindowsDirectory = ChooseWindowsDirectory();
    PrepareWindowsDirectory(*cachedWindowsDirectory);
  }
  return *cachedWindowsDirectory;
}

const std::string& ProgramHostPath() {
  static const std::string path = [] {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
  }();
  return path;
}

std::string DataFolderOfProgram(const std::string& program) {
  if (program.empty()) return std::string();
  const std::filesystem::path path(program);
  const std::filesystem::path folder = path.parent_path();
  const std::filesystem::path installed =
      folder.parent_path() / "share" / path.filename();
  std::error_code error;
  if (folder.filename() == "bin" && std::filesystem::is_directory(installed, error)) {
    return installed.string();
  }
  return folder.string();
}

const std::string& ProgramDataHostPath() {
  static const std::string path = DataFolderOfProgram(ProgramHostPath());
  return path;
}

std::string SystemSetting(const char* section, const char* key, const char* defaultValue) {
  if (!cachedSystemIni) {
    cachedSystemIni = ReadProfileFile(WindowsDirectoryHostPath() + "/SYSTEM.INI");
  }
  std::optional<std::string> value = cachedSystemIni->Value(section, key);
  return value ? *value : std::string(defaultValue != nullptr ? defaultValue : "");
}

void ResetKernelState() {
  cachedWindowsDirectory.reset();
  cachedSystemIni.reset();
  ResetGlobalHeapSettings();
  ResetCalendarClock();
  CloseAllFiles();
  ResetSettingsWarnings();
}

}  // namespace platform
