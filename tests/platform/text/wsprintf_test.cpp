#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/win16.h"
#include "tests/platform/text/code_page_setup.h"

namespace {

struct NumberCase {
  const char* format;
  int value;
  const char* expected;
};

// One int argument each; the 'l' forms read the same 32-bit value.
const NumberCase kNumberCases[] = {
    {"%d", 0, "0"},
    {"%d", -42, "-42"},
    {"%i", INT_MIN, "-2147483648"},
    {"%ld", INT_MAX, "2147483647"},
    {"%li", -1, "-1"},
    {"%u", -1, "4294967295"},
    {"%lu", -1, "4294967295"},
    {"%x", 0xBEEF, "beef"},
    {"%X", 0xBEEF, "BEEF"},
    {"%lx", -1, "ffffffff"},
    {"%08lx", 0x1234ABC, "01234abc"},
    {"%04x", 0xA, "000a"},
    {"%5d", 42, "   42"},
    {"%-5d|", 42, "42   |"},
    {"%05d", -42, "-0042"},   // zeros go after the sign
    {"%-05d|", -42, "-42  |"},  // '-' wins over '0'
    {"%00u", 7, "7"},
    {"%01u", 7, "7"},
    {"%02u", 7, "07"},
    {"%2u", 7, " 7"},
    {"%1d", 1234, "1234"},  // a width never cuts
    {"[%c]", 'A', "[A]"},
    {"[%3c]", 'A', "[  A]"},
    {"[%c]", 0, "[]"},  // a NUL character would end the text: nothing is written
    {"%.2d", 5, ".2d"},  // no precision: the rest is plain text and no argument is taken
    {"100%%", 0, "100%"},
    {"%y%d", 9, "y9"},
};

TEST(WsprintfTest, FormatsNumbersAndCharacters) {
  trawltest::CodePageSetup pages("", "");
  for (const NumberCase& test : kNumberCases) {
    char out[1024];
    const int length = wsprintf(out, test.format, test.value);
    EXPECT_STREQ(out, test.expected) << "format \"" << test.format << "\"";
    EXPECT_EQ(length, static_cast<int>(std::strlen(test.expected))) << test.format;
  }
}

TEST(WsprintfTest, FormatsStringsAndMixedArguments) {
  trawltest::CodePageSetup pages("", "");
  char out[1024];
  EXPECT_EQ(wsprintf(out, "[%s|%6s|%-6s|%06s]", "ab", "ab", "ab", "ab"), 25);
  EXPECT_STREQ(out, "[ab|    ab|ab    |    ab]");
  wsprintf(out, "%s", static_cast<const char*>(nullptr));
  EXPECT_STREQ(out, "(null)");
  // The time and date pictures of the program, as they are used.
  wsprintf(out, "%u%s%02u%s%02u%c", 9u, ":", 5u, ":", 0u, 'P');
  EXPECT_STREQ(out, "9:05:00P");
  wsprintf(out, "%02u%c%01u%c%04u", 1u, '/', 1u, '/', 1980u);
  EXPECT_STREQ(out, "01/1/1980");
  wsprintf(out, "%9s %2u, %04u", "January", 5u, 1995u);
  EXPECT_STREQ(out, "  January  5, 1995");
  EXPECT_EQ(wsprintf(out, nullptr), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(wsprintf(nullptr, "%d", 1), 0);
  EXPECT_EQ(wsprintf(out, "50%"), 2);  // a lone '%' at the end writes nothing
  EXPECT_STREQ(out, "50");
}

struct LimitCase {
  const char* ansiPage;
  std::string text;
  std::size_t expectedLength;
};

// The result holds at most 1023 bytes; in UTF-8 the cut never splits a character.
const LimitCase kLimitCases[] = {
    {"UTF-8", std::string(1023, 'a'), 1023},
    {"UTF-8", std::string(1500, 'a'), 1023},
    {"UTF-8", std::string(1022, 'a') + "\xC3\xA9", 1022},
    {"UTF-8", std::string(1021, 'a') + "\xC3\xA9" + "zz", 1023},
    {"UTF-8", std::string(1020, 'a') + "\xF0\x9F\x98\x80", 1020},
    {"UTF-8", std::string(1019, 'a') + "\xF0\x9F\x98\x80", 1023},
    {"1252", std::string(1022, 'a') + "\xC3\xA9", 1023},
};

TEST(WsprintfTest, StopsAtTheLimitBetweenCharacters) {
  for (const LimitCase& test : kLimitCases) {
    trawltest::CodePageSetup pages("437", test.ansiPage);
    char out[1024 + 16];
    std::memset(out, 'X', sizeof out);
    const int length = wsprintf(out, "%s", test.text.c_str());
    EXPECT_EQ(static_cast<std::size_t>(length), test.expectedLength)
        << "ANSI=" << test.ansiPage << " text of " << test.text.size();
    EXPECT_EQ(std::strlen(out), test.expectedLength);
    EXPECT_EQ(std::string(out), test.text.substr(0, test.expectedLength));
    EXPECT_EQ(out[1024], 'X');  // nothing beyond the 1024 bytes
  }
  trawltest::CodePageSetup pages("", "");
  char out[1024 + 16];
  std::memset(out, 'X', sizeof out);
  EXPECT_EQ(wsprintf(out, "%2000d|%-2000d", 1, 2), 1023);  // wide fields are cut as well
  EXPECT_EQ(out[1022], ' ');
  EXPECT_EQ(out[1024], 'X');
}

}  // namespace
