/*
 * Checks the routines that group digits and write times and dates under given international
 * settings. Each table row builds an IntlSetup from settings lines and calls the routine while
 * that object is alive, so a row does not depend on the one before. The table tests fill their
 * buffers with X first, which exposes a missing terminator or a write past the text. The last test
 * pairs long settings with very large values and compares the exact text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "locale/intl.h"
#include "tests/locale/intl_setup.h"

namespace {

// The digits are both the input and what stripping must give back, so each row is a round trip.
struct GroupingCase {
  const char* keys;
  const char* digits;
  const char* grouped;
};

const GroupingCase kGroupingCases[] = {
    {"", "", ""},
    {"", "7", "7"},
    {"", "999", "999"},
    {"", "1000", "1,000"},
    {"", "1234", "1,234"},
    {"", "123456", "123,456"},
    {"", "1234567", "1,234,567"},
    {"", "2147483647", "2,147,483,647"},
    {"", "4294967295", "4,294,967,295"},
    {"sThousand=.\n", "1234567", "1.234.567"},
    {"sThousand=\n", "4294967295", "4294967295"},
};

TEST(ThousandsSeparatorsTest, GroupsDigitsAndStripsThemAgain) {
  for (const GroupingCase& test : kGroupingCases) {
    trawltest::IntlSetup intl(test.keys);
    char text[16];
    std::memset(text, 'X', sizeof text);
    std::strcpy(text, test.digits);
    InsertThousandsSeparators(text);
    EXPECT_STREQ(text, test.grouped) << test.keys << test.digits;
    // The byte after the terminator must still be X: 1,234,567 ends at index 9, so index 10 is
    // checked. The longest row takes 14 of the 16 bytes, which leaves room for this.
    EXPECT_EQ(text[std::strlen(test.grouped) + 1], 'X') << "wrote past the text: " << test.digits;
    StripThousandsSeparators(text);
    EXPECT_STREQ(text, test.digits) << test.keys << test.grouped;
  }
}

TEST(ThousandsSeparatorsTest, StripsEveryOccurrenceAndNothingWhenUnset) {
  {
    // The inner block ends this setup before the next one is made. Commas go at both ends and in
    // the run, while the blank stays.
    trawltest::IntlSetup intl("");
    char text[] = ",1,,2 3,";
    StripThousandsSeparators(text);
    EXPECT_STREQ(text, "12 3");
  }
  trawltest::IntlSetup intl("sThousand=\n");
  char text[] = "1,234.5";
  StripThousandsSeparators(text);
  EXPECT_STREQ(text, "1,234.5");
}

enum class Routine { FieldTime, ListTime, ShortDate, LongDate };

struct FormatCase {
  const char* keys;
  Routine routine;
  WORD first;  // hours, or the full year
  WORD second;  // minutes, or the month
  WORD third;  // seconds, or the day
  const char* expected;
};

// The s2359 mark follows list times even in the morning, as 07:05:00h shows; field times end in a
// blank instead.
const char kTwentyFourHours[] = "iTime=1\niTLZero=1\ns2359=h\n";
// A yy year drops its century: 1999 gives 99 and 2005 gives 05, but 2107 gives 107, since two
// digits are only the least width.
const char kTwoDigitYear[] = "sLongDate=dddd, MMMM d, yy\n";
const char kDayFirst[] = "iDate=1\nsDate=.\nsShortDate=dd.MM.yyyy\nsLongDate=dddd d. MMMM yyyy\n";

// On the 12-hour clock hour 0 prints as 12 and hour 31 as 31 - 12 = 19. Sixty seconds come out as
// 59, but 62 stays. Short date widths go by position and are minimums: a lone yy pads the month to
// 03, and the year still prints as 1995. Months 13 to 15 print as a star and the number.
const FormatCase kFormatCases[] = {
    // Times with the default settings.
    {"", Routine::FieldTime, 0, 0, 0, "12:00:00A"},
    {"", Routine::ListTime, 0, 0, 0, "12:00:00AM"},
    {"", Routine::FieldTime, 12, 30, 0, "12:30:00P"},
    {"", Routine::ListTime, 12, 30, 0, "12:30:00PM"},
    {"", Routine::FieldTime, 23, 59, 60, "11:59:59P"},
    {"", Routine::ListTime, 11, 59, 58, "11:59:58AM"},
    {"", Routine::ListTime, 13, 5, 2, "1:05:02PM"},
    {"", Routine::ListTime, 31, 63, 62, "19:63:62PM"},  // the largest DosTime fields
    // The 24-hour clock with leading zeros.
    {kTwentyFourHours, Routine::FieldTime, 7, 5, 0, "07:05:00 "},
    {kTwentyFourHours, Routine::ListTime, 7, 5, 0, "07:05:00h"},
    {kTwentyFourHours, Routine::ListTime, 0, 0, 60, "00:00:59h"},
    {kTwentyFourHours, Routine::FieldTime, 23, 59, 60, "23:59:59 "},
    {"iTime=1\nsTime=h.\n", Routine::FieldTime, 9, 8, 6, "9h.08h.06 "},
    // Short dates.
    {"", Routine::ShortDate, 1980, 1, 1, "01/1/1980"},
    {"", Routine::ShortDate, 2107, 12, 31, "12/31/2107"},
    {kDayFirst, Routine::ShortDate, 2099, 12, 31, "31.12.2099"},
    {kDayFirst, Routine::ShortDate, 1980, 1, 2, "02.01.1980"},
    {"iDate=2\nsDate=-\nsShortDate=yyyy-MM-dd\n", Routine::ShortDate, 1995, 3, 7, "1995-03-07"},
    {"iDate=1\nsShortDate=d/M/yy\n", Routine::ShortDate, 1995, 3, 7, "7/3/1995"},
    {"sShortDate=yy\n", Routine::ShortDate, 1995, 3, 7, "03/7/1995"},  // missing pieces: no zeros
    // Long dates.
    {"", Routine::LongDate, 1995, 1, 5, "  January  5, 1995"},
    {"", Routine::LongDate, 2001, 9, 23, "September 23, 2001"},
    {"", Routine::LongDate, 1980, 0, 1, "      *00  1, 1980"},
    {"", Routine::LongDate, 1980, 13, 1, "      *13  1, 1980"},
    {"", Routine::LongDate, 1980, 14, 2, "      *14  2, 1980"},
    {"", Routine::LongDate, 1980, 15, 31, "      *15 31, 1980"},
    {"", Routine::LongDate, 1980, 21, 1, ""},  // no month has that number
    {kTwoDigitYear, Routine::LongDate, 1999, 5, 1, "      May  1, 99"},
    {kTwoDigitYear, Routine::LongDate, 2000, 5, 1, "      May  1, 00"},
    {kTwoDigitYear, Routine::LongDate, 2005, 5, 1, "      May  1, 05"},
    {kTwoDigitYear, Routine::LongDate, 2107, 5, 1, "      May  1, 107"},
    {kDayFirst, Routine::LongDate, 1995, 1, 5, " 5.   January 1995"},
    {"sLongDate=ddd, yyyy MMM dd\n", Routine::LongDate, 1995, 1, 5, "1995 Jan 05"},
    {"sLongDate=ddd, yyyy MMM dd\n", Routine::LongDate, 1995, 14, 5, "1995 *14 05"},
    {"sLongDate=dddd dd/MM/yy\n", Routine::LongDate, 2003, 4, 9, "09/04/03"},
    {"sLongDate=dddd, M-d-yyyy\n", Routine::LongDate, 2003, 4, 9, " 4- 9-2003"},
    {"sLongDate=dddd MMMMM d yyyy\n", Routine::LongDate, 2003, 4, 9, ""},  // a month width of 5
    {"sLongDate=dddd, d%%MMMM yyyy\n", Routine::LongDate, 2003, 4, 9, " 9%%    April 2003"},
};

// Runs the chosen routine on a 40-byte buffer. The strnlen stops at the buffer's end, so a routine
// that wrote no terminator gives a mismatch, not a read past the array.
std::string Format(Routine routine, WORD first, WORD second, WORD third) {
  char out[40];
  std::memset(out, 'X', sizeof out);
  switch (routine) {
    case Routine::FieldTime:
      FormatFieldTime(out, first, second, third);
      break;
    case Routine::ListTime:
      FormatListTime(out, first, second, third);
      break;
    case Routine::ShortDate:
      FormatShortDate(out, first, second, third);
      break;
    case Routine::LongDate:
      FormatLongDate(out, first, second, third);
      break;
  }
  return std::string(out, strnlen(out, sizeof out));
}

TEST(IntlFormatTest, FormatsTimesAndDates) {
  for (const FormatCase& test : kFormatCases) {
    trawltest::IntlSetup intl(test.keys);
    EXPECT_EQ(Format(test.routine, test.first, test.second, test.third), test.expected)
        << "settings \"" << test.keys << "\" values " << test.first << " " << test.second << " "
        << test.third;
  }
}

// The longest settings and values stay within the callers' buffers of 40 (times and long dates)
// and 50 (short dates in the range fields).
TEST(IntlFormatTest, StaysWithinTheCallersBuffers) {
  trawltest::IntlSetup intl(
      "iTime=1\niTLZero=1\nsTime=::\ns2359=88888888\nsShortDate=yyyyyyy/MMMMMMM/ddddddd\n"
      "iDate=2\nsLongDate=dddd, MMMM%%%%%d%%%%%yyyy\n");
  char out[40];
  // Three numbers of five digits, two separators of two characters and a mark of eight make 27
  // characters, the longest text in this test.
  FormatListTime(out, 65535, 65535, 65535);
  EXPECT_STREQ(out, "65535::65535::6553588888888");
  FormatFieldTime(out, 65535, 65535, 65535);
  EXPECT_STREQ(out, "65535::65535::65535 ");
  FormatShortDate(out, 65535, 65535, 65535);
  EXPECT_STREQ(out, "65535/65535/65535");
  // The picture has five percent signs on each side of the day and four come out, so the text is 9
  // + 4 + 2 + 4 + 4 = 23 characters.
  FormatLongDate(out, 2107, 9, 31);
  EXPECT_STREQ(out, "September%%%%31%%%%2107");
  EXPECT_LE(std::strlen(out), 25u);
}

}  // namespace
