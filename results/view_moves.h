// Moving the output window's view position (viewTop and viewTopIndex, results/view_position.h)
// through the result store, one linked line at a time. viewTopIndex follows every step: raised by
// one for each line moved down, lowered by one for each line moved up. Nothing here draws; the
// output window invalidates and sets its scroll bar from the answers.
#ifndef TRAWL_RESULTS_VIEW_MOVES_H
#define TRAWL_RESULTS_VIEW_MOVES_H

#include "platform/win16.h"
#include "results/result_store.h"

// Moves the view up to COUNT lines down, stopping at the last line of the list (which then stays
// the first visible line). Returns the number of lines moved.
DWORD MoveViewDown(DWORD count);

// Moves the view up to COUNT lines up, stopping at the first line. Returns the number moved.
DWORD MoveViewUp(DWORD count);

// Puts the view at the first line: viewTop block 0, offset 0, viewTopIndex 0.
void MoveViewToFirstLine();

// Puts the view at the last line of the list and sets viewTopIndex to lineCount, one more than
// that line's own index, so that the scroll position comes out at 100. An empty list leaves the
// view at the first line with viewTopIndex 0.
void MoveViewToLastLine();

// Moves the view toward the thumb position POSITION (0 to 100; a larger value counts as 100) of
// the scroll bar, whose target line is t = lineCount * POSITION / 100. Above the view it moves up
// line by line until the view stands one line above t (or at the first line); below the view it
// moves down until it stands one line below t + lineCount / 100 (or at the last line); at t it
// does not move. Returns TRUE when the view moved.
BOOL MoveViewToThumb(WORD position);

// The scroll position of the view: viewTopIndex * 100 / lineCount, 0 for an empty list.
WORD ViewScrollPercent();

// The line ROWS lines below the first visible one, or the last line of the list when the list
// ends first; NoLine for an empty list. The view does not move.
LineCursor LineInView(DWORD rows);

#endif
