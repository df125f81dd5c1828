// ListArcArchive: the members of an ARC archive, and of PAK and PKA archives, which share its
// member header. Each header is found by scanning for its marker byte, so stray bytes between
// members (sector padding of CP/M archives, for one) are passed over.
//
// Member header (29 bytes, little-endian), followed by the member's compressed data:
//
//    0    1    2                          15      19  21  23  25      29
//   +----+----+--------------------------+-------+---+---+---+-------+------...
//   |1A  |type| name, NUL-terminated (13)| csize |dat|tim|crc| usize | data
//   +----+----+--------------------------+-------+---+---+---+-------+------...
//
//   marker  0x1A, found by the scan
//   type    0 ends the archive (nothing after it is examined); 1 to ArcTypeMax a member
//   name    13 bytes; a 13-character name ends at the first byte of csize, so the check covers
//           the 14 bytes at offsets 2 to 15: printable ASCII (0x20 to 0x7E) up to a NUL, which
//           must come within them and not first
//   csize   bytes skipped after the header
//   dat,tim DosDate and DosTime; crc the CRC-16, shown as " CRC:%04x"; usize the size shown
//
// The scan reads blocks of ArcScanBlock bytes and examines at most ArcScanLimit bytes for each
// header (the byte where it starts and the 32,001 after it); no marker within them, a failed
// read or the end of the file end the walk quietly (WalkContinue).
//
// Header faults (BadArchiveHeader): the seek back to the byte after the marker fails, the header
// read fails, a bad name, a type above ArcTypeMax, and a member header cut short by the end of the
// file (a type byte other than 0 with fewer than 28 bytes after the marker): a damaged archive the
// user should hear about. A marker that is the very last byte of the file has no header at all
// behind it, like the ^Z that ends many a DOS text file; the walk ends there quietly. A seek over
// the compressed data that fails ends the walk quietly.
#include "archive/archive_reader.h"

namespace {

enum {
  ArcMarker = 0x1A,
  ArcScanBlock = 1024,
  ArcScanLimit = 32002,
  ArcTypeMax = 20,
  // The header after its marker: offsets here are one less than in the picture above.
  ArcHeaderRest = 28,
  ArcTypeField = 0,
  ArcNameField = 1,
  ArcNameCheck = 14,
  ArcPackedSizeField = 14,
  ArcDateField = 18,
  ArcTimeField = 20,
  ArcCrcField = 22,
  ArcSizeField = 24,
};

// Finds the next marker from the current position. Returns its file position, or -1 when the
// scan ends without one.
LONG ScanForMarker(ArchiveReader& reader) {
  BYTE block[ArcScanBlock];
  long examined = 0;
  for (;;) {
    LONG blockStart = ArchivePosition(reader);
    if (blockStart < 0) return -1;
    long got = ReadArchiveBytes(reader, block, ArcScanBlock);
    if (got <= 0) return -1;
    for (long i = 0; i < got; ++i) {
      if (examined == ArcScanLimit) return -1;
      ++examined;
      if (block[i] == ArcMarker) return blockStart + i;
    }
  }
}

// Whether the 14 name bytes hold a printable name ended by a NUL, and not an empty one.
bool IsSoundArcName(const BYTE* name) {
  for (int i = 0; i < ArcNameCheck; ++i) {
    if (name[i] == 0) return i > 0;
    if (name[i] < 0x20 || name[i] > 0x7E) return false;
  }
  return false;
}

ArchiveWalkEnd WalkArcHeaders(ArchiveReader& reader) {
  for (;;) {
    LONG marker = ScanForMarker(reader);
    if (marker < 0) return EndArchiveWalk(WalkContinue);
    if (!SeekArchive(reader, marker + 1)) return FailArchiveWalk(BadArchiveHeader);
    BYTE header[ArcHeaderRest];
    long got = ReadArchiveBytes(reader, header, ArcHeaderRest);
    if (got < 0) return FailArchiveWalk(BadArchiveHeader);
    if (got == 0) return EndArchiveWalk(WalkContinue);
    if (header[ArcTypeField] == 0) return EndArchiveWalk(WalkContinue);
    if (got < ArcHeaderRest) return FailArchiveWalk(BadArchiveHeader);
    if (!IsSoundArcName(header + ArcNameField)) return FailArchiveWalk(BadArchiveHeader);
    if (header[ArcTypeField] > ArcTypeMax) return FailArchiveWalk(BadArchiveHeader);

    char name[ArcNameCheck];
    lstrcpy(name, (LPCSTR)(header + ArcNameField));
    ArchiveMember member;
    member.name = name;
    member.date = ReadLittleWord(header + ArcDateField);
    member.time = ReadLittleWord(header + ArcTimeField);
    member.size = ReadLittleDword(header + ArcSizeField);
    member.crc = ReadLittleWord(header + ArcCrcField);
    member.crcWidth = Crc16;
    ArchiveResult result = ListArchiveMember(reader, member);
    if (result != WalkContinue) return EndArchiveWalk(result);

    if (!SkipArchiveBytes(reader, ReadLittleDword(header + ArcPackedSizeField))) {
      return EndArchiveWalk(WalkContinue);
    }
  }
}

}  // namespace

ArchiveResult ListArcArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkArcHeaders);
}
