// ArchiveFormats.
#include "archive/archive_formats.h"

#include <array>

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

namespace {

// True when TEXT equals the lower-case EXTENSION but for the case of a to z. The walk asks this
// of every name in every folder, so it is a plain loop rather than the locale's comparison.
bool SameExtension(LPCSTR text, LPCSTR extension) {
  for (; *extension != '\0'; ++text, ++extension) {
    const char ch = *text >= 'A' && *text <= 'Z' ? static_cast<char>(*text - 'A' + 'a') : *text;
    if (ch != *extension) return false;
  }
  return *text == '\0';
}

}  // namespace

LPCSTR ArchiveExtensionOf(LPCSTR name) {
  static const std::array<int, ArchiveFormatCount> lengths = [] {
    std::array<int, ArchiveFormatCount> table{};
    for (int k = 0; k < ArchiveFormatCount; ++k) table[k] = lstrlen(ArchiveFormats[k].extension);
    return table;
  }();
  const int nameLength = lstrlen(name);
  LPCSTR found = NULL;
  int foundLength = 0;
  for (int k = 0; k < ArchiveFormatCount; ++k) {
    const int length = lengths[k];
    if (length + 1 > nameLength || name[nameLength - length - 1] != '.') continue;
    if (!SameExtension(name + nameLength - length, ArchiveFormats[k].extension)) continue;
    if (found == NULL || length > foundLength) {
      found = ArchiveFormats[k].extension;
      foundLength = length;
    }
  }
  return found;
}
