// GetWindowsDirectory, GetProgramDataDirectory, GetModuleFileName and GetWinFlags.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"
#include "platform/kernel/profile_text.h"
#include "platform/win16.h"

namespace {

// Copies the DOS path of the host folder HOST_FOLDER into BUFFER as GetWindowsDirectory does.
UINT CopyDosFolder(const std::string& hostFolder, LPSTR buffer, UINT size) {
  std::string dosPath;
  // The caller gets 0 when the folder has no DOS path, and BUFFER is then left as it was.
  if (hostFolder.empty() || !platform::HostToDosPath(hostFolder, dosPath)) return 0;
  // "C:\" keeps its backslash; any other folder is named without one.
  if (dosPath.size() > 3 && dosPath.back() == '\\') dosPath.pop_back();
  UINT length = static_cast<UINT>(dosPath.size());
  // A null or too small buffer is left untouched and the needed size, terminator included, comes
  // back: for "C:\WINDOWS" (10 characters) a SIZE of 10 returns 11, while 11 copies the path and
  // returns 10.
  if (buffer == nullptr || size <= length) return length + 1;
  std::memcpy(buffer, dosPath.c_str(), length + 1);
  return length;
}

}  // namespace

UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
  return CopyDosFolder(platform::WindowsDirectoryHostPath(), buffer, size);
}

UINT GetProgramDataDirectory(LPSTR buffer, UINT size) {
  return CopyDosFolder(platform::ProgramDataHostPath(), buffer, size);
}

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size) {
  std::string dosPath;
  if (buffer == nullptr || size <= 0 ||
      !platform::HostToDosPath(platform::ProgramHostPath(), dosPath)) {
    return 0;
  }
  // Unlike the folder calls, a long path is cut to fit: with SIZE 8, a 12-character path gives 7
  // characters and the terminator. SIZE is at least 1 here, so the subtraction cannot wrap.
  size_t count = std::min(dosPath.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, dosPath.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

DWORD GetWinFlags(void) {
  constexpr DWORD kMachine = WF_CPU486 | WF_80x87;
  std::string mode = platform::SystemSetting("Platform", "Mode", "Enhanced");
  if (platform::EqualNoCase(mode, "Real")) return kMachine;
  if (platform::EqualNoCase(mode, "Standard")) return kMachine | WF_PMODE | WF_STANDARD;
  // Any mode other than Real or Standard, a misspelt one included, counts as enhanced.
  return kMachine | WF_PMODE | WF_ENHANCED;
}
