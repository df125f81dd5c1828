// Turning the short-date and long-date pictures of the "intl" settings into format strings.
// Used by LoadIntlSettings.
#ifndef TRAWL_LOCALE_DATE_PICTURES_H
#define TRAWL_LOCALE_DATE_PICTURES_H

#include "locale/intl.h"

// The long-date picture used when the settings have none, or one that cannot be used.
extern const char DefaultLongDatePicture[];

// The widest a number of a short date is zero-filled to: "yyyy". Longer picture pieces count as
// this wide, so a short date fits the range fields.
constexpr unsigned ShortDateWidthLimit = 4;

// True for the long-date part orders "dmy", "mdy" and "ymd", the ones FormatLongDate writes.
bool IsKnownLongDateOrder(LPCSTR order);

// Writes into FORMAT (20 bytes) the short-date format for PICTURE: three unsigned numbers, each
// zero-filled to the length of the picture piece in its position (at most ShortDateWidthLimit),
// with a %c between them. The pieces are what lies between runs of the SEPARATOR character; a
// missing piece has length 0 (no zeros). "yy/M/d" with '/' gives "%02u%c%01u%c%01u".
void BuildShortDateFormat(LPCSTR picture, char separator, LPSTR format);

// Reads the long-date PICTURE into SETTINGS.longDateFormat, longDateOrder and longDateWidths.
// Apostrophes are removed; the rest is cut into runs of upper-case letters, lower-case letters and
// other characters (run 0 empty unless the picture starts with a lower-case letter); a run keeps
// at most five bytes (never half a character), and runs past 7 are ignored. Runs 0 and 1 (the
// weekday and the text after it) are dropped; runs 2, 4 and 6 are the parts, runs 3 and 5 the
// text between them, a '%' in it doubled so it is written as it stands. Returns false, leaving
// SETTINGS unchanged, when the parts are not day, month and year in the order d-m-y, m-d-y or
// y-m-d. "dddd, MMMM d, yyyy" gives "%9s %2u, %04u", order "mdy", widths 9, 1, 4.
bool BuildLongDateFormat(LPCSTR picture, IntlSettings& settings);

#endif
