// MakeHelpPath and CompleteHelpPath.
#include "app/help.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/app_state.h"

void MakeHelpPath(LPSTR buffer) {
  // The whole folder, so that a folder too long for the help path is seen as such rather than
  // cut at a separator of some parent folder. Room for a closing backslash and the terminator.
  const UINT needed = GetProgramDataDirectory(nullptr, 0);
  std::vector<char> folder(needed + 2, '\0');
  const UINT length = needed == 0 ? 0 : GetProgramDataDirectory(folder.data(), needed);
  if (length > 0 && folder[length - 1] != '\\') folder[length] = '\\';
  CompleteHelpPath(folder.data(), buffer);
}

void CompleteHelpPath(LPCSTR modulePath, LPSTR buffer) {
  static const char kHelpFileName[] = "trawl.hlp";
  const int length = static_cast<int>(std::strlen(modulePath));
  int separator = length - 1;
  while (separator >= 0 && modulePath[separator] != '\\' && modulePath[separator] != ':') {
    --separator;
  }
  if (length > 0 && separator + 13 < HelpPathSize) {
    std::memcpy(buffer, modulePath, separator + 1);
    std::memcpy(buffer + separator + 1, kHelpFileName, sizeof kHelpFileName);
  } else {
    const int kept = std::min(separator + 1, HelpPathSize - 2);
    std::memcpy(buffer, modulePath, kept);
    buffer[kept] = '?';
    buffer[kept + 1] = '\0';
  }
}
