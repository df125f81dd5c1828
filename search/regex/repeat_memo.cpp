// The failure memory of repeated items; see repeat_memo.h.
#include "search/regex/repeat_memo.h"

#include <cstring>

#include "search/regex/program_items.h"
#include "search/regex/regex.h"

namespace {

enum {
  MemoRowBytes = RepeatMemoTextLength / 8,
  PositionBytes = CompiledExpressionSize / 8,
  SignatureLength = 2 * MaxExpressionGroups,  // a start and an end offset per group
};

// For each program position, the groups (bit n for group n) whose start, and whose end, the rest
// of the program from there depends on: a back reference follows and the group's start (or end)
// item comes before the position.
WORD dependsOnStart[CompiledExpressionSize];
WORD dependsOnEnd[CompiledExpressionSize];

// One row of remembered failures per program position, each bit a text offset. A row holds only
// for the group positions it was filled under (its signature); other positions start it afresh.
BYTE failedRest[CompiledExpressionSize][MemoRowBytes];
WORD rowSignature[CompiledExpressionSize][SignatureLength];
BYTE rowInUse[PositionBytes];
WORD rowsInUse[CompiledExpressionSize];
int rowsInUseCount;

bool TestBit(const BYTE* bits, int index) { return (bits[index >> 3] & BitMasks[index & 7]) != 0; }
void SetBit(BYTE* bits, int index) { bits[index >> 3] |= BitMasks[index & 7]; }

// Writes into SIGNATURE the text offsets of the group positions that the program from POSITION
// depends on (0 for the others). Returns false when one of them lies beyond the memory's reach.
bool CurrentSignature(int position, WORD signature[SignatureLength]) {
  std::memset(signature, 0, sizeof(WORD) * SignatureLength);
  if ((dependsOnStart[position] | dependsOnEnd[position]) == 0) return true;
  for (int group = 1; group <= MaxExpressionGroups; ++group) {
    const LPCSTR* marks[2] = {groupStart, groupEnd};
    const WORD depends[2] = {dependsOnStart[position], dependsOnEnd[position]};
    for (int which = 0; which < 2; ++which) {
      if (!(depends[which] & (1u << group))) continue;
      long offset = marks[which][group] - textStart;
      if (offset >= RepeatMemoTextLength) return false;
      signature[2 * (group - 1) + which] = static_cast<WORD>(offset);
    }
  }
  return true;
}

}  // namespace

void PrepareRepeatMemo() {
  std::memset(dependsOnStart, 0, sizeof dependsOnStart);
  std::memset(dependsOnEnd, 0, sizeof dependsOnEnd);
  int startAt[MaxExpressionGroups + 1] = {};
  int endAt[MaxExpressionGroups + 1] = {};
  for (int p = 0; compiledExpression[p] != OpEnd; p += ProgramItemSize(compiledExpression + p)) {
    BYTE group = compiledExpression[p + 1];
    if (compiledExpression[p] == OpGroupStart) startAt[group] = p;
    if (compiledExpression[p] == OpGroupEnd) endAt[group] = p;
    if (compiledExpression[p] != OpBackRef) continue;
    // A back reference only follows a closed group: start < end < p.
    for (int q = startAt[group] + 1; q <= p; ++q) {
      dependsOnStart[q] |= static_cast<WORD>(1u << group);
      if (q > endAt[group]) dependsOnEnd[q] |= static_cast<WORD>(1u << group);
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
  if (offset >= RepeatMemoTextLength || !TestBit(rowInUse, position)) return false;
  WORD signature[SignatureLength];
  return CurrentSignature(position, signature) &&
         std::memcmp(signature, rowSignature[position], sizeof signature) == 0 &&
         TestBit(failedRest[position], offset);
}

void RememberRepeatRestFailed(int position, int offset) {
  WORD signature[SignatureLength];
  if (offset >= RepeatMemoTextLength || !CurrentSignature(position, signature)) return;
  if (!TestBit(rowInUse, position)) {
    SetBit(rowInUse, position);
    rowsInUse[rowsInUseCount++] = static_cast<WORD>(position);
    std::memcpy(rowSignature[position], signature, sizeof signature);
  } else if (std::memcmp(signature, rowSignature[position], sizeof signature) != 0) {
    std::memset(failedRest[position], 0, MemoRowBytes);
    std::memcpy(rowSignature[position], signature, sizeof signature);
  }
  SetBit(failedRest[position], offset);
}
