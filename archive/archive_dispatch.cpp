// The dispatch from an archive's extension to its reader, through the format table.
#include "archive/archive_dispatch.h"

#include "archive/archive_formats.h"

ArchiveResult ListArchive(LPCSTR extension, LPCSTR archiveName, LPCSTR pattern) {
  for (const ArchiveFormat& format : ArchiveFormats) {
    if (lstrcmp(extension, format.extension) == 0) return format.list(archiveName, pattern);
  }
  return WalkContinue;
}
