// ListLbrArchive: the members of a CP/M library (extension "lbr").
//
// A library is a file of 128-byte sectors that begins with a directory of 32-byte entries; entry
// 0 describes the directory itself. The entry layout is drawn in lbr_reader.cpp.
//
// The walk:
//   - entry 0 that cannot be read whole, is not active, or whose name is not eight blanks: the
//     BadArchiveHeader prompt;
//   - the entries after it are read one after another until a free slot (status 0xFF), a read
//     that fails, or the end of the file; the directory's own length is not used, so a directory
//     without a free slot is read on into the member data. Deleted entries (any status other than
//     0 and 0xFF) are passed over;
//   - for an active entry the first bytes of the member's data are looked at. A member that was
//     stored squeezed (0x76 0xFF, a 2-byte checksum, then the name) or crunched (0x76 0xFE, then
//     the name) is listed under the file name it carries: the name begins 4 bytes (squeezed) or
//     2 bytes (crunched) after the member's first byte, holds at most 13 characters and ends at
//     a NUL, at a byte 0x01 (a date stamp follows) or at the "[" of a comment. An empty stored
//     name leaves the directory's name. Any other byte after 0x76 (0xFD for the CrLZH method, or
//     a text that merely begins with "v") stops the library: the "Unknown LBR entry type: %02X"
//     box (not with skipBadArchives on), then the BadMemberHeader prompt;
//   - every other member is listed under its directory name: the non-blank letters of the name,
//     ".", and the non-blank letters of the extension (README with a blank extension is
//     "README.");
//   - a member of length 0 has no data and therefore no stored name; a member whose data lies
//     beyond the end of the file is listed under its directory name; a member whose data cannot
//     be sought or read ends the library quietly;
//   - in every name bit 7 of a byte is a CP/M attribute and is cleared; the letters a to z are
//     upper-cased;
//   - dates are CP/M day numbers (day 1 = 1978-01-01), converted to DOS dates (0 stays 0); times
//     are DOS times. The last change date and time are used, or the creation ones when they are 0;
//   - the size tested against the size range is the length in whole sectors; the size shown is
//     that less the entry's pad count (never below 0).
//
// Each member is listed with the 16-bit CRC of its entry (" CRC:%04x"). A stored name that
// contains "/" (a CP/M name such as ZEX/SAGE.DOC) gets a member directory heading like any
// archive path, and the members after it are listed under the archive heading again.
#ifndef TRAWL_ARCHIVE_LBR_READER_H
#define TRAWL_ARCHIVE_LBR_READER_H

#include "archive/archive_reader.h"

// Declared with the other readers in archive/archive_reader.h:
//   ArchiveResult ListLbrArchive(LPCSTR archiveName, LPCSTR pattern);
// Lists the library ARCHIVE_NAME (OEM, in the current directory) as described above. Returns
// WalkContinue at the end of the directory or after a quiet end or a prompt answered Yes,
// WalkAbort when the store refused a line or the prompt was answered No, WalkStop after the first
// listed member with stopAtFirstFile on.

#endif
