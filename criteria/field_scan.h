// The two text scans behind the range fields, written out by hand so that whatever the user typed
// is read by rules we control: no format string is ever built from user text or settings.
#ifndef TRAWL_CRITERIA_FIELD_SCAN_H
#define TRAWL_CRITERIA_FIELD_SCAN_H

#include "platform/win16.h"

// Reads up to COUNT (1 to 3) unsigned decimal numbers from TEXT with the character SEPARATOR
// between each two, then, when MARK is not null, the one character that directly follows the
// last number. The rules of the classic formatted-input scan "%u<sep>%u<sep>%u%c":
//   - white space (space, tab, line feed, vertical tab, form feed, carriage return) is skipped
//     before each number, but not before the mark;
//   - a number is an optional + or - sign and at least one digit; a value above 65535 reads as
//     65535 and a negative one other than 0 as 65535 too, so it falls outside every range a field
//     accepts rather than wrapping into one;
//   - after each number but the last, SEPARATOR must follow directly; a white-space SEPARATOR
//     matches any run of white space, also an empty one, and a SEPARATOR of '\0' matches nothing
//     (the numbers then follow each other);
//   - reading stops at the first character that does not fit, or at the end of TEXT.
// NUMBERS[i] and *MARK receive only what was read; the rest keep the values the caller gave them.
// Returns the number of values stored (numbers and mark).
int ScanFieldNumbers(LPCSTR text, char separator, int count, WORD* numbers, char* mark);

// Converts TEXT as the classic text-to-long conversion does: white space skipped, an optional + or
// - sign, then decimal digits up to the first other character; no digits give 0. The value is
// taken modulo 2^32 and returned as a signed 32-bit number ("4294967295" and "-1" both give -1).
LONG ScanFieldLong(LPCSTR text);

#endif
