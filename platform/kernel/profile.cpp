// GetProfileString and its kin over the profile files of the Windows directory and DOS paths.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"
#include "platform/kernel/profile_store.h"
#include "platform/win16.h"

namespace {

using platform::EqualNoCase;
using platform::ProfileText;

bool IsBareName(std::string_view name) {
  return name.find_first_of("\\/:") == std::string_view::npos;
}

// The host path of the profile FILE: a bare name is looked up in the Windows directory without
// regard to case (and kept as given when no file matches); any other name is a DOS path. Returns
// false when the DOS path cannot be translated.
bool ProfileHostPath(LPCSTR file, std::string& hostPath) {
  if (file == nullptr || *file == '\0') return false;
  if (!IsBareName(file)) return platform::DosToHostPath(file, hostPath) == 0;
  const std::string& folder = platform::WindowsDirectoryHostPath();
  hostPath = folder + "/" + file;
  if (access(hostPath.c_str(), F_OK) == 0) return true;
  if (DIR* listing = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(listing)) {
      if (EqualNoCase(entry->d_name, file)) {
        hostPath = folder + "/" + entry->d_name;
        break;
      }
    }
    closedir(listing);
  }
  return true;
}

// Copies VALUE into BUFFER of SIZE bytes, cut to SIZE - 1 bytes and NUL-terminated; returns the
// bytes copied without the terminator.
int CopyValue(std::string_view value, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  size_t count = std::min(value.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, value.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

// Copies NAMES into BUFFER as a list: each name NUL-terminated, the list ended by a second NUL.
// A list that does not fit is cut at SIZE - 2 bytes and ended by two NULs. Returns the bytes
// copied without the final terminator.
int CopyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::string list;
  for (const std::string& name : names) {
    list += name;
    list += '\0';
  }
  list += '\0';
  if (list.size() <= static_cast<size_t>(size)) {
    std::memcpy(buffer, list.data(), list.size());
    return static_cast<int>(list.size() - 1);
  }
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, list.data(), static_cast<size_t>(size) - 2);
  buffer[size - 2] = '\0';
  buffer[size - 1] = '\0';
  return size - 2;
}

int ReadString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
               const std::string* hostPath) {
  std::string_view fallback = defaultValue != nullptr ? defaultValue : "";
  if (hostPath == nullptr) return CopyValue(fallback, buffer, size);
  ProfileText profile = platform::ReadProfileFile(*hostPath);
  if (section == nullptr) return CopyList(profile.Sections(), buffer, size);
  if (key == nullptr) {
    std::optional<std::vector<std::string>> keys = profile.Keys(section);
    return keys ? CopyList(*keys, buffer, size) : CopyValue(fallback, buffer, size);
  }
  std::optional<std::string> value = profile.Value(section, key);
  return CopyValue(value ? std::string_view(*value) : fallback, buffer, size);
}

UINT ReadInt(LPCSTR section, LPCSTR key, int defaultValue, const std::string* hostPath) {
  std::optional<std::string> value;
  if (hostPath != nullptr && section != nullptr && key != nullptr) {
    value = platform::ReadProfileFile(*hostPath).Value(section, key);
  }
  if (!value) return static_cast<WORD>(defaultValue);
  WORD number = 0;  // 16-bit arithmetic: an over-long number wraps as it did
  for (char c : *value) {
    if (c < '0' || c > '9') break;
    number = static_cast<WORD>(number * 10 + (c - '0'));
  }
  return number;
}

// A line break in a name or value would split the entry and plant new lines in the file; a
// key with '=' or a section with ']' could never be read back. Such writes are refused.
bool IsWritable(LPCSTR section, LPCSTR key, LPCSTR value) {
  auto hasLineBreak = [](LPCSTR text) {
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
  };
  if (section == nullptr || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) {
    return false;
  }
  if (std::strchr(section, ']') != nullptr) return false;
  return key == nullptr || std::strchr(key, '=') == nullptr;
}

BOOL WriteString(LPCSTR section, LPCSTR key, LPCSTR value, const std::string* hostPath) {
  if (hostPath == nullptr || !IsWritable(section, key, value)) return FALSE;
  return platform::UpdateProfileFile(*hostPath, [&](ProfileText& profile) {
    if (key == nullptr) {
      profile.RemoveSection(section);
    } else if (value == nullptr) {
      profile.RemoveKey(section, key);
    } else {
      profile.Set(section, key, value);
    }
  }) ? TRUE : FALSE;
}

std::string WinIniHostPath() { return platform::WindowsDirectoryHostPath() + "/WIN.INI"; }

// The host path of FILE, or null when it cannot be translated (kept in STORAGE).
const std::string* PrivateHostPath(LPCSTR file, std::string& storage) {
  return ProfileHostPath(file, storage) ? &storage : nullptr;
}

}  // namespace

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size) {
  std::string path = WinIniHostPath();
  return ReadString(section, key, defaultValue, buffer, size, &path);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
  std::string path = WinIniHostPath();
  return ReadInt(section, key, defaultValue, &path);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  std::string path = WinIniHostPath();
  return WriteString(section, key, value, &path);
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            int size, LPCSTR file) {
  std::string storage;
  return ReadString(section, key, defaultValue, buffer, size, PrivateHostPath(file, storage));
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file) {
  std::string storage;
  return ReadInt(section, key, defaultValue, PrivateHostPath(file, storage));
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  std::string storage;
  return WriteString(section, key, value, PrivateHostPath(file, storage));
}
