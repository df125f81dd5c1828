// The regular-expression engine of the Regular expression search: a small backtracking matcher
// that compiles one pattern into a byte program held in fixed global storage and runs it against
// file and member names. Nothing is allocated.
//
// Syntax (every other character stands for itself; matching is case-sensitive):
//   .          any one character
//   [set]      one character of the set: single characters and ranges A-Z; [^set] negates it;
//              a ']' or '-' right after the '[' (or "[^") is a member, as is a '-' just before
//              the closing ']'; a range whose first character is above its last adds nothing
//              beyond its first character; '\' is not special inside a set
//   ^          the start of the text, as the first pattern character only
//   $          the end of the text, as the last pattern character only
//   x* x+      zero or more / one or more of the preceding character, '.' or set (greedy)
//   \( \)      a numbered group, 1 to 9, in the order the groups open
//   \1 ... \9  the text that group n matched, again
//   \< \>      the start and the end of a word (digits, letters and '_')
//   \c         the character c itself, for any other c (including '0')
// A pattern that ends with a single '\' is refused ("Trailing \").
// A back reference to a group that is still open is refused ("Cyclical reference"), whether that
// group is the innermost open one or one that encloses it, as in \(A\(B\1\)\): such a group has no
// end yet in the match, so there is no text to repeat.
//
// Classes and the word tests look at the low seven bits of a character only (a character from 128
// to 255 counts as the character 128 below it); literal characters and back references compare
// the full byte.
#ifndef TRAWL_SEARCH_REGEX_REGEX_H
#define TRAWL_SEARCH_REGEX_REGEX_H

#include "platform/win16.h"

// The opcodes of the compiled program. Each item is an opcode byte with its operands.
enum ExpressionOpcode : BYTE {
  OpEnd = 0,         // end of the program, or of the item under an OpRepeat
  OpChar = 1,        // + the character
  OpAny = 2,         // any one character
  OpClass = 3,       // + 16 set bytes
  OpTextStart = 4,   // the start of the text
  OpTextEnd = 5,     // the end of the text
  OpGroupStart = 6,  // + group number 1 to 9: records where the group starts
  OpGroupEnd = 7,    // + group number: records where the group ends
  OpWordStart = 8,   // the start of a word
  OpWordEnd = 9,     // the end of a word
  OpBackRef = 10,    // + group number: the text the group matched, again
  OpRepeat = 11,     // + one OpChar, OpAny or OpClass item, then OpEnd: zero or more of it
};

enum {
  CompiledExpressionSize = 1024,  // bytes of the compiled program
  ClassSetSize = 16,              // bytes of a character set: one bit for each of 128 characters
  MaxExpressionGroups = 9,        // groups and back references \1 to \9
};

// The compiled program. After a failed compilation its first byte is OpEnd: it matches nothing.
extern BYTE compiledExpression[CompiledExpressionSize];
// 1 after a successful compilation; 0 while compiling and after a failed one.
extern WORD expressionValid;
// Where each group starts and ends in the latest match (entry 0 is the whole match). Entries of
// groups that did not take part in the match are NULL.
extern LPCSTR groupStart[MaxExpressionGroups + 1];
extern LPCSTR groupEnd[MaxExpressionGroups + 1];
// The start of the text being matched.
extern LPCSTR textStart;
// The set being built while a class is compiled; empty between compilations.
extern BYTE classSet[ClassSetSize];
// The bit of character c within its set byte (c & 0x78) >> 3 is BitMasks[c & 7].
extern const BYTE BitMasks[8];
// Non-zero for the characters 0-9, A-Z, a-z and '_' (indexed by the low seven bits).
extern const BYTE WordChars[128];

// Compiles PATTERN (NUL-terminated; NULL counts as empty) into compiledExpression.
// Returns NULL on success, or one of these error texts:
//   "No previous regular expression"  empty pattern and no valid earlier expression
//   "Missing ]"                       a class without its closing ]
//   "Empty closure"                   * or + as the first pattern character
//   "Illegal closure"                 * or + after the leading ^, \(, \), \<, \> or \n
//   "Too many \(\) pairs"             a tenth \(
//   "Null pattern inside \(\)"        \) right after \(
//   "Unmatched \)"                    \) with no open group
//   "Null pattern inside \<\>"        \> right after \<
//   "Cyclical reference"              \n while group n is still open
//   "Undetermined reference"          \n before group n has been opened
//   "Unmatched \("                    the pattern ends with a group open
//   "Trailing \"                      the pattern ends with a single '\'
//   "Pattern too long"                the program would not fit in its 1024 bytes
// An empty pattern after a successful compilation keeps the previous program and succeeds. A
// failure leaves an empty program (matching nothing) and expressionValid 0; success sets
// expressionValid to 1. A pattern of 50 characters never comes near the size limit.
LPCSTR CompileExpression(LPCSTR pattern);

// Runs the compiled program against the NUL-terminated TEXT. Returns 1 when it matches somewhere
// in the text (the leftmost start wins; repetition takes as much as it can and gives back one
// character at a time), 0 otherwise. No start position is tried at the terminating NUL, so "$"
// alone matches nothing and "^" alone matches every text. Reads nothing outside TEXT. On a match
// groupStart[0] and groupEnd[0] hold the matched stretch.
int MatchExpression(LPCSTR text);

#endif
