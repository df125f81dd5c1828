// A memory of failures for the backtracking of repeated items, kept for one MatchExpression call.
//
// When a repeated item gives back characters, the rest of the program (the items after the
// repeat) is tried again at each shorter length. Without memory, a row of repeats such as
// ".*.*.*X" tries the same (program position, text position) pairs again and again, which grows
// exponentially with the length of the name. Whether the rest of the program matches at a given
// pair depends only on that pair and on where the groups start and end that a later back
// reference repeats while their start or end lies before the pair's program position. So a
// failure is remembered together with those group positions, and not tried again while they are
// the same. This changes no result: the first success is the same one found without the memory.
//
// The memory is fixed global storage, like the rest of the engine: it covers the first
// RepeatMemoTextLength positions of a text (and group positions within them); pairs beyond them
// are always tried.
#ifndef TRAWL_SEARCH_REGEX_REPEAT_MEMO_H
#define TRAWL_SEARCH_REGEX_REPEAT_MEMO_H

// Covers every position of the longest name component the search hands in (259 bytes).
enum { RepeatMemoTextLength = 264 };

// Works out, after a successful compilation, which group positions the program depends on from
// each of its positions.
void PrepareRepeatMemo();
// Forgets every remembered failure; called at the start of each match.
void ResetRepeatMemo();
// True when the program from POSITION is already known to fail at text offset OFFSET (counted
// from textStart).
bool RepeatRestFailed(int position, int offset);
// Records that the program from POSITION fails at text offset OFFSET (with the group positions
// as they are now); does nothing beyond the memory's reach.
void RememberRepeatRestFailed(int position, int offset);

#endif
