// The view movements declared in results/view_moves.h.
#include "results/view_moves.h"

#include "results/view_position.h"

DWORD MoveViewDown(DWORD count) {
  DWORD moved = 0;
  while (moved < count) {
    LineCursor next = NextLine(viewTop);
    if (next == NoLine) break;
    viewTop = next;
    ++viewTopIndex;
    ++moved;
  }
  return moved;
}

DWORD MoveViewUp(DWORD count) {
  DWORD moved = 0;
  while (moved < count) {
    LineCursor previous = PrevLine(viewTop);
    if (previous == NoLine) break;
    viewTop = previous;
    --viewTopIndex;
    ++moved;
  }
  return moved;
}

void MoveViewToFirstLine() {
  viewTop = MakeLineCursor(0, 0);
  viewTopIndex = 0;
}

void MoveViewToLastLine() {
  // PrevLine from a block index past the blocks in use names the last line of the store.
  LineCursor last = PrevLine(MakeLineCursor(blockCount, 0));
  if (last == NoLine) {
    MoveViewToFirstLine();
    return;
  }
  viewTop = last;
  viewTopIndex = lineCount;
}

BOOL MoveViewToThumb(WORD position) {
  if (position > 100) position = 100;
  DWORD target = lineCount * position / 100;
  BOOL moved = FALSE;
  if (target < viewTopIndex) {
    // Up while the target is still at or above the view: ends one line above it.
    while (target <= viewTopIndex && MoveViewUp(1) == 1) moved = TRUE;
  } else if (target > viewTopIndex) {
    // Down past the target widened by a hundredth of the list: ends one line below that.
    DWORD widened = target + lineCount / 100;
    while (widened >= viewTopIndex && MoveViewDown(1) == 1) moved = TRUE;
  }
  return moved;
}

WORD ViewScrollPercent() {
  if (lineCount == 0) return 0;
  return static_cast<WORD>(viewTopIndex * 100 / lineCount);
}

LineCursor LineInView(DWORD rows) {
  if (blockCount == 0) return NoLine;
  LineCursor line = viewTop;
  for (DWORD row = 0; row < rows; ++row) {
    LineCursor next = NextLine(line);
    if (next == NoLine) break;
    line = next;
  }
  return line;
}
