// The archive formats a search opens: one row per extension, with the reader that lists it. The
// rows stand in the order in which the archive pass of the directory walk looks for them, and
// ListArchive dispatches through the same rows, so a new format is one row and one reader.
#ifndef TRAWL_ARCHIVE_ARCHIVE_FORMATS_H
#define TRAWL_ARCHIVE_ARCHIVE_FORMATS_H

#include "common/globals.h"

struct ArchiveFormat {
  // Lower case, without the leading dot; it may hold a dot of its own ("tar.gz"), and then the
  // walk's "*." pattern matches it as the end of a long name.
  const char* extension;
  // Lists the archive ARCHIVE_NAME (OEM, in the current directory) with PATTERN, the prepared
  // pattern of the search; returns WalkContinue, WalkAbort or WalkStop.
  ArchiveResult (*list)(LPCSTR archiveName, LPCSTR pattern);
};

enum {
  ArchiveFormatCount = 32,
  // The longest extension in the table, without its terminator.
  ArchiveExtensionMax = 7,
};

// The classic formats first ("arc", "pak", "pka", "lbr", "lzh", "zoo", "zip", "arj"), then the
// ZIP-based containers, then the formats read through libarchive; docs/archives.md lists them.
extern const ArchiveFormat ArchiveFormats[ArchiveFormatCount];

// The row of EXTENSION, compared exactly, letter case included; NULL when there is none.
const ArchiveFormat* FindArchiveFormat(LPCSTR extension);

// The extension of the row whose "." and extension end NAME, ignoring the case of a to z; of two
// that match ("x.tar.gz" ends in ".gz" and ".tar.gz"), the longer. NULL when no row matches.
LPCSTR ArchiveExtensionOf(LPCSTR name);

#endif
