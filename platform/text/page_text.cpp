/*
 * Converts text between code pages one character at a time, with a Unicode code point as the form
 * in between. ConvertText copies the text when the pages are equal and otherwise calls Transcode,
 * which decodes a character, lets EncodeOrStandIn write it or a substitute, and moves on by the
 * bytes it read. Single-byte pages go through lookup tables, UTF-8 through its own decoder and
 * encoder.
 */
#include "platform/text/page_text.h"

#include "platform/text/single_byte_tables.h"
#include "platform/text/utf8.h"

namespace platform {

namespace {

// UTF-8 would come out as 1252 here, so callers deal with it first.
SingleBytePage SingleByteOf(CodePage page) {
  return page == CodePage::Cp437 ? SingleBytePage::Cp437 : SingleBytePage::Cp1252;
}

// Writes CODE_POINT in page TO into OUT, at most MAX_LENGTH bytes: the character itself, else
// its best fit, else '?'. Returns the number of bytes written.
int EncodeOrStandIn(CodePage to, char32_t codePoint, int maxLength, char out[4]) {
  int length = EncodePageChar(to, codePoint, out);
  if (length > 0 && length <= maxLength) return length;
  const char32_t standIn = BestFitFor(codePoint);
  if (standIn != 0) {
    length = EncodePageChar(to, standIn, out);
    if (length > 0 && length <= maxLength) return length;
  }
  out[0] = '?';
  return 1;
}

// ConvertText without the shortcut for equal pages: every character is decoded and written anew.
std::string Transcode(CodePage from, CodePage to, std::string_view text, bool keepLength) {
  std::string converted;
  converted.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const PageChar source = DecodePageChar(from, text.data() + position, text.size() - position);
    char bytes[4];
    // With keepLength, 437 byte 0x82 (é) may take only one byte; its UTF-8 form needs two, so 'e'
    // is written.
    const int length = EncodeOrStandIn(to, source.codePoint, keepLength ? source.length : 4, bytes);
    converted.append(bytes, length);
    position += source.length;
  }
  return converted;
}

}  // namespace

PageChar DecodePageChar(CodePage page, const char* text, std::size_t available) {
  const auto byte = static_cast<unsigned char>(text[0]);
  if (page != CodePage::Utf8) return {SingleByteTable(SingleByteOf(page))[byte], 1};
  const Utf8Char decoded = DecodeUtf8(text, available);
  if (decoded.valid) return {decoded.codePoint, decoded.length};
  return {SingleByteTable(SingleBytePage::Cp437)[byte], 1};
}

int EncodePageChar(CodePage page, char32_t codePoint, char out[4]) {
  if (page == CodePage::Utf8) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return EncodeUtf8(codePoint, out);
  }
  const int byte = SingleByteFor(SingleByteOf(page), codePoint);
  if (byte < 0) return 0;
  out[0] = static_cast<char>(byte);
  return 1;
}

std::string ConvertText(CodePage from, CodePage to, std::string_view text, bool keepLength) {
  if (from == to) return std::string(text);
  return Transcode(from, to, text, keepLength);
}

std::string DecodeToUtf8(CodePage from, std::string_view text) {
  // ConvertText would hand UTF-8 input back with its invalid bytes, so this calls Transcode
  // directly.
  return Transcode(from, CodePage::Utf8, text, false);
}

bool TextMayBeUtf8() {
  return OemCodePage() == CodePage::Utf8 || AnsiCodePage() == CodePage::Utf8;
}

}  // namespace platform
