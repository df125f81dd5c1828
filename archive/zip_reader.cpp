// ListZipArchive: the members of a ZIP archive, read from its central directory, which holds the
// true sizes, CRCs, times and names of every member, also of members written as a stream (flag
// bit 3: zeros in the local header, the real values in a data descriptor after the data).
//
// Finding the central directory: the end-of-central-directory record (22 bytes and a comment of
// up to 65,535 bytes) is looked for backwards from the end of the file; the last signature whose
// comment fits the file is taken. Its entry count, directory size and directory offset are read
// from the ZIP64 end record instead when a ZIP64 locator stands right before it (archives past
// 4 GB or 65,535 members). A directory that does not start where the record says, but right
// before the record (an archive with something prepended, a self-extracting one), is read there.
//
//   end record   P K 5 6 | disk 2 | cd disk 2 | entries here 2 | entries 2 | cd size 4 |
//                cd offset 4 | comment length 2 | comment
//   ZIP64 locator  P K 6 7 | cd disk 4 | end record offset 8 | disks 4       (20 bytes)
//   ZIP64 end record  P K 6 6 | size 8 | versions 4 | disks 8 | entries here 8 | entries 8 |
//                cd size 8 | cd offset 8                                         (56 bytes)
//
// Central directory header (46 bytes, little-endian), followed by the name, the extra field and
// the comment:
//
//    0       4   6   8  10  12  14  16      20      24      28  30  32  34  36  38      42   46
//   +-------+---+---+---+---+---+---+-------+-------+-------+---+---+---+---+---+-------+-------+
//   |P K 1 2|vmd|ver|flg|mth|tim|dat| crc32 | csize | usize | n | e | c |dsk|int|  ext  |offset |
//   +-------+---+---+---+---+---+---+-------+-------+-------+---+---+---+---+---+-------+-------+
//
//   tim, dat   DosTime and DosDate of the member
//   crc32      shown as " CRC:%08lx"
//   usize      the size shown and tested; 0xFFFFFFFF defers to the ZIP64 extra field (id 1),
//              whose first 8 bytes then hold it; a size past 4 GB shows as 4,294,967,295
//   n, e, c    name, extra field and comment lengths; names up to 65,535 bytes, used as stored
//
// Without a central directory (an archive cut off before its end), the local file headers are
// walked from the first byte of the file (30 bytes: P K 3 4, then the fields of the central
// header from "ver" to "e" at offsets 4 to 29, then the name, the extra field and the data). A
// member written as a stream carries zero sizes there; its data is then scanned for the data
// descriptor (P K 7 8, crc32, csize, usize; 12 or 20 bytes with ZIP64) whose packed size matches
// the bytes passed, and the member is listed with the descriptor's values.
//
// An entry whose name ends in a separator ("SUB/") is a directory entry, and an entry without a
// name names nothing: neither is a file to list.
//
// Endings: a file that is no ZIP (no end record, no first local header) lists nothing, quietly.
// In the central directory, a header without its signature, a header or name cut short, a
// directory that lies outside the file, or more entries than the directory holds are header
// faults (BadArchiveHeader). In the local-header walk, a header read that fails or a missing
// signature end the walk quietly; a name cut short or a failed seek over the extra field are
// header faults. The directory is read forwards only, so no count or offset can make the walk
// loop, and every read stays inside the file.
#include "archive/archive_reader.h"

#include <cstdint>

namespace {

typedef std::uint64_t Zip64;

enum : DWORD {
  ZipLocalSignature = 0x04034B50,
  ZipCentralSignature = 0x02014B50,
  ZipEndSignature = 0x06054B50,
  ZipEnd64Signature = 0x06064B50,
  ZipLocator64Signature = 0x07064B50,
  ZipDescriptorSignature = 0x08074B50,
};

enum {
  ZipNameMax = 65535,
  ZipCommentMax = 65535,
  ZipEndSize = 22,
  ZipLocator64Size = 20,
  ZipEnd64Size = 56,
  ZipCentralSize = 46,
  ZipLocalSize = 30,
  ZipExtra64Id = 0x0001,
  ZipStreamedFlag = 0x0008,
  // Central header fields. The local header holds the same fields from "flg" to "e" 2 bytes
  // earlier; it is read ZipLocalShift bytes into a buffer so that these offsets serve both.
  ZipLocalShift = 2,
  ZipCentralFlagsField = 8,
  ZipCentralTimeField = 12,
  ZipCentralDateField = 14,
  ZipCentralCrcField = 16,
  ZipCentralPackedSizeField = 20,
  ZipCentralSizeField = 24,
  ZipCentralNameLengthField = 28,
  ZipCentralExtraLengthField = 30,
  ZipCentralCommentLengthField = 32,
};

// The name of the member being listed: static, as a name can be 65,535 bytes long.
char zipName[ZipNameMax + 1];
// The tail of the file searched for the end record, and a member's extra field.
BYTE zipBuffer[ZipEndSize + ZipCommentMax];

// Where the central directory lies, as its end records tell.
struct ZipDirectory {
  LONG start;
  Zip64 size;
  Zip64 entries;
};

Zip64 ReadLittleQword(const BYTE* bytes) {
  return ReadLittleDword(bytes) | ((Zip64)ReadLittleDword(bytes + 4) << 32);
}

// Reads exactly COUNT bytes at POSITION.
bool ReadAt(ArchiveReader& reader, LONG position, void* buffer, UINT count) {
  return SeekArchive(reader, position) && ReadArchiveBytes(reader, buffer, count) == (long)count;
}

bool SignatureAt(ArchiveReader& reader, LONG position, DWORD signature) {
  BYTE bytes[4];
  return position >= 0 && ReadAt(reader, position, bytes, 4) && ReadLittleDword(bytes) == signature;
}

// Whether NAME names a file: it is not empty and does not end in a separator.
bool NamesAFile(LPCSTR name, UINT length) {
  return length > 0 && name[length - 1] != '/' && name[length - 1] != '\\';
}

DWORD ClampedSize(Zip64 size) { return size > 0xFFFFFFFFull ? 0xFFFFFFFFul : (DWORD)size; }

// The true uncompressed size of a central entry whose header says 0xFFFFFFFF: the first field of
// the ZIP64 extra field in EXTRA (LENGTH bytes). Stays at 0xFFFFFFFF when the field is missing.
Zip64 Zip64Size(const BYTE* extra, UINT length, Zip64 size) {
  for (UINT at = 0; at + 4 <= length;) {
    const UINT id = ReadLittleWord(extra + at);
    const UINT dataLength = ReadLittleWord(extra + at + 2);
    if (at + 4 + dataLength > length) break;
    if (id == ZipExtra64Id && dataLength >= 8) return ReadLittleQword(extra + at + 4);
    at += 4 + dataLength;
  }
  return size;
}

enum class ZipFind { Found, Missing, Fault };

// Finds the central directory through the end record (and the ZIP64 records before it).
ZipFind FindZipDirectory(ArchiveReader& reader, ZipDirectory& directory) {
  const LONG fileSize = _llseek(reader.file, 0, 2);
  if (fileSize < ZipEndSize) return ZipFind::Missing;
  const LONG tailSize = fileSize < (LONG)sizeof zipBuffer ? fileSize : (LONG)sizeof zipBuffer;
  const LONG tailStart = fileSize - tailSize;
  if (!ReadAt(reader, tailStart, zipBuffer, (UINT)tailSize)) return ZipFind::Missing;
  LONG at = tailSize - ZipEndSize;
  for (; at >= 0; --at) {
    const BYTE* record = zipBuffer + at;
    if (ReadLittleDword(record) == ZipEndSignature &&
        at + ZipEndSize + ReadLittleWord(record + 20) <= tailSize) {
      break;
    }
  }
  if (at < 0) return ZipFind::Missing;
  const BYTE* end = zipBuffer + at;
  const LONG endPosition = tailStart + at;
  directory.entries = ReadLittleWord(end + 10);
  directory.size = ReadLittleDword(end + 12);
  Zip64 offset = ReadLittleDword(end + 16);

  BYTE locator[ZipLocator64Size];
  if (endPosition >= ZipLocator64Size &&
      ReadAt(reader, endPosition - ZipLocator64Size, locator, ZipLocator64Size) &&
      ReadLittleDword(locator) == ZipLocator64Signature) {
    const Zip64 end64Position = ReadLittleQword(locator + 8);
    const LONG end64Limit = endPosition - ZipLocator64Size - ZipEnd64Size;
    BYTE end64[ZipEnd64Size];
    if (end64Limit < 0 || end64Position > (Zip64)end64Limit ||
        !ReadAt(reader, (LONG)end64Position, end64, ZipEnd64Size) ||
        ReadLittleDword(end64) != ZipEnd64Signature) {
      return ZipFind::Fault;
    }
    directory.entries = ReadLittleQword(end64 + 32);
    directory.size = ReadLittleQword(end64 + 40);
    offset = ReadLittleQword(end64 + 48);
  }
  // The directory ends at or before the end records.
  const LONG recordsStart = endPosition;
  if (directory.size > (Zip64)recordsStart) return ZipFind::Fault;
  if (directory.entries == 0) {
    directory.start = recordsStart;
    return ZipFind::Found;
  }
  if (offset <= (Zip64)recordsStart && directory.size <= (Zip64)recordsStart - offset &&
      SignatureAt(reader, (LONG)offset, ZipCentralSignature)) {
    directory.start = (LONG)offset;
    return ZipFind::Found;
  }
  // Something was prepended to the archive: the directory ends right before the end records
  // (or the ZIP64 ones, which then stand between).
  const LONG ends[] = {recordsStart, recordsStart - ZipLocator64Size - ZipEnd64Size};
  for (LONG before : ends) {
    const LONG start = before - (LONG)directory.size;
    if (start >= 0 && SignatureAt(reader, start, ZipCentralSignature)) {
      directory.start = start;
      return ZipFind::Found;
    }
  }
  return ZipFind::Fault;
}

ArchiveResult ListZipMember(ArchiveReader& reader, const BYTE* fields, UINT nameLength,
                            Zip64 size, DWORD crc) {
  if (!NamesAFile(zipName, nameLength)) return WalkContinue;
  ArchiveMember member;
  member.name = zipName;
  member.date = ReadLittleWord(fields + ZipCentralDateField);
  member.time = ReadLittleWord(fields + ZipCentralTimeField);
  member.size = ClampedSize(size);
  member.crc = crc;
  member.crcWidth = Crc32;
  return ListArchiveMember(reader, member);
}

ArchiveWalkEnd WalkZipDirectory(ArchiveReader& reader, const ZipDirectory& directory) {
  if (!SeekArchive(reader, directory.start)) return FailArchiveWalk(BadArchiveHeader);
  const Zip64 directoryEnd = (Zip64)directory.start + directory.size;
  for (Zip64 k = 0; k < directory.entries; ++k) {
    BYTE header[ZipCentralSize];
    if (ReadArchiveBytes(reader, header, ZipCentralSize) != ZipCentralSize ||
        ReadLittleDword(header) != ZipCentralSignature) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    const UINT nameLength = ReadLittleWord(header + ZipCentralNameLengthField);
    const UINT extraLength = ReadLittleWord(header + ZipCentralExtraLengthField);
    const UINT commentLength = ReadLittleWord(header + ZipCentralCommentLengthField);
    if (ReadArchiveBytes(reader, zipName, nameLength) != (long)nameLength ||
        ReadArchiveBytes(reader, zipBuffer, extraLength) != (long)extraLength ||
        !SkipArchiveBytes(reader, commentLength)) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    const LONG here = ArchivePosition(reader);
    if (here < 0 || (Zip64)here > directoryEnd) return FailArchiveWalk(BadArchiveHeader);
    zipName[nameLength] = '\0';
    Zip64 size = ReadLittleDword(header + ZipCentralSizeField);
    if (size == 0xFFFFFFFFull) size = Zip64Size(zipBuffer, extraLength, size);
    const ArchiveResult result = ListZipMember(reader, header, nameLength, size,
                                               ReadLittleDword(header + ZipCentralCrcField));
    if (result != WalkContinue) return EndArchiveWalk(result);
  }
  return EndArchiveWalk(WalkContinue);
}

// Moves past the data of a streamed member that starts here, to the end of its data descriptor,
// and fills CRC and SIZE from it. The descriptor is the first "PK78" whose packed size equals the
// bytes passed. Returns false when none is found before the end of the file.
bool SkipStreamedData(ArchiveReader& reader, DWORD& crc, Zip64& size) {
  const LONG dataStart = ArchivePosition(reader);
  if (dataStart < 0) return false;
  LONG chunkStart = dataStart;
  BYTE* chunk = zipBuffer;
  const UINT chunkSize = 32768;
  for (;;) {
    if (!SeekArchive(reader, chunkStart)) return false;
    const long got = ReadArchiveBytes(reader, chunk, chunkSize + 24);
    if (got < 16) return false;
    for (long at = 0; at + 16 <= got && at < (long)chunkSize; ++at) {
      if (ReadLittleDword(chunk + at) != ZipDescriptorSignature) continue;
      const Zip64 passed = (Zip64)(chunkStart + at - dataStart);
      const BYTE* descriptor = chunk + at + 4;
      LONG after = 0;
      if (ReadLittleDword(descriptor + 4) == passed) {
        size = ReadLittleDword(descriptor + 8);
        after = chunkStart + at + 16;
      } else if (at + 24 <= got && ReadLittleQword(descriptor + 4) == passed) {
        size = ReadLittleQword(descriptor + 12);
        after = chunkStart + at + 24;
      } else {
        continue;
      }
      crc = ReadLittleDword(descriptor);
      return SeekArchive(reader, after);
    }
    if (got < (long)chunkSize + 24) return false;
    chunkStart += chunkSize;
  }
}

ArchiveWalkEnd WalkZipLocalHeaders(ArchiveReader& reader) {
  if (!SeekArchive(reader, 0)) return EndArchiveWalk(WalkContinue);
  for (;;) {
    BYTE fields[ZipLocalShift + ZipLocalSize] = {};
    if (ReadArchiveBytes(reader, fields + ZipLocalShift, ZipLocalSize) < 0) {
      return EndArchiveWalk(WalkContinue);
    }
    // A short read leaves zeros, which fail the signature test.
    if (ReadLittleDword(fields + ZipLocalShift) != ZipLocalSignature) {
      return EndArchiveWalk(WalkContinue);
    }
    const UINT nameLength = ReadLittleWord(fields + ZipCentralNameLengthField);
    const UINT extraLength = ReadLittleWord(fields + ZipCentralExtraLengthField);
    if (ReadArchiveBytes(reader, zipName, nameLength) != (long)nameLength) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    zipName[nameLength] = '\0';
    if (ReadArchiveBytes(reader, zipBuffer, extraLength) != (long)extraLength) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    DWORD crc = ReadLittleDword(fields + ZipCentralCrcField);
    Zip64 size = ReadLittleDword(fields + ZipCentralSizeField);
    const DWORD packed = ReadLittleDword(fields + ZipCentralPackedSizeField);
    const bool streamed = (ReadLittleWord(fields + ZipCentralFlagsField) & ZipStreamedFlag) != 0;
    if (streamed && packed == 0) {
      // The values follow the data; the member is listed once they are known.
      if (!SkipStreamedData(reader, crc, size)) return EndArchiveWalk(WalkContinue);
    } else if (size == 0xFFFFFFFFull) {
      size = Zip64Size(zipBuffer, extraLength, size);
    }
    const ArchiveResult result = ListZipMember(reader, fields, nameLength, size, crc);
    if (result != WalkContinue) return EndArchiveWalk(result);
    if (!(streamed && packed == 0) && !SkipArchiveBytes(reader, packed)) {
      return EndArchiveWalk(WalkContinue);
    }
  }
}

ArchiveWalkEnd WalkZipHeaders(ArchiveReader& reader) {
  ZipDirectory directory;
  switch (FindZipDirectory(reader, directory)) {
    case ZipFind::Found:
      return WalkZipDirectory(reader, directory);
    case ZipFind::Fault:
      return FailArchiveWalk(BadArchiveHeader);
    case ZipFind::Missing:
      break;
  }
  return WalkZipLocalHeaders(reader);
}

}  // namespace

ArchiveResult ListZipArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkZipHeaders);
}
