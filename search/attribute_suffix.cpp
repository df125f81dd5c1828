// FormatAttributeSuffix.
#include "search/attribute_suffix.h"

namespace {

// Builds the suffix by walking this table, so row order sets text order.
const struct {
  WORD bit;
  char text[5];
} kAttributeTexts[] = {
    {0x01, " R/O"}, {0x02, " HID"}, {0x04, " SYS"}, {0x08, " LAB"}, {0x10, " DIR"}, {0x20, " ARC"},
};

}  // namespace

LPSTR FormatAttributeSuffix(WORD attributes, LPSTR suffix) {
  // lstrcat appends at the terminator, so the text must start empty; 0x21 gives " R/O ARC".
  suffix[0] = '\0';
  for (const auto& entry : kAttributeTexts) {
    if (attributes & entry.bit) lstrcat(suffix, entry.text);
  }
  return suffix;
}
