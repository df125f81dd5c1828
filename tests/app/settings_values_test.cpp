// The value forms of trawl.ini: dates and times with decimal, octal and hexadecimal parts, sizes
// with the locale's digit grouping and wrap-around, and the Directories values.
#include <gtest/gtest.h>

#include <string>

#include "app/settings_values.h"
#include "locale/intl.h"
#include "platform/testing.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SettingsValues, DatesAndTimesReadAsThreeIntegersInAnyBase) {
  // A date packs into 16 bits as (year - 1980) * 512 + month * 32 + day, so 1980,1,1 gives 32 + 1
  // = 33 and 2099,12,31 gives 60928 + 384 + 31 = 61343. A time packs as hour * 2048 + minute * 32
  // + seconds / 2. Parts are not checked against the calendar or the clock; what does not fit is
  // cut to the low 16 bits, so an hour of -1 gives 63488.
  const struct {
    const char* text;
    bool isDate;
    WORD expected;
  } kCases[] = {
      {"1980,1,1", true, 33},
      {"2099,12,31", true, 61343},
      {" 2026 , 5,1", true, 0},    // a blank before a comma stops the scan: the default
      {"2026, 5, 1", true, (46 << 9) | (5 << 5) | 1},
      {"1980,010,011", true, (8 << 5) | 9},     // octal: 9 August 1980
      {"0x7BC,0xC,0x1F", true, LastDosDate - (119 << 9)},  // hexadecimal: 31 December 1980
      {"1980,08,09", true, 0},  // "08" stops after the octal 0: not three integers, the default
      {"99999,99,99", true, static_cast<WORD>((99999 - 1980) * 512 + 99 * 32 + 99)},
      {"4294969276,1,1", true, 33},  // 2^32 + 1980 wraps to 1980
      {"abc", true, 0},
      {"", false, 0},
      {"1980,1", true, 0},
      {"0,0,0", false, 0},
      {"23,59,60", false, EndOfDayDosTime},
      {"12,30,3", false, 12 * 2048 + 30 * 32 + 1},  // odd seconds lose their remainder
      {"-1,0,0", false, static_cast<WORD>(-2048)},
      {"23,59", false, 0},
  };
  // The default passed is 0, so an expected 0 stands for a text that was not read, except for
  // 0,0,0, which packs to 0 itself.
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.text);
    if (testCase.isDate)
      EXPECT_EQ(ReadDateValue(testCase.text, 0), testCase.expected);
    else
      EXPECT_EQ(ReadTimeValue(testCase.text, 0), testCase.expected);
  }
}

TEST(SettingsValues, WrittenDatesAndTimesAreDecimalAndReadBack) {
  char text[20];
  // The last two values are no calendar dates: 0 has month 0 and day 0, and 0xFFFF splits into
  // 2107, 15 and 31. They must survive the round trip all the same.
  for (WORD date : {WORD{33}, WORD{61343}, WORD{0}, WORD{0xFFFF}}) {
    WriteDateValue(text, date);
    // With 1 as the default, a failed read of the text for date 0 cannot pass as a match.
    EXPECT_EQ(ReadDateValue(text, 1), date) << text;
  }
  WriteDateValue(text, 33);
  EXPECT_STREQ(text, "1980,1,1");
  WriteTimeValue(text, EndOfDayDosTime);
  EXPECT_STREQ(text, "23,59,60");
  WriteTimeValue(text, 12 * 2048 + 30 * 32 + 1);
  EXPECT_STREQ(text, "12,30,2");
}

TEST(SettingsValues, SizesDropTheLocaleGroupingAndWrapModulo2To32) {
  trawltest::TempDir windir;
  trawltest::ScopedEnv windows("TRAWLER_WINDIR", windir.path().string());
  // With the dot as the separator, 1.234.567 reads as one number while 1,5 stops at the comma and
  // gives 1. The file has to be in place before LoadIntlSettings runs.
  windir.write("WIN.INI", "[intl]\nsThousand=.\n");
  platform::ResetPlatformForTests();
  LoadIntlSettings();
  // The result is the value modulo 2^32 taken as signed: 4294967295 becomes -1, and 99999999999999
  // less 23283 * 2^32 leaves 276447231.
  const struct {
    const char* text;
    LONG expected;
  } kCases[] = {{"1.234.567", 1234567},   {"4294967295", -1}, {"4294967296", 0},
                {"99999999999999", 276447231}, {"-1", -1},    {"12K", 12},
                {"", 0},                   {"1,5", 1}};
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.text);
    char text[20];
    lstrcpyn(text, testCase.text, sizeof text);
    EXPECT_EQ(ReadSizeValue(text), testCase.expected);
  }
  char text[20];
  // Sizes are written as unsigned numbers, so -1 gives the same 4294967295 that reads back as -1.
  WriteSizeValue(text, -1);
  EXPECT_STREQ(text, "4294967295");
  platform::ResetPlatformForTests();
}

TEST(SettingsValues, DirectoryValuesOfTheirOwnDriveOnly) {
  // A value is taken when it starts with its own drive letter, in either case, a colon and a
  // backslash. The path ends at the first comma, and the part up to the next comma must be exactly
  // Yes to check the drive.
  const struct {
    const char* value;
    char letter;
    BOOL taken;
    const char* path;
    BOOL checked;
  } kCases[] = {
      {"D:\\WORK,Yes", 'D', TRUE, "D:\\WORK", TRUE},
      {"C:\\...,Yes", 'C', TRUE, "C:\\...", TRUE},
      {"C:\\,No", 'C', TRUE, "C:\\", FALSE},
      {"C:\\,yes", 'C', TRUE, "C:\\", FALSE},
      {"C:\\DOS", 'C', TRUE, "C:\\DOS", FALSE},  // no check part: unchecked
      {"c:\\dos,Yes,more", 'C', TRUE, "c:\\dos", TRUE},
      {"C:\\A,Yess", 'C', TRUE, "C:\\A", FALSE},
      {"X:\\WORK,Yes", 'C', FALSE, "", FALSE},  // another drive's folder
      {",Yes", 'C', FALSE, "", FALSE},
      {"C:WORK,Yes", 'C', FALSE, "", FALSE},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.value);
    // Both results are set again for each case, because the refused values expect an empty path
    // and FALSE.
    char path[DriveItemTextSize] = "";
    BOOL checked = FALSE;
    EXPECT_EQ(SplitDirectoryValue(testCase.value, testCase.letter, path, &checked), testCase.taken);
    EXPECT_STREQ(path, testCase.path);
    EXPECT_EQ(checked, testCase.checked);
  }
  char value[DriveItemTextSize];
  // The three dots of the menu text are dropped on writing, whereas SplitDirectoryValue keeps them
  // as part of the path.
  WriteDirectoryValue(value, "C:\\...", TRUE);
  EXPECT_STREQ(value, "C:\\,Yes");
  WriteDirectoryValue(value, "D:\\WORK...", FALSE);
  EXPECT_STREQ(value, "D:\\WORK,No");
}

// The longest directory of either name mode is split and written whole; an item text past the
// name mode's limit, which the menu never holds, is cut to it.
TEST(SettingsValues, DirectoryValuesUpToTheNameModesPathLimit) {
  trawltest::TempDir windir;
  trawltest::ScopedEnv windows("TRAWLER_WINDIR", windir.path().string());
  for (const char* systemIni : {"", "[DOS]\nLongNames=No\n"}) {
    windir.write("SYSTEM.INI", systemIni);
    platform::ResetPlatformForTests();
    const int limit = DosMaxPath();
    EXPECT_EQ(limit, *systemIni == '\0' ? DOS_MAX_LONG_PATH : DOS_MAX_PATH);
    // The drive prefix takes 3 characters, so limit - 3 letters make a path of exactly the limit.
    const std::string longest = "C:\\" + std::string(static_cast<size_t>(limit - 3), 'A');
    char path[DriveItemTextSize] = "";
    BOOL checked = FALSE;
    // The dots come on top of the limit, so a buffer of DriveItemTextSize must hold limit + 3
    // characters and the terminator; the written form with ,Yes needs one more.
    EXPECT_TRUE(SplitDirectoryValue((longest + "...,Yes").c_str(), 'C', path, &checked));
    EXPECT_EQ(std::string(path), longest + "...");
    EXPECT_TRUE(checked);
    char value[DriveItemTextSize];
    WriteDirectoryValue(value, (longest + "...").c_str(), TRUE);
    EXPECT_EQ(std::string(value), longest + ",Yes");
    // One letter too many: the B is cut off along with the dots, but the check part is still
    // written whole after the directory.
    WriteDirectoryValue(value, (longest + "B...").c_str(), FALSE);
    EXPECT_EQ(std::string(value), longest + ",No");
  }
  platform::ResetPlatformForTests();
}

}  // namespace
