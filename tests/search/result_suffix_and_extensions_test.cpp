// FormatAttributeSuffix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/attribute_suffix.h"

namespace {

// Checks the text for single bits, mixes and all eight bits: names follow ascending bit order,
// each with a leading space, so 0x21 gives " R/O ARC", while 0x40 and 0x80 add nothing.
TEST(FormatAttributeSuffixTest, OneTextPerBitInFixedOrder) {
  struct {
    WORD attributes;
    const char* expected;
  } cases[] = {
      {0x00, ""},
      {0x21, " R/O ARC"},
      {0x02, " HID"},
      {0x04, " SYS"},
      {0x08, " LAB"},
      {0x10, " DIR"},
      {0x3F, " R/O HID SYS LAB DIR ARC"},
      {0xC0, ""},
      {0xFF, " R/O HID SYS LAB DIR ARC"},
  };
  for (const auto& c : cases) {
    char suffix[AttributeSuffixSize];
    EXPECT_STREQ(FormatAttributeSuffix(c.attributes, suffix), c.expected) << c.attributes;
  }
}

}  // namespace
