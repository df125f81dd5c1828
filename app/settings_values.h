// The value forms of trawl.ini: dates and times as three integers, sizes with digit grouping,
// Yes/No flags and the Directories values "C:\WORK,Yes". Plain conversions between texts and the
// values the program holds; nothing here touches a file or a window. Every scan is written out
// by hand, so no format string is ever built from, or applied to, what the file holds.
#ifndef TRAWL_APP_SETTINGS_VALUES_H
#define TRAWL_APP_SETTINGS_VALUES_H

#include "common/globals.h"
#include "criteria/drives.h"
#include "platform/win16.h"

// Reads up to three integers from TEXT as the formatted-input scan "%i,%i,%i" does: white space
// is skipped before each integer, which has an optional sign and is decimal, octal after a
// leading 0 ("010" is 8; "08" reads as 0 and stops before the 8) or hexadecimal after 0x or 0X;
// a comma must follow each of the first two directly. Digits past the 32-bit range wrap around.
// VALUES[i] receives only what was read. Returns the number of integers read (0 to 3).
int ScanIntegerTriple(LPCSTR text, LONG values[3]);

// The DosDate of a "year,month,day" TEXT, packed as (year - 1980) * 512 + month * 32 + day in
// 16 bits with no range check ("99999,99,99" gives a date, however odd); FALLBACK when TEXT does
// not hold three integers.
DosDate ReadDateValue(LPCSTR text, DosDate fallback);

// The DosTime of an "hours,minutes,seconds" TEXT, packed as hours * 2048 + minutes * 32 +
// seconds / 2 (the remainder dropped) in 16 bits with no range check; FALLBACK when TEXT does not
// hold three integers.
DosTime ReadTimeValue(LPCSTR text, DosTime fallback);

// Writes DATE as "year,month,day" in decimal (1980 + bits 15-9, bits 8-5, bits 4-0) into OUT,
// which holds at least 20 bytes.
void WriteDateValue(LPSTR out, DosDate date);

// Writes TIME as "hours,minutes,seconds" in decimal (bits 15-11, bits 10-5, 2 * bits 4-0) into
// OUT, which holds at least 20 bytes. The end of the day, 49022, is "23,59,60".
void WriteTimeValue(LPSTR out, DosTime time);

// The size in TEXT: every thousands separator is removed from TEXT in place, then the rest is
// read by the text-to-long conversion (blanks, an optional sign, decimal digits up to the first
// other character; no digits give 0) modulo 2^32.
LONG ReadSizeValue(LPSTR text);

// Writes SIZE as an unsigned 32-bit decimal number into OUT (at least 11 bytes): -1 is
// "4294967295".
void WriteSizeValue(LPSTR out, LONG size);

// 1 when TEXT is exactly "Yes" (case counts), else 0.
WORD IsYes(LPCSTR text);

// Splits the Directories value VALUE ("D:\WORK,Yes") of the drive LETTER ('A' to 'Z'): the text
// up to the first comma is the starting directory, copied into PATH (DriveItemTextSize bytes,
// cut to fit); the text after it, up to a further comma, checks the drive when it is exactly
// "Yes". Returns FALSE, with PATH and *CHECKED untouched, when the directory does not name a
// folder of this very drive ("X:\" with the drive's letter in either case, then anything): such a
// value would make the item stand for another drive, or for none.
BOOL SplitDirectoryValue(LPCSTR value, char letter, LPSTR path, BOOL* checked);

// Writes the Directories value of the item text ITEM ("D:\WORK...", "C:\...") and its check
// state into OUT (DriveItemTextSize bytes): the text without a trailing "...", a comma, and "Yes"
// or "No". An item text longer than a DOS path of the current name mode, which the menu never
// holds, is cut to DosMaxPath() characters.
void WriteDirectoryValue(LPSTR out, LPCSTR item, BOOL checked);

#endif
