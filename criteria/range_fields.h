// The six range fields of the Find panel: writing them from searchCriteria.ranges and reading,
// checking and storing what the user typed.
//
//   108 From date, 109 To date   DosDate startDate, endDate
//   111 From time, 112 To time   DosTime startTime, endTime
//   114 From size, 115 To size   startSize, endSize (shown and read as unsigned 32-bit numbers)
//
// Every routine takes the Find panel's window DIALOG. The readers take the settings "iDate",
// "sDate", "iTime" and "sTime" of the "intl" section of WIN.INI afresh at each call; the writers
// use the formats LoadIntlSettings made at start-up. A refused field shows its message in a
// message box owned by mainWindow (OK only, the platform's default caption), leaves the stored
// value and the field's text as they were and does not move the focus.
#ifndef TRAWL_CRITERIA_RANGE_FIELDS_H
#define TRAWL_CRITERIA_RANGE_FIELDS_H

#include "platform/win16.h"

// Writes startDate and endDate into fields 108 and 109 as short dates (FormatShortDate).
void ShowDateRange(HWND dialog);
// Writes startDate into field 108 alone; ShowEndDate endDate into field 109 alone.
void ShowStartDate(HWND dialog);
void ShowEndDate(HWND dialog);
// Writes startTime and endTime into fields 111 and 112 (FormatFieldTime; an end time of 60
// seconds shows as 59).
void ShowTimeRange(HWND dialog);
// Writes startSize and endSize into fields 114 and 115 as unsigned decimal numbers with digit
// grouping ("-1" shows as 4,294,967,295).
void ShowSizeRange(HWND dialog);

// ReadStartDate, then ReadEndDate only when the first took its field. Returns 0 when both were
// taken, 1 when one was refused (one message at most).
WORD ReadDateRange(HWND dialog);
// Reads field 108 (ReadStartDate) or 109 (ReadEndDate): three numbers separated by the "sDate"
// character, in the order "iDate" gives (0 month-day-year, 1 day-month-year, else
// year-month-day); whatever follows the third number is ignored and a number not read counts as
// 0. Takes the date when 1980 <= year <= 2099, 1 <= month <= 12 and 1 <= day <= 31 (the day is
// not checked against the month): stores it, rewrites the field and returns 0. Otherwise shows
// "Invalid From Date." or "Invalid To Date." with the expected order ("M/D/Y", "D/M/Y" or
// "Y/M/D") and the year limits, and returns 1.
WORD ReadStartDate(HWND dialog);
WORD ReadEndDate(HWND dialog);
// Reads field 111 into startTime, then field 112 into endTime: hours, minutes and optional
// seconds separated by the "sTime" character, and on the 12-hour clock ("iTime" 0) a mark right
// after the last number: P adds 12 to hours below 12, A turns 12 into 0, a space or any other
// character leaves the hours; with no character after the numbers the time is refused. On the
// 24-hour clock ("iTime" 1) a letter is ignored and an empty field is 0:00:00. Hours above 23,
// minutes or seconds above 59 are refused; 59 seconds are stored as 60 (so 23:59:59 is the end
// of the day). When both are taken, rewrites both fields and returns 0. A refused From field
// shows "Invalid From Time." and returns 1 before the To field is read; a refused To field shows
// "Invalid To Time." and returns 1 with startTime already stored and neither field rewritten.
WORD ReadTimeRange(HWND dialog);
// Reads fields 114 and 115 into startSize and endSize: digit grouping removed, then read as a
// number modulo 2^32 (ScanFieldLong: "10K" gives 10, "abc" 0, "-1" 4,294,967,295). Rewrites
// both fields and returns 0; nothing is refused.
WORD ReadSizeRange(HWND dialog);

#endif
