/*
 * Turns UTF-8 bytes into code points and back, and finds where a text can be cut without splitting
 * a character. DecodeUtf8 takes the length from the lead byte and checks the whole sequence before
 * accepting it. Utf8PrefixLength steps through the text with that same decoder, so both agree on
 * where characters end.
 */
#include "platform/text/utf8.h"

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Char DecodeUtf8(const char* text, std::size_t available) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const unsigned char lead = bytes[0];
  const Utf8Char invalid{lead, 1, false};
  if (lead < 0x80) return {lead, 1, true};

  int length;
  char32_t codePoint;
  char32_t smallest;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    return invalid;
  }
  // Must come before the loop, which would otherwise read past the available bytes.
  if (available < static_cast<std::size_t>(length)) return invalid;
  for (int i = 1; i < length; ++i) {
    if (!IsContinuation(bytes[i])) return invalid;
    codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
  }
  // The bytes C0 80 decode to 0, below the 0x80 that a two-byte form must reach, so they are
  // refused as overlong.
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return invalid;
  return {codePoint, length, true};
}

int Utf8Length(char32_t codePoint) {
  if (codePoint < 0x80) return 1;
  if (codePoint < 0x800) return 2;
  if (codePoint < 0x10000) return 3;
  return 4;
}

int EncodeUtf8(char32_t codePoint, char out[4]) {
  const int length = Utf8Length(codePoint);
  if (length == 1) {
    out[0] = static_cast<char>(codePoint);
    return 1;
  }
  static constexpr unsigned char kLeadMarks[5] = {0, 0, 0xC0, 0xE0, 0xF0};
  // Fills from the last byte back, six bits at a time: U+00E9 gives A9 and leaves 3, which the
  // lead mark turns into C3.
  for (int i = length - 1; i > 0; --i) {
    out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    codePoint >>= 6;
  }
  out[0] = static_cast<char>(kLeadMarks[length] | codePoint);
  return length;
}

std::size_t Utf8PrefixLength(const char* text, std::size_t length, std::size_t limit) {
  if (limit >= length) return length;
  std::size_t position = 0;
  while (position < length) {
    const Utf8Char next = DecodeUtf8(text + position, length - position);
    if (position + next.length > limit) break;
    position += next.length;
  }
  return position;
}

}  // namespace platform
