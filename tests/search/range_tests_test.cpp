// DateInRange, TimeInRange and SizeInRange against searchCriteria.ranges.
#include "search/range_tests.h"

#include <gtest/gtest.h>

namespace {

constexpr DosDate Date(int year, int month, int day) {
  return static_cast<DosDate>(((year - 1980) << 9) | (month << 5) | day);
}
constexpr DosTime Time(int hours, int minutes, int seconds) {
  return static_cast<DosTime>((hours << 11) | (minutes << 5) | (seconds / 2));
}

TEST(RangeTestsTest, DatesAndTimesCompareInclusivelyAsUnsignedWords) {
  struct {
    WORD active;
    WORD start, end, value;
    BOOL expected;
  } cases[] = {
      {1, Date(1994, 1, 1), Date(1994, 12, 31), Date(1994, 1, 1), TRUE},
      {1, Date(1994, 1, 1), Date(1994, 12, 31), Date(1994, 12, 31), TRUE},
      {1, Date(1994, 1, 1), Date(1994, 12, 31), Date(1993, 12, 31), FALSE},
      {1, Date(1994, 1, 1), Date(1994, 12, 31), Date(1995, 1, 1), FALSE},
      // Years from 2044 set the top bit: still later, not negative.
      {1, Date(1994, 1, 1), Date(2107, 12, 31), Date(2050, 1, 1), TRUE},
      {1, Date(2050, 1, 1), Date(2107, 12, 31), Date(2049, 12, 31), FALSE},
      {1, Date(1995, 1, 1), Date(1994, 1, 1), Date(1994, 6, 1), FALSE},
      {0, Date(1995, 1, 1), Date(1994, 1, 1), Date(1980, 1, 1), TRUE},
  };
  for (const auto& c : cases) {
    searchCriteria.ranges = SearchRanges{};
    searchCriteria.ranges.dateRangeActive = c.active;
    searchCriteria.ranges.startDate = c.start;
    searchCriteria.ranges.endDate = c.end;
    EXPECT_EQ(DateInRange(c.value), c.expected) << c.start << ".." << c.end << " " << c.value;
    // The same words as times of day.
    searchCriteria.ranges.timeRangeActive = c.active;
    searchCriteria.ranges.startTime = c.start;
    searchCriteria.ranges.endTime = c.end;
    EXPECT_EQ(TimeInRange(c.value), c.expected) << c.start << ".." << c.end << " " << c.value;
  }
  searchCriteria.ranges = SearchRanges{};
  searchCriteria.ranges.timeRangeActive = 1;
  searchCriteria.ranges.startTime = Time(9, 0, 0);
  searchCriteria.ranges.endTime = Time(17, 30, 58);
  EXPECT_TRUE(TimeInRange(Time(17, 30, 58)));
  EXPECT_FALSE(TimeInRange(Time(17, 31, 0)));
  EXPECT_FALSE(TimeInRange(Time(8, 59, 58)));
  EXPECT_FALSE(DateInRange(0) == FALSE);  // the date range is not active
}

TEST(RangeTestsTest, SizesCompareInclusivelyAsUnsignedNumbers) {
  struct {
    WORD active;
    LONG start, end;
    DWORD size;
    BOOL expected;
  } cases[] = {
      {1, 100, 200, 100, TRUE},
      {1, 100, 200, 200, TRUE},
      {1, 100, 200, 99, FALSE},
      {1, 100, 200, 201, FALSE},
      {1, 0, 2147483647, 0, TRUE},
      {1, 0, 2147483647, 2147483647, TRUE},
      // Files of 2 GB and more are large, never negative: the default range leaves them out,
      // a To bound typed above 2,147,483,647 (stored as a negative LONG) takes them.
      {1, 0, 2147483647, 2147483648u, FALSE},
      {1, 1000000, -1, 3000000000u, TRUE},
      {1, -1294967296, -294967296, 3500000000u, TRUE},
      {1, -1294967296, -294967296, 2000000000u, FALSE},
      // A To bound of 4,294,967,295 takes every file.
      {1, 0, -1, 0, TRUE},
      {1, 0, -1, 4294967295u, TRUE},
      {0, 5, 1, 12345, TRUE},
  };
  for (const auto& c : cases) {
    searchCriteria.ranges = SearchRanges{};
    searchCriteria.ranges.sizeRangeActive = c.active;
    searchCriteria.ranges.startSize = c.start;
    searchCriteria.ranges.endSize = c.end;
    EXPECT_EQ(SizeInRange(c.size), c.expected) << c.start << ".." << c.end << " " << c.size;
  }
}

}  // namespace
