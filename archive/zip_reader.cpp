// ListZipArchive: the members of a ZIP archive, read from its local file headers one after the
// other from the first byte of the file. The central directory is never read: the walk ends
// quietly at the first block that is not a local header, which in a sound archive is the first
// central directory header.
//
// Local file header (30 bytes, little-endian), followed by the name, the extra field and the
// member's compressed data; the next local header follows the data:
//
//    0       4       8  10  12  14      18      22      26  28  30
//   +-------+---+---+---+---+---+-------+-------+-------+---+---+-------...+-----...+------...
//   |P K 3 4|ver|flg|mth|tim|dat| crc32 | csize | usize |n  |e  | name (n) | extra  | data
//   +-------+---+---+---+---+---+-------+-------+-------+---+---+-------...+-----...+------...
//
//   signature  0x50 0x4B 0x03 0x04; anything else ends the walk quietly
//   tim, dat   DosTime and DosDate of the member
//   crc32      shown as " CRC:%08lx"
//   csize      bytes skipped after the extra field
//   usize      the size shown and tested
//   n          name length, at most ZipNameMax; the name is used as stored ('/' separators)
//   e          extra field length, skipped
//
// An entry whose name ends in a separator ("SUB/") is a directory entry, and an entry without a
// name names nothing: neither is a file to list, so both are passed over (their data, normally
// none, is skipped like any other).
//
// A member written to a pipe (flag bit 3) carries its sizes and CRC in a descriptor after its data
// and zeros in the local header: it is tested with the sizes the header holds (usually 0), and
// the next header read lands in its data, which ends the walk quietly.
//
// Endings: a header read that fails or comes up short, a missing signature, or a seek over the
// data that fails (or would pass the 2 GB limit of a file position) end the walk quietly with
// WalkContinue. A name longer than ZipNameMax, a name cut short by the end of the file, or a
// failed seek over the extra field are header faults (BadArchiveHeader).
#include "archive/archive_reader.h"

namespace {

enum {
  ZipHeaderSize = 30,
  ZipNameMax = 159,
  // Field offsets in the local file header.
  ZipTimeField = 10,
  ZipDateField = 12,
  ZipCrcField = 14,
  ZipPackedSizeField = 18,
  ZipSizeField = 22,
  ZipNameLengthField = 26,
  ZipExtraLengthField = 28,
};

// Whether NAME names a file: it is not empty and does not end in a separator.
bool NamesAFile(LPCSTR name) {
  int length = lstrlen(name);
  return length > 0 && name[length - 1] != '/' && name[length - 1] != '\\';
}

ArchiveWalkEnd WalkZipHeaders(ArchiveReader& reader) {
  for (;;) {
    BYTE header[ZipHeaderSize] = {};
    if (ReadArchiveBytes(reader, header, ZipHeaderSize) < 0) return EndArchiveWalk(WalkContinue);
    // A short read leaves zeros, which fail the signature test below.
    if (header[0] != 0x50 || header[1] != 0x4B || header[2] != 0x03 || header[3] != 0x04) {
      return EndArchiveWalk(WalkContinue);
    }
    WORD nameLength = ReadLittleWord(header + ZipNameLengthField);
    if (nameLength > ZipNameMax) return FailArchiveWalk(BadArchiveHeader);
    char name[ZipNameMax + 1] = {};
    if (ReadArchiveBytes(reader, name, nameLength) != nameLength) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    WORD extraLength = ReadLittleWord(header + ZipExtraLengthField);
    if (extraLength != 0 && !SkipArchiveBytes(reader, extraLength)) {
      return FailArchiveWalk(BadArchiveHeader);
    }

    ArchiveMember member;
    member.name = name;
    member.date = ReadLittleWord(header + ZipDateField);
    member.time = ReadLittleWord(header + ZipTimeField);
    member.size = ReadLittleDword(header + ZipSizeField);
    member.crc = ReadLittleDword(header + ZipCrcField);
    member.crcWidth = Crc32;
    ArchiveResult result =
        NamesAFile(name) ? ListArchiveMember(reader, member) : ArchiveResult{WalkContinue};
    if (result != WalkContinue) return EndArchiveWalk(result);

    if (!SkipArchiveBytes(reader, ReadLittleDword(header + ZipPackedSizeField))) {
      return EndArchiveWalk(WalkContinue);
    }
  }
}

}  // namespace

ArchiveResult ListZipArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkZipHeaders);
}
