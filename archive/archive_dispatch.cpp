// The table from archive extensions to readers.
#include "archive/archive_dispatch.h"

#include "archive/archive_reader.h"

namespace {

struct ArchiveFormat {
  const char* extension;
  ArchiveResult (*list)(LPCSTR archiveName, LPCSTR pattern);
};

const ArchiveFormat ArchiveFormats[] = {
    {"zip", ListZipArchive}, {"arc", ListArcArchive}, {"arj", ListArjArchive},
    {"lzh", ListLzhArchive}, {"pka", ListArcArchive}, {"pak", ListArcArchive},
    {"zoo", ListZooArchive}, {"lbr", ListLbrArchive},
};

}  // namespace

ArchiveResult ListArchive(LPCSTR extension, LPCSTR archiveName, LPCSTR pattern) {
  for (const ArchiveFormat& format : ArchiveFormats) {
    if (lstrcmp(extension, format.extension) == 0) return format.list(archiveName, pattern);
  }
  return WalkContinue;
}
