// Spelling strings and bytes as C++ source for the generated tables.
#include <gtest/gtest.h>

#include "tools/rc/cpp_literals.h"

namespace {

TEST(CppLiterals, StringsEscapeQuotesBackslashesAndEveryOtherByte) {
  const struct {
    std::string bytes;
    const char* literal;
  } kCases[] = {
      {"Done", "\"Done\""},
      {"", "\"\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\DOS", "\"C:\\\\DOS\""},
      {"a\tb\r\n", "\"a\\011b\\015\\012\""},
      // An escape is never extended by the digits that follow it.
      {std::string("\x01") + "7", "\"\\0017\""},
      {std::string("\0", 1) + "1", "\"\\0001\""},
      {"\xC3\xA9", "\"\\303\\251\""},
      {"a?" "?=b", "\"a\\?\\?=b\""},  // no trigraph can form in the generated source
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.literal);
    EXPECT_EQ(rc::CppStringLiteral(c.bytes), c.literal);
  }
}

TEST(CppLiterals, ByteListsBreakLines) {
  EXPECT_EQ(rc::CppByteList({}, "  "), "");
  EXPECT_EQ(rc::CppByteList({0x42, 0x4d, 0x00}, "  "), "  0x42, 0x4d, 0x00,");
  EXPECT_EQ(rc::CppByteList({1, 2, 3, 4, 5}, "    ", 2), "    0x01, 0x02,\n    0x03, 0x04,\n    0x05,");
  EXPECT_EQ(rc::CppHex(0x50010000), "0x50010000u");
}

}  // namespace
