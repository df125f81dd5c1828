// ListArjArchive: the members of an ARJ archive, a chain of headers from the first byte of the
// file: the main header, then one header per entry followed by the entry's data, then an end
// preamble whose size is 0.
//
// Each header: a 4-byte preamble, the basic header of s bytes, its CRC and the size of a first
// extended header (little-endian):
//
//    0     2     4                     4+s        4+s+4  4+s+6
//   +-----+-----+--------------------+----------+------+------...
//   |60 EA|  s  | basic header (s)   | hdr CRC  |  x   | x bytes and the entry's csize bytes
//   +-----+-----+--------------------+----------+------+------...
//
// Basic header, offsets from its start (only these fields are read):
//
//    0    1   2   3    4     5   6    7   8        12      16      20      24 ...  fhs
//   +----+---+---+----+-----+---+----+---+--------+-------+-------+-------+-------+------...
//   |fhs |ver|min|host|flags|mth|type|   |tim dat | csize | usize | crc32 | ...   | name, NUL
//   +----+---+---+----+-----+---+----+---+--------+-------+-------+-------+-------+------...
//
//   fhs     size of the fixed part, where the name starts: 30, or 34 when flag 0x08 says a 4-byte
//           extended file position follows the 30 bytes (ARJ before 2.50); 46 from ARJ 2.50 on.
//           The name starts at fhs whenever it lies between 30 and s; otherwise at 34 with flag
//           0x08 and at 30 without. It ends at its NUL or at the end of the basic header.
//   host    host system; 2 (Unix) stores the time as Unix seconds in the 4 bytes at 8, which are
//           converted to the local DOS date and time. Other hosts store the DosTime at 8 and the
//           DosDate at 10.
//   type    0 binary and 1 text files are listed; the main header (2), directories (3) and
//           volume labels are passed over without any seek, since they carry no data
//   csize   compressed size; x + csize bytes (the sum taken in 32 bits) are skipped after the
//           header. usize is the size shown; crc32 is shown as " CRC:%08lx".
//
// Endings: a preamble read that fails, a header id other than 0xEA60 (so a self-extracting
// archive or any other file lists nothing) or a size of 0 (the end of the archive) end the walk
// with WalkContinue, as does a seek over an entry that fails. A basic header above ArjHeaderMax
// bytes (2,600, the format's own limit, so no sound archive has one) gives UnknownFormat; a basic header
// or its 6-byte trailer cut short gives BadArchiveHeader.
#include "archive/archive_reader.h"

namespace {

enum {
  ArjHeaderId = 0xEA60,
  ArjPreambleSize = 4,
  ArjHeaderMax = 2600,  // the format's own limit for a basic header
  ArjTrailerSize = 6,
  ArjFixedSize = 30,
  ArjExtendedPositionSize = 4,
  ArjUnixHost = 2,
  // Basic header fields.
  ArjFirstSizeField = 0,
  ArjHostField = 3,
  ArjFlagsField = 4,
  ArjTypeField = 6,
  ArjTimeField = 8,
  ArjDateField = 10,
  ArjPackedSizeField = 12,
  ArjSizeField = 16,
  ArjCrcField = 20,
  // Trailer field: the first extended header's size.
  ArjExtendedSizeField = 4,
  ArjExtendedPositionFlag = 0x08,
};

// Where the name starts in a basic header of SIZE bytes.
int ArjNameOffset(const BYTE* basic, int size) {
  int fixed = basic[ArjFirstSizeField];
  if (fixed >= ArjFixedSize && fixed <= size) return fixed;
  if (basic[ArjFlagsField] & ArjExtendedPositionFlag) return ArjFixedSize + ArjExtendedPositionSize;
  return ArjFixedSize;
}

ArchiveWalkEnd WalkArjHeaders(ArchiveReader& reader) {
  for (;;) {
    BYTE preamble[ArjPreambleSize] = {};
    if (ReadArchiveBytes(reader, preamble, ArjPreambleSize) < 0) {
      return EndArchiveWalk(WalkContinue);
    }
    WORD size = ReadLittleWord(preamble + 2);
    if (ReadLittleWord(preamble) != ArjHeaderId || size == 0) return EndArchiveWalk(WalkContinue);
    if (size > ArjHeaderMax) return FailArchiveWalk(UnknownFormat);

    BYTE basic[ArjHeaderMax + 1] = {};
    BYTE trailer[ArjTrailerSize];
    if (ReadArchiveBytes(reader, basic, size) != size ||
        ReadArchiveBytes(reader, trailer, ArjTrailerSize) != ArjTrailerSize) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    if (basic[ArjTypeField] != 0 && basic[ArjTypeField] != 1) continue;

    char name[ArjHeaderMax + 1];
    int from = ArjNameOffset(basic, size);
    int length = 0;
    while (from + length < size && basic[from + length] != 0) {
      name[length] = (char)basic[from + length];
      ++length;
    }
    name[length] = '\0';

    ArchiveMember member;
    member.name = name;
    if (basic[ArjHostField] == ArjUnixHost) {
      CalendarToDosDateTime((LONG)ReadLittleDword(basic + ArjTimeField), &member.date,
                            &member.time);
    } else {
      member.time = ReadLittleWord(basic + ArjTimeField);
      member.date = ReadLittleWord(basic + ArjDateField);
    }
    member.size = ReadLittleDword(basic + ArjSizeField);
    member.crc = ReadLittleDword(basic + ArjCrcField);
    member.crcWidth = Crc32;
    ArchiveResult result = ListArchiveMember(reader, member);
    if (result != WalkContinue) return EndArchiveWalk(result);

    DWORD skip = ReadLittleWord(trailer + ArjExtendedSizeField) +
                 ReadLittleDword(basic + ArjPackedSizeField);
    if (!SkipArchiveBytes(reader, skip)) return EndArchiveWalk(WalkContinue);
  }
}

}  // namespace

ArchiveResult ListArjArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkArjHeaders);
}
