// Names as the program sees them: which host names can be handed out at all, and the stable 8.3
// aliases of short-name mode. Internal to the DOS layer.
//
// How aliases are made, for the names of one directory:
//   1. A name whose exact OEM form is a valid 8.3 name (at most 8 characters, an optional dot
//      and at most 3 more, only characters DOS allows, not starting with a dot) is its own alias,
//      upper-cased. When several names upper-case to the same alias (README.TXT and readme.txt),
//      the one that sorts first by bytes keeps it and the others are treated as in step 2.
//   2. Every other name gets BASIS~N.EXT: BASIS is its upper-cased characters before the last dot
//      with leading dots, spaces and inner dots removed and each character DOS does not allow
//      made '_', cut so that BASIS~N has at most 8 characters (6 for ~1 to ~9); EXT is the first
//      3 such characters after the last dot. N is the smallest number, from 1, whose alias no
//      other name of the directory has. The names of step 2 take their numbers in byte order of
//      their host names.
// So an alias depends only on the names of its own directory: it is the same on every listing,
// in every run, until a name with the same BASIS and EXT that sorts before it appears or goes.
#ifndef TRAWL_PLATFORM_DOS_SHORT_NAMES_H
#define TRAWL_PLATFORM_DOS_SHORT_NAMES_H

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// TRUE when a host name may be handed to the program: it holds no control character and no
// backslash (either could split a result line, a saved list or a command line).
bool IsRepresentableName(std::string_view hostName);

// One name of a directory, for alias assignment.
struct AliasSource {
  std::string_view hostName;  // the name on the host, used for the byte order
  std::string_view oemName;   // its OEM form; when it has none, the host name with each
                              // non-ASCII byte made '_'
  bool exactOem = true;       // OEM_NAME is the exact OEM form (else the name keeps no plain alias)
};

// The aliases of the names of one directory, in the order of SOURCES. SINGLE_BYTE_OEM tells
// whether OEM bytes from 0x80 up are characters of their own (code page 437) that an alias may
// keep, rather than pieces of UTF-8 sequences.
std::vector<std::string> AssignShortNames(const std::vector<AliasSource>& sources,
                                          bool singleByteOem);

}  // namespace platform

#endif
