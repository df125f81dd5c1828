// The extensions of the archive files that a search opens, in the order in which the archive pass
// of the directory walk looks for them.
#ifndef TRAWL_SEARCH_ARCHIVE_EXTENSIONS_H
#define TRAWL_SEARCH_ARCHIVE_EXTENSIONS_H

enum { ArchiveExtensionCount = 8 };

// "arc", "pak", "pka", "lbr", "lzh", "zoo", "zip", "arj", and the end marker "---" after them.
extern const char ArchiveExtensions[ArchiveExtensionCount + 1][4];

#endif
