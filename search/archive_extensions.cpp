// ArchiveExtensions.
#include "search/archive_extensions.h"

// Lists the archive extensions, each filling its four bytes, terminator included.
const char ArchiveExtensions[ArchiveExtensionCount + 1][4] = {
    "arc", "pak", "pka", "lbr", "lzh", "zoo", "zip", "arj", "---",
};
