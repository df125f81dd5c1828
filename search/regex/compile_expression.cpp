// CompileExpression: turns a pattern into the byte program run by MatchExpression.
#include <cstring>

#include "search/regex/program_items.h"
#include "search/regex/regex.h"
#include "search/regex/repeat_memo.h"

BYTE compiledExpression[CompiledExpressionSize];
WORD expressionValid;
BYTE classSet[ClassSetSize];

namespace {

// State of the compilation in progress.
int outPosition;                       // next free byte of compiledExpression
int lastItem;                          // start of the item most recently emitted (OpEnd at 0 when
                                       // nothing has been emitted yet)
int groupCount;                        // number the next \( gets
BYTE openGroups[MaxExpressionGroups];  // stack of the open group numbers
int openCount;

// True when COUNT more bytes fit, leaving room for the closing OpEnd.
bool Room(int count) { return outPosition + count < CompiledExpressionSize; }

void Emit(BYTE value) { compiledExpression[outPosition++] = value; }

// Sets the bit of character CH (its low seven bits) in classSet.
void AddToClassSet(BYTE ch) { classSet[(ch & 0x78) >> 3] |= BitMasks[ch & 7]; }

// Compiles the class whose '[' is at *CURSOR. On return *CURSOR is at the closing ']'.
// Returns NULL or an error text.
LPCSTR CompileClass(const BYTE** cursor) {
  if (!Room(1 + ClassSetSize)) return "Pattern too long";
  const BYTE* p = *cursor + 1;
  bool negated = false;
  if (*p == '^') {
    negated = true;
    ++p;
  }
  if (*p == '-') AddToClassSet(*p++);
  if (*p == ']') AddToClassSet(*p++);
  for (; *p != ']'; ++p) {
    if (*p == '\0') return "Missing ]";
    if (*p == '-' && p[1] != '\0' && p[1] != ']') {
      // The character before the '-' is already a member; add the ones after it.
      for (int ch = p[-1] + 1; ch <= p[1]; ++ch) AddToClassSet(static_cast<BYTE>(ch));
      ++p;
    } else {
      AddToClassSet(*p);
    }
  }
  Emit(OpClass);
  for (BYTE bits : classSet) Emit(negated ? static_cast<BYTE>(~bits) : bits);
  std::memset(classSet, 0, sizeof classSet);
  *cursor = p;
  return NULL;
}

// Turns the last item into a repeated one for '*' or '+' (PLUS). Returns NULL or an error text.
LPCSTR CompileClosure(bool plus) {
  switch (compiledExpression[lastItem]) {
    case OpRepeat:
      return NULL;  // x** is x*
    case OpChar:
    case OpAny:
    case OpClass:
      break;
    default:
      return "Illegal closure";
  }
  int size = ProgramItemSize(compiledExpression + lastItem);
  if (!Room((plus ? size : 0) + 2)) return "Pattern too long";
  if (plus) {
    // x+ is x followed by x*: copy the item and repeat the copy.
    std::memcpy(compiledExpression + outPosition, compiledExpression + lastItem, size);
    lastItem = outPosition;
    outPosition += size;
  }
  std::memmove(compiledExpression + lastItem + 1, compiledExpression + lastItem, size);
  compiledExpression[lastItem] = OpRepeat;
  outPosition = lastItem + 1 + size;
  Emit(OpEnd);
  return NULL;
}

// Compiles the escape whose '\' is at *CURSOR. On return *CURSOR is at the escaped character.
// Returns NULL or an error text.
LPCSTR CompileEscape(const BYTE** cursor) {
  const BYTE* p = *cursor + 1;
  if (*p == '\0') return "Trailing \\";
  *cursor = p;
  if (!Room(*p == '<' || *p == '>' ? 1 : 2)) return "Pattern too long";
  switch (*p) {
    case '(':
      if (groupCount > MaxExpressionGroups) return "Too many \\(\\) pairs";
      openGroups[openCount++] = static_cast<BYTE>(groupCount);
      Emit(OpGroupStart);
      Emit(static_cast<BYTE>(groupCount++));
      return NULL;
    case ')':
      if (compiledExpression[lastItem] == OpGroupStart) return "Null pattern inside \\(\\)";
      if (openCount == 0) return "Unmatched \\)";
      Emit(OpGroupEnd);
      Emit(openGroups[--openCount]);
      return NULL;
    case '<':
      Emit(OpWordStart);
      return NULL;
    case '>':
      if (compiledExpression[lastItem] == OpWordStart) return "Null pattern inside \\<\\>";
      Emit(OpWordEnd);
      return NULL;
    default:
      break;
  }
  if (*p >= '1' && *p <= '9') {
    BYTE group = static_cast<BYTE>(*p - '0');
    for (int i = 0; i < openCount; ++i) {
      if (openGroups[i] == group) return "Cyclical reference";
    }
    if (group >= groupCount) return "Undetermined reference";
    Emit(OpBackRef);
    Emit(group);
    return NULL;
  }
  Emit(OpChar);
  Emit(*p);
  return NULL;
}

// Compiles PATTERN (not empty) into compiledExpression. Returns NULL or an error text.
LPCSTR CompilePattern(const BYTE* pattern) {
  outPosition = 0;
  lastItem = 0;
  groupCount = 1;
  openCount = 0;
  compiledExpression[0] = OpEnd;
  for (const BYTE* p = pattern; *p != '\0'; ++p) {
    int item = outPosition;
    LPCSTR error = NULL;
    if (*p == '.') {
      if (!Room(1)) return "Pattern too long";
      Emit(OpAny);
    } else if (*p == '^' && p == pattern) {
      Emit(OpTextStart);
    } else if (*p == '$' && p[1] == '\0') {
      if (!Room(1)) return "Pattern too long";
      Emit(OpTextEnd);
    } else if (*p == '[') {
      error = CompileClass(&p);
    } else if (*p == '*' || *p == '+') {
      if (p == pattern) return "Empty closure";
      error = CompileClosure(*p == '+');
      item = lastItem;
    } else if (*p == '\\') {
      error = CompileEscape(&p);
    } else {
      if (!Room(2)) return "Pattern too long";
      Emit(OpChar);
      Emit(*p);
    }
    if (error != NULL) return error;
    lastItem = item;
  }
  if (openCount != 0) return "Unmatched \\(";
  Emit(OpEnd);
  return NULL;
}

}  // namespace

LPCSTR CompileExpression(LPCSTR pattern) {
  if (pattern == NULL || *pattern == '\0') {
    if (expressionValid) return NULL;
    compiledExpression[0] = OpEnd;
    return "No previous regular expression";
  }
  expressionValid = 0;
  LPCSTR error = CompilePattern(reinterpret_cast<const BYTE*>(pattern));
  if (error != NULL) {
    compiledExpression[0] = OpEnd;
    std::memset(classSet, 0, sizeof classSet);
    return error;
  }
  PrepareRepeatMemo();
  expressionValid = 1;
  return NULL;
}
