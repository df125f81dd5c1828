// ListLibarchiveArchive: the members of a tar archive (plain, or compressed with gzip, bzip2, xz,
// lzma or zstd), a 7z, RAR (4 and 5), CAB, ISO 9660 or cpio archive, read through libarchive.
//
// libarchive reads the open archive through the reader's own file calls (read, skip and seek),
// so the archive is found like every other file. Only headers are read: the next header is asked
// for without reading any member's data, which libarchive steps over (with a seek where the
// format and the compression allow one, else by reading through the compressed stream, the only
// way to reach the next tar header there).
//
// Every regular file is a member; directories, links and device entries are passed over.
//   name   the path as the archive stores it ('/' separators), used as stored
//   size   the uncompressed size; past 4 GB it shows as 4,294,967,295; unknown is 0
//   time   the modification time in local time, clamped to 1980-01-01 .. 2107-12-31 like a
//          file's; unknown is 1980-01-01 00:00:00
//   CRC    none: libarchive does not give one away, so the line has no suffix
//
// Endings: the end of the archive is WalkContinue. A header libarchive cannot read (a file that
// is none of these formats, a damaged or cut-off header, encrypted headers) is BadArchiveHeader,
// after the members listed before it. An archive of more than LibarchiveMemberMax entries is
// taken as hostile and ends there with BadArchiveHeader too, which bounds the work on one file.
#include <archive.h>
#include <archive_entry.h>

#include <ctime>

#include "archive/archive_reader.h"

namespace {

enum : long { LibarchiveMemberMax = 4L * 1024 * 1024 };
enum { LibarchiveBlockSize = 65536 };

// The block libarchive reads into; one archive is read at a time.
BYTE libarchiveBlock[LibarchiveBlockSize];

la_ssize_t ReadBlock(struct archive*, void* data, const void** buffer) {
  ArchiveReader& reader = *static_cast<ArchiveReader*>(data);
  *buffer = libarchiveBlock;
  const long got = ReadArchiveBytes(reader, libarchiveBlock, LibarchiveBlockSize);
  return got < 0 ? ARCHIVE_FATAL : got;
}

// Moves to the absolute POSITION, or reports the current one unchanged on failure.
la_int64_t SeekTo(ArchiveReader& reader, la_int64_t position) {
  if (position < 0 || position > 0x7FFFFFFF) return ARCHIVE_FATAL;
  return SeekArchive(reader, (LONG)position) ? position : ARCHIVE_FATAL;
}

la_int64_t SkipBytes(struct archive*, void* data, la_int64_t request) {
  ArchiveReader& reader = *static_cast<ArchiveReader*>(data);
  const LONG here = ArchivePosition(reader);
  if (here < 0 || request < 0) return 0;
  // A skip that cannot be made is reported as none; libarchive then reads instead.
  return SeekTo(reader, here + request) < 0 ? 0 : request;
}

la_int64_t SeekBytes(struct archive*, void* data, la_int64_t offset, int whence) {
  ArchiveReader& reader = *static_cast<ArchiveReader*>(data);
  la_int64_t base = 0;
  if (whence == SEEK_CUR) base = ArchivePosition(reader);
  if (whence == SEEK_END) base = _llseek(reader.file, 0, 2);
  if (base < 0) return ARCHIVE_FATAL;
  return SeekTo(reader, base + offset);
}

// The local DOS date and time of SECONDS, clamped to the range a DOS date can hold.
void ToMemberDateTime(time_t seconds, DosDate* date, DosTime* time) {
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr || local.tm_year < 80) {
    *date = (1 << 5) | 1;
    *time = 0;
    return;
  }
  if (local.tm_year > 207) {
    *date = (DosDate)((127 << 9) | (12 << 5) | 31);
    *time = (DosTime)((23 << 11) | (59 << 5) | 29);
    return;
  }
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  *date = (DosDate)(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  *time = (DosTime)((local.tm_hour << 11) | (local.tm_min << 5) | (second / 2));
}

// Lists the members of the opened archive A.
ArchiveWalkEnd ListEntries(ArchiveReader& reader, struct archive* a) {
  for (long count = 0;; ++count) {
    struct archive_entry* entry = nullptr;
    const int status = archive_read_next_header(a, &entry);
    if (status == ARCHIVE_EOF) return EndArchiveWalk(WalkContinue);
    if (status < ARCHIVE_WARN || count >= LibarchiveMemberMax) {
      return FailArchiveWalk(BadArchiveHeader);
    }
    const char* name = archive_entry_pathname(entry);
    if (archive_entry_filetype(entry) != AE_IFREG || name == nullptr || name[0] == '\0') continue;

    ArchiveMember member;
    member.name = name;
    const la_int64_t size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
    member.size = size < 0 ? 0 : size > 0xFFFFFFFFll ? 0xFFFFFFFFul : (DWORD)size;
    ToMemberDateTime(archive_entry_mtime_is_set(entry) ? archive_entry_mtime(entry) : 0,
                     &member.date, &member.time);
    member.crc = 0;
    member.crcWidth = NoCrc;
    const ArchiveResult result = ListArchiveMember(reader, member);
    if (result != WalkContinue) return EndArchiveWalk(result);
  }
}

ArchiveWalkEnd WalkLibarchiveHeaders(ArchiveReader& reader) {
  struct archive* a = archive_read_new();
  if (a == nullptr) return FailArchiveWalk(BadArchiveHeader);
  archive_read_support_filter_gzip(a);
  archive_read_support_filter_bzip2(a);
  archive_read_support_filter_xz(a);
  archive_read_support_filter_lzma(a);
  archive_read_support_filter_zstd(a);
  archive_read_support_filter_compress(a);
  archive_read_support_format_tar(a);
  archive_read_support_format_gnutar(a);
  archive_read_support_format_7zip(a);
  archive_read_support_format_rar(a);
  archive_read_support_format_rar5(a);
  archive_read_support_format_cab(a);
  archive_read_support_format_iso9660(a);
  archive_read_support_format_cpio(a);
  archive_read_set_seek_callback(a, SeekBytes);
  ArchiveWalkEnd end = FailArchiveWalk(BadArchiveHeader);
  if (archive_read_open2(a, &reader, nullptr, ReadBlock, SkipBytes, nullptr) == ARCHIVE_OK) {
    end = ListEntries(reader, a);
  }
  archive_read_free(a);
  return end;
}

}  // namespace

ArchiveResult ListLibarchiveArchive(LPCSTR archiveName, LPCSTR pattern) {
  return RunArchiveReader(archiveName, pattern, WalkLibarchiveHeaders);
}
