// The failure memory of repeated items; see repeat_memo.h.
#include "search/regex/repeat_memo.h"

#include <cstring>

#include "search/regex/program_items.h"
#include "search/regex/regex.h"

namespace {

enum { MemoRowBytes = RepeatMemoTextLength / 8, PositionBytes = CompiledExpressionSize / 8 };

BYTE positionUnsafe[PositionBytes];  // program positions where nothing may be remembered
BYTE failedRest[CompiledExpressionSize][MemoRowBytes];
BYTE rowInUse[PositionBytes];  // rows of failedRest that hold a remembered failure
WORD rowsInUse[CompiledExpressionSize];
int rowsInUseCount;

bool TestBit(const BYTE* bits, int index) { return (bits[index >> 3] & BitMasks[index & 7]) != 0; }
void SetBit(BYTE* bits, int index) { bits[index >> 3] |= BitMasks[index & 7]; }

}  // namespace

void PrepareRepeatMemo() {
  std::memset(positionUnsafe, 0, sizeof positionUnsafe);
  int groupStartAt[MaxExpressionGroups + 1] = {};
  for (int p = 0; compiledExpression[p] != OpEnd; p += ProgramItemSize(compiledExpression + p)) {
    BYTE group = compiledExpression[p + 1];
    if (compiledExpression[p] == OpGroupStart) groupStartAt[group] = p;
    // From just after the group's start up to the reference, the outcome depends on where the
    // group started, which the program position does not tell.
    if (compiledExpression[p] == OpBackRef) {
      for (int q = groupStartAt[group] + 1; q <= p; ++q) SetBit(positionUnsafe, q);
    }
  }
}

void ResetRepeatMemo() {
  for (int i = 0; i < rowsInUseCount; ++i) {
    std::memset(failedRest[rowsInUse[i]], 0, MemoRowBytes);
    rowInUse[rowsInUse[i] >> 3] = 0;
  }
  rowsInUseCount = 0;
}

bool RepeatRestFailed(int position, int offset) {
  return offset < RepeatMemoTextLength && TestBit(rowInUse, position) &&
         TestBit(failedRest[position], offset);
}

void RememberRepeatRestFailed(int position, int offset) {
  if (offset >= RepeatMemoTextLength || TestBit(positionUnsafe, position)) return;
  if (!TestBit(rowInUse, position)) {
    SetBit(rowInUse, position);
    rowsInUse[rowsInUseCount++] = static_cast<WORD>(position);
  }
  SetBit(failedRest[position], offset);
}
