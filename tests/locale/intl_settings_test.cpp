/*
 * Checks how international settings lines become the fields of the global intlSettings, which the
 * tests read while an IntlSetup is alive. Separators and marks are stored cut to size. The date
 * pictures are turned into printf formats, and the long one also into an order and three widths. A
 * long picture of an unexpected shape gives the default format, order and widths.
 */
#include <gtest/gtest.h>

#include <string>

#include "locale/intl.h"
#include "tests/locale/intl_setup.h"

namespace {

TEST(LoadIntlSettingsTest, MissingKeysGiveTheClassicDefaults) {
  trawltest::IntlSetup intl("");
  const IntlSettings& s = intlSettings;
  EXPECT_STREQ(s.thousandSeparator, ",");
  EXPECT_STREQ(s.timeSeparator, ":");
  EXPECT_STREQ(s.dateSeparator, "/");
  EXPECT_EQ(s.timeStyle, 0);
  EXPECT_EQ(s.dateOrder, 0);
  EXPECT_EQ(s.hourLeadingZero, 0);
  EXPECT_STREQ(s.morningMark, "AM");
  EXPECT_STREQ(s.afternoonMark, "PM");
  // The field format ends in %c for a single letter, the list format in %s for the whole mark.
  EXPECT_STREQ(s.fieldTimeFormat, "%u%s%02u%s%02u%c");
  EXPECT_STREQ(s.listTimeFormat, "%u%s%02u%s%02u%s");
  EXPECT_STREQ(s.shortDateFormat, "%02u%c%01u%c%01u");
  EXPECT_STREQ(s.longDateFormat, "%9s %2u, %04u");
  EXPECT_STREQ(s.longDateOrder, "mdy");
  EXPECT_EQ(s.longDateWidths[0], 9);
  EXPECT_EQ(s.longDateWidths[1], 1);
  EXPECT_EQ(s.longDateWidths[2], 4);
}

TEST(LoadIntlSettingsTest, ReadsEveryKeyAndCutsLongValues) {
  // The time separator keeps two characters, the other two separators one, and the marks at most
  // eight bytes. The second mark is three characters of three bytes each, so it stops at six
  // bytes, the last whole character that fits.
  trawltest::IntlSetup intl(
      "sThousand=.'\niTime=1\niTLZero=1\nsTime=h:m\niDate=2\nsDate=-x\n"
      "s1159=morning-x\ns2359=\xE5\x8D\x88\xE5\xBE\x8C\xE5\x8D\x88\n");
  const IntlSettings& s = intlSettings;
  EXPECT_STREQ(s.thousandSeparator, ".");
  EXPECT_STREQ(s.timeSeparator, "h:");
  EXPECT_STREQ(s.dateSeparator, "-");
  EXPECT_EQ(s.timeStyle, 1);
  EXPECT_EQ(s.dateOrder, 2);
  EXPECT_EQ(s.hourLeadingZero, 1);
  EXPECT_STREQ(s.morningMark, "morning-");
  EXPECT_STREQ(s.afternoonMark, "\xE5\x8D\x88\xE5\xBE\x8C");  // 8 bytes would split a character
  EXPECT_STREQ(s.fieldTimeFormat, "%02u%s%02u%s%02u%c");
  EXPECT_STREQ(s.listTimeFormat, "%02u%s%02u%s%02u%s");
}

TEST(LoadIntlSettingsTest, KeepsAWideSeparatorAsASpace) {
  // Both separators take more than one byte in UTF-8, so a blank is stored in their place.
  trawltest::IntlSetup intl("sThousand=\xE2\x80\xAF\nsDate=\xC2\xB7\n");
  EXPECT_STREQ(intlSettings.thousandSeparator, " ");
  EXPECT_STREQ(intlSettings.dateSeparator, " ");
}

struct ShortPictureCase {
  const char* keys;
  const char* expected;
};

// The length of a run gives the width: dd.MM.yyyy becomes 2, 2 and 4. A fourth piece is ignored,
// and a key that is present without a value gives three zero widths, not the defaults of a missing
// key.
const ShortPictureCase kShortPictureCases[] = {
    {"sShortDate=yy/M/d\n", "%02u%c%01u%c%01u"},
    {"sShortDate=M/d/yy\n", "%01u%c%01u%c%02u"},
    {"sDate=.\nsShortDate=dd.MM.yyyy\n", "%02u%c%02u%c%04u"},
    {"sShortDate=//yy//M/\n", "%02u%c%01u%c%00u"},  // runs and ends make no empty piece
    {"sShortDate=yy\n", "%02u%c%00u%c%00u"},        // missing pieces have width 0
    {"sShortDate=yyyyyyyy/MMMMMM/dddd/x\n", "%04u%c%04u%c%04u"},  // widths stop at 4
    {"sShortDate=\n", "%00u%c%00u%c%00u"},
};

TEST(LoadIntlSettingsTest, TakesShortDateWidthsFromThePicture) {
  for (const ShortPictureCase& test : kShortPictureCases) {
    trawltest::IntlSetup intl(test.keys);
    EXPECT_STREQ(intlSettings.shortDateFormat, test.expected) << test.keys;
  }
}

struct LongPictureCase {
  const char* picture;
  const char* format;
  const char* order;
  // Widths follow the picture's order, so widths[i] goes with order[i]: yy MMM dd gives 2, 3, 2
  // under ymd.
  int widths[3];
};

// A single d becomes %2u, padded with a blank, and dd becomes %02u; MMMM is stored as width 9.
// Percent signs are doubled because the text goes into a printf format: two become four, while
// five are cut to four and become eight.
const LongPictureCase kLongPictureCases[] = {
    {"dddd, MMMM d, yyyy", "%9s %2u, %04u", "mdy", {9, 1, 4}},
    {"dddd d. MMMM yyyy", "%2u. %9s %04u", "dmy", {1, 9, 4}},
    {"ddd, yy MMM dd", "%02u %03s %02u", "ymd", {2, 3, 2}},
    {"dddd dd/MM/yy", "%02u/%02u/%02u", "dmy", {2, 2, 2}},
    {"dddd, M-d-yyyy", "%2u-%2u-%04u", "mdy", {1, 1, 4}},
    {"dddd MMMMMMM d yyyy", "%9s %2u %04u", "mdy", {5, 1, 4}},  // a run keeps five letters
    {"dddd, MMMM d.-.-.-yyyy", "%9s %2u.-.-.%04u", "mdy", {9, 1, 4}},
    {"dddd, d%%MMMM yyyy", "%2u%%%%%9s %04u", "dmy", {1, 9, 4}},  // '%' is text, not a conversion
    {"dddd, d%%%%%MMMM yyyy", "%2u%%%%%%%%%9s %04u", "dmy", {1, 9, 4}},
    {"dddd, d%%s%%MMMM yyyy", "%9s %2u, %04u", "mdy", {9, 1, 4}},  // not a date: the default
    // Pictures without the weekday, text, part, text, part, text, part shape give the default.
    {"yyyy-MM-dd", "%9s %2u, %04u", "mdy", {9, 1, 4}},
    {"dddd, d' de 'MMMM yyyy", "%9s %2u, %04u", "mdy", {9, 1, 4}},  // quoted letters are runs too
    {"yyyy MMMM d, dddd", "%9s %2u, %04u", "mdy", {9, 1, 4}},
    {"dddd, MMMM MMMM, yyyy", "%9s %2u, %04u", "mdy", {9, 1, 4}},
    {"dddd, yyyy d MMMM", "%9s %2u, %04u", "mdy", {9, 1, 4}},
    {"", "%9s %2u, %04u", "mdy", {9, 1, 4}},
};

TEST(LoadIntlSettingsTest, TakesLongDatePartsFromThePicture) {
  for (const LongPictureCase& test : kLongPictureCases) {
    trawltest::IntlSetup intl(std::string("sLongDate=") + test.picture + "\n");
    EXPECT_STREQ(intlSettings.longDateFormat, test.format) << test.picture;
    EXPECT_STREQ(intlSettings.longDateOrder, test.order) << test.picture;
    for (int part = 0; part < 3; ++part)
      EXPECT_EQ(intlSettings.longDateWidths[part], test.widths[part]) << test.picture << " " << part;
  }
}

}  // namespace
