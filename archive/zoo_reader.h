// ListZooArchive: the member directory of a ZOO archive (extension "zoo").
//
// A ZOO archive begins with an archive header that holds the position of the first directory
// entry; every directory entry holds the absolute position of the next one, and the chain ends
// with an empty entry (no name, next position 0). The layouts are drawn in zoo_reader.cpp.
//
// The walk:
//   - an archive header that cannot be read, or whose tag is not 0xFDC4A7DC, or a first entry
//     position that cannot be sought: the BadArchiveHeader prompt (so every file named .zoo that
//     is not a ZOO archive, an empty one included, gives the prompt);
//   - an entry that cannot be read whole, or whose tag is wrong: a quiet end;
//   - the chain's terminating entry (compressed size 0, no name, next position 0): the end;
//   - every other entry is tested and listed under its 13-byte short name, the letters a to z
//     upper-cased: empty members (compressed size 0) and entries marked deleted included. The long
//     name and the directory kept after the fixed part are not read;
//   - loop bound: the walk follows a next position only when it lies beyond the entry just read,
//     and ends quietly otherwise. ZOO writers only ever append entries to the end of the file, so
//     a sound chain always moves forward and is followed to its end; a damaged chain that points
//     back (to the archive header, as a next position of 0 does, or to an entry already read)
//     ends after that entry instead of being read again and again. A next position that cannot be
//     sought ends the walk quietly too.
//
// Each member is listed with the 16-bit CRC of its entry (" CRC:%04x") and its uncompressed size.
#ifndef TRAWL_ARCHIVE_ZOO_READER_H
#define TRAWL_ARCHIVE_ZOO_READER_H

#include "archive/archive_reader.h"

// Declared with the other readers in archive/archive_reader.h:
//   ArchiveResult ListZooArchive(LPCSTR archiveName, LPCSTR pattern);
// Lists the ZOO archive ARCHIVE_NAME (OEM, in the current directory) as described above. Returns
// WalkContinue at the end of the chain or after a quiet end or a prompt answered Yes, WalkAbort
// when the store refused a line or the prompt was answered No, WalkStop after the first listed
// member with stopAtFirstFile on.

#endif
