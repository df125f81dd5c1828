#include "platform/text/case_map.h"

namespace platform {

namespace {

bool IsBetween(char32_t codePoint, char32_t first, char32_t last) {
  return codePoint >= first && codePoint <= last;
}

// Latin Extended-A and Latin Extended Additional pair an upper-case letter with the lower-case
// one that follows it; the pairs start on an even or an odd code point depending on the block.
struct PairedRange {
  char32_t first;
  char32_t last;
  bool upperIsEven;
};

constexpr PairedRange kPairedRanges[] = {
    {0x0100, 0x012F, true},   // Ā ā ... Į į
    {0x0132, 0x0137, true},   // Ĳ ĳ ... Ķ ķ
    {0x0139, 0x0148, false},  // Ĺ ĺ ... Ň ň
    {0x014A, 0x0177, true},   // Ŋ ŋ ... Ŷ ŷ
    {0x0179, 0x017E, false},  // Ź ź ... Ž ž
    {0x1E00, 0x1E95, true},   // Ḁ ḁ ... Ẕ ẕ
    {0x1EA0, 0x1EFF, true},   // Ạ ạ ... Ỿ ỿ
};

}  // namespace

char32_t UpperCaseOf(char32_t codePoint) {
  if (IsBetween(codePoint, U'a', U'z')) return codePoint - 0x20;
  if (codePoint < 0x80) return codePoint;
  // Latin-1: à to þ, except the division sign.
  if (IsBetween(codePoint, 0xE0, 0xFE) && codePoint != 0xF7) return codePoint - 0x20;
  if (codePoint == 0xFF) return 0x178;  // ÿ -> Ÿ
  for (const PairedRange& range : kPairedRanges) {
    if (!IsBetween(codePoint, range.first, range.last)) continue;
    const bool isEven = codePoint % 2 == 0;
    return isEven == range.upperIsEven ? codePoint : codePoint - 1;
  }
  // Greek α to ω with ϊ and ϋ (but not the final sigma ς), and the accented vowels.
  if (IsBetween(codePoint, 0x3B1, 0x3CB) && codePoint != 0x3C2) return codePoint - 0x20;
  if (codePoint == 0x3AC) return 0x386;
  if (IsBetween(codePoint, 0x3AD, 0x3AF)) return codePoint - 0x25;
  if (codePoint == 0x3CC) return 0x38C;
  if (IsBetween(codePoint, 0x3CD, 0x3CE)) return codePoint - 0x3F;
  // Cyrillic а to я, and ѐ to џ.
  if (IsBetween(codePoint, 0x430, 0x44F)) return codePoint - 0x20;
  if (IsBetween(codePoint, 0x450, 0x45F)) return codePoint - 0x50;
  return codePoint;
}

}  // namespace platform
