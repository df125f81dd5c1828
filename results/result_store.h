// The result store: every line of the result list, in up to MaxBlocks movable global memory
// blocks of at most 65,535 bytes each. Lines are appended, read forwards or backwards, and
// discarded all together; they are never changed or removed one by one.
//
// Each line is a record packed into a block:
//
//   offset 0   2 bytes  previous  offset of the line before it in the same block, 0xFFFF in the
//                                 first line of a block (little-endian)
//          2   2 bytes  length    number of text characters, without the terminator
//                                 (little-endian, at most LineTextMax)
//          4   1 byte   kind      the LineKind
//          5   length   text      OEM characters
//   5+length   1 byte   NUL
//
// so a record takes length + 6 bytes, and records follow each other without gaps from offset 0.
// A line that does not fit in the rest of the last block starts a new block.
// A block's size always equals the bytes its records use. A LineCursor names one line as one
// 32-bit value: the block index in the high word, the record's offset in the low word.
//
// Every append first checks the largest free block of the global heap (GlobalCompact(0)) and
// refuses while it is below 128 KB, so the program keeps memory to work with when the list is
// huge. A refused append leaves the store exactly as it was.
#ifndef TRAWL_RESULTS_RESULT_STORE_H
#define TRAWL_RESULTS_RESULT_STORE_H

#include "platform/win16.h"

// What a line is; stored in the record's kind byte.
enum LineKind : WORD {
  Info = 0,       // header lines, the searched drives, the end lines of a search
  File = 1,       // one listed file or archive member
  Directory = 2,  // the directory of the File lines that follow
  Archive = 3,    // the archive, or the directory inside an archive, of the File lines that follow
};

// One line: block index (high word) and record offset (low word).
typedef DWORD LineCursor;
// The absence of a line.
#define NoLine ((LineCursor)0xFFFFFFFFu)

inline LineCursor MakeLineCursor(WORD block, WORD offset) { return ((DWORD)block << 16) | offset; }
inline WORD CursorBlock(LineCursor cursor) { return HIWORD(cursor); }
inline WORD CursorOffset(LineCursor cursor) { return LOWORD(cursor); }

enum {
  MaxBlocks = 500,               // entries of the block table
  MaxBlockSize = 65535,          // bytes a block may hold
  StoreReserve = 131072,         // the largest free block an append needs to find
  RecordOverhead = 6,            // previous, length, kind and the terminator
  LineTextMax = 4095,            // characters a record holds: a line as long as a host path
  NoRecord = 0xFFFF,             // lastOffset of a block without records; previous of a first line
};

// Bytes of a buffer that holds any stored line with its terminator.
enum { LineSize = LineTextMax + 1 };

// One entry of the block table.
struct StoreBlock {
  HGLOBAL handle;   // the block; NULL when the entry holds none
  WORD lastOffset;  // offset of the block's last record; NoRecord while it holds none
  WORD size;        // bytes allocated, equal to the bytes its records use
};

extern StoreBlock storeBlocks[MaxBlocks];  // the first blockCount entries are in use
extern WORD blockCount;                    // entries in use; only the last receives new lines
extern DWORD lineCount;                    // lines appended since the store was last emptied

// Appends TEXT (NUL-terminated, OEM; a longer text is cut to LineTextMax characters, the most a
// record holds) as a line of KIND. Returns 0 when appended; 1 when refused, silently, because the
// largest free block is below 128 KB, the 500 blocks are used up or memory cannot be had. When a
// block cannot be locked it shows "Memory Allocation Error" and refuses. A refusal adds nothing.
int AppendLine(LPCSTR text, WORD kind);

// As AppendLine; on a refusal it first shows "Low Memory. File list will be incomplete." (OK
// button, the system's default caption), once per refused line. The search and the archive
// readers append through this routine.
int AppendResultLine(LPCSTR text, WORD kind);

// Frees every block and empties the store: blockCount and lineCount 0, and the output window's
// view position (viewTop, viewTopIndex) back to the first line.
void ClearStore();

// Empties the store the same way when a search starts without an output window, releasing any
// list an earlier search left behind.
void InitStore();

// The line after CURSOR: the next record of the block, or the first line of the next block.
// NoLine after the last line, for an empty store, a cursor beyond the blocks in use, or a block
// that cannot be locked ("Memory Allocation Error" is then shown).
LineCursor NextLine(LineCursor cursor);

// The line before CURSOR: the record its previous field names, or at offset 0 the last line of
// the block before. NoLine before the first line, for an empty store, or when the block cannot
// be locked. A cursor whose block index is blockCount or above gives the last line of the store.
LineCursor PrevLine(LineCursor cursor);

// Copies the text of the line at CURSOR with its NUL into DEST (which must hold LineSize bytes); stores
// its length in *LENGTH_OUT and its kind in *KIND_OUT when they are given. Returns 0 when copied;
// 1 when the store is empty (no message) or the block cannot be locked ("Memory Allocation Error"
// is shown). CURSOR must name a line reached by the rules above.
int ReadLine(LPSTR dest, LPWORD lengthOut, LPWORD kindOut, LineCursor cursor);

#endif
