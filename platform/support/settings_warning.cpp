/*
 * Writes each distinct warning to standard error once, keeping the texts written in a set that
 * ResetSettingsWarnings empties.
 */
#include "platform/support/settings_warning.h"

#include <errno.h>

#include <cstdio>
#include <set>

namespace platform {
namespace {

std::set<std::string>& Written() {
  // Built on the first call, so it is ready even during static initialisation.
  static std::set<std::string> written;
  return written;
}

}  // namespace

void WarnAboutSetting(const std::string& text) {
  if (!Written().insert(text).second) return;
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
  std::fflush(stderr);
}

void ResetSettingsWarnings() { Written().clear(); }

}  // namespace platform
