// FormatAttributeSuffix and the ArchiveExtensions table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/archive_extensions.h"
#include "search/attribute_suffix.h"

namespace {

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

TEST(ArchiveExtensionsTest, VisitOrderEndsWithMarker) {
  std::vector<std::string> extensions(std::begin(ArchiveExtensions), std::end(ArchiveExtensions));
  EXPECT_EQ(extensions, (std::vector<std::string>{"arc", "pak", "pka", "lbr", "lzh", "zoo", "zip",
                                                  "arj", "---"}));
}

}  // namespace
