// The value forms of trawl.ini.
#include "app/settings_values.h"

#include "criteria/field_scan.h"
#include "locale/intl.h"

namespace {

// Converts between the text values of the settings file and packed dates, times, sizes, flags and
// drive directories. Dates and times go through ScanIntegerTriple, which calls ScanInteger up to
// three times with one read position that moves along the text. The numbers are then packed into
// bit fields, which the writers take apart again. Unusable text gives a fallback, zero or FALSE,
// and the writers rely on the caller for a large enough buffer.
constexpr char kEllipsis[] = "...";
constexpr int kEllipsisLength = 3;

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of C as a digit of BASE, or -1.
int DigitValue(char c, unsigned base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// Reads one "%i" integer at *AT into *VALUE and moves *AT past it. Returns false, *AT
// unchanged, when no digit is there.
bool ScanInteger(LPCSTR* at, LONG* value) {
  LPCSTR p = *at;
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  unsigned base = 10;
  // The prefix counts only when a hexadecimal digit follows it; "0xZ" falls through to octal,
  // reads as 0 and stops at the x.
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2], 16) >= 0) {
    base = 16;
    p += 2;
  } else if (p[0] == '0') {
    // The leading 0 is not skipped, so a lone "0" still has a digit to read.
    base = 8;
  }
  if (DigitValue(*p, base) < 0) return false;
  DWORD number = 0;  // unsigned, so the arithmetic wraps modulo 2^32
  for (int digit; (digit = DigitValue(*p, base)) >= 0; ++p)
    number = number * base + static_cast<DWORD>(digit);
  if (negative) number = 0u - number;
  *value = static_cast<LONG>(number);
  *at = p;
  return true;
}

// The low 16 bits of VALUE as a signed 16-bit number, as a 16-bit int holds it.
int Low16(LONG value) { return static_cast<short>(static_cast<WORD>(static_cast<DWORD>(value))); }

// True when the first LENGTH characters of TEXT end with "...".
bool EndsWithEllipsis(LPCSTR text, int length) {
  if (length < kEllipsisLength) return false;
  for (int i = 0; i < kEllipsisLength; ++i)
    if (text[length - kEllipsisLength + i] != kEllipsis[i]) return false;
  return true;
}

}  // namespace

int ScanIntegerTriple(LPCSTR text, LONG values[3]) {
  int count = 0;
  LPCSTR at = text;
  while (count < 3 && ScanInteger(&at, &values[count])) {
    ++count;
    if (count < 3) {
      // "1980 ,1,1" stops here with a count of 1, because blanks are skipped only before a number.
      if (*at != ',') break;
      ++at;
    }
  }
  return count;
}

DosDate ReadDateValue(LPCSTR text, DosDate fallback) {
  LONG parts[3];
  if (ScanIntegerTriple(text, parts) != 3) return fallback;
  // Cutting each part to 16 bits keeps the products within int. "2099,12,31" gives 119 * 512 + 12
  // * 32 + 31 = 61343.
  const int packed = (Low16(parts[0]) - 1980) * 512 + Low16(parts[1]) * 32 + Low16(parts[2]);
  return static_cast<DosDate>(packed);
}

DosTime ReadTimeValue(LPCSTR text, DosTime fallback) {
  LONG parts[3];
  if (ScanIntegerTriple(text, parts) != 3) return fallback;
  // "23,59,60" gives 47104 + 1888 + 30 = 49022; an odd second is lost, so 59 is written back as
  // 58.
  const int packed = Low16(parts[0]) * 2048 + Low16(parts[1]) * 32 + Low16(parts[2]) / 2;
  return static_cast<DosTime>(packed);
}

void WriteDateValue(LPSTR out, DosDate date) {
  wsprintf(out, "%i,%i,%i", 1980 + (date >> 9), (date >> 5) & 0x0F, date & 0x1F);
}

void WriteTimeValue(LPSTR out, DosTime time) {
  wsprintf(out, "%i,%i,%i", time >> 11, (time >> 5) & 0x3F, 2 * (time & 0x1F));
}

LONG ReadSizeValue(LPSTR text) {
  // This comes first because the scan would stop at a separator.
  StripThousandsSeparators(text);
  return ScanFieldLong(text);
}

void WriteSizeValue(LPSTR out, LONG size) { wsprintf(out, "%lu", static_cast<DWORD>(size)); }

WORD IsYes(LPCSTR text) { return lstrcmp(text, "Yes") == 0 ? 1 : 0; }

BOOL SplitDirectoryValue(LPCSTR value, char letter, LPSTR path, BOOL* checked) {
  const char lower = static_cast<char>(letter - 'A' + 'a');
  if ((value[0] != letter && value[0] != lower) || value[1] != ':' || value[2] != '\\')
    return FALSE;
  int length = 0;
  while (value[length] != '\0' && value[length] != ',' && length < DriveItemTextSize - 1) ++length;
  lstrcpyn(path, value, length + 1);
  char check[4] = "";
  if (value[length] == ',') {
    LPCSTR flag = value + length + 1;
    int flagLength = 0;
    while (flag[flagLength] != '\0' && flag[flagLength] != ',') ++flagLength;
    // Without the length test, "Yesterday" would be cut to "Yes" by the copy and check the drive.
    if (flagLength == 3) lstrcpyn(check, flag, sizeof check);
  }
  *checked = IsYes(check);
  return TRUE;
}

void WriteDirectoryValue(LPSTR out, LPCSTR item, BOOL checked) {
  int length = lstrlen(item);
  if (EndsWithEllipsis(item, length)) length -= kEllipsisLength;
  // Together with ",Yes" this keeps the value within DosMaxPath() + 4 characters.
  if (length > DosMaxPath()) length = DosMaxPath();
  lstrcpyn(out, item, length + 1);
  lstrcat(out, checked ? ",Yes" : ",No");
}
