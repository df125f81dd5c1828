#include "platform/kernel/host_environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/kernel/first_start.h"
#include "platform/kernel/kernel_state.h"
#include "platform/kernel/profile_store.h"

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

std::string ChooseWindowsDirectory() {
  const char* windir = std::getenv("TRAWLER_WINDIR");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path folder;
  if (windir != nullptr && *windir != '\0') {
    folder = windir;
  } else if (config != nullptr && *config == '/') {
    folder = std::filesystem::path(config) / "trawler";
  } else {
    folder = std::filesystem::path(HomeDirectory()) / ".config" / "trawler";
  }
  std::error_code ignored;
  folder = std::filesystem::absolute(folder, ignored).lexically_normal();
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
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
}

}  // namespace platform
