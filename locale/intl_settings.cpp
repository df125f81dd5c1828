// LoadIntlSettings: reading the "intl" section of WIN.INI and deriving the format strings.
#include "locale/intl.h"

#include "locale/date_pictures.h"

IntlSettings intlSettings;

namespace {

constexpr const char* kSection = "intl";

// Reads the string KEY into FIELD, keeping at most KEPT bytes and never half a character. A
// setting whose first character alone is longer than KEPT bytes (a no-break space as the thousand
// separator, in UTF-8) is kept as a plain space rather than lost.
void ReadString(LPCSTR key, LPCSTR defaultValue, LPSTR field, int kept) {
  char value[256];
  GetProfileString(kSection, key, defaultValue, value, sizeof value);
  lstrcpyn(field, value, kept + 1);
  if (value[0] != '\0' && field[0] == '\0') lstrcpy(field, " ");
}

std::int16_t ReadInteger(LPCSTR key, int defaultValue) {
  return static_cast<std::int16_t>(GetProfileInt(kSection, key, defaultValue));
}

}  // namespace

void LoadIntlSettings() {
  IntlSettings& settings = intlSettings;
  ReadString("sThousand", ",", settings.thousandSeparator, 1);
  settings.timeStyle = ReadInteger("iTime", 0);
  settings.hourLeadingZero = ReadInteger("iTLZero", 0);
  ReadString("sTime", ":", settings.timeSeparator, 2);
  settings.dateOrder = ReadInteger("iDate", 0);
  ReadString("sDate", "/", settings.dateSeparator, 1);
  ReadString("s1159", "AM", settings.morningMark, 8);
  ReadString("s2359", "PM", settings.afternoonMark, 8);

  if (settings.hourLeadingZero != 0) {
    lstrcpy(settings.fieldTimeFormat, "%02u%s%02u%s%02u%c");
    lstrcpy(settings.listTimeFormat, "%02u%s%02u%s%02u%s");
  } else {
    lstrcpy(settings.fieldTimeFormat, "%u%s%02u%s%02u%c");
    lstrcpy(settings.listTimeFormat, "%u%s%02u%s%02u%s");
  }

  char picture[40];
  ReadString("sShortDate", "yy/M/d", picture, 39);
  BuildShortDateFormat(picture, settings.dateSeparator[0], settings.shortDateFormat);
  ReadString("sLongDate", DefaultLongDatePicture, picture, 39);
  if (!BuildLongDateFormat(picture, settings)) BuildLongDateFormat(DefaultLongDatePicture, settings);
}
