// ArchiveFormats.
#include "archive/archive_formats.h"

#include "archive/archive_reader.h"

const ArchiveFormat ArchiveFormats[ArchiveFormatCount] = {
    // The classic formats, in their historical order.
    {"arc", ListArcArchive},
    {"pak", ListArcArchive},
    {"pka", ListArcArchive},
    {"lbr", ListLbrArchive},
    {"lzh", ListLzhArchive},
    {"zoo", ListZooArchive},
    {"zip", ListZipArchive},
    {"arj", ListArjArchive},
    // Containers that are ZIP archives under another name.
    {"jar", ListZipArchive},
    {"apk", ListZipArchive},
    {"docx", ListZipArchive},
    {"xlsx", ListZipArchive},
    {"pptx", ListZipArchive},
    {"odt", ListZipArchive},
    {"ods", ListZipArchive},
    {"odp", ListZipArchive},
    {"epub", ListZipArchive},
    // Tar, plain and compressed, then the other formats libarchive reads.
    {"tar", ListLibarchiveArchive},
    {"tgz", ListLibarchiveArchive},
    {"tar.gz", ListLibarchiveArchive},
    {"tbz2", ListLibarchiveArchive},
    {"tbz", ListLibarchiveArchive},
    {"tar.bz2", ListLibarchiveArchive},
    {"txz", ListLibarchiveArchive},
    {"tar.xz", ListLibarchiveArchive},
    {"tzst", ListLibarchiveArchive},
    {"tar.zst", ListLibarchiveArchive},
    {"7z", ListLibarchiveArchive},
    {"rar", ListLibarchiveArchive},
    {"cab", ListLibarchiveArchive},
    {"iso", ListLibarchiveArchive},
    {"cpio", ListLibarchiveArchive},
};

const ArchiveFormat* FindArchiveFormat(LPCSTR extension) {
  for (const ArchiveFormat& format : ArchiveFormats) {
    if (lstrcmp(extension, format.extension) == 0) return &format;
  }
  return NULL;
}

LPCSTR ArchiveExtensionOf(LPCSTR name) {
  const int nameLength = lstrlen(name);
  LPCSTR found = NULL;
  for (const ArchiveFormat& format : ArchiveFormats) {
    const int length = lstrlen(format.extension);
    if (length + 1 > nameLength || name[nameLength - length - 1] != '.') continue;
    if (lstrcmpi(name + nameLength - length, format.extension) != 0) continue;
    if (found == NULL || length > lstrlen(found)) found = format.extension;
  }
  return found;
}
