// The date, time and size tests of a search: whether an entry lies within the ranges the user set
// (searchCriteria.ranges). Every bound is inclusive, and a range whose active flag is 0 lets
// every value pass.
#ifndef TRAWL_SEARCH_RANGE_TESTS_H
#define TRAWL_SEARCH_RANGE_TESTS_H

#include "common/globals.h"

// TRUE when the date range is not active, or startDate <= DATE <= endDate, comparing the packed
// dates as unsigned 16-bit numbers (which is calendar order); FALSE otherwise.
BOOL DateInRange(DosDate date);

// TRUE when the time range is not active, or startTime <= TIME <= endTime, comparing the packed
// times as unsigned 16-bit numbers; FALSE otherwise.
BOOL TimeInRange(DosTime time);

// TRUE when the size range is not active, or startSize <= SIZE <= endSize, comparing as unsigned
// 32-bit numbers: the bounds are stored as LONG, and a bound typed above 2,147,483,647 (stored
// negative) means the size it shows, so an end bound of 4,294,967,295 lets every size pass and a
// file of 3 GB lies inside 1,000,000..4,294,967,295. FALSE otherwise.
BOOL SizeInRange(DWORD size);

// TRUE when DATE, TIME and SIZE all pass their ranges.
BOOL InRanges(DosDate date, DosTime time, DWORD size);

#endif
