// Dates of CP/M file systems and libraries, as DOS dates.
//
// CP/M 3 and the DateStamper tools count days: day 1 is 1978-01-01, day 0 means "no date". LBR
// directories keep their dates in this form.
#ifndef TRAWL_ARCHIVE_CPM_DATE_H
#define TRAWL_ARCHIVE_CPM_DATE_H

#include "common/globals.h"

// The DOS date of the CP/M day number DAY. Day 0 gives 0 (no date). Days before 1980-01-01
// (the first 730) give 1980-01-01 and days after 2107-12-31 give 2107-12-31, the ends of the DOS
// range.
DosDate CpmDayToDosDate(WORD day);

#endif
