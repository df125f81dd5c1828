// Where the platform lives on the host: the Windows directory, the program's own path, and the
// platform's own settings in SYSTEM.INI. Internal to the platform.
#ifndef TRAWL_PLATFORM_KERNEL_HOST_ENVIRONMENT_H
#define TRAWL_PLATFORM_KERNEL_HOST_ENVIRONMENT_H

#include <string>

namespace platform {

// The host path of the Windows directory: $TRAWLER_WINDIR, else $XDG_CONFIG_HOME/trawler, else
// ~/.config/trawler. The first call creates the folder and, when it has none, its WIN.INI. A
// $TRAWLER_WINDIR that is not a folder and cannot be created is ignored; that, and a folder that
// cannot be written, is said once on standard error (WarnAboutSetting).
const std::string& WindowsDirectoryHostPath();

// The host path of the running program (/proc/self/exe).
const std::string& ProgramHostPath();

// The folder that holds the program's data files: for a program in a folder named bin, PREFIX/
// share/NAME when that is a folder (installed: /usr/bin/trawler -> /usr/share/trawler); else the
// program's own folder (a build tree). Empty when the program's path is not known.
const std::string& ProgramDataHostPath();

// ProgramDataHostPath for the program at PROGRAM (a host path): the rule above, applied now.
std::string DataFolderOfProgram(const std::string& program);

// The value of KEY in SECTION of SYSTEM.INI in the Windows directory, or DEFAULT_VALUE.
std::string SystemSetting(const char* section, const char* key, const char* defaultValue);

// Forgets the cached Windows directory and settings (part of ResetPlatformForTests).
void ResetKernelState();

}  // namespace platform

#endif
