// Telling the user about settings the platform could not use. Internal to the platform.
//
// A setting that is malformed or names something unusable is not fatal: the program starts on
// the defaults for it. So that this never happens silently, the platform says what it ignored,
// and why, on standard error.
#ifndef TRAWL_PLATFORM_SUPPORT_SETTINGS_WARNING_H
#define TRAWL_PLATFORM_SUPPORT_SETTINGS_WARNING_H

#include <string>

namespace platform {

// Writes "PROGRAM: TEXT" and a line end to standard error (PROGRAM is the name the process was
// started under), unless the same TEXT was written before since the platform started or was last
// reset.
void WarnAboutSetting(const std::string& text);

// Forgets the warnings written so far (part of ResetKernelState).
void ResetSettingsWarnings();

}  // namespace platform

#endif
