// The lstr* string routines.
#include <cstring>
#include <string>

#include "platform/text/page_text.h"
#include "platform/text/utf8.h"
#include "platform/win16/text.h"

namespace {

// strcmp may return any value of either sign; this brings it down to -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

const char* OrEmpty(LPCSTR text) { return text == nullptr ? "" : text; }

}  // namespace

int lstrlen(LPCSTR text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }

LPSTR lstrcpy(LPSTR dest, LPCSTR source) {
  if (dest == nullptr || source == nullptr) return nullptr;
  std::memmove(dest, source, std::strlen(source) + 1);
  return dest;
}

LPSTR lstrcpyn(LPSTR dest, LPCSTR source, int count) {
  // With no room even for the terminator, dest is left as it was.
  if (dest == nullptr || count <= 0) return dest;
  source = OrEmpty(source);
  const std::size_t limit = static_cast<std::size_t>(count) - 1;
  // A character that starts before the limit ends at most three bytes after it.
  std::size_t length = strnlen(source, limit + 3);
  // With count 4 and the five bytes of "ab€", the limit is 3: the euro sign would end at byte 5,
  // so only "ab" is kept.
  if (platform::TextMayBeUtf8())
    length = platform::Utf8PrefixLength(source, length, limit);
  else if (length > limit)
    length = limit;
  std::memmove(dest, source, length);
  dest[length] = '\0';
  return dest;
}

LPSTR lstrcat(LPSTR dest, LPCSTR source) {
  if (dest == nullptr) return nullptr;
  source = OrEmpty(source);
  // Both lengths are taken before any byte moves, so appending a text to itself works: "ab"
  // becomes "abab".
  std::memmove(dest + std::strlen(dest), source, std::strlen(source) + 1);
  return dest;
}

int lstrcmp(LPCSTR a, LPCSTR b) { return Sign(std::strcmp(OrEmpty(a), OrEmpty(b))); }

int lstrcmpi(LPCSTR a, LPCSTR b) {
  // AnsiUpper works in place, so the case is changed in copies.
  std::string upperA = OrEmpty(a);
  std::string upperB = OrEmpty(b);
  AnsiUpper(upperA.data());
  AnsiUpper(upperB.data());
  return Sign(std::strcmp(upperA.c_str(), upperB.c_str()));
}
