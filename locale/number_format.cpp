// Digit grouping of sizes: InsertThousandsSeparators and StripThousandsSeparators.
#include "locale/intl.h"

void InsertThousandsSeparators(LPSTR text) {
  const char separator = intlSettings.thousandSeparator[0];
  const int length = lstrlen(text);
  if (separator == '\0' || length <= 3) return;

  // Fill from the end, so every digit moves right before its old place is written.
  const int groups = (length - 1) / 3;
  int from = length;           // the terminator moves first
  int to = length + groups;
  text[to] = '\0';
  for (int digitsInGroup = 0; from > 0;) {
    text[--to] = text[--from];
    if (++digitsInGroup == 3 && from > 0) {
      text[--to] = separator;
      digitsInGroup = 0;
    }
  }
}

void StripThousandsSeparators(LPSTR text) {
  const char separator = intlSettings.thousandSeparator[0];
  if (separator == '\0' || text == nullptr) return;
  char* kept = text;
  for (LPCSTR position = text; *position != '\0'; ++position)
    if (*position != separator) *kept++ = *position;
  *kept = '\0';
}
