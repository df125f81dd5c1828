// Dates: FormatShortDate and FormatLongDate, with the month tables.
#include "locale/intl.h"

#include "locale/date_pictures.h"

const char* const MonthAbbreviations[21] = {
    "*00", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
    "Nov", "Dec", "*13", "*14", "*15", "*16", "*17", "*18", "*19", "*20",
};

const char* const MonthNames[13] = {
    "*00",  "January", "February",  "March",   "April",    "May",      "June",
    "July", "August",  "September", "October", "November", "December",
};

namespace {

constexpr WORD kLastNamedMonth = 12;
constexpr WORD kLastAbbreviatedMonth = 20;

// A long date's month part: a number for the widths 1 and 2, else a text.
struct MonthPart {
  bool isNumber;
  LPCSTR text;
};

// The month part for MONTH at WIDTH; false when the width or the month has no form.
bool ChooseMonthPart(WORD month, int width, MonthPart& part) {
  if (width == 1 || width == 2) {
    part = {true, nullptr};
    return true;
  }
  if (month > kLastAbbreviatedMonth) return false;
  if (width == 3) {
    part = {false, MonthAbbreviations[month]};
    return true;
  }
  if (width == 9) {
    part = {false, month <= kLastNamedMonth ? MonthNames[month] : MonthAbbreviations[month]};
    return true;
  }
  return false;
}

}  // namespace

void FormatShortDate(LPSTR out, WORD year, WORD month, WORD day) {
  unsigned values[3];
  switch (intlSettings.dateOrder) {
    case 0:
      values[0] = month, values[1] = day, values[2] = year;
      break;
    case 1:
      values[0] = day, values[1] = month, values[2] = year;
      break;
    default:
      values[0] = year, values[1] = month, values[2] = day;
      break;
  }
  const char separator = intlSettings.dateSeparator[0];
  wsprintf(out, intlSettings.shortDateFormat, values[0], separator, values[1], separator,
           values[2]);
}

void FormatLongDate(LPSTR out, WORD year, WORD month, WORD day) {
  out[0] = '\0';
  LPCSTR order = intlSettings.longDateOrder;
  const bool yearFirst = order[0] == 'y';
  if (!IsKnownLongDateOrder(order)) return;

  const int yearWidth = intlSettings.longDateWidths[yearFirst ? 0 : 2];
  unsigned shownYear = year;
  if (yearWidth == 2 && year >= 1900) shownYear = year < 2000 ? year - 1900 : year - 2000;

  const int monthIndex = order[0] == 'm' ? 0 : 1;
  MonthPart monthPart;
  if (!ChooseMonthPart(month, intlSettings.longDateWidths[monthIndex], monthPart)) return;

  // The values in the order of the format; the month goes in as a number or as a text, as its
  // conversion expects. Only the m-d-y order puts it first.
  unsigned values[3];
  values[yearFirst ? 0 : 2] = shownYear;
  values[monthIndex] = month;
  values[order[0] == 'd' ? 0 : order[0] == 'm' ? 1 : 2] = day;
  LPCSTR format = intlSettings.longDateFormat;
  if (monthPart.isNumber)
    wsprintf(out, format, values[0], values[1], values[2]);
  else if (monthIndex == 0)
    wsprintf(out, format, monthPart.text, values[1], values[2]);
  else
    wsprintf(out, format, values[0], monthPart.text, values[2]);
}
