// The wildcard rule: the 12-position template for 8.3 names and its generalisation.
#include "platform/dos/wildcard.h"

#include <gtest/gtest.h>

#include "platform/win16.h"

namespace {

TEST(WildcardTemplate, PatternsFillTwelvePositions) {
  const struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"*.*", "????????.???"},  {"*.TXT", "????????.TXT"},  {"A*", "A???????.   "},
      {"ABC", "ABC     .   "},  {"ABC.D", "ABC     .D  "},  {"*.", "????????.   "},
      {"a?", "A?      .   "},   {"*A.TXT", "????????A.TX"}, {"READMEFILE.TXT", "READMEFILE.T"},
      {"AB.*", "AB      .???"}, {"", "        .   "},
  };
  // Blanks are compared too: they mark positions where a name must have nothing, so the empty
  // pattern yields blanks around a dot, not a pattern for everything.
  for (const auto& c : cases)
    EXPECT_EQ(platform::WildcardPattern(c.pattern).Template(), c.expected) << c.pattern;
}

// For 8.3 names a question mark also accepts the blank after a short name: A? takes A and AB, but
// in ABC the C meets a blank. A star alone leaves the extension blank, so it refuses README.TXT.
// Any directory before the name is ignored.
TEST(DosMatchWildcard, FollowsTheTemplateForShortNamesAndGeneralisesIt) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      // 8.3 names, the template rule to the letter.
      {"*.*", "README.TXT", true},
      {"*.*", "README", true},
      {"*.*", ".", true},
      {"*.*", "..", true},
      {"*.txt", "README.TXT", true},
      {"*.TXT", "readme.txt", true},
      {"*.TXT", "README.TX", false},
      {"*.", "README", true},
      {"*.", "README.TXT", false},
      {"*", "README", true},
      {"*", "README.TXT", false},
      {"A?", "A", true},
      {"A?", "AB", true},
      {"A?", "ABC", false},
      {"R*.T?T", "README.TXT", true},
      {"*A.TXT", "DATA.TXT", false},  // '*' fills the name part; 'A' lands on the dot
      {"README.TXT", "SUB/README.TXT", true},
      {"README.TXT", "SUB\\DIR\\readme.txt", true},
      // Longer names: the parts around the last dot.
      {"*.*", "averyverylongname", true},
      {"*.*", ".bashrc", true},
      {"*.*", "archive.tar.gz", true},
      {"*.gz", "archive.tar.gz", true},
      {"*.tar.gz", "Archive.TAR.gz", true},
      {"*.TXT", "Long File Name.txt", true},
      {"*.TXT", "notes.text", false},
      {"*.TX?", "longername.tx", true},
      {"*.TX?", "longername.t", false},
      {"LONG*", "longfilename", true},
      {"*", "longfilename", true},
      {"*", "longfile.name", false},
      {"*.", "longfilename", true},
      {"*.", "longfile.name", false},
      {"LONG?NAME.TXT", "long_name.txt", true},
      {"LONG?NAME.TXT", "longname.txt", false},  // '?' is "none" only at the end of its part
      {"*NAME??.TXT", "long_name.txt", true},
      {"*.ZIP", "backup.2024.zip", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DosMatchWildcard(c.pattern, c.name), c.matches ? TRUE : FALSE)
        << c.pattern << " against " << c.name;
}

}  // namespace
