// MakeHelpPath and CompleteHelpPath.
#include "app/help.h"

#include <cstring>

#include "app/app_state.h"

void MakeHelpPath(LPSTR buffer) {
  buffer[0] = '\0';
  GetModuleFileName(programInstance, buffer, HelpPathSize);
  CompleteHelpPath(buffer);
}

void CompleteHelpPath(LPSTR buffer) {
  static const char kHelpFileName[] = "trawl.hlp";
  int separator = static_cast<int>(strnlen(buffer, HelpPathSize - 1)) - 1;
  while (separator >= 0 && buffer[separator] != '\\' && buffer[separator] != ':') --separator;
  if (separator + 13 < HelpPathSize) {
    std::memcpy(buffer + separator + 1, kHelpFileName, sizeof kHelpFileName);
  } else if (separator + 2 < HelpPathSize) {
    buffer[separator + 1] = '?';
    buffer[separator + 2] = '\0';
  } else {
    buffer[separator] = '?';
    buffer[separator + 1] = '\0';
  }
}
