// The files the platform writes into a new Windows directory. Internal to the kernel.
#ifndef TRAWL_PLATFORM_KERNEL_FIRST_START_H
#define TRAWL_PLATFORM_KERNEL_FIRST_START_H

#include <string>
#include <utility>
#include <vector>

namespace platform {

using ProfileEntries = std::vector<std::pair<std::string, std::string>>;

// The [intl] entries (iDate, sDate, sShortDate, sLongDate, iTime, iTLZero, sTime, s1159, s2359,
// sThousand) for the date and time conventions of the host locale TIME_LOCALE and the number
// conventions of NUMERIC_LOCALE (locale names as in $LC_TIME, e.g. "de_DE.UTF-8"). The C and
// POSIX locales, and names the host does not know, give the classic US values.
ProfileEntries IntlSettingsForLocale(const std::string& timeLocale,
                                     const std::string& numericLocale);

// The conventions of a host locale as the C library describes them.
struct LocaleConventions {
  std::string dateFormat;  // strftime picture of a numeric date (D_FMT), e.g. "%d.%m.%Y"
  std::string timeFormat;  // strftime picture of a time (T_FMT), e.g. "%H:%M:%S"
  std::string morning;     // AM_STR
  std::string afternoon;   // PM_STR
  std::string thousands;   // THOUSEP
};

// The [intl] entries for CONVENTIONS: the date picture gives iDate (0 M-D-Y, 1 D-M-Y, 2 Y-M-D),
// sDate, sShortDate ("%d" dd, "%e" d, "%m" MM, "%y" yy, "%Y" yyyy) and a sLongDate in the same
// order; the time picture gives iTime (1 for a 24-hour "%H", "%k", "%T" or "%R"), iTLZero (1 for
// "%H" or "%I") and sTime; a thousands separator of more than one byte (a Unicode space) becomes
// a space.
ProfileEntries IntlSettingsFromConventions(const LocaleConventions& conventions);

// The text of a new WIN.INI: [windows], [intl] from the host's $LC_ALL / $LC_TIME / $LC_NUMERIC
// / $LANG, [Extensions], [devices] and [PrinterPorts].
std::string DefaultWinIni();

// The text of a new SYSTEM.INI: every setting of the platform as a commented default.
std::string DefaultSystemIni();

// Creates FOLDER (and its parents) and writes WIN.INI and SYSTEM.INI into it where they do not
// exist yet. Existing files are never touched.
void PrepareWindowsDirectory(const std::string& folder);

}  // namespace platform

#endif
