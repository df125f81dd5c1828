#include "archive/lbr_reader.h"

#include "archive/cpm_date.h"

// Directory entry, little-endian, 32 bytes; the directory starts at offset 0 and entry 0
// describes the directory itself (status 0, a name of eight blanks):
//
//   0    1          9     12    14    16    18      20      22      24      26  27      32
//  +----+----------+-----+-----+-----+-----+-------+-------+-------+-------+---+-------+
//  |stat| name (8) | ext |index|len. |CRC16|created|changed|created|changed|pad|filler |
//  |    |          | (3) |     |     |     | date  | date  | time  | time  |   |       |
//  +----+----------+-----+-----+-----+-----+-------+-------+-------+-------+---+-------+
//
//   stat    0 active, 0xFF free slot (ends the directory), anything else deleted
//   name    blank-padded, as the extension; bit 7 of a byte is a CP/M attribute
//   index   the member's first 128-byte sector; len. its length in sectors
//   dates   CP/M day numbers; times DosTime
//   pad     bytes of the member's last sector that do not belong to it
//
// The first bytes of a member's data:
//
//   squeezed  76 FF | checksum (2) | name ... NUL
//   crunched  76 FE | name ... NUL, 0x01 (a date stamp follows) or "[comment]"

namespace {

enum {
  EntrySize = 32,
  StatusOffset = 0,
  NameOffset = 1,
  NameSize = 8,
  ExtensionOffset = 9,
  ExtensionSize = 3,
  IndexOffset = 12,
  LengthOffset = 14,
  CrcOffset = 16,
  CreatedDateOffset = 18,
  ChangedDateOffset = 20,
  CreatedTimeOffset = 22,
  ChangedTimeOffset = 24,
  PadCountOffset = 26,

  SectorSize = 128,
  StatusActive = 0x00,
  StatusFree = 0xFF,

  StoredNameSignature = 0x76,
  SqueezedMark = 0xFF,
  CrunchedMark = 0xFE,
  SqueezedNameStart = 4,  // bytes from the member's first byte
  CrunchedNameStart = 2,
  LbrNameMax = 13,
};

bool ReadExactly(ArchiveReader& reader, void* buffer, UINT count) {
  return ReadArchiveBytes(reader, buffer, count) == static_cast<long>(count);
}

// BYTE as a name letter: bit 7 (a CP/M attribute) cleared, a to z upper-cased.
char NameLetter(BYTE byte) {
  const char letter = static_cast<char>(byte & 0x7F);
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// Appends the non-blank letters of FIELD (SIZE bytes) to NAME at *LENGTH.
void AppendFieldLetters(const BYTE* field, int size, char* name, int* length) {
  for (int i = 0; i < size; ++i) {
    const char letter = NameLetter(field[i]);
    if (letter != ' ') name[(*length)++] = letter;
  }
}

// The name of ENTRY's directory slot: name letters, ".", extension letters, into NAME
// (LbrNameMax + 1 bytes).
void BuildDirectoryName(const BYTE* entry, char* name) {
  int length = 0;
  AppendFieldLetters(entry + NameOffset, NameSize, name, &length);
  name[length++] = '.';
  AppendFieldLetters(entry + ExtensionOffset, ExtensionSize, name, &length);
  name[length] = '\0';
}

// Copies the stored name in BYTES (LbrNameMax bytes, zero after a short read) into NAME, up to
// the first NUL, 0x01 or "[". Leaves NAME as it is when the stored name is empty.
void TakeStoredName(const BYTE* bytes, char* name) {
  int length = 0;
  while (length < LbrNameMax && bytes[length] != 0 && bytes[length] != 0x01 &&
         bytes[length] != '[') {
    ++length;
  }
  if (length == 0) return;
  for (int i = 0; i < length; ++i) name[i] = NameLetter(bytes[i]);
  name[length] = '\0';
}

// How looking at a member's first bytes ended.
enum class LbrPeek {
  Named,        // NAME holds the member's name (stored or from the directory)
  UnknownType,  // 0x76 followed by an unknown byte, given in *MARK
  ReadFailed,   // the member's data could not be sought or read
};

// Looks at the data of the member of ENTRY, whose directory name is already in NAME, and
// replaces NAME by the stored name of a squeezed or crunched member. Leaves the file position
// wherever it ends; the caller seeks back to the directory.
LbrPeek PeekStoredName(ArchiveReader& reader, const BYTE* entry, char* name, BYTE* mark) {
  if (ReadLittleWord(entry + LengthOffset) == 0) return LbrPeek::Named;
  const LONG start = static_cast<LONG>(ReadLittleWord(entry + IndexOffset)) * SectorSize;
  if (!SeekArchive(reader, start)) return LbrPeek::ReadFailed;

  BYTE signature[2] = {};
  const long got = ReadArchiveBytes(reader, signature, sizeof signature);
  if (got < 0) return LbrPeek::ReadFailed;
  if (got < 2 || signature[0] != StoredNameSignature) return LbrPeek::Named;
  if (signature[1] != SqueezedMark && signature[1] != CrunchedMark) {
    *mark = signature[1];
    return LbrPeek::UnknownType;
  }
  const UINT skip = signature[1] == SqueezedMark ? SqueezedNameStart - sizeof signature
                                                 : CrunchedNameStart - sizeof signature;
  BYTE stored[LbrNameMax] = {};
  if (!SkipArchiveBytes(reader, skip) || ReadArchiveBytes(reader, stored, sizeof stored) < 0) {
    return LbrPeek::ReadFailed;
  }
  TakeStoredName(stored, name);
  return LbrPeek::Named;
}

// The member's date and time: the last change, or the creation when the change is 0.
void MemberDateTime(const BYTE* entry, ArchiveMember* member) {
  WORD day = ReadLittleWord(entry + ChangedDateOffset);
  if (day == 0) day = ReadLittleWord(entry + CreatedDateOffset);
  member->date = CpmDayToDosDate(day);
  member->time = ReadLittleWord(entry + ChangedTimeOffset);
  if (member->time == 0) member->time = ReadLittleWord(entry + CreatedTimeOffset);
}

// Shows "Unknown LBR entry type: %02X" with MARK, unless bad archives are skipped quietly.
void ShowUnknownEntryType(BYTE mark) {
  if (searchCriteria.options.skipBadArchives) return;
  char text[40];
  wsprintf(text, "Unknown LBR entry type: %02X", mark);
  MessageBox(NULL, text, NULL, MB_OK);
}

ArchiveWalkEnd WalkLbrDirectory(ArchiveReader& reader) {
  BYTE entry[EntrySize] = {};
  if (!ReadExactly(reader, entry, sizeof entry) || entry[StatusOffset] != StatusActive) {
    return FailArchiveWalk(BadArchiveHeader);
  }
  for (int i = 0; i < NameSize; ++i) {
    if (entry[NameOffset + i] != ' ') return FailArchiveWalk(BadArchiveHeader);
  }

  LONG position = EntrySize;  // just after the entry read last
  for (;;) {
    entry[StatusOffset] = StatusFree;
    if (!ReadExactly(reader, entry, sizeof entry) || entry[StatusOffset] == StatusFree) {
      return EndArchiveWalk(WalkContinue);
    }
    position += EntrySize;
    if (entry[StatusOffset] != StatusActive) continue;

    char name[LbrNameMax + 1];
    BuildDirectoryName(entry, name);
    BYTE mark = 0;
    const LbrPeek peek = PeekStoredName(reader, entry, name, &mark);
    if (peek == LbrPeek::ReadFailed) return EndArchiveWalk(WalkContinue);
    if (peek == LbrPeek::UnknownType) {
      ShowUnknownEntryType(mark);
      return FailArchiveWalk(BadMemberHeader);
    }
    if (!SeekArchive(reader, position)) return EndArchiveWalk(WalkContinue);

    const DWORD sectorBytes = static_cast<DWORD>(ReadLittleWord(entry + LengthOffset)) * SectorSize;
    ArchiveMember member = {};
    member.name = name;
    MemberDateTime(entry, &member);
    member.size = sectorBytes;
    member.crc = ReadLittleWord(entry + CrcOffset);
    member.crcWidth = Crc16;
    member.padding = entry[PadCountOffset];
    const ArchiveResult result = ListArchiveMember(reader, member);
    if (result != WalkContinue) return EndArchiveWalk(result);
  }
}

}  // namespace

ArchiveResult ListLbrArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkLbrDirectory);
}
