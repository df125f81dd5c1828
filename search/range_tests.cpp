// DateInRange, TimeInRange, SizeInRange, InRanges.
#include "search/range_tests.h"

// Each test reads searchCriteria.ranges afresh, so a changed bound counts from the next call;
// while a range is active, a start above its end rejects every value.
BOOL DateInRange(DosDate date) {
  const SearchRanges& ranges = searchCriteria.ranges;
  return !ranges.dateRangeActive || (ranges.startDate <= date && date <= ranges.endDate);
}

BOOL TimeInRange(DosTime time) {
  const SearchRanges& ranges = searchCriteria.ranges;
  return !ranges.timeRangeActive || (ranges.startTime <= time && time <= ranges.endTime);
}

BOOL SizeInRange(DWORD size) {
  const SearchRanges& ranges = searchCriteria.ranges;
  const DWORD start = static_cast<DWORD>(ranges.startSize);
  // A stored end of -1 becomes 4,294,967,295 here, the largest DWORD.
  const DWORD end = static_cast<DWORD>(ranges.endSize);
  return !ranges.sizeRangeActive || (start <= size && size <= end);
}

BOOL InRanges(DosDate date, DosTime time, DWORD size) {
  return DateInRange(date) && TimeInRange(time) && SizeInRange(size);
}
