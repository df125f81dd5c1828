/*
 * Turns a CP/M day number into a day count from 1970-01-01, clamps it to the DOS range, then
 * splits it into a date and packs the bits.
 */
#include "archive/cpm_date.h"

namespace {

// Days from 1970-01-01 to the civil date YEAR-MONTH-DAY (proleptic Gregorian calendar).
long DaysFromCivil(long year, unsigned month, unsigned day) {
  // Years start in March here, so the leap day comes last and shifts no other month.
  year -= month <= 2;
  const long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

// The civil date of DAYS after 1970-01-01, split into YEAR, MONTH (1-12) and DAY (1-31).
void CivilFromDays(long days, long* year, unsigned* month, unsigned* day) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Leap days come out before the division: day 1460, the 29 February that closes the fourth year,
  // gives 1459 / 365 = 3, not 4.
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
  *day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  *month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  *year = static_cast<long>(yearOfEra) + era * 400 + (*month <= 2);
}

}  // namespace

DosDate CpmDayToDosDate(WORD day) {
  // Without this exit the clamp below would turn "no date" into 1980-01-01.
  if (day == 0) return 0;
  const long cpmEpoch = DaysFromCivil(1977, 12, 31);  // day 0 of the CP/M count
  const long first = DaysFromCivil(1980, 1, 1);
  const long last = DaysFromCivil(2107, 12, 31);
  long days = cpmEpoch + day;
  if (days < first) days = first;
  if (days > last) days = last;
  long year;
  unsigned month, dayOfMonth;
  CivilFromDays(days, &year, &month, &dayOfMonth);
  // The clamp keeps the year offset within 0 to 127, which fits seven bits; day 731 is 1980-01-01
  // and packs to 33.
  return static_cast<DosDate>(((year - 1980) << 9) | (month << 5) | dayOfMonth);
}
