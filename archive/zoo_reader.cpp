#include "archive/zoo_reader.h"

// Archive header, little-endian, at offset 0 (42 bytes read):
//
//   0                            20       24            28
//  +----------------------------+--------+-------------+---------------------------+
//  | text "ZOO 2.10 Archive.^Z" |  tag   | first entry | minimum version, ...      |
//  +----------------------------+--------+-------------+---------------------------+
//
// Directory entry, at the position the chain gives (51 bytes read):
//
//   0     4    5    6      10     14   16   18    20     24     28         38        51
//  +-----+----+----+------+------+----+----+-----+------+------+----------+---------+----
//  | tag |type|meth| next | data |date|time|CRC16|orig. |packed|versions, |short    | ...
//  |     |    |    | entry|offset|    |    |     |size  |size  |deleted,..|name (13)|
//  +-----+----+----+------+------+----+----+-----+------+------+----------+---------+----
//
//   tag        0xFDC4A7DC (the bytes DC A7 C4 FD) in both
//   next entry absolute position of the next entry; 0 in the chain's terminating entry
//   date, time DosDate and DosTime
//   short name NUL-terminated within its 13 bytes; the long name and the directory follow the
//              fixed part and are not read

namespace {

enum {
  ArchiveHeaderSize = 42,
  ArchiveTagOffset = 20,
  FirstEntryOffset = 24,

  EntrySize = 51,
  EntryTagOffset = 0,
  NextEntryOffset = 6,
  DateOffset = 14,
  TimeOffset = 16,
  CrcOffset = 18,
  OriginalSizeOffset = 20,
  PackedSizeOffset = 24,
  ShortNameOffset = 38,
  ShortNameSize = 13,
};

const DWORD ZooTag = 0xFDC4A7DC;
const DWORD LastFilePosition = 0x7FFFFFFF;

bool ReadExactly(ArchiveReader& reader, void* buffer, UINT count) {
  return ReadArchiveBytes(reader, buffer, count) == static_cast<long>(count);
}

// Copies the short name of ENTRY into NAME (ShortNameSize + 1 bytes), the letters a to z
// upper-cased.
void CopyShortName(const BYTE* entry, char* name) {
  int length = 0;
  for (; length < ShortNameSize && entry[ShortNameOffset + length] != 0; ++length) {
    const char letter = static_cast<char>(entry[ShortNameOffset + length]);
    name[length] = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  name[length] = '\0';
}

ArchiveWalkEnd WalkZooHeaders(ArchiveReader& reader) {
  BYTE header[ArchiveHeaderSize] = {};
  if (ReadArchiveBytes(reader, header, sizeof header) < 0 ||
      ReadLittleDword(header + ArchiveTagOffset) != ZooTag) {
    return FailArchiveWalk(BadArchiveHeader);
  }
  DWORD position = ReadLittleDword(header + FirstEntryOffset);
  if (position > LastFilePosition || !SeekArchive(reader, static_cast<LONG>(position))) {
    return FailArchiveWalk(BadArchiveHeader);
  }

  for (;;) {
    BYTE entry[EntrySize] = {};
    if (!ReadExactly(reader, entry, sizeof entry) ||
        ReadLittleDword(entry + EntryTagOffset) != ZooTag) {
      return EndArchiveWalk(WalkContinue);
    }
    char name[ShortNameSize + 1];
    CopyShortName(entry, name);
    const DWORD next = ReadLittleDword(entry + NextEntryOffset);
    if (ReadLittleDword(entry + PackedSizeOffset) == 0 && name[0] == '\0' && next == 0) {
      return EndArchiveWalk(WalkContinue);
    }

    ArchiveMember member = {};
    member.name = name;
    member.date = ReadLittleWord(entry + DateOffset);
    member.time = ReadLittleWord(entry + TimeOffset);
    member.size = ReadLittleDword(entry + OriginalSizeOffset);
    member.crc = ReadLittleWord(entry + CrcOffset);
    member.crcWidth = Crc16;
    const ArchiveResult result = ListArchiveMember(reader, member);
    if (result != WalkContinue) return EndArchiveWalk(result);

    if (next <= position || next > LastFilePosition ||
        !SeekArchive(reader, static_cast<LONG>(next))) {
      return EndArchiveWalk(WalkContinue);
    }
    position = next;
  }
}

}  // namespace

ArchiveResult ListZooArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkZooHeaders);
}
