// ScanFieldNumbers and ScanFieldLong.
#include "criteria/field_scan.h"

namespace {

bool IsScanSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

const char* SkipSpace(const char* text) {
  while (IsScanSpace(*text)) ++text;
  return text;
}

// Reads one number at *TEXT (after white space) into *VALUE and moves *TEXT past it; false, with
// *TEXT unchanged, when no digit follows the optional sign.
bool ReadNumber(const char** text, WORD* value) {
  const char* at = SkipSpace(*text);
  bool negative = false;
  if (*at == '+' || *at == '-') negative = *at++ == '-';
  if (!IsDigit(*at)) return false;
  DWORD number = 0;
  for (; IsDigit(*at); ++at) {
    number = number * 10 + static_cast<DWORD>(*at - '0');
    if (number > 0xFFFF) number = 0xFFFF;
  }
  *value = static_cast<WORD>(negative && number != 0 ? 0xFFFF : number);
  *text = at;
  return true;
}

// Matches SEPARATOR at *TEXT and moves past it; false when it is not there.
bool ReadSeparator(const char** text, char separator) {
  if (separator == '\0') return true;
  if (IsScanSpace(separator)) {
    *text = SkipSpace(*text);
    return true;
  }
  if (**text != separator) return false;
  ++*text;
  return true;
}

}  // namespace

int ScanFieldNumbers(LPCSTR text, char separator, int count, WORD* numbers, char* mark) {
  int stored = 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !ReadSeparator(&text, separator)) return stored;
    if (!ReadNumber(&text, &numbers[i])) return stored;
    ++stored;
  }
  if (mark != nullptr && *text != '\0') {
    *mark = *text;
    ++stored;
  }
  return stored;
}

LONG ScanFieldLong(LPCSTR text) {
  const char* at = SkipSpace(text);
  bool negative = false;
  if (*at == '+' || *at == '-') negative = *at++ == '-';
  DWORD value = 0;  // unsigned, so the arithmetic wraps modulo 2^32
  for (; IsDigit(*at); ++at) value = value * 10u + static_cast<DWORD>(*at - '0');
  if (negative) value = 0u - value;
  return static_cast<LONG>(value);
}
