// The dispatch from an archive's extension to its reader, through the format table.
#include "archive/archive_dispatch.h"

#include "archive/archive_formats.h"

ArchiveResult ListArchive(LPCSTR extension, LPCSTR archiveName, LPCSTR pattern) {
  const ArchiveFormat* format = FindArchiveFormat(extension);
  if (format == NULL) return WalkContinue;
  return format->list(archiveName, pattern);
}
