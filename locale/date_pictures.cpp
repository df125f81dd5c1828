#include "locale/date_pictures.h"

const char DefaultLongDatePicture[] = "dddd, MMMM d, yyyy";

namespace {

// The longest run of one character class that a long-date picture keeps, in bytes.
constexpr int kRunLimit = 5;
// Runs 0 to 7 count; the rest of a picture is ignored.
constexpr int kRunCount = 8;
// The longest text between two parts in the format, '%' doubled: with three conversions of at
// most four characters this keeps the format within its 30 bytes.
constexpr int kEscapedSeparatorLimit = 8;

enum class CharacterClass { UpperCase, LowerCase, Other };

CharacterClass ClassOf(char ch) {
  if (ch >= 'A' && ch <= 'Z') return CharacterClass::UpperCase;
  if (ch >= 'a' && ch <= 'z') return CharacterClass::LowerCase;
  return CharacterClass::Other;
}

char LowerCaseLetter(char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch; }

// The conversion of one long-date part: its letter and width decide it.
LPCSTR PartSpecification(char letter, int width) {
  switch (letter) {
    case 'd':
      return width == 1 ? "2u" : "02u";
    case 'm':
      if (width == 1) return "2u";
      if (width == 2) return "02u";
      if (width == 3) return "03s";
      return "9s";
    default:  // 'y'
      return width == 2 ? "02u" : "04u";
  }
}

// Appends the text RUN to FORMAT with every '%' doubled, stopping before a character whose
// escaped form would take the text beyond kEscapedSeparatorLimit bytes.
void AppendSeparator(LPSTR format, LPCSTR run) {
  char escaped[kEscapedSeparatorLimit + 1];
  int used = 0;
  for (; *run != '\0'; ++run) {
    const int needed = *run == '%' ? 2 : 1;
    if (used + needed > kEscapedSeparatorLimit) break;
    if (*run == '%') escaped[used++] = '%';
    escaped[used++] = *run;
  }
  escaped[used] = '\0';
  lstrcat(format, escaped);
}

}  // namespace

bool IsKnownLongDateOrder(LPCSTR order) {
  return lstrcmp(order, "dmy") == 0 || lstrcmp(order, "mdy") == 0 || lstrcmp(order, "ymd") == 0;
}

void BuildShortDateFormat(LPCSTR picture, char separator, LPSTR format) {
  unsigned widths[3] = {0, 0, 0};
  int piece = -1;  // the piece being measured; -1 before the first
  bool inPiece = false;
  for (LPCSTR position = picture; *position != '\0'; ++position) {
    if (separator != '\0' && *position == separator) {
      inPiece = false;
      continue;
    }
    if (!inPiece) {
      inPiece = true;
      ++piece;
    }
    if (piece < 3 && widths[piece] < ShortDateWidthLimit) ++widths[piece];
  }
  wsprintf(format, "%%0%uu%%c%%0%uu%%c%%0%uu", widths[0], widths[1], widths[2]);
}

bool BuildLongDateFormat(LPCSTR picture, IntlSettings& settings) {
  // Every run in full first (a picture has at most 39 bytes), then each cut to kRunLimit bytes.
  char runs[kRunCount][40] = {};
  int runLengths[kRunCount] = {};
  int run = 0;
  CharacterClass current = CharacterClass::LowerCase;
  for (LPCSTR position = picture; *position != '\0'; ++position) {
    if (*position == '\'') continue;
    const CharacterClass next = ClassOf(*position);
    if (next != current) {
      current = next;
      ++run;
    }
    if (run >= kRunCount) break;
    if (runLengths[run] < static_cast<int>(sizeof runs[run]) - 1)
      runs[run][runLengths[run]++] = *position;
  }
  for (char* text : runs) lstrcpyn(text, text, kRunLimit + 1);

  char order[4];
  std::int16_t widths[3];
  char format[sizeof settings.longDateFormat] = "";
  for (int part = 0; part < 3; ++part) {
    LPCSTR text = runs[2 + 2 * part];
    order[part] = LowerCaseLetter(text[0]);
    widths[part] = static_cast<std::int16_t>(lstrcmp(text, "MMMM") == 0 ? 9 : lstrlen(text));
    if (part > 0) AppendSeparator(format, runs[1 + 2 * part]);
    if (order[part] != 'd' && order[part] != 'm' && order[part] != 'y') return false;
    char conversion[8];
    wsprintf(conversion, "%%%s", PartSpecification(order[part], widths[part]));
    lstrcat(format, conversion);
  }
  order[3] = '\0';
  if (!IsKnownLongDateOrder(order)) return false;

  lstrcpy(settings.longDateFormat, format);
  lstrcpy(settings.longDateOrder, order);
  for (int part = 0; part < 3; ++part) settings.longDateWidths[part] = widths[part];
  return true;
}
