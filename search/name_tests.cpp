// BuildWildcardTemplate, MatchWildcardTemplate, MatchRegexName and the name helpers they share.
#include "search/name_tests.h"

#include <cstring>

#include "search/range_tests.h"
#include "search/regex/regex.h"

namespace {

enum {
  TemplatePositions = 12,
  NamePartLength = 8,  // positions 0-7; the dot is at position 8
  ExtensionLength = 3,
  LongComponentSize = 260,
};

char UpperAZ(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// TRUE for "." and "..", and for names of 1 to 8 characters, optionally followed by one dot and
// at most 3 characters: the names that the 12 template positions hold exactly.
bool FitsShortForm(LPCSTR name) {
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return true;
  LPCSTR dot = std::strchr(name, '.');
  size_t base = dot ? static_cast<size_t>(dot - name) : std::strlen(name);
  if (base == 0 || base > NamePartLength) return false;
  if (dot == NULL) return true;
  return std::strchr(dot + 1, '.') == NULL && std::strlen(dot + 1) <= ExtensionLength;
}

// TRUE when NAME fills the 12 template positions exactly as it is: at most 8 characters before
// its first '.' and at most 3 after it.
bool FitsTemplatePositions(LPCSTR name) {
  LPCSTR dot = std::strchr(name, '.');
  if (dot == NULL) return std::strlen(name) <= NamePartLength;
  return dot - name <= NamePartLength && std::strlen(dot + 1) <= ExtensionLength;
}

// Copies up to COUNT characters of TEXT (stopping at END or the NUL) into FIELD and pads the
// rest of its COUNT positions with spaces.
void FillField(char* field, int count, LPCSTR text, LPCSTR end) {
  int i = 0;
  for (; i < count && text + i != end && text[i] != '\0'; ++i) field[i] = text[i];
  for (; i < count; ++i) field[i] = ' ';
}

// Lays out the path component NAME in the 12 template positions of LAYOUT. A name that fits
// them is scanned: a '.' first pads the name part with spaces up to position 8 and is then
// copied, any other character is copied, and the positions left over get spaces, position 8 a
// dot. A longer name is cut: the text before its last '.' fills positions 0-7, position 8 gets the
// dot, and the text after its last '.' fills positions 9-11, each part cut or padded with spaces.
void LayOutName(LPCSTR name, char layout[TemplatePositions]) {
  if (FitsTemplatePositions(name)) {
    int w = 0;
    for (LPCSTR p = name; *p != '\0'; ++p) {
      if (*p == '.') {
        while (w < NamePartLength) layout[w++] = ' ';
      }
      layout[w++] = *p;
    }
    for (; w < TemplatePositions; ++w) layout[w] = w == NamePartLength ? '.' : ' ';
    return;
  }
  LPCSTR dot = std::strrchr(name, '.');
  FillField(layout, NamePartLength, name, dot);
  layout[NamePartLength] = '.';
  FillField(layout + NamePartLength + 1, ExtensionLength, dot ? dot + 1 : "", NULL);
}

// The 12-position comparison of the wildcard test.
bool MatchesTemplate(LPCSTR name, LPCSTR wildcardTemplate) {
  char layout[TemplatePositions];
  LayOutName(name, layout);
  for (int i = 0; i < TemplatePositions; ++i) {
    if (wildcardTemplate[i] != '?' && UpperAZ(wildcardTemplate[i]) != UpperAZ(layout[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

void BuildWildcardTemplate(LPCSTR pattern, LPSTR wildcardTemplate) {
  int w = 0;
  LPCSTR p = pattern;
  while (w < TemplatePositions) {
    if (*p == '.') {
      while (w < NamePartLength) wildcardTemplate[w++] = ' ';
    }
    if (*p == '\0') {
      for (; w < TemplatePositions; ++w) wildcardTemplate[w] = w == NamePartLength ? '.' : ' ';
      break;
    }
    if (*p == '*') {
      ++p;
      int end = w <= NamePartLength ? NamePartLength : TemplatePositions;
      while (w < end) wildcardTemplate[w++] = '?';
      continue;
    }
    wildcardTemplate[w++] = *p++;
  }
  wildcardTemplate[TemplatePositions] = '\0';
}

LPCSTR LastPathComponent(LPCSTR name) {
  LPCSTR component = name;
  for (LPCSTR p = name; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') component = p + 1;
  }
  return component;
}

LPSTR JoinShortName(LPCSTR name, LPSTR shortName) {
  LPCSTR component = LastPathComponent(name);
  LPCSTR dot = std::strrchr(component, '.');
  size_t base = dot ? static_cast<size_t>(dot - component) : std::strlen(component);
  if (base > NamePartLength) base = NamePartLength;
  std::memcpy(shortName, component, base);
  size_t length = base;
  if (dot != NULL) {
    size_t extension = std::strlen(dot);  // the dot and what follows it
    if (extension > 1 + ExtensionLength) extension = 1 + ExtensionLength;
    std::memcpy(shortName + length, dot, extension);
    length += extension;
  }
  shortName[length] = '\0';
  return shortName;
}

int MatchWildcardTemplate(LPCSTR name, LPCSTR wildcardTemplate, DosDate date, DosTime time,
                          DWORD size) {
  if (!InRanges(date, time, size)) return 0;
  LPCSTR component = LastPathComponent(name);
  if (DosUsesLongNames() && !FitsShortForm(component)) {
    return DosMatchWildcard(searchCriteria.pattern, component) ? 1 : 0;
  }
  return MatchesTemplate(component, wildcardTemplate) ? 1 : 0;
}

int MatchRegexName(LPCSTR name, LPCSTR, DosDate date, DosTime time, DWORD size) {
  return InRanges(date, time, size) ? MatchRegexText(name) : 0;
}

int MatchRegexText(LPCSTR name) {
  char text[LongComponentSize];
  if (DosUsesLongNames()) {
    lstrcpyn(text, LastPathComponent(name), sizeof text);
  } else {
    JoinShortName(name, text);
  }
  return MatchExpression(AnsiUpper(text));
}
