// Characters and texts in a code page: decoding, encoding and converting between pages. Internal
// to the text layer.
#ifndef TRAWL_PLATFORM_TEXT_PAGE_TEXT_H
#define TRAWL_PLATFORM_TEXT_PAGE_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/codepage.h"

namespace platform {

struct PageChar {
  char32_t codePoint;
  int length;  // bytes, 1 to 4
};

// Decodes the character at TEXT (AVAILABLE >= 1 bytes) in PAGE. In UTF-8 a byte that does not
// start a well-formed sequence is one character, read as code page 437.
PageChar DecodePageChar(CodePage page, const char* text, std::size_t available);

// Writes CODE_POINT in PAGE into OUT; returns its length in bytes (1 to 4), or 0 when PAGE has
// no such character.
int EncodePageChar(CodePage page, char32_t codePoint, char out[4]);

// Converts TEXT from page FROM to page TO. The same page on both sides copies the text as it
// stands. Otherwise each character is decoded (as DecodePageChar) and written in TO; one that TO
// lacks takes its best fit, else '?'. With KEEP_LENGTH no character grows: one whose form in TO
// would be longer than its form in FROM is written as a one-byte best fit, else '?'. So with
// KEEP_LENGTH the result is never longer than TEXT.
std::string ConvertText(CodePage from, CodePage to, std::string_view text, bool keepLength);

// Decodes every character of TEXT in page FROM (as DecodePageChar) and writes it as UTF-8, so
// the result is valid UTF-8 even when FROM is UTF-8 and TEXT is not.
std::string DecodeToUtf8(CodePage from, std::string_view text);

// True when either code page is UTF-8: cuts in texts must then fall between characters.
bool TextMayBeUtf8();

}  // namespace platform

#endif
