// ListLzhArchive: the member directory of an LHarc/LHA archive (extension "lzh").
//
// The archive is a chain of member headers from its first byte; each header is followed by the
// member's compressed data, and a single zero byte (or the end of the file) ends the chain.
// Headers of level 0 and 1 share one fixed layout (the member's name, DOS date and time in the
// header itself); a header of level 2 has its own layout (a two-byte header size, a Unix time, the
// name only in extended headers). Both layouts are drawn in lzh_reader.cpp.
//
// The walk, header by header:
//   - a header size of 0, or a read that finds the end of the file: the end of the archive;
//   - a method identifier that does not begin "-lh" (-lz4-, -lz5-, a garbled header): the
//     BadArchiveHeader prompt; members listed before it stay listed;
//   - level 0 and 1: a name length of 0 on a "-lh" header is a directory entry written by Unix
//     archivers; it is passed over. A name length of 0 on any other header ends the archive.
//     The name is read whole, up to the 255 characters its length byte allows, so level-0 paths
//     (SUB\INNER.TXT, SUBDIR\SUBDIR2\HELLO.TXT) are listed with their directory part. A name
//     that ends in a separator (a directory entry of MS-DOS LHA, "DIR1\") is listed without it,
//     and passed over when nothing else is left. A level-1
//     header's directory, kept in its extended headers, is not read: the member is listed under
//     the base name of its fixed part;
//   - level 2: the name is the directory extended header (type 2, its 0xFF separators written as
//     '\') followed by the file name extended header (type 1). An entry without a file name is a
//     directory entry and is passed over. A header shorter than its own fixed fields, an extended
//     header that does not fit in the header, or a joined name longer than 255 characters gives
//     the BadArchiveHeader prompt. The Unix time of the header is shown as local DOS date and
//     time;
//   - a name, CRC or extended header cut short by the end of the file: a quiet end;
//   - an uncompressed size of 0 (an empty file, a -lhd- directory of level 0) is tested and shown
//     as 1;
//   - the next header lies at this header's position plus its size plus the compressed size. A
//     position past 2 GB cannot be a real member and ends the archive quietly; the walk therefore
//     always moves forward and ends on any input.
//
// Each member is listed with its 16-bit CRC (" CRC:%04x"). Names are used as stored, without
// character-set conversion.
#ifndef TRAWL_ARCHIVE_LZH_READER_H
#define TRAWL_ARCHIVE_LZH_READER_H

#include "archive/archive_reader.h"

// Declared with the other readers in archive/archive_reader.h:
//   ArchiveResult ListLzhArchive(LPCSTR archiveName, LPCSTR pattern);
// Lists the LZH archive ARCHIVE_NAME (OEM, in the current directory) as described above. Returns
// WalkContinue at the end of the archive or after a quiet end or a prompt answered Yes, WalkAbort
// when the store refused a line or the prompt was answered No, WalkStop after the first listed
// member with stopAtFirstFile on.

#endif
