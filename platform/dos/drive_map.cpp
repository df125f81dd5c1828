/*
 * Turns drive settings into the table of 26 letters that the DOS layer works from.
 * ReadDriveSettings takes its text from one source, passes each item through ApplySetting, and
 * warns about the malformed ones that Note collected. BuildDriveMap then fills the table in a
 * fixed order: configured folders or defaults first, floppies next, and last the folders that must
 * be reachable, which take only letters still free after the earlier steps.
 */
#include "platform/dos/drive_map.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/dos/host_paths.h"
#include "platform/kernel/host_environment.h"
#include "platform/support/settings_warning.h"

namespace platform {
namespace {

constexpr int kFirstDefaultLetter = 2;  // C:
constexpr unsigned kMaxFloppies = 2;

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Text that does not start with a number gives 0, and a larger count is cut to 2, so "7" becomes
// 2.
unsigned ParseFloppyCount(const std::string& text) {
  const unsigned long count = std::strtoul(text.c_str(), nullptr, 10);
  return static_cast<unsigned>(std::min<unsigned long>(count, kMaxFloppies));
}

// Applies one "KEY=VALUE" setting to SETTINGS. Returns what became of a malformed one ("ignored:
// WHY", or how it was read), or an empty text.
std::string ApplySetting(const std::string& key, const std::string& value,
                         DriveSettings& settings) {
  // The casts to unsigned char matter because the cctype functions are undefined for negative char
  // values, which bytes from 0x80 up can be.
  if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
    if (value.empty()) return "ignored: no folder after '='";
    if (value[0] != '/') return "ignored: the folder is not an absolute path";
    // A later item for the same letter replaces the earlier one: "C=/a;c=/b" leaves C: at /b.
    settings.folders[std::toupper(static_cast<unsigned char>(key[0])) - 'A'] =
        NormalHostPath(value);
    return {};
  }
  std::string lower = key;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (lower != "floppies") return "ignored: a drive is one letter from A to Z";
  settings.floppies = ParseFloppyCount(value);
  // The count is already stored here, so a value such as "3" or "01" still takes effect (as 2 and
  // 1) and only earns a note.
  if (value.size() == 1 && value[0] >= '0' && value[0] <= '2') return {};
  return "read as " + std::to_string(settings.floppies) + ": the floppy count is 0, 1 or 2";
}

// Records in SETTINGS what became of ITEM (OUTCOME from ApplySetting) when it was malformed.
void Note(const std::string& item, const std::string& outcome, DriveSettings& settings) {
  if (!outcome.empty()) settings.ignored.push_back("\"" + item + "\" " + outcome);
}

bool IsDefaultMountArea(const std::string& mountPoint) {
  return HostPathIsWithin(mountPoint, "/media") || HostPathIsWithin(mountPoint, "/run/media") ||
         HostPathIsWithin(mountPoint, "/mnt");
}

bool AnyDriveHolds(const DriveMap& map, const std::string& folder) {
  return std::any_of(map.drives.begin(), map.drives.end(), [&](const DosDrive& drive) {
    return !drive.hostRoot.empty() && HostPathIsWithin(folder, drive.hostRoot);
  });
}

// C: is set first and the mounts follow from D:. Sorting makes the letters independent of the
// mount table's order, and also brings equal points together so that unique can drop a folder
// mounted more than once. Letters run out after Z:, so at most 23 mount points are mapped.
void MapDefaults(const std::string& home, const std::vector<MountEntry>& mounts, DriveMap& map) {
  map.drives[kFirstDefaultLetter] = {NormalHostPath(home), true, false};
  std::vector<std::string> points;
  for (const MountEntry& entry : mounts)
    if (IsDefaultMountArea(entry.mountPoint) && !IsPseudoFileSystem(entry.fsType))
      points.push_back(NormalHostPath(entry.mountPoint));
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  int letter = kFirstDefaultLetter + 1;
  for (const std::string& point : points) {
    if (letter >= 26) break;
    map.drives[letter++] = {point, true, false};
  }
}

}  // namespace

bool DriveSettings::mapsAnyLetter() const {
  return std::any_of(folders.begin(), folders.end(),
                     [](const std::string& folder) { return !folder.empty(); });
}

DriveSettings ParseDriveList(const std::string& text) {
  DriveSettings settings;
  size_t start = 0;
  // START moves one past each separator, so the last item, which ends at text.size(), leaves it at
  // size + 1 and ends the loop. Empty text or a trailing ';' gives one blank item, which is
  // skipped without a note.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    start = end + 1;
    const size_t equals = item.find('=');
    if (equals == std::string::npos) {
      // A folder whose name holds ';' is cut in two here; SYSTEM.INI [Drives] can name it.
      if (!Trim(item).empty()) Note(item, "ignored: not LETTER=FOLDER", settings);
      continue;
    }
    // Only the first '=' splits the item, so a folder name may itself contain one.
    Note(item, ApplySetting(Trim(item.substr(0, equals)), Trim(item.substr(equals + 1)), settings),
         settings);
  }
  return settings;
}

DriveSettings ReadDriveSettings() {
  const char* variable = std::getenv("TRAWLER_DRIVES");
  std::string source = "TRAWLER_DRIVES";
  DriveSettings settings;
  // A variable that is not empty wins outright: SYSTEM.INI is not read even when none of the
  // variable's items is usable.
  if (variable != nullptr && *variable != '\0') {
    settings = ParseDriveList(variable);
  } else {
    source = "SYSTEM.INI [Drives]";
    for (int letter = 0; letter < 26; ++letter) {
      const char key[2] = {static_cast<char>('A' + letter), '\0'};
      std::string folder = Trim(SystemSetting("Drives", key, ""));
      if (!folder.empty())
        Note(std::string(key) + "=" + folder, ApplySetting(key, folder, settings), settings);
    }
    std::string floppies = Trim(SystemSetting("Drives", "Floppies", "0"));
    Note("Floppies=" + floppies, ApplySetting("Floppies", floppies, settings), settings);
  }
  for (const std::string& item : settings.ignored)
    WarnAboutSetting(source + ": " + item);
  return settings;
}

DriveMap BuildDriveMap(const DriveSettings& settings, const std::string& home,
                       const std::vector<MountEntry>& mounts,
                       const std::vector<std::string>& mustReach) {
  DriveMap map;
  map.floppies = settings.floppies;
  if (settings.mapsAnyLetter()) {
    for (int letter = 0; letter < 26; ++letter)
      if (!settings.folders[letter].empty()) map.drives[letter] = {settings.folders[letter], true};
  } else {
    MapDefaults(home, mounts, map);
  }
  // Only the flags are set, so a folder configured for A: or B: stays as that floppy's root, and a
  // letter without one keeps an empty root.
  for (unsigned letter = 0; letter < map.floppies; ++letter) {
    map.drives[letter].selectable = true;
    map.drives[letter].floppy = true;
  }
  // The map is checked afresh for each folder, so one added here can serve the next: when /opt/app
  // has just taken Z:, /opt/app/data needs no letter of its own.
  for (const std::string& folder : mustReach) {
    const std::string normal = NormalHostPath(folder);
    if (folder.empty() || AnyDriveHolds(map, normal)) continue;
    // The search stops at C:, so A: and B: are never used for this.
    for (int letter = 25; letter >= kFirstDefaultLetter; --letter) {
      DosDrive& drive = map.drives[letter];
      if (drive.hostRoot.empty() && !drive.selectable) {
        drive = {normal, false, false};
        break;
      }
    }
  }
  return map;
}

}  // namespace platform
