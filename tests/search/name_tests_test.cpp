// The wildcard template, the wildcard name test and the regular-expression name test, in both
// name modes of the DOS layer.
#include "search/name_tests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/testing.h"
#include "search/regex/regex.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(BuildWildcardTemplateTest, BuildsTheTwelvePositions) {
  struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"*.*", "????????.???"},  {"*.TXT", "????????.TXT"}, {"A*", "A???????.   "},
      {"ABC", "ABC     .   "},  {"ABC.D", "ABC     .D  "}, {"*.", "????????.   "},
      {"A?", "A?      .   "},   {"", "        .   "},     {".TXT", "        .TXT"},
      {"ABCDEFGH*", "ABCDEFGH.   "}, {"A*.T*", "A???????.T??"}, {"README.TXT", "README  .TXT"},
      // Longer than a DOS pattern: only 12 positions are ever written.
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"}, {"A.BCDEFGHIJKLMN", "A       .BCD"},
  };
  for (const auto& c : cases) {
    char wildcardTemplate[WildcardTemplateSize + 4];
    std::memset(wildcardTemplate, '#', sizeof wildcardTemplate);
    BuildWildcardTemplate(c.pattern, wildcardTemplate);
    EXPECT_STREQ(wildcardTemplate, c.expected) << c.pattern;
    EXPECT_EQ(wildcardTemplate[WildcardTemplateSize], '#') << c.pattern;
  }
}

TEST(JoinShortNameTest, CutsTheLastComponentToEightDotThree) {
  struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"README.TXT", "README.TXT"},        {"SUB/DEEPER/README.TXT", "README.TXT"},
      {"SUB\\README", "README"},           {"LONGNAMEFILE.HTML", "LONGNAME.HTM"},
      {"A.B.C", "A.B.C"},                  {"ARCHIVE.TAR.GZ", "ARCHIVE..GZ"},
      {".profile", ".pro"},                {"DIR/", ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGH"},
  };
  for (const auto& c : cases) {
    char shortName[ShortNameSize];
    EXPECT_STREQ(JoinShortName(c.name, shortName), c.expected) << c.name;
  }
}

// Name tests read the name mode of the DOS layer and the code pages from SYSTEM.INI in a Windows
// directory of their own.
class NameTestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    searchCriteria = SearchCriteria{};
    UseLongNames(true);
  }
  void TearDown() override { platform::ResetPlatformForTests(); }

  void UseLongNames(bool longNames) {
    windir_.write("SYSTEM.INI",
                  std::string("[DOS]\nLongNames=") + (longNames ? "Yes" : "No") + "\n");
    platform::ResetPlatformForTests();
    ASSERT_EQ(DosUsesLongNames(), longNames ? TRUE : FALSE);
  }

  // Prepares the wildcard test for PATTERN the way a search does.
  void UseWildcard(const char* pattern) {
    lstrcpy(searchCriteria.pattern, pattern);
    BuildWildcardTemplate(pattern, preparedPattern);
  }

  trawltest::TempDir windir_;
  trawltest::ScopedEnv windirEnv_{"TRAWLER_WINDIR", windir_.path().string()};
};

struct NameCase {
  const char* pattern;
  const char* name;
  int shortNames;  // expected verdict in short-name mode
  int longNames;   // expected verdict in long-name mode
};

TEST_F(NameTestsTest, MatchWildcardTemplate) {
  const NameCase cases[] = {
      // 8.3 names: the template rule in both modes.
      {"*.", "README", 1, 1},
      {"*.", "README.TXT", 0, 0},
      {"A?", "A", 1, 1},
      {"A?", "AB", 1, 1},
      {"A?", "ABC", 0, 0},
      {"*.TXT", "readme.txt", 1, 1},
      {"*.txt", "README.TXT", 1, 1},
      {"README.TXT", "SUB/README.TXT", 1, 1},
      {"README.TXT", "SUB\\DEEPER\\README.TXT", 1, 1},
      {"README.TX", "README.TXT", 0, 0},
      {"R*.T?T", "REPORT.TXT", 1, 1},
      {"*.*", "README", 1, 1},
      // Longer names: cut to 8.3 in short-name mode, the generalised rule in long-name mode.
      {"*.*", "LongNameFile.html", 1, 1},
      {"*.*", "archive.tar.gz", 1, 1},
      {"*.HTM", "page.html", 1, 0},
      {"*.HTML", "page.html", 1, 1},  // the template holds only .HTM
      {"LONGNAME.*", "longnamefile.txt", 1, 0},
      {"LONG*.*", "longnamefile.txt", 1, 1},
      {"*.GZ", "SUB/archive.tar.gz", 1, 1},
      {"*.", "ABCDEFGHIJ", 1, 1},
      {"*.*", "A.BCDEFG.Y", 1, 1},
      {"*.Y", "A.BCDEFG.Y", 1, 1},
      {"*.C", "A.B.C", 0, 1},
      {"A.B.C", "a.b.c", 1, 1},
  };
  for (bool longNames : {false, true}) {
    UseLongNames(longNames);
    for (const NameCase& c : cases) {
      UseWildcard(c.pattern);
      EXPECT_EQ(MatchWildcardTemplate(c.name, preparedPattern, 0, 0, 0),
                longNames ? c.longNames : c.shortNames)
          << (longNames ? "long" : "short") << " names, pattern " << c.pattern << ", name "
          << c.name;
    }
  }
}

TEST_F(NameTestsTest, MatchRegexName) {
  const NameCase cases[] = {
      {"AD", "README", 1, 1},
      {"^AD", "README", 0, 0},
      {"^READ.*E$", "readme", 1, 1},
      {"^README\\.TXT$", "SUB/DEEPER/readme.txt", 1, 1},
      {"^SUB", "SUB/README", 0, 0},
      {"^SUB", "SUB\\README", 0, 0},
      {"^LONGNAME\\.HTM$", "sub/LongNameFile.html", 1, 0},
      {"^LONGNAMEFILE\\.HTML$", "sub/LongNameFile.html", 0, 1},
      {"\\.TAR\\.GZ$", "backup.tar.gz", 0, 1},
      {"^CAF\xC3\x89\\.", "caf\xC3\xA9.txt", 1, 1},
  };
  for (bool longNames : {false, true}) {
    UseLongNames(longNames);
    for (const NameCase& c : cases) {
      ASSERT_EQ(CompileExpression(c.pattern), nullptr) << c.pattern;
      EXPECT_EQ(MatchRegexName(c.name, preparedPattern, 0, 0, 0),
                longNames ? c.longNames : c.shortNames)
          << (longNames ? "long" : "short") << " names, pattern " << c.pattern << ", name "
          << c.name;
    }
  }
  // A name longer than any file system gives is tested by its first 259 bytes.
  std::string huge(5000, 'A');
  ASSERT_EQ(CompileExpression("^A*$"), nullptr);
  EXPECT_EQ(MatchRegexName(huge.c_str(), preparedPattern, 0, 0, 0), 1);
}

// Both tests apply the ranges before the name.
TEST_F(NameTestsTest, RangesComeFirst) {
  SearchRanges& ranges = searchCriteria.ranges;
  ranges.dateRangeActive = 1;
  ranges.startDate = ranges.endDate = (14 << 9) | (6 << 5) | 15;  // 1994-06-15
  ranges.timeRangeActive = 1;
  ranges.startTime = 12 << 11;
  ranges.endTime = 13 << 11;
  ranges.sizeRangeActive = 1;
  ranges.startSize = 100;
  ranges.endSize = 200;
  const DosDate date = ranges.startDate;
  const DosTime time = ranges.startTime;
  struct {
    DosDate date;
    DosTime time;
    DWORD size;
    int expected;
  } cases[] = {
      {date, time, 150, 1},
      {static_cast<DosDate>(date + 1), time, 150, 0},
      {date, static_cast<DosTime>(ranges.endTime + 1), 150, 0},
      {date, time, 99, 0},
  };
  UseWildcard("*.*");
  ASSERT_EQ(CompileExpression("."), nullptr);
  for (const auto& c : cases) {
    EXPECT_EQ(MatchWildcardTemplate("README.TXT", preparedPattern, c.date, c.time, c.size),
              c.expected);
    EXPECT_EQ(MatchRegexName("README.TXT", preparedPattern, c.date, c.time, c.size), c.expected);
  }
}

}  // namespace
