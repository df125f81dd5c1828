// MatchExpression: runs the compiled program against a text.
#include <cstring>

#include "search/regex/program_items.h"
#include "search/regex/regex.h"
#include "search/regex/repeat_memo.h"

LPCSTR groupStart[MaxExpressionGroups + 1];
LPCSTR groupEnd[MaxExpressionGroups + 1];
LPCSTR textStart;

namespace {

bool IsWordChar(char ch) { return WordChars[static_cast<BYTE>(ch) & 0x7F] != 0; }

// True when CH is in the 16-byte set SET (by its low seven bits).
bool InSet(const BYTE* set, char ch) {
  BYTE c = static_cast<BYTE>(ch);
  return (set[(c & 0x78) >> 3] & BitMasks[c & 7]) != 0;
}

// The position after the longest run of characters from TEXT that the item at PROGRAM (OpChar,
// OpAny or OpClass) accepts; never past the terminating NUL.
LPCSTR SkipRepeatedItem(LPCSTR text, const BYTE* program) {
  switch (program[0]) {
    case OpAny:
      return text + std::strlen(text);
    case OpChar:
      while (*text != '\0' && static_cast<BYTE>(*text) == program[1]) ++text;
      return text;
    default:  // OpClass
      while (*text != '\0' && InSet(program + 1, *text)) ++text;
      return text;
  }
}

LPCSTR MatchAt(LPCSTR text, int position);

// Executes the OpRepeat item at program position POSITION and the rest of the program after it,
// against the text at TEXT: takes as many characters as the item accepts, then gives them back
// one at a time until the rest matches. Returns the end of the match, or NULL.
LPCSTR MatchRepeat(LPCSTR text, int position) {
  const BYTE* item = compiledExpression + position;
  int rest = position + ProgramItemSize(item);
  for (LPCSTR end = SkipRepeatedItem(text, item + 1);; --end) {
    int offset = static_cast<int>(end - textStart);
    if (!RepeatRestFailed(rest, offset)) {
      LPCSTR matched = MatchAt(end, rest);
      if (matched != NULL) return matched;
      RememberRepeatRestFailed(rest, offset);
    }
    if (end == text) return NULL;
  }
}

// Executes the program from PROGRAM position POSITION against the text at TEXT. Returns the
// position after the matched text, or NULL when the program does not match there.
LPCSTR MatchAt(LPCSTR text, int position) {
  for (;;) {
    const BYTE* item = compiledExpression + position;
    switch (item[0]) {
      case OpEnd:
        return text;
      case OpChar:
        if (static_cast<BYTE>(*text) != item[1]) return NULL;
        ++text;
        position += 2;
        break;
      case OpAny:
        if (*text == '\0') return NULL;
        ++text;
        position += 1;
        break;
      case OpClass:
        if (*text == '\0' || !InSet(item + 1, *text)) return NULL;
        ++text;
        position += 1 + ClassSetSize;
        break;
      case OpTextStart:
        if (text != textStart) return NULL;
        position += 1;
        break;
      case OpTextEnd:
        if (*text != '\0') return NULL;
        position += 1;
        break;
      case OpGroupStart:
        groupStart[item[1]] = text;
        position += 2;
        break;
      case OpGroupEnd:
        groupEnd[item[1]] = text;
        position += 2;
        break;
      case OpWordStart:
        if ((text != textStart && IsWordChar(text[-1])) || !IsWordChar(*text)) return NULL;
        position += 1;
        break;
      case OpWordEnd:
        if (text == textStart || !IsWordChar(text[-1]) || IsWordChar(*text)) return NULL;
        position += 1;
        break;
      case OpBackRef: {
        // The group is closed before any reference to it, so both ends lie in this text.
        for (LPCSTR copy = groupStart[item[1]]; copy < groupEnd[item[1]]; ++copy, ++text) {
          if (*text != *copy) return NULL;
        }
        position += 2;
        break;
      }
      case OpRepeat:
        return MatchRepeat(text, position);
      default:
        return NULL;
    }
  }
}

}  // namespace

int MatchExpression(LPCSTR text) {
  textStart = text;
  for (int group = 0; group <= MaxExpressionGroups; ++group) {
    groupStart[group] = NULL;
    groupEnd[group] = NULL;
  }
  ResetRepeatMemo();
  LPCSTR start = text;
  LPCSTR end = NULL;
  switch (compiledExpression[0]) {
    case OpEnd:
      return 0;
    case OpTextStart:
      end = MatchAt(start, 0);
      break;
    case OpChar:
      start = std::strchr(text, static_cast<char>(compiledExpression[1]));
      if (start == NULL) return 0;
      [[fallthrough]];
    default:
      for (; *start != '\0'; ++start) {
        end = MatchAt(start, 0);
        if (end != NULL) break;
      }
      break;
  }
  if (end == NULL) return 0;
  groupStart[0] = start;
  groupEnd[0] = end;
  return 1;
}
