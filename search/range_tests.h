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

// TRUE when the size range is not active, or startSize <= SIZE <= endSize, where SIZE is taken as
// a signed 32-bit number like the bounds: a size from 2,147,483,648 up counts as negative, and an
// end bound of -1 (shown as 4,294,967,295) lets no size pass. FALSE otherwise.
BOOL SizeInRange(DWORD size);

#endif
