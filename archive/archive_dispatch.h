// ListArchive: the dispatch from an archive's extension to the reader of its format.
#ifndef TRAWL_ARCHIVE_ARCHIVE_DISPATCH_H
#define TRAWL_ARCHIVE_ARCHIVE_DISPATCH_H

#include "common/globals.h"

// Lists the archive ARCHIVE_NAME (OEM, in the current directory) with PATTERN (the prepared
// pattern of the search) through the reader that EXTENSION names in ArchiveFormats
// (archive/archive_formats.h). EXTENSION is compared exactly, letter case included. Returns the
// reader's ArchiveResult unchanged; any other extension lists nothing and returns WalkContinue.
ArchiveResult ListArchive(LPCSTR extension, LPCSTR archiveName, LPCSTR pattern);

#endif
