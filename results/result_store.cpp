// The result store's blocks and records: append, walk forwards and backwards, read, empty.
#include "results/result_store.h"

#include <cstring>

#include "common/globals.h"
#include "results/view_position.h"

StoreBlock storeBlocks[MaxBlocks];
WORD blockCount;
DWORD lineCount;

namespace {

// Offsets of a record's fields.
enum { PreviousField = 0, LengthField = 2, KindField = 4, TextField = 5 };

void ShowAllocationError() { MessageBox(outputWindow, "Memory Allocation Error", NULL, MB_OK); }

// Adds a block of exactly NEED bytes at the end of the table. Returns false when the table is
// full or the memory cannot be had.
bool NewBlock(WORD need) {
  if (blockCount >= MaxBlocks) return false;
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, need);
  if (handle == NULL) return false;
  StoreBlock& block = storeBlocks[blockCount];
  block.handle = handle;
  block.size = need;
  block.lastOffset = NoRecord;
  ++blockCount;
  return true;
}

// Grows block INDEX by NEED bytes. Returns false, the entry unchanged, when that fails.
bool GrowLastBlock(WORD index, WORD need) {
  StoreBlock& block = storeBlocks[index];
  HGLOBAL grown = GlobalReAlloc(block.handle, (DWORD)block.size + need, GMEM_MOVEABLE);
  if (grown == NULL) return false;
  block.handle = grown;
  block.size = (WORD)(block.size + need);
  return true;
}

// Takes back what AppendLine made room with when the record cannot be written after all:
// drops a block it added, or shrinks the block it grew back to OLD_SIZE.
void UndoRoom(bool addedBlock, WORD oldSize) {
  StoreBlock& block = storeBlocks[blockCount - 1];
  if (addedBlock) {
    GlobalFree(block.handle);
    block.handle = NULL;
    block.size = 0;
    block.lastOffset = NoRecord;
    --blockCount;
  } else {
    HGLOBAL shrunk = GlobalReAlloc(block.handle, oldSize, GMEM_MOVEABLE);
    if (shrunk != NULL) block.handle = shrunk;
    block.size = oldSize;
  }
}

// The little-endian 16-bit field at BYTES + OFFSET.
WORD FieldAt(const BYTE* bytes, WORD offset) { return MAKEWORD(bytes[offset], bytes[offset + 1]); }

// The 16-bit field at OFFSET of block INDEX: a record's length or previous field. -1 when the
// block cannot be locked.
long ReadRecordField(WORD index, WORD offset) {
  const BYTE* bytes = (const BYTE*)GlobalLock(storeBlocks[index].handle);
  if (bytes == NULL) {
    ShowAllocationError();
    return -1;
  }
  long value = FieldAt(bytes, offset);
  GlobalUnlock(storeBlocks[index].handle);
  return value;
}

void EmptyStore() {
  for (WORD i = 0; i < blockCount; ++i) {
    GlobalFree(storeBlocks[i].handle);
    storeBlocks[i] = StoreBlock{NULL, NoRecord, 0};
  }
  blockCount = 0;
  lineCount = 0;
  viewTop = MakeLineCursor(0, 0);
  viewTopIndex = 0;
}

}  // namespace

int AppendLine(LPCSTR text, WORD kind) {
  const size_t textLength = std::strlen(text);
  const size_t longest = LineTextMax;
  WORD length = (WORD)(textLength < longest ? textLength : longest);
  WORD need = (WORD)(length + RecordOverhead);

  if (GlobalCompact(0) < StoreReserve) return 1;

  bool addedBlock = false;
  WORD oldSize = 0;
  if (blockCount == 0) {
    addedBlock = true;
  } else {
    WORD last = (WORD)(blockCount - 1);
    oldSize = storeBlocks[last].size;
    if ((DWORD)oldSize + need > MaxBlockSize || !GrowLastBlock(last, need)) addedBlock = true;
  }
  if (addedBlock && !NewBlock(need)) return 1;

  StoreBlock& block = storeBlocks[blockCount - 1];
  BYTE* bytes = (BYTE*)GlobalLock(block.handle);
  if (bytes == NULL) {
    ShowAllocationError();
    UndoRoom(addedBlock, oldSize);
    return 1;
  }
  WORD previous = block.lastOffset;
  WORD offset = 0;
  if (previous != NoRecord) {
    offset = (WORD)(previous + FieldAt(bytes, (WORD)(previous + LengthField)) + RecordOverhead);
  }
  bytes[offset + PreviousField] = LOBYTE(previous);
  bytes[offset + PreviousField + 1] = HIBYTE(previous);
  bytes[offset + LengthField] = LOBYTE(length);
  bytes[offset + LengthField + 1] = HIBYTE(length);
  bytes[offset + KindField] = (BYTE)kind;
  std::memcpy(bytes + offset + TextField, text, length);
  bytes[offset + TextField + length] = '\0';
  block.lastOffset = offset;
  GlobalUnlock(block.handle);
  ++lineCount;
  return 0;
}

int AppendResultLine(LPCSTR text, WORD kind) {
  if (AppendLine(text, kind) == 0) return 0;
  MessageBox(outputWindow, "Low Memory. File list will be incomplete.", NULL, MB_OK);
  return 1;
}

void ClearStore() { EmptyStore(); }

void InitStore() { EmptyStore(); }

LineCursor NextLine(LineCursor cursor) {
  WORD index = CursorBlock(cursor);
  WORD offset = CursorOffset(cursor);
  if (blockCount == 0 || index >= blockCount) return NoLine;
  if (offset < storeBlocks[index].lastOffset) {
    long length = ReadRecordField(index, (WORD)(offset + LengthField));
    if (length < 0) return NoLine;
    return MakeLineCursor(index, (WORD)(offset + length + RecordOverhead));
  }
  if (index + 1 < blockCount) return MakeLineCursor((WORD)(index + 1), 0);
  return NoLine;
}

LineCursor PrevLine(LineCursor cursor) {
  WORD index = CursorBlock(cursor);
  WORD offset = CursorOffset(cursor);
  if (blockCount == 0) return NoLine;
  if (index >= blockCount) {
    WORD last = (WORD)(blockCount - 1);
    return MakeLineCursor(last, storeBlocks[last].lastOffset);
  }
  if (offset == 0) {
    if (index == 0) return NoLine;
    return MakeLineCursor((WORD)(index - 1), storeBlocks[index - 1].lastOffset);
  }
  long previous = ReadRecordField(index, (WORD)(offset + PreviousField));
  if (previous < 0) return NoLine;
  return MakeLineCursor(index, (WORD)previous);
}

int ReadLine(LPSTR dest, LPWORD lengthOut, LPWORD kindOut, LineCursor cursor) {
  WORD index = CursorBlock(cursor);
  WORD offset = CursorOffset(cursor);
  if (blockCount == 0) return 1;
  // A cursor outside the lines in use names nothing that could be read.
  if (index >= blockCount || offset > storeBlocks[index].lastOffset) return 1;
  const BYTE* bytes = (const BYTE*)GlobalLock(storeBlocks[index].handle);
  if (bytes == NULL) {
    ShowAllocationError();
    return 1;
  }
  WORD length = FieldAt(bytes, (WORD)(offset + LengthField));
  std::memcpy(dest, bytes + offset + TextField, length + 1);
  if (lengthOut) *lengthOut = length;
  if (kindOut) *kindOut = bytes[offset + KindField];
  GlobalUnlock(storeBlocks[index].handle);
  return 0;
}
