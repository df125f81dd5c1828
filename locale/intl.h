// International settings and the formatting of sizes, dates and times.
//
// LoadIntlSettings reads the "intl" section of WIN.INI once, at start-up, into the one record
// intlSettings; the formatting routines only read it. Every text they write is NUL-terminated and
// fits the buffers the program gives them:
//   - a digit-grouped size has at most 13 characters (4,294,967,295);
//   - a field or list time has at most 25 characters for the hours (0-31), minutes (0-63) and
//     seconds (0-62) a DosTime holds, and at most 27 for any 16-bit values;
//   - a long date has at most 25 characters;
//   - a short date has at most 14 characters for the years 1980-2107 of a DosDate, and at most
//     17 for any 16-bit values (each number is zero-filled to a width of at most 4, and the year
//     always shows all its digits).
// Callers give buffers of at least 40 characters for times and long dates, and the 50-character
// range fields for short dates.
#ifndef TRAWL_LOCALE_INTL_H
#define TRAWL_LOCALE_INTL_H

#include <cstdint>

#include "platform/win16.h"

struct IntlSettings {
  char thousandSeparator[2];   // "sThousand": one character, or empty
  char timeSeparator[3];       // "sTime": up to two characters
  char dateSeparator[2];       // "sDate": one character
  std::int16_t timeStyle;      // "iTime": 0 the 12-hour clock, other values the 24-hour clock
  std::int16_t dateOrder;      // "iDate": 0 month-day-year, 1 day-month-year, else year-month-day
  std::int16_t hourLeadingZero;  // "iTLZero": non-zero gives hours two digits
  char morningMark[10];        // "s1159": after a list time before noon (up to 8 characters)
  char afternoonMark[10];      // "s2359": after a list time from noon on, and on the 24-hour clock
  char fieldTimeFormat[20];    // the time range fields: hours, sep, minutes, sep, seconds, mark
  char listTimeFormat[20];     // the header and list times: the same with a mark text
  char shortDateFormat[20];    // the date range fields: three numbers and two separator characters
  char longDateFormat[30];     // the header and list dates: three parts and the text between them
  char longDateOrder[4];       // the letters of the three long-date parts ("mdy"), or empty
  std::int16_t longDateWidths[3];  // the width of each part, 9 for "MMMM"
};

// The settings read by LoadIntlSettings.
extern IntlSettings intlSettings;

// Month texts: MonthAbbreviations[0..20] ("*00", "Jan" ... "Dec", "*13" ... "*20"), three
// characters each, and MonthNames[0..12] ("*00", "January" ... "December").
extern const char* const MonthAbbreviations[21];
extern const char* const MonthNames[13];

// Fills intlSettings from the "intl" section of WIN.INI (sThousand, iTime, iTLZero, sTime, iDate,
// sDate, s1159, s2359, sShortDate, sLongDate, in that order). A missing key gives the classic
// default (",", 0, 0, ":", 0, "/", "AM", "PM", "yy/M/d", "dddd, MMMM d, yyyy"); a longer value is
// cut to the bytes kept, never in the middle of a UTF-8 character. A one-character setting whose
// first character is longer than one byte (a no-break space as the thousand separator) is kept
// as a plain space. The short-date picture gives the widths of the three numbers, each at most 4;
// the long-date picture gives the order, widths and separators of its parts. A long-date picture
// whose parts are not day, month, year in the order d-m-y, m-d-y or y-m-d (after the weekday and
// the text after it), is read as the default picture instead, so every list date shows.
void LoadIntlSettings();

// Groups the decimal digits of TEXT in place with the thousand separator: "1234567" becomes
// "1,234,567". TEXT must have room for one more character per group of three. Texts of three
// characters or fewer, and every text when the separator is empty, stay unchanged.
void InsertThousandsSeparators(LPSTR text);

// Removes every thousand separator character from TEXT in place; nothing when it is empty.
void StripThousandsSeparators(LPSTR text);

// Writes the time HOURS:MINUTES:SECONDS (whole seconds) into OUT for a time range field: on the
// 12-hour clock with the mark A or P ("12:00:00A"), on the 24-hour clock followed by a space.
// Hours have two digits when hourLeadingZero is set; minutes and seconds always do. Seconds of
// 60 are written as 59.
void FormatFieldTime(LPSTR out, WORD hours, WORD minutes, WORD seconds);

// As FormatFieldTime, for the search header and the list: the mark is morningMark before noon
// and afternoonMark otherwise (and always afternoonMark on the 24-hour clock).
void FormatListTime(LPSTR out, WORD hours, WORD minutes, WORD seconds);

// Writes the date as three numbers for a date range field, in the order of dateOrder, separated
// by the date separator and zero-filled to the widths of the short-date picture by position.
// YEAR is the full year.
void FormatShortDate(LPSTR out, WORD year, WORD month, WORD day);

// Writes the date in the order and widths of the long-date picture: the month as a number, its
// abbreviation or its full name (right-aligned in nine characters); a two-letter year part shows
// year - 1900 before 2000 and year - 2000 from then on (2005 gives 05, 2107 gives 107). A month of 0 or 13 to 20 gives "*00", "*13" ...
// "*20". The text is empty when the order or the month width is not one this routine knows, or
// when the month is above 20. YEAR is the full year.
void FormatLongDate(LPSTR out, WORD year, WORD month, WORD day);

#endif
