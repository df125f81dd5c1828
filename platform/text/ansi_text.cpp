// AnsiToOem, OemToAnsi and AnsiUpper: conversion and upper-casing in the configured code pages.
#include <cstring>
#include <string>

#include "platform/text/case_map.h"
#include "platform/text/page_text.h"
#include "platform/win16/text.h"

namespace {

using platform::CodePage;

// Converts SOURCE into DEST (which may be SOURCE) from page FROM to page TO. No character grows,
// so the result fits wherever the source did.
void ConvertInPlace(CodePage from, CodePage to, LPCSTR source, LPSTR dest) {
  if (source == nullptr || dest == nullptr) return;
  const std::string converted =
      platform::ConvertText(from, to, std::string_view(source, std::strlen(source)), true);
  std::memmove(dest, converted.data(), converted.size());
  dest[converted.size()] = '\0';
}

// Upper-cases the character at TEXT (AVAILABLE >= 1 bytes) of page PAGE in place, when its
// upper-case form exists in the page with the same length. Returns the character's length.
int UpperCaseCharacter(CodePage page, char* text, std::size_t available) {
  const platform::PageChar original = platform::DecodePageChar(page, text, available);
  const char32_t upper = platform::UpperCaseOf(original.codePoint);
  if (upper == original.codePoint) return original.length;
  char bytes[4];
  if (platform::EncodePageChar(page, upper, bytes) == original.length)
    std::memcpy(text, bytes, original.length);
  return original.length;
}

}  // namespace

BOOL AnsiToOem(LPCSTR source, LPSTR dest) {
  ConvertInPlace(platform::AnsiCodePage(), platform::OemCodePage(), source, dest);
  return TRUE;
}

BOOL OemToAnsi(LPCSTR source, LPSTR dest) {
  ConvertInPlace(platform::OemCodePage(), platform::AnsiCodePage(), source, dest);
  return TRUE;
}

LPSTR AnsiUpper(LPSTR text) {
  if (text == nullptr) return text;
  const CodePage page = platform::AnsiCodePage();
  std::size_t remaining = std::strlen(text);
  char* position = text;
  while (remaining > 0) {
    const int length = UpperCaseCharacter(page, position, remaining);
    position += length;
    remaining -= length;
  }
  return text;
}

char AnsiUpper(char ch) {
  UpperCaseCharacter(platform::AnsiCodePage(), &ch, 1);
  return ch;
}
