/*
 * Checks upper-casing and the lstr string calls against both a single-byte ANSI page and UTF-8,
 * where one character may span several bytes. Tables pair an input with its expected result, and
 * each loop builds a CodePageSetup before making a call. That order matters, because the setup's
 * constructor resets the platform so that the next call reads the new pages. Further tests cover
 * null arguments, a zero count and return values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win16.h"
#include "tests/platform/text/code_page_setup.h"

namespace {

struct UpperCase {
  const char* ansiPage;
  std::string input;
  std::string expected;
};

const UpperCase kUpperCases[] = {
    {"1252", "abc xyz 123", "ABC XYZ 123"},
    {"1252", "\xE0\xE9\xFE \xF7 \xDF\xB5\xAA", "\xC0\xC9\xDE \xF7 \xDF\xB5\xAA"},  // ÷ ß µ ª stay
    {"1252", "\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"},                             // š œ ž ÿ
    {"UTF-8", "caf\xC3\xA9 \xC3\xBF", "CAF\xC3\x89 \xC5\xB8"},                    // é ÿ
    {"UTF-8", "\xC4\x9F \xC5\x82 \xE1\xBB\xB3", "\xC4\x9E \xC5\x81 \xE1\xBB\xB2"},  // ğ ł ỳ
    {"UTF-8", "\xCE\xB1\xCF\x82 \xD0\xB6\xD1\x91", "\xCE\x91\xCF\x82 \xD0\x96\xD0\x81"},  // ας жё
    // No change where the upper-case form is longer or shorter: ı (to I), ß, ſ.
    {"UTF-8", "\xC4\xB1\xC3\x9F\xC5\xBF", "\xC4\xB1\xC3\x9F\xC5\xBF"},
    // Bytes that are not UTF-8 are left alone, even where 437 would read them as letters.
    {"UTF-8", "a\x82z\xC3", "A\x82Z\xC3"},
};

TEST(AnsiUpperTest, UpperCasesInPlaceKeepingTheLength) {
  for (const UpperCase& test : kUpperCases) {
    trawltest::CodePageSetup pages("437", test.ansiPage);
    // Converts a copy, since the call writes into its argument and the table is const.
    std::string text = test.input;
    EXPECT_EQ(AnsiUpper(text.data()), text.data());
    EXPECT_EQ(text, test.expected) << "ANSI=" << test.ansiPage << " input \"" << test.input << "\"";
  }
}

TEST(AnsiUpperTest, UpperCasesOneCharacter) {
  {
    // The inner block ends this setup, and its closing reset, before the UTF-8 one begins.
    trawltest::CodePageSetup pages("437", "1252");
    EXPECT_EQ(AnsiUpper('q'), 'Q');
    EXPECT_EQ(AnsiUpper('\xE9'), '\xC9');
    // Not every pair is 0x20 apart: 0xFF less 0x20 is 0xDF, the letter ß, so ÿ must map to 0x9F.
    // Likewise 0xF7 is the division sign and has to stay.
    EXPECT_EQ(AnsiUpper('\xFF'), '\x9F');
    EXPECT_EQ(AnsiUpper('\xF7'), '\xF7');
    EXPECT_EQ(AnsiUpper('5'), '5');
  }
  trawltest::CodePageSetup pages("", "");
  EXPECT_EQ(AnsiUpper('q'), 'Q');
  // A lone UTF-8 lead byte is no complete character, so it comes back unchanged.
  EXPECT_EQ(AnsiUpper('\xC3'), '\xC3');
  EXPECT_EQ(AnsiUpper(static_cast<LPSTR>(nullptr)), nullptr);
}

struct CopyCase {
  const char* ansiPage;
  std::string source;
  // Size of the destination in bytes, terminator included: with count 5, four bytes of text fit,
  // so "a" plus a four-byte character is cut to "a".
  int count;
  std::string expected;
};

const CopyCase kCopyCases[] = {
    {"1252", "abcdef", 4, "abc"},
    {"1252", "abc", 10, "abc"},
    {"1252", "abc", 1, ""},
    {"1252", "ab\xC3\xA9", 4, "ab\xC3"},  // single-byte pages cut anywhere
    {"UTF-8", "ab\xC3\xA9", 4, "ab"},     // never half of é
    {"UTF-8", "ab\xC3\xA9", 5, "ab\xC3\xA9"},
    {"UTF-8", "a\xF0\x9F\x98\x80z", 5, "a"},  // nor of a four-byte character
    {"UTF-8", "a\xF0\x9F\x98\x80z", 6, "a\xF0\x9F\x98\x80"},
    {"UTF-8", "a\x82\x82z", 3, "a\x82"},  // a stray byte is a character of its own
};

TEST(LstrTest, CopiesAtMostCountMinusOneBytes) {
  for (const CopyCase& test : kCopyCases) {
    trawltest::CodePageSetup pages("437", test.ansiPage);
    char dest[16];
    // No byte starts as NUL, so the terminator found below must come from the call. The buffer has
    // to stay larger than the biggest count in the table, 10.
    std::memset(dest, 'X', sizeof dest);
    EXPECT_EQ(lstrcpyn(dest, test.source.c_str(), test.count), dest);
    EXPECT_EQ(std::string(dest), test.expected)
        << "ANSI=" << test.ansiPage << " \"" << test.source << "\" count " << test.count;
  }
}

TEST(LstrTest, HandlesNullAndEmptyArguments) {
  trawltest::CodePageSetup pages("", "");
  char dest[8] = "keep";
  EXPECT_EQ(lstrlen(nullptr), 0);
  EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
  EXPECT_EQ(lstrcpy(dest, nullptr), nullptr);
  // A zero count leaves no room even for a terminator, so dest keeps its text. A null source with
  // room, further down, empties it instead, which is why that check comes last for dest.
  EXPECT_EQ(lstrcpyn(dest, "abc", 0), dest);
  EXPECT_STREQ(dest, "keep");
  EXPECT_EQ(lstrcat(dest, nullptr), dest);
  EXPECT_STREQ(dest, "keep");
  EXPECT_EQ(lstrcpyn(dest, nullptr, 8), dest);
  EXPECT_STREQ(dest, "");
  // Null compares equal to an empty string, on either side.
  EXPECT_EQ(lstrcmp(nullptr, ""), 0);
  EXPECT_EQ(lstrcmpi("", nullptr), 0);
}

TEST(LstrTest, CopiesAppendsAndMeasures) {
  trawltest::CodePageSetup pages("", "");
  char text[32];
  EXPECT_EQ(lstrcpy(text, "C:\\DOCS"), text);
  EXPECT_EQ(lstrcat(text, "\\README.TXT"), text);
  EXPECT_STREQ(text, "C:\\DOCS\\README.TXT");
  // 7 bytes from the copy and 11 appended.
  EXPECT_EQ(lstrlen(text), 18);
  EXPECT_EQ(lstrlen("caf\xC3\xA9"), 5);  // bytes, not characters
}

struct CompareCase {
  const char* ansiPage;
  const char* a;
  const char* b;
  int exact;
  // Expected sign once case is folded to upper: "a_" against "AZ" gives 1, as '_' (0x5F) follows
  // 'Z' (0x5A); folding to lower would give -1.
  int ignoringCase;
};

const CompareCase kCompareCases[] = {
    {"UTF-8", "abc", "abc", 0, 0},
    {"UTF-8", "abc", "ABC", 1, 0},
    {"UTF-8", "abc", "abd", -1, -1},
    {"UTF-8", "ab", "abc", -1, -1},
    {"UTF-8", "a_", "AZ", 1, 1},        // '_' sorts after the upper-case letters
    {"UTF-8", "z", "\xC3\xA9", -1, -1},  // bytes compare unsigned
    {"UTF-8", "caf\xC3\xA9", "CAF\xC3\x89", 1, 0},
    {"1252", "caf\xE9", "CAF\xC9", 1, 0},
    {"1252", "\xFF", "\x9F", 1, 0},  // ÿ and Ÿ
};

TEST(LstrTest, ComparesExactlyAndIgnoringCase) {
  for (const CompareCase& test : kCompareCases) {
    trawltest::CodePageSetup pages("437", test.ansiPage);
    EXPECT_EQ(lstrcmp(test.a, test.b), test.exact) << test.a << " vs " << test.b;
    // Swapping the arguments must flip the sign, so results are exactly -1, 0 or 1.
    EXPECT_EQ(lstrcmp(test.b, test.a), -test.exact) << test.b << " vs " << test.a;
    EXPECT_EQ(lstrcmpi(test.a, test.b), test.ignoringCase) << test.a << " vs " << test.b;
  }
}

}  // namespace
