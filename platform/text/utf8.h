// Decoding and encoding UTF-8 one character at a time. Internal to the text layer.
//
// Decoding is strict: an overlong form, a surrogate, a value above U+10FFFF, a stray continuation
// byte or a sequence cut short is not a character. Such a byte counts as one character of its own
// (one byte long, marked invalid), so that every text splits into characters and a cut made at a
// character boundary never leaves half a sequence behind.
#ifndef TRAWL_PLATFORM_TEXT_UTF8_H
#define TRAWL_PLATFORM_TEXT_UTF8_H

#include <cstddef>

namespace platform {

struct Utf8Char {
  char32_t codePoint;  // the character; for an invalid byte, the byte's value (0x80 to 0xFF)
  int length;          // bytes taken from the text: 1 to 4
  bool valid;          // false for a byte that does not start a well-formed sequence
};

// Decodes the character that starts at TEXT, reading at most AVAILABLE bytes (at least 1).
Utf8Char DecodeUtf8(const char* text, std::size_t available);

// Writes the UTF-8 form of CODE_POINT (at most U+10FFFF, not a surrogate) into OUT; returns the
// number of bytes written, 1 to 4.
int EncodeUtf8(char32_t codePoint, char out[4]);

// The number of bytes that the UTF-8 form of CODE_POINT takes: 1 to 4.
int Utf8Length(char32_t codePoint);

// The longest prefix of the LENGTH bytes at TEXT that is at most LIMIT bytes long and ends at a
// character boundary (an invalid byte being a character of its own). Returns its length.
std::size_t Utf8PrefixLength(const char* text, std::size_t length, std::size_t limit);

}  // namespace platform

#endif
