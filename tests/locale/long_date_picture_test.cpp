#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "locale/date_pictures.h"
#include "locale/intl.h"
#include "tests/locale/intl_setup.h"

namespace {

// The conversion letters of FORMAT in order ("%9s %2u, %04u" gives "suu"); "%%" is no conversion.
std::string ConversionLetters(const char* format) {
  std::string letters;
  for (const char* position = format; *position != '\0'; ++position) {
    if (*position != '%') continue;
    ++position;
    if (*position == '%') continue;
    while (*position == '0' || (*position >= '1' && *position <= '9')) ++position;
    letters += *position;
    if (*position == '\0') break;
  }
  return letters;
}

// The conversion letters FormatLongDate's values need: a month of width 1 or 2 is a number.
std::string ExpectedLetters(const IntlSettings& settings) {
  std::string letters;
  for (int part = 0; part < 3; ++part) {
    const bool monthText = settings.longDateOrder[part] == 'm' && settings.longDateWidths[part] > 2;
    letters += monthText ? 's' : 'u';
  }
  return letters;
}

// Any long-date picture WIN.INI may hold, however odd, gives a format whose conversions match
// the values FormatLongDate passes (a '%' in the text cannot become a conversion) and a date of
// at most 25 characters. Pictures are drawn from the characters that matter to the reader.
TEST(LongDatePictureTest, EveryPictureGivesASafeFormat) {
  trawltest::IntlSetup intl("");
  const std::string alphabet[] = {"d", "M", "y", "m", "D", "Y", "%", "'", " ", ",", "s", "u",
                                  "\xC3\xA9", "\xE5\xB9\xB4", "\x82"};
  std::mt19937 random(20260101);
  for (int round = 0; round < 20000; ++round) {
    std::string picture;
    const int length = std::uniform_int_distribution<int>(0, 39)(random);
    while (true) {
      const std::string& piece =
          alphabet[std::uniform_int_distribution<int>(0, std::size(alphabet) - 1)(random)];
      if (static_cast<int>(picture.size() + piece.size()) > length) break;
      picture += piece;
    }
    IntlSettings settings = intlSettings;
    if (!BuildLongDateFormat(picture.c_str(), settings)) continue;
    ASSERT_LT(std::strlen(settings.longDateFormat), sizeof settings.longDateFormat) << picture;
    ASSERT_EQ(ConversionLetters(settings.longDateFormat), ExpectedLetters(settings))
        << "picture \"" << picture << "\" gives \"" << settings.longDateFormat << "\"";

    const IntlSettings saved = intlSettings;
    intlSettings = settings;
    char out[40];
    for (const WORD month : {0, 9, 15, 20})
      for (const WORD year : {1980, 2107}) {
        FormatLongDate(out, year, month, 31);
        ASSERT_LE(std::strlen(out), 25u) << "picture \"" << picture << "\" gives \"" << out << "\"";
      }
    intlSettings = saved;
  }
}

}  // namespace
