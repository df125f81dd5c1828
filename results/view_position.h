// The output window's view position. The result store resets it whenever the list is emptied,
// since a cursor into freed blocks would mean nothing.
#ifndef TRAWL_RESULTS_VIEW_POSITION_H
#define TRAWL_RESULTS_VIEW_POSITION_H

#include "results/result_store.h"

extern LineCursor viewTop;   // the first visible line
extern DWORD viewTopIndex;   // its index in the list: 0 for the first line

#endif
