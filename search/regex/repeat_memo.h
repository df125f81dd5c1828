// A memory of failures for the backtracking of repeated items, kept for one MatchExpression call.
//
// When a repeated item gives back characters, the rest of the program (the items after the
// repeat) is tried again at each shorter length. Without memory, a row of repeats such as
// ".*.*.*X" tries the same (program position, text position) pairs again and again, which grows
// exponentially with the length of the name. Whether the rest of the program matches at a given
// pair depends only on that pair, unless the rest holds a back reference to a group that starts
// before it; so for every other pair a failure is remembered and not tried again. This changes no
// result: the first success is the same one found without the memory.
//
// The memory is fixed global storage, like the rest of the engine: it covers the first
// RepeatMemoTextLength positions of a text; pairs beyond them are always tried.
#ifndef TRAWL_SEARCH_REGEX_REPEAT_MEMO_H
#define TRAWL_SEARCH_REGEX_REPEAT_MEMO_H

enum { RepeatMemoTextLength = 256 };

// Works out, after a successful compilation, at which program positions failures may be
// remembered (those that no back reference to an earlier-starting group follows).
void PrepareRepeatMemo();
// Forgets every remembered failure; called at the start of each match.
void ResetRepeatMemo();
// True when the program from POSITION is already known to fail at text offset OFFSET (counted
// from textStart).
bool RepeatRestFailed(int position, int offset);
// Records that the program from POSITION fails at text offset OFFSET, where this may be
// remembered; does nothing otherwise.
void RememberRepeatRestFailed(int position, int offset);

#endif
