// DOS services: drives, the current drive and directory of each drive, find first and find next,
// the remote-drive query, deleting, creating and replacing a file, and the BIOS equipment word.
//
// The routines carry the names of the classic C run-time library. Paths are DOS paths in the OEM
// character set ("C:\DOCS\README.TXT", "C:DOCS", "\DOCS", "DOCS", ".."); '/' is accepted as a
// separator too. Drive numbers count from 1 for A: in every routine below, and 0 means the
// current drive where a routine says so.
//
// Drives map onto host directories (SYSTEM.INI [Drives], overridden by $TRAWLER_DRIVES; see
// docs/dos.md). A DOS path longer than DosMaxPath() characters (200 with short names, 4,095 with
// long names) is refused with "path not found".
//
// DOS error codes returned by these routines:
//   2  file not found      3  path not found      5  access denied
//   15 invalid drive       17 not the same device 18 no more files
#ifndef TRAWL_PLATFORM_WIN16_DOS_H
#define TRAWL_PLATFORM_WIN16_DOS_H

#include "platform/win16/types.h"

// File attribute bits of a directory entry and of a find-first search mask.
#define _A_NORMAL 0x00
#define _A_RDONLY 0x01
#define _A_HIDDEN 0x02
#define _A_SYSTEM 0x04
#define _A_VOLID 0x08
#define _A_SUBDIR 0x10
#define _A_ARCH 0x20

// A find-first search mask may also name, in its high byte, attributes that every returned entry
// must have: _A_MUSTHAVE(_A_SUBDIR) limits a search to directories. An entry with such a bit is
// admitted by it as if the low byte carried the bit too.
#define _A_MUSTHAVE(bits) ((unsigned)(bits) << 8)

// A find-first search mask may also ask for names only, as later systems list a directory by its
// names alone: each entry comes with its name and the attribute bits the directory read tells
// (directory, hidden, system), date, time and size 0, and nothing more is asked of the host for
// it. DosFindDetails fetches the rest for an entry the caller wants.
#define _A_NAMES_ONLY 0x10000u

// The longest DOS path the layer accepts with short names, in characters (without the
// terminator), as DOS itself.
#define DOS_MAX_PATH 200
// The longest DOS path the layer accepts with long names: the host's limit (PATH_MAX less its
// terminator).
#define DOS_MAX_LONG_PATH 4095
// Bytes of a buffer that holds any DOS path of either mode with its terminator.
#define DOS_PATH_BUFFER (DOS_MAX_LONG_PATH + 1)

// One enumeration of a directory, filled by _dos_findfirst and advanced by _dos_findnext.
//
// The block is a plain value: the caller may copy it, keep the copy while it enumerates other
// directories, and continue the copy later. There is no call that ends an enumeration; the layer
// keeps a bounded number of them alive and an abandoned one is reclaimed when room is needed.
struct find_t {
  DWORD reserved[3];  // enumeration state (slot, generation, position); not for the caller
  BYTE attrib;        // _A_* bits of the entry
  WORD wr_time;       // DosTime of the last change, local time
  WORD wr_date;       // DosDate of the last change, local time, within 1980-01-01..2107-12-31
  DWORD size;         // size in bytes, at most 4,294,967,295
  char name[260];     // the entry's name in the OEM character set, NUL-terminated
};

// Starts an enumeration of the entries that match PATTERN (a name pattern with '*' and '?',
// optionally after a directory: "*.TXT", "C:\DOCS\*.*") in the pattern's directory (the current
// directory of the drive when none is given). ATTRIBUTES is a search mask of _A_* bits: normal and
// read-only files are always returned; entries that are hidden, system or directories only when
// the mask carries their bit, and only entries with every must-have bit (_A_MUSTHAVE) at all.
// "." and ".." are returned below the root when the mask admits directories. Entries come sorted by name (case ignored, then byte order). On success fills *FIND
// with the first entry and returns 0; otherwise returns 2 (nothing matches), 3 (the directory
// does not exist or cannot be reached) or 5 (the directory cannot be read); *FIND then holds no
// enumeration.
unsigned _dos_findfirst(const char* pattern, unsigned attributes, struct find_t* find);

// Fills *FIND with the next entry of its enumeration. Returns 0, or 18 when no entries are left
// (also for a block that holds no enumeration, or one reclaimed after it was abandoned).
unsigned _dos_findnext(struct find_t* find);

// Fills the attributes, date, time and size of the entry that *FIND holds from its enumeration
// (one started with _A_NAMES_ONLY; any other already has them). Returns 0; 2 when the entry has
// gone from the host or its search mask no longer admits it (it became a directory, say); 18 when
// *FIND holds no enumeration.
unsigned DosFindDetails(struct find_t* find);

// Tells the layer that the program walks the tree below the folder it enters next, depth first,
// entering the subdirectories of each folder in the order find-first returns them, until
// DosEndWalk. Meanwhile the layer reads ahead, on threads of its own, the folders the walk will
// enter, and hands a folder's entries to find-first only when the folder is provably unchanged
// since: what the walk finds is exactly what it would find without. A walk that goes elsewhere
// only costs the reads ahead that it does not use.
void DosBeginWalk(void);
// Ends the walk DosBeginWalk announced: the layer stops reading ahead and lets go of what it read.
void DosEndWalk(void);

// Stores the current drive (1 = A:) in *DRIVE.
void _dos_getdrive(unsigned* drive);
// Makes DRIVE (1 = A:) the current drive when it exists; otherwise the current drive stays as it
// was (the caller reads it back with _dos_getdrive to see whether the drive exists). Stores the
// number of drive letters (26) in *DRIVE_COUNT.
void _dos_setdrive(unsigned drive, unsigned* driveCount);

// Copies the current directory of DRIVE (0 = the current drive, 1 = A:) as a full DOS path
// ("C:\" at the root, "C:\DOCS" below it) into BUFFER of SIZE bytes. Returns BUFFER, or NULL when
// BUFFER is null, the drive does not exist, it holds no medium (its host folder is missing), or
// the path needs more than SIZE bytes with its terminator.
char* _getdcwd(int drive, char* buffer, int size);
// _getdcwd for the current drive.
char* _getcwd(char* buffer, int size);

// Changes the current directory of the drive that PATH names (the current drive when it names
// none) to PATH: "C:\X", "\X", "X", "..", "C:X" and "C:" are accepted. The current drive does not
// change. A directory that is its own ancestor along the path (a link back up the tree) is not
// entered. Returns 0, 3 (path not found: missing, not a directory, too long, malformed, or its
// own ancestor), 5 (access denied) or 15 (invalid drive).
unsigned _chdir(const char* path);

// Deletes the file PATH. Returns 0, 2 (file not found), 3 (path not found), 5 (access denied: a
// directory, a read-only file, or the host refused) or 15 (invalid drive).
unsigned _unlink(const char* path);

// Creates a new, empty file with a name that no entry of its folder has (function 5Ah). PATH
// holds the folder, ending in a backslash ("C:\WINDOWS\", "\", or "" for the current
// directory), in a buffer of at least DosMaxPath() + 1 bytes; the file's name (eight hexadecimal
// digits) is appended to it. The file is closed again. Returns 0, 3 (path not found, or no room
// for the name), 5 (access denied) or 15 (invalid drive); PATH is unchanged on failure.
unsigned DosCreateUniqueFile(char* path);

// Moves the file SOURCE over the file TARGET in one step: another program opening TARGET finds
// either the old file or the new one, whole, never neither. TARGET need not exist; when it does,
// its permission bits pass to the new file, and when it is a symbolic link, the file it names is
// replaced and the link kept. Unlike function 56h, which refuses an existing target, this
// replaces it, unless TARGET is read-only or a directory. Both must be on the same drive.
// Returns 0, 2 (SOURCE not found), 3 (path not found), 5 (access denied: TARGET read-only, a
// directory or not a regular file; or the host refused) or 17 (not the same device).
unsigned DosReplaceFile(const char* source, const char* target);

// The IOCTL "is the drive remote" query (function 4409h) for DRIVE (0 = the current drive,
// 1 = A:): the device attribute word, with bit 12 (0x1000) set for a drive on a network file
// system; or -15 when the drive does not exist.
int DosIsDriveRemote(int drive);

// The BIOS equipment word: bit 0 set when floppy drives are configured, bits 7-6 their number
// less one; bit 1 (coprocessor) and bits 5-4 = 10 (80x25 colour display) are always set.
unsigned _bios_equiplist(void);

// TRUE when find hands out real host names (SYSTEM.INI [DOS] LongNames=Yes, the default), FALSE
// when it hands out upper-case 8.3 aliases.
BOOL DosUsesLongNames(void);

// The longest DOS path the layer accepts in the current name mode: DOS_MAX_LONG_PATH with long
// names, DOS_MAX_PATH with short names.
int DosMaxPath(void);

// The wildcard rule of find first, for any name: TRUE when NAME matches PATTERN, ignoring the
// case of the letters a to z. Only the last path component of NAME counts (text up to a '/' or
// '\' is ignored). A name of the 8.3 form ("README.TXT", ".", "..") is compared with the classic
// 12-position template of the pattern ('?' also matches the spaces that pad a short name or
// extension; "*." matches names without extension). A longer name is compared part by part: the
// pattern's text before its last dot against the name's text before its last dot, and the
// extensions likewise, '*' matching any run and '?' one character, or none at the end of its part.
// "*.*" matches every name.
BOOL DosMatchWildcard(const char* pattern, const char* name);

#endif
