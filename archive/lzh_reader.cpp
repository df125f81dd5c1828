#include "archive/lzh_reader.h"

#include <cstdint>

// Level 0 and level 1 member header, little-endian, at the header's position P:
//
//   0    1    2        7        11       15   17   19   20   21  22      22+n
//  +----+----+--------+--------+--------+----+----+----+----+---+-------+-------+---
//  |size|sum |method  |packed  |original|time|date|attr|lvl | n | name  | CRC16 | ...
//  +----+----+--------+--------+--------+----+----+----+----+---+-------+-------+---
//
//   size      bytes of the header after its first two (level 1: up to and including the size
//             of the first extended header, which follows this base header)
//   method    five characters, "-lh5-"
//   packed    compressed size (level 1: the extended headers included)
//   time/date DosTime and DosDate
//   The next header starts at P + 2 + size + packed.
//
// Level 2 member header:
//
//   0      2        7        11       15        19   20   21      23   24       26
//  +------+--------+--------+--------+---------+----+----+-------+----+--------+----------
//  | size |method  |packed  |original|Unix time|res.|lvl | CRC16 | OS |ext size| extended
//  +------+--------+--------+--------+---------+----+----+-------+----+--------+ headers...
//
//   size      the whole header, extended headers included (16 bits)
//   packed    compressed size of the data alone
//   The next header starts at P + size + packed.
//
// Extended header (levels 1 and 2), "ext size" bytes in all:
//
//  +------+----------------------+---------------+
//  | type | data (ext size - 3)  | next ext size |     a next ext size of 0 ends the chain
//  +------+----------------------+---------------+
//
//   type 1  file name          type 2  directory, its components separated by 0xFF

namespace {

enum {
  FixedHeaderSize = 22,  // the part read first, common to every level
  HeaderSizeOffset = 0,
  MethodOffset = 2,
  PackedSizeOffset = 7,
  OriginalSizeOffset = 11,
  TimeOffset = 15,
  DateOffset = 17,
  LevelOffset = 20,
  NameLengthOffset = 21,

  Level2FixedSize = 26,  // level 2 fields before the extended headers
  Level2UnixTimeOffset = 15,
  Level2CrcOffset = 21,
  Level2ExtSizeOffset = 24,

  ExtHeaderOverhead = 3,  // type byte and next size
  ExtFileName = 1,
  ExtDirectory = 2,
  LzhDirectorySeparator = 0xFF,

  // The longest name: a level-2 header, extended headers and all, has a 16-bit size.
  LzhNameMax = 65535,
};

// The largest position a file can have here; a header beyond it cannot be real.
const std::uint64_t LastFilePosition = 0x7FFFFFFF;

// What reading one header gave.
enum class LzhHeaderRead {
  Member,    // a member to test: LzhHeader::member is filled
  PassOver,  // a directory entry to step over
  End,       // the end of the archive, or a header cut short by the end of the file
  Fault,     // a header the reader does not understand: BadArchiveHeader
};

// The name of the member being read and the two parts a level-2 header gives it; static, as
// each can be 64 KB long.
char lzhName[LzhNameMax + 1];
char lzhDirectory[LzhNameMax];
char lzhFile[LzhNameMax];

// One header as the walk uses it.
struct LzhHeader {
  DWORD headerBytes = 0;  // the header's length from its first byte
  DWORD packedSize = 0;   // compressed bytes after the header
  char* name = lzhName;
  ArchiveMember member = {};
};

bool HasLhMethod(const BYTE* fixed) {
  return fixed[MethodOffset] == '-' && fixed[MethodOffset + 1] == 'l' &&
         fixed[MethodOffset + 2] == 'h';
}

// Reads exactly COUNT bytes; false when the file fails or ends first.
bool ReadExactly(ArchiveReader& reader, void* buffer, UINT count) {
  return ReadArchiveBytes(reader, buffer, count) == static_cast<long>(count);
}

// The member size as tested and shown: an empty member counts as 1 byte.
DWORD ShownSize(DWORD size) { return size == 0 ? 1 : size; }

// Reads the rest of a level-0 or level-1 header whose first 22 bytes are FIXED.
LzhHeaderRead ReadLevel01Header(ArchiveReader& reader, const BYTE* fixed, LzhHeader& header) {
  const BYTE size = fixed[HeaderSizeOffset];
  const BYTE nameLength = fixed[NameLengthOffset];
  header.headerBytes = size + 2u;
  header.packedSize = ReadLittleDword(fixed + PackedSizeOffset);
  if (nameLength == 0) return HasLhMethod(fixed) ? LzhHeaderRead::PassOver : LzhHeaderRead::End;
  if (!HasLhMethod(fixed)) return LzhHeaderRead::Fault;

  if (!ReadExactly(reader, header.name, nameLength)) return LzhHeaderRead::End;
  // MS-DOS LHA stores a directory entry as its path with a closing separator ("DIR1\"): it is
  // listed under the path without it, as a member of its parent directory.
  int length = nameLength;
  while (length > 0 && (header.name[length - 1] == '\\' || header.name[length - 1] == '/')) {
    --length;
  }
  header.name[length] = '\0';
  BYTE crc[2];
  if (!ReadExactly(reader, crc, sizeof crc)) return LzhHeaderRead::End;
  if (length == 0) return LzhHeaderRead::PassOver;

  header.member.date = ReadLittleWord(fixed + DateOffset);
  header.member.time = ReadLittleWord(fixed + TimeOffset);
  header.member.size = ShownSize(ReadLittleDword(fixed + OriginalSizeOffset));
  header.member.crc = ReadLittleWord(crc);
  return LzhHeaderRead::Member;
}

// Joins the directory DIRECTORY (DIRECTORY_LENGTH bytes, 0xFF separated) and the file name FILE
// (FILE_LENGTH bytes) into NAME, with '\' between the components. False when the result would be
// longer than LzhNameMax.
bool JoinLevel2Name(const char* directory, UINT directoryLength, const char* file,
                    UINT fileLength, char* name) {
  UINT length = 0;
  for (UINT i = 0; i < directoryLength; ++i) {
    const BYTE byte = static_cast<BYTE>(directory[i]);
    name[length++] = byte == LzhDirectorySeparator ? '\\' : static_cast<char>(byte);
  }
  if (length > 0 && name[length - 1] != '\\') name[length++] = '\\';
  if (length + fileLength > LzhNameMax) return false;
  for (UINT i = 0; i < fileLength; ++i) name[length++] = file[i];
  name[length] = '\0';
  return true;
}

// Reads the rest of a level-2 header whose first 22 bytes are FIXED.
LzhHeaderRead ReadLevel2Header(ArchiveReader& reader, const BYTE* fixed, LzhHeader& header) {
  const WORD size = ReadLittleWord(fixed + HeaderSizeOffset);
  header.headerBytes = size;
  header.packedSize = ReadLittleDword(fixed + PackedSizeOffset);
  if (!HasLhMethod(fixed) || size < Level2FixedSize) return LzhHeaderRead::Fault;

  BYTE rest[Level2FixedSize - FixedHeaderSize];  // offsets 22 to 25
  if (!ReadExactly(reader, rest, sizeof rest)) return LzhHeaderRead::End;

  char* const directory = lzhDirectory;
  char* const file = lzhFile;
  UINT directoryLength = 0;
  UINT fileLength = 0;
  DWORD offset = Level2FixedSize;
  WORD extSize = ReadLittleWord(rest + (Level2ExtSizeOffset - FixedHeaderSize));
  while (extSize != 0) {
    if (extSize < ExtHeaderOverhead || offset + extSize > size) return LzhHeaderRead::Fault;
    BYTE type;
    if (!ReadExactly(reader, &type, 1)) return LzhHeaderRead::End;
    const UINT dataLength = extSize - ExtHeaderOverhead;
    if (type == ExtFileName || type == ExtDirectory) {
      if (dataLength > LzhNameMax) return LzhHeaderRead::Fault;
      char* target = type == ExtFileName ? file : directory;
      if (!ReadExactly(reader, target, dataLength)) return LzhHeaderRead::End;
      (type == ExtFileName ? fileLength : directoryLength) = dataLength;
    } else if (!SkipArchiveBytes(reader, dataLength)) {
      return LzhHeaderRead::End;
    }
    BYTE next[2];
    if (!ReadExactly(reader, next, sizeof next)) return LzhHeaderRead::End;
    offset += extSize;
    extSize = ReadLittleWord(next);
  }

  if (fileLength == 0) return LzhHeaderRead::PassOver;
  if (!JoinLevel2Name(directory, directoryLength, file, fileLength, header.name)) {
    return LzhHeaderRead::Fault;
  }
  CalendarToDosDateTime(static_cast<LONG>(ReadLittleDword(fixed + Level2UnixTimeOffset)),
                        &header.member.date, &header.member.time);
  header.member.size = ShownSize(ReadLittleDword(fixed + OriginalSizeOffset));
  header.member.crc = fixed[Level2CrcOffset] | (rest[0] << 8);
  return LzhHeaderRead::Member;
}

ArchiveWalkEnd WalkLzhHeaders(ArchiveReader& reader) {
  if (!SeekArchive(reader, 0)) return FailArchiveWalk(BadArchiveHeader);
  std::uint64_t position = 0;
  for (;;) {
    // The archive ends at a zero first byte, whatever the level (level-2 writers pad a header
    // whose size would end in a zero byte). A header cut short by the end of the file ends the
    // walk quietly.
    BYTE fixed[FixedHeaderSize] = {};
    if (!ReadExactly(reader, fixed, sizeof fixed) || fixed[HeaderSizeOffset] == 0) {
      return EndArchiveWalk(WalkContinue);
    }

    LzhHeader header;
    const LzhHeaderRead read = fixed[LevelOffset] == 2 ? ReadLevel2Header(reader, fixed, header)
                                                       : ReadLevel01Header(reader, fixed, header);
    if (read == LzhHeaderRead::End) return EndArchiveWalk(WalkContinue);
    if (read == LzhHeaderRead::Fault) return FailArchiveWalk(BadArchiveHeader);
    if (read == LzhHeaderRead::Member) {
      header.member.name = header.name;
      header.member.crcWidth = Crc16;
      const ArchiveResult result = ListArchiveMember(reader, header.member);
      if (result != WalkContinue) return EndArchiveWalk(result);
    }

    // Every header holds at least its own first bytes, so the walk always moves forward.
    const std::uint64_t next = position + header.headerBytes + header.packedSize;
    if (next <= position || next > LastFilePosition) return EndArchiveWalk(WalkContinue);
    if (!SeekArchive(reader, static_cast<LONG>(next))) return EndArchiveWalk(WalkContinue);
    position = next;
  }
}

}  // namespace

ArchiveResult ListLzhArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkLzhHeaders);
}
