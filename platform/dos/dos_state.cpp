/*
 * Builds the DOS layer's one state object the first time Dos() is called and hands out that same
 * object until ResetDosState drops it. LoadState reads the mount table before it builds the drive
 * map, since default drives come from the mounts, and then takes the current drive and each
 * drive's starting directory from the finished map. A reset also resets the directory cache and
 * the find slots.
 */
#include "platform/dos/dos_state.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/dos/directory_cache.h"
#include "platform/dos/find_enumeration.h"
#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"

namespace platform {
namespace {

std::unique_ptr<DosState>& StateHolder() {
  static std::unique_ptr<DosState> state;
  return state;
}

// A HOME that is unset, empty or relative is passed over for the user's password entry, with the
// root folder as the last resort.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

bool SettingIsNo(const std::string& value) {
  return strcasecmp(value.c_str(), "no") == 0 || strcasecmp(value.c_str(), "off") == 0 ||
         strcasecmp(value.c_str(), "false") == 0 || value == "0";
}

// An empty name counts as UTF-8, and so does 65001, the Windows code page number of UTF-8.
bool CodePageIsSingleByte(const std::string& name) {
  return !name.empty() && strcasecmp(name.c_str(), "UTF-8") != 0 &&
         strcasecmp(name.c_str(), "UTF8") != 0 && name != "65001";
}

std::unique_ptr<DosState> LoadState() {
  auto state = std::make_unique<DosState>();
  state->mounts = ReadMountTable();
  const std::string program = ProgramHostPath();
  const std::vector<std::string> mustReach = {
      WindowsDirectoryHostPath(),
      program.empty() ? std::string() : std::filesystem::path(program).parent_path().string(),
      ProgramDataHostPath()};
  state->map = BuildDriveMap(ReadDriveSettings(), HomeFolder(), state->mounts, mustReach);
  state->longNames = !SettingIsNo(SystemSetting("DOS", "LongNames", "Yes"));
  state->singleByteOem = CodePageIsSingleByte(SystemSetting("Codepages", "OEM", "UTF-8"));
  // The first drive from C: that can be selected is current; else the first floppy.
  state->currentDrive = 0;
  for (unsigned letter = 2; letter < 26; ++letter) {
    if (state->map.drives[letter].selectable) {
      state->currentDrive = letter;
      break;
    }
  }
  for (unsigned letter = 0; letter < 26; ++letter)
    state->directories[letter].hostPath = state->map.drives[letter].hostRoot;
  return state;
}

}  // namespace

// The reference holds only until ResetDosState; the next call then loads a new object.
DosState& Dos() {
  std::unique_ptr<DosState>& state = StateHolder();
  if (!state) state = LoadState();
  return *state;
}

int DriveIndexOfNumber(int drive) {
  if (drive == 0) return static_cast<int>(Dos().currentDrive);
  if (drive < 1 || drive > 26) return -1;
  return drive - 1;
}

void ResetDosState() {
  StateHolder().reset();
  ResetDirectoryCache();
  ResetFindSlots();
}

}  // namespace platform
