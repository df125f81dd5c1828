// The Find panel's Search and Clear commands and the state of the result list they change.
#ifndef TRAWL_CRITERIA_FIND_PANEL_SEARCH_H
#define TRAWL_CRITERIA_FIND_PANEL_SEARCH_H

#include "platform/win16.h"

// Search (202): checks that a drive is chosen, asks "Clear existing list?" while a list is shown,
// takes the pattern and the range fields, runs the search and shows its result: the output
// window when the search listed files, "No matching files found." otherwise. Every refusal
// (no drive, Cancel, a bad range field, an invalid expression) shows its message and stops.
void SearchCommand();

// Clear (203): discards the list and its window, greys the list commands, sets both counters
// back to zero and gives the focus to the pattern field.
void ClearCommand();

// Sets the three range-active flags from searchCriteria.ranges: a range takes part in the test
// when it is narrower than the full span. Sizes compare as unsigned 32-bit values.
void SetRangeFlags();

#endif
