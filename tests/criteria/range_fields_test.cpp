// The range fields: what each kind of entry is taken as, how it shows again, and the messages and
// order of the refusals.
#include "criteria/range_fields.h"

#include "criteria/field_scan.h"
#include "tests/criteria/criteria_fixture.h"

namespace criteriatest {
namespace {

// Each panel test types text into the From and To fields, calls a Read function and compares its
// result with searchCriteria.ranges, the field text and the recorded message boxes. A Read returns
// 0 when both ends are taken and 1 at the first refusal, which leaves the refused end's stored
// value alone. The fixture starts the ranges at their widest values, and the expectations for
// untouched ends rely on those numbers. UseIntl has to run before a read or a show, because the
// settings decide both how text is parsed and how it is written back. The last test calls the
// number scanner directly, without a panel.
constexpr char kFromDateMessage[] =
    "Invalid From Date.\nFormat should be M/D/Y.\nYear must be from 1980-2099.";

// Packs a date with the day in the low 5 bits, the month in the next 4 and the years since 1980
// above them. 1/1/1980 gives 0 + 32 + 1 = 33 and 12/31/2099 gives 60928 + 384 + 31 = 61343, the
// two ends of the reset range. Nothing is checked here, so February 31 packs like any other day.
DosDate Date(int year, int month, int day) {
  return static_cast<DosDate>((year - 1980) * 512 + month * 32 + day);
}
// Packs a time in two-second steps: 13:45:30 gives 26624 + 1440 + 15 = 28079. The integer division
// drops an odd second. 23:59:59 gives 49021 here, while the fields store 49022 for it, which is
// why the tables below write that value out.
DosTime Time(int hours, int minutes, int seconds) {
  return static_cast<DosTime>(hours * 2048 + minutes * 32 + seconds / 2);
}

using RangeFields = CriteriaTest;

// The day is held to 1-31 whatever the month, so 2/31/1995 is taken. An accepted entry is
// rewritten in the settings' form, which also drops trailing text; a refused one stays as typed.
TEST_F(RangeFields, DatesAreReadInTheOrderOfTheSettingsAndShownInTheirForm) {
  const struct {
    const char* intl;
    const char* typed;
    // Zero can stand for a refusal because a packed date has a month and a day of at least 1, so
    // no valid date is below 33.
    DosDate stored;     // 0: refused
    const char* shown;  // the field afterwards
    const char* message;
  } cases[] = {
      {"", "2/31/1995", Date(1995, 2, 31), "02/31/1995", nullptr},
      {"sShortDate=M/d/yy\n", "2/31/1995", Date(1995, 2, 31), "2/31/1995", nullptr},
      {"", "1/1/1980xyz", Date(1980, 1, 1), "01/1/1980", nullptr},
      {"", "  12 /31/2099", 0, "  12 /31/2099",
       kFromDateMessage},  // the separator follows directly
      {"", " 12/ 31/ 2099 ", Date(2099, 12, 31), "12/31/2099", nullptr},
      {"", "1/1/95", 0, "1/1/95", kFromDateMessage},
      {"", "", 0, "", kFromDateMessage},
      {"", "13/1/1990", 0, "13/1/1990", kFromDateMessage},
      {"", "1/0/1990", 0, "1/0/1990", kFromDateMessage},
      {"", "1/32/1990", 0, "1/32/1990", kFromDateMessage},
      {"", "1/1/2100", 0, "1/1/2100", kFromDateMessage},
      {"", "65537/1/1990", 0, "65537/1/1990", kFromDateMessage},  // no wrap to January
      {"", "-1/1/1990", 0, "-1/1/1990", kFromDateMessage},
      {"", "+1/+1/+1990", Date(1990, 1, 1), "01/1/1990", nullptr},
      {"iDate=1\nsShortDate=dd.MM.yyyy\nsDate=.\n", "31.12.2099", Date(2099, 12, 31), "31.12.2099",
       nullptr},
      {"iDate=1\n", "31/12/2099", Date(2099, 12, 31), "31/12/2099", nullptr},
      {"iDate=1\n", "12/31/2099", 0, "12/31/2099",
       "Invalid From Date.\nFormat should be D/M/Y.\nYear must be from 1980-2099."},
      {"iDate=2\n", "2099-12-31", 0, "2099-12-31",
       "Invalid From Date.\nFormat should be Y/M/D.\nYear must be from 1980-2099."},
      {"iDate=2\nsDate=-\n", "2099-12-31", Date(2099, 12, 31), "2099-12-31", nullptr},
      {"sDate=\" \"\nsShortDate=\"M d yy\"\n", "1 2   1990", Date(1990, 1, 2), "1 2 1990",
       nullptr},  // a space separator matches any run of white space
  };
  for (const auto& c : cases) {
    UseIntl(c.intl);
    // The message box hook only appends, so without this a row would also see the refusals of the
    // rows before it.
    messages_.clear();
    // A known start value, so that a refused row can show it was left alone.
    searchCriteria.ranges.startDate = 33;
    SetField(IDC_DATE_FROM, c.typed);
    const WORD result = ReadStartDate(findPanel);
    const std::string where = std::string(c.intl) + " typed " + c.typed;
    EXPECT_EQ(result, c.stored == 0 ? 1 : 0) << where;
    EXPECT_EQ(searchCriteria.ranges.startDate, c.stored == 0 ? 33 : c.stored) << where;
    EXPECT_EQ(FieldText(IDC_DATE_FROM), c.shown) << where;
    EXPECT_EQ(messages_,
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << where;
  }
}

TEST_F(RangeFields, ABadFromDateStopsTheReadingBeforeTheToDate) {
  // Both fields are bad, so the single message expected below shows that the To date was not
  // reached.
  SetField(IDC_DATE_FROM, "1/1/95");
  SetField(IDC_DATE_TO, "also bad");
  EXPECT_EQ(ReadDateRange(findPanel), 1);
  EXPECT_EQ(messages_, std::vector<std::string>{kFromDateMessage});

  messages_.clear();
  // Only the From date is repaired. It is stored although the call as a whole still returns 1, so
  // a failed read can leave the range half updated.
  SetField(IDC_DATE_FROM, "3/4/1999");
  EXPECT_EQ(ReadDateRange(findPanel), 1);
  EXPECT_EQ(searchCriteria.ranges.startDate, Date(1999, 3, 4));
  EXPECT_EQ(searchCriteria.ranges.endDate, 61343);
  EXPECT_EQ(messages_,
            std::vector<std::string>{
                "Invalid To Date.\nFormat should be M/D/Y.\nYear must be from 1980-2099."});

  messages_.clear();
  SetField(IDC_DATE_TO, "12/31/2000");
  EXPECT_EQ(ReadDateRange(findPanel), 0);
  EXPECT_EQ(searchCriteria.ranges.endDate, Date(2000, 12, 31));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(RangeFields, TimesFollowTheClockOfTheSettings) {
  const char* const twelve = "";
  const char* const twentyFour = "iTime=1\n";
  const struct {
    const char* intl;
    const char* typed;
    // An int, not a DosTime, because 0 is a real value here (midnight) and a refusal needs a
    // number outside the type.
    int stored;  // -1: refused
    const char* shown;
  } cases[] = {
      {twelve, "1:45P", Time(13, 45, 0), "1:45:00P"},
      {twelve, "1:45:30P", Time(13, 45, 30), "1:45:30P"},
      {twelve, "12:00A", Time(0, 0, 0), "12:00:00A"},
      {twelve, "12:15P", Time(12, 15, 0), "12:15:00P"},
      {twelve, "13:00", Time(13, 0, 0), "1:00:00P"},
      {twelve, "1:45 P", Time(1, 45, 0), "1:45:00A"},   // the mark is the space after the minutes
      {twelve, "0:00:01", Time(0, 0, 0), "12:00:00A"},  // seconds are halved
      {twelve, "11:59:59P", 49022, "11:59:59P"},
      {twelve, "24:00", -1, nullptr},
      {twelve, "1:60", -1, nullptr},
      {twelve, "1:00:60", -1, nullptr},
      {twelve, "", -1, nullptr},
      {twelve, "NOON", -1, nullptr},
      {twelve, "14", -1, nullptr},
      {twentyFour, "13:45P", Time(13, 45, 0), "13:45:00 "},
      {twentyFour, "", Time(0, 0, 0), "0:00:00 "},
      {twentyFour, "14", Time(14, 0, 0), "14:00:00 "},
      {twentyFour, "23:59:59", 49022, "23:59:59 "},
      {twentyFour, "24", -1, nullptr},
      {"iTime=1\niTLZero=1\nsTime=.\n", "7.05", Time(7, 5, 0), "07.05.00 "},
  };
  for (const auto& c : cases) {
    UseIntl(c.intl);
    messages_.clear();
    // No row stores 2 (four seconds past midnight), so a start time that was not written shows up
    // even in the rows that expect 0.
    searchCriteria.ranges.startTime = 2;
    SetField(IDC_TIME_FROM, c.typed);
    // Readable under every accepted row's settings, so the outcome depends on the From field
    // alone. Some rows start later than this, such as 11:59:59P, and are still taken: the two ends
    // are not compared.
    SetField(IDC_TIME_TO, "11:00P");
    const std::string where = std::string(c.intl) + " typed " + c.typed;
    if (c.stored < 0) {
      EXPECT_EQ(ReadTimeRange(findPanel), 1) << where;
      EXPECT_EQ(searchCriteria.ranges.startTime, 2) << where;
      EXPECT_EQ(FieldText(IDC_TIME_FROM), c.typed) << where;
      EXPECT_EQ(messages_, std::vector<std::string>{"Invalid From Time."}) << where;
    } else {
      EXPECT_EQ(ReadTimeRange(findPanel), 0) << where;
      EXPECT_EQ(searchCriteria.ranges.startTime, c.stored) << where;
      EXPECT_EQ(FieldText(IDC_TIME_FROM), c.shown) << where;
      EXPECT_TRUE(messages_.empty()) << where;
    }
  }
}

// Storing and rewriting are separate steps: the From time is stored as soon as it is read, but the
// fields are rewritten only after both times are accepted.
TEST_F(RangeFields, ABadToTimeKeepsTheNewFromTimeAndRewritesNeitherField) {
  SetField(IDC_TIME_FROM, "1:45P");
  SetField(IDC_TIME_TO, "25:00");
  EXPECT_EQ(ReadTimeRange(findPanel), 1);
  EXPECT_EQ(messages_, std::vector<std::string>{"Invalid To Time."});
  EXPECT_EQ(searchCriteria.ranges.startTime, Time(13, 45, 0));
  EXPECT_EQ(searchCriteria.ranges.endTime, 49022);
  EXPECT_EQ(FieldText(IDC_TIME_FROM), "1:45P");
  EXPECT_EQ(FieldText(IDC_TIME_TO), "25:00");
}

// No size entry is refused: text without a leading number counts as 0. 4294967296 is 2 to the 32nd
// and wraps to 0, and twenty nines leave 1661992959.
TEST_F(RangeFields, SizesDropGroupingAndTrailingTextAndWrapAt32Bits) {
  const struct {
    const char* typed;
    // Signed in storage but shown as unsigned, so -1 appears as 4,294,967,295 and that text reads
    // back as -1.
    LONG stored;
    const char* shown;
  } cases[] = {
      {"1,234", 1234, "1,234"},
      {"1234", 1234, "1,234"},
      {"10K", 10, "10"},
      {"abc", 0, "0"},
      {"", 0, "0"},
      {"-1", -1, "4,294,967,295"},
      {"  +42", 42, "42"},
      {"4294967296", 0, "0"},
      {"4,294,967,295", -1, "4,294,967,295"},
      {"99999999999999999999", static_cast<LONG>(1661992959u), "1,661,992,959"},
  };
  for (const auto& c : cases) {
    SetField(IDC_SIZE_FROM, c.typed);
    SetField(IDC_SIZE_TO, "2,147,483,647");
    EXPECT_EQ(ReadSizeRange(findPanel), 0) << c.typed;
    EXPECT_EQ(searchCriteria.ranges.startSize, c.stored) << c.typed;
    EXPECT_EQ(searchCriteria.ranges.endSize, 2147483647) << c.typed;
    EXPECT_EQ(FieldText(IDC_SIZE_FROM), c.shown) << c.typed;
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(RangeFields, TheResetRangesShowInTheCurrentFormat) {
  const struct {
    const char* intl;
    const char* dates[2];
    const char* times[2];
  } cases[] = {
      {"", {"01/1/1980", "12/31/2099"}, {"12:00:00A", "11:59:59P"}},
      {"sShortDate=M/d/yy\n", {"1/1/1980", "12/31/2099"}, {"12:00:00A", "11:59:59P"}},
      {"iDate=1\niTime=1\nsDate=.\nsShortDate=dd.MM.yyyy\n",
       {"01.01.1980", "31.12.2099"},
       {"0:00:00 ", "23:59:59 "}},
  };
  for (const auto& c : cases) {
    UseIntl(c.intl);
    // The first row shows the fixture's ranges; each later row shows what the previous row read
    // back, so a value that drifted in one format would carry into the next.
    ShowDateRange(findPanel);
    ShowTimeRange(findPanel);
    ShowSizeRange(findPanel);
    EXPECT_EQ(FieldText(IDC_DATE_FROM), c.dates[0]) << c.intl;
    EXPECT_EQ(FieldText(IDC_DATE_TO), c.dates[1]) << c.intl;
    EXPECT_EQ(FieldText(IDC_TIME_FROM), c.times[0]) << c.intl;
    EXPECT_EQ(FieldText(IDC_TIME_TO), c.times[1]) << c.intl;
    EXPECT_EQ(FieldText(IDC_SIZE_FROM), "0");
    EXPECT_EQ(FieldText(IDC_SIZE_TO), "2,147,483,647");
    // What is shown reads back as the same values.
    EXPECT_EQ(ReadDateRange(findPanel), 0) << c.intl;
    // The end time survives only because 23:59:59 is read as 49022; plain halving of the seconds
    // would bring back 49021.
    EXPECT_EQ(ReadTimeRange(findPanel), 0) << c.intl;
    EXPECT_EQ(searchCriteria.ranges.startDate, 33);
    EXPECT_EQ(searchCriteria.ranges.endDate, 61343);
    EXPECT_EQ(searchCriteria.ranges.startTime, 0);
    EXPECT_EQ(searchCriteria.ranges.endTime, 49022);
  }
}

TEST_F(RangeFields, HostileTextIsCutOrRefusedNeverOverrun) {
  const std::string longDigits(5000, '9');
  const std::string cases[] = {
      longDigits,
      "1/1/90" + std::string(4000, 'x'),
      std::string("\x01\x02\x7f/\x1b/\x80\xff"),
      std::string("\xc3\xa9\xe2\x80\xaf:\xf0\x9f\x98\x80"),
      std::string(159, ' ') + "1/1/1990",  // the date lies past the 159 characters read
      "%s%n%x/%s/%d",
  };
  for (const std::string& text : cases) {
    for (int field :
         {IDC_DATE_FROM, IDC_DATE_TO, IDC_TIME_FROM, IDC_TIME_TO, IDC_SIZE_FROM, IDC_SIZE_TO})
      SetField(field, text);
    messages_.clear();
    EXPECT_EQ(ReadDateRange(findPanel), 1) << text.substr(0, 40);
    EXPECT_EQ(ReadTimeRange(findPanel), 1) << text.substr(0, 40);
    EXPECT_EQ(ReadSizeRange(findPanel), 0);
    // One message for the From date and one for the From time, since each reading stops at its
    // first bad field and sizes raise none.
    EXPECT_EQ(messages_.size(), 2u);
  }
  EXPECT_EQ(searchCriteria.ranges.startDate, 33);
  EXPECT_EQ(searchCriteria.ranges.startTime, 0);
}

// A plain TEST, as the scanner takes everything it needs as arguments. It stops at the first piece
// that doesn't fit, so "1 :2" yields one number. Values outside a WORD, negative ones included,
// become 65535 and do not wrap, which is how 65537 fails as a month instead of passing as 1.
TEST(FieldScan, SeparatorsAndTheMarkFollowTheScanRules) {
  const struct {
    const char* text;
    char separator;
    int count;
    bool mark;
    // Counts the numbers plus the mark when one was read: "1:2:3P" gives 4, "1:2:3" gives 3.
    int stored;
    WORD numbers[3];
    char markRead;
  } cases[] = {
      {"1:2:3P", ':', 3, true, 4, {1, 2, 3}, 'P'},
      {"1:2:3", ':', 3, true, 3, {1, 2, 3}, '-'},  // no character after the numbers
      {" 1: 2:3 ", ':', 3, true, 4, {1, 2, 3}, ' '},
      {"1 :2", ':', 2, false, 1, {1, 0, 0}, '-'},
      {"1:x", ':', 3, true, 1, {1, 0, 0}, '-'},
      {"12", '\0', 3, false, 1, {12, 0, 0}, '-'},
      {"1 2 3", '\0', 3, false, 3, {1, 2, 3}, '-'},
      {"1\t\n2", ' ', 2, true, 2, {1, 2, 0}, '-'},
      {"70000", ':', 1, false, 1, {65535, 0, 0}, '-'},
      {"-0:-3", ':', 2, false, 2, {0, 65535, 0}, '-'},
      {"+:1", ':', 2, false, 0, {0, 0, 0}, '-'},
  };
  for (const auto& c : cases) {
    // Preset so that the checks below can tell what the scan left untouched: numbers it did not
    // reach stay 0 and an unread mark stays '-'.
    WORD numbers[3] = {0, 0, 0};
    char mark = '-';
    EXPECT_EQ(ScanFieldNumbers(c.text, c.separator, c.count, numbers, c.mark ? &mark : nullptr),
              c.stored)
        << c.text;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(numbers[i], c.numbers[i]) << c.text << " #" << i;
    EXPECT_EQ(mark, c.markRead) << c.text;
  }
}

}  // namespace
}  // namespace criteriatest
