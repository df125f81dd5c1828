/*
 * Builds the text of a new WIN.INI and SYSTEM.INI and has each written into the Windows directory
 * where it is missing. The [intl] section takes the most work: environment variables give locale
 * names, the C library gives strftime pictures for them, and two translators turn those pictures
 * into Windows settings. A locale that cannot be opened leaves preset US values in place, so the
 * section has its ten entries on every host. No state is kept between calls.
 */
#include "platform/kernel/first_start.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/kernel/profile_store.h"
#include "platform/support/printer_driver.h"

namespace platform {

namespace {

// The locale name in effect for CATEGORY_VARIABLE ("LC_TIME"), as the C library would choose it.
std::string LocaleNameFor(const char* categoryVariable) {
  // The first variable with a value wins. An empty one counts as unset, so LC_ALL= falls through
  // to the category's own variable.
  for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

// The prefix test also catches names such as C.UTF-8.
bool IsClassicLocale(const std::string& name) {
  return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// A locale object for NAME limited to CATEGORY_MASK; null for the classic locale or a name the
// host does not know.
locale_t OpenLocale(int categoryMask, const std::string& name) {
  // Null makes the caller keep the US values it has already filled in.
  if (IsClassicLocale(name)) return nullptr;
  // This creates a separate locale object and leaves the process's own locale alone; the caller
  // must free it.
  return newlocale(categoryMask, name.c_str(), nullptr);
}

// Translates the strftime date picture FORMAT ("%d.%m.%Y") into the short-date picture
// ("dd.MM.yyyy"), the part order (0 M-D-Y, 1 D-M-Y, 2 Y-M-D) and the separator.
struct DatePicture {
  std::string picture;
  int order = 0;
  std::string separator;
};

// Walks the picture once, copying literal text and replacing conversions. "%-m/%-d/%y" gives
// "M/d/yy", order 0 and "/"; "%d.%m.%Y" gives "dd.MM.yyyy", order 1 and ".".
DatePicture TranslateDateFormat(std::string_view format) {
  DatePicture result;
  std::string parts;  // the order the parts appear in: 'd', 'm', 'y'
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      // Only the first character after the first date part becomes the separator: "%d. %m. %Y"
      // gives ".", not the space.
      if (parts.size() == 1 && result.separator.empty()) result.separator = format[i];
      result.picture += format[i];
      continue;
    }
    char conversion = format[++i];
    bool padded = true;
    // Modifiers stand between the percent sign and the letter. Only '-' changes the result, by
    // turning off the leading zero; the bound keeps the index inside the text.
    while ((conversion == 'E' || conversion == 'O' || conversion == '-') && i + 1 < format.size()) {
      if (conversion == '-') padded = false;
      conversion = format[++i];
    }
    switch (conversion) {
      case 'd': result.picture += padded ? "dd" : "d"; parts += 'd'; break;
      case 'e': result.picture += "d"; parts += 'd'; break;
      case 'm': result.picture += padded ? "MM" : "M"; parts += 'm'; break;
      case 'y': result.picture += "yy"; parts += 'y'; break;
      case 'Y': result.picture += "yyyy"; parts += 'y'; break;
      // F and D each stand for a whole date, so they add all three parts at once and bring their
      // own separator.
      case 'F':
        result.picture += "yyyy-MM-dd";
        parts += "ymd";
        if (result.separator.empty()) result.separator = "-";
        break;
      case 'D':
        result.picture += "MM/dd/yy";
        parts += "mdy";
        if (result.separator.empty()) result.separator = "/";
        break;
      default: break;
    }
  }
  // These are starts-with tests: "dmy" gives 1 and "ymd" gives 2. Anything else, including a
  // picture without date parts, stays at 0.
  if (parts.rfind("dm", 0) == 0) result.order = 1;
  else if (parts.rfind("y", 0) == 0) result.order = 2;
  if (result.separator.empty()) result.separator = "/";
  return result;
}

const char* LongDateFor(int order) {
  switch (order) {
    case 1: return "dddd, d MMMM yyyy";
    case 2: return "dddd, yyyy MMMM d";
    default: return "dddd, MMMM d, yyyy";
  }
}

// The hour style of the strftime time picture FORMAT: 24-hour or not, leading zero or not, and
// the separator after the hours.
struct TimePicture {
  bool twentyFourHour = false;
  bool leadingZero = false;
  std::string separator = ":";
};

// Looks for the first hour conversion and ignores the rest. "%-I:%M:%S %p" gives a 12-hour clock,
// no leading zero and ":"; "%H.%M.%S" gives a 24-hour clock with a leading zero and ".".
TimePicture TranslateTimeFormat(std::string_view format) {
  TimePicture result;
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    size_t at = i + 1;
    bool padded = true;
    while (at + 1 < format.size() && (format[at] == '-' || format[at] == 'O')) {
      if (format[at] == '-') padded = false;
      ++at;
    }
    char conversion = format[at];
    switch (conversion) {
      case 'H': case 'T': case 'R':
        result.twentyFourHour = true;
        result.leadingZero = padded;
        break;
      case 'k': result.twentyFourHour = true; break;
      case 'I': case 'r': result.leadingZero = padded; break;
      case 'l': break;
      // This continues the for loop, not the switch: minutes, seconds and the like are passed over
      // until an hour turns up.
      default: continue;
    }
    size_t after = at + 1;
    // These conversions cover the whole time, so the character behind them does not follow the
    // hours and must not be taken.
    if (conversion == 'T' || conversion == 'R' || conversion == 'r') {
      result.separator = ":";
    } else if (after < format.size() && format[after] != '%') {
      result.separator = format[after];
    }
    // The first hour conversion settles the style; a later one cannot change it.
    break;
  }
  return result;
}

// One separator character: the locale's own when it is a single byte, a space for the various
// Unicode spaces some locales use, nothing when the locale groups no digits.
std::string ThousandSeparator(const char* text) {
  std::string separator = text != nullptr ? text : "";
  // The test counts bytes: U+202F takes three in UTF-8 and so becomes a plain space.
  if (separator.size() <= 1) return separator;
  return " ";
}

// Sections and entries keep the order given, with a blank line between sections. Names and values
// are written as they are, without quoting.
std::string BuildProfile(const std::vector<std::pair<std::string, ProfileEntries>>& sections) {
  std::string text;
  for (const auto& [name, entries] : sections) {
    if (!text.empty()) text += "\n";
    text += "[" + name + "]\n";
    for (const auto& [key, value] : entries) text += key + "=" + value + "\n";
  }
  return text;
}

}  // namespace

ProfileEntries IntlSettingsFromConventions(const LocaleConventions& conventions) {
  DatePicture date = TranslateDateFormat(conventions.dateFormat);
  TimePicture clock = TranslateTimeFormat(conventions.timeFormat);
  return {{"iDate", std::to_string(date.order)},
          {"sDate", date.separator},
          {"sShortDate", date.picture},
          {"sLongDate", LongDateFor(date.order)},
          {"iTime", clock.twentyFourHour ? "1" : "0"},
          {"iTLZero", clock.leadingZero ? "1" : "0"},
          {"sTime", clock.separator},
          {"s1159", conventions.morning},
          {"s2359", conventions.afternoon},
          {"sThousand", ThousandSeparator(conventions.thousands.c_str())}};
}

ProfileEntries IntlSettingsForLocale(const std::string& timeLocale,
                                     const std::string& numericLocale) {
  // The classic US values; a C library's own C locale would give a 24-hour clock and no
  // thousands separator instead.
  LocaleConventions conventions{"%-m/%-d/%y", "%-I:%M:%S %p", "AM", "PM", ","};
  // Time and number locales are opened independently, so if one fails only its own values stay at
  // the US presets.
  if (locale_t time = OpenLocale(LC_TIME_MASK, timeLocale)) {
    conventions.dateFormat = nl_langinfo_l(D_FMT, time);
    conventions.timeFormat = nl_langinfo_l(T_FMT, time);
    conventions.morning = nl_langinfo_l(AM_STR, time);
    conventions.afternoon = nl_langinfo_l(PM_STR, time);
    // The strings from nl_langinfo_l belong to the locale object; the assignments above have
    // copied them, so it can be released now.
    freelocale(time);
  }
  if (locale_t numeric = OpenLocale(LC_NUMERIC_MASK, numericLocale)) {
    conventions.thousands = nl_langinfo_l(THOUSEP, numeric);
    freelocale(numeric);
  }
  return IntlSettingsFromConventions(conventions);
}

std::string DefaultWinIni() {
  ProfileEntries extensions;
  for (const char* extension : {"txt", "doc", "wri", "rtf", "pdf", "htm", "html", "bmp", "gif",
                                "jpg", "png", "csv", "odt", "ods"}) {
    // Gives lines such as txt=xdg-open ^.txt.
    extensions.emplace_back(extension, std::string("xdg-open ^.") + extension);
  }
  // The PDF printer always; the PostScript printer of the host's CUPS when the host has lp.
  ProfileEntries devices = {{"PDF Printer", "PDF,FILE:"}};
  // Each printer needs the same name here and in devices. The device entry of [windows] below
  // repeats the PDF printer's name and value, so a change to one must be made in all three.
  ProfileEntries ports = {{"PDF Printer", "PDF,FILE:,15,45"}};
  if (HostHasCupsLp()) {
    devices.emplace_back("PostScript Printer", "PSCRIPT,CUPS:");
    ports.emplace_back("PostScript Printer", "PSCRIPT,CUPS:,15,45");
  }
  return BuildProfile({
      {"windows", {{"device", "PDF Printer,PDF,FILE:"}, {"Programs", "com exe bat pif"}}},
      {"intl", IntlSettingsForLocale(LocaleNameFor("LC_TIME"), LocaleNameFor("LC_NUMERIC"))},
      {"Extensions", extensions},
      {"devices", devices},
      {"PrinterPorts", ports},
  });
}

// Every key is commented out, so a new file sets nothing and the code's own defaults apply.
// Section and key names must match what the readers ask for, as HeapLimit does with Platform and
// GlobalHeapLimit.
std::string DefaultSystemIni() {
  return "; Settings of the platform layer. Remove the ';' in front of a key to set it.\n"
         "\n"
         "[Platform]\n"
         "; The most bytes the global heap may hold; unset, the heap is the machine's memory.\n"
         ";GlobalHeapLimit=1048576\n"
         "; The mode the program sees: Enhanced, Standard or Real.\n"
         ";Mode=Enhanced\n"
         "\n"
         "[DOS]\n"
         "; Yes: real host names. No: upper-case 8.3 aliases such as LONGNA~1.TXT.\n"
         ";LongNames=Yes\n"
         "\n"
         "[Drives]\n"
         "; A drive letter per host folder. Unset, C: is the home folder and every file system\n"
         "; mounted under /media, /run/media and /mnt gets the next free letter.\n"
         "; $TRAWLER_DRIVES (C=/x;D=/y) overrides this section.\n"
         ";C=/home/ann\n"
         ";F=/mnt/nas\n"
         "\n"
         "[Codepages]\n"
         "; The OEM and ANSI code pages: UTF-8 (the default), or 437 and 1252, the classic\n"
         "; pair.\n"
         ";OEM=UTF-8\n"
         ";ANSI=UTF-8\n";
}

// WindowsDirectoryHostPath calls this after choosing the folder, once until its cache is reset. As
// WIN.INI is written only when missing, later changes to the locale variables do not reach an
// existing file.
void PrepareWindowsDirectory(const std::string& folder) {
  std::error_code ignored;
  // The error is dropped because ChooseWindowsDirectory has already tried to create the folder and
  // warned if it could not.
  std::filesystem::create_directories(folder, ignored);
  // The folder has to exist before this step. The default text is built even when the file is
  // already there, since arguments are evaluated before the call.
  CreateFileIfMissing(folder + "/WIN.INI", DefaultWinIni());
  CreateFileIfMissing(folder + "/SYSTEM.INI", DefaultSystemIni());
}

}  // namespace platform
