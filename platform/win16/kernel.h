// Kernel services: profile files, global memory, files, modules, program launch, mode flags and
// the calendar clock.
//
// Every routine here follows the rule of its 16-bit Windows namesake for arguments and results;
// the comment above each says exactly what it returns on this platform. DOS paths
// ("C:\DOCS\README.TXT") are translated to host paths through the drive map of the DOS layer.
#ifndef TRAWL_PLATFORM_WIN16_KERNEL_H
#define TRAWL_PLATFORM_WIN16_KERNEL_H

#include "platform/win16/dos.h"
#include "platform/win16/types.h"

// ---------------------------------------------------------------------------------------------
// Profile files (WIN.INI and private .INI files)
//
// Sections and keys match without regard to case. A value enclosed in a pair of apostrophes or
// quotation marks is returned without them. A missing file, section or key yields the default.
// A private profile name that is a bare file name lives in the Windows directory; any other name
// is a DOS path. Every write replaces the whole file atomically.
// ---------------------------------------------------------------------------------------------

// Copies the value of KEY in SECTION of WIN.INI (or DEFAULT_VALUE when absent) into BUFFER of
// SIZE bytes, cut to SIZE - 1 bytes and NUL-terminated. With KEY null, copies every key name of
// the section, each NUL-terminated, the list ended by a second NUL, cut to the buffer. Returns the
// number of bytes copied, not counting the final terminator (for a cut key list: SIZE - 2).
// With SECTION null as well, copies the section names as such a list. A KEY null for a missing
// section copies DEFAULT_VALUE. SIZE 0 or less copies nothing and returns 0.
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
// The value of KEY read as a decimal integer (leading digits only; no digits gives 0); DEFAULT
// when the key is absent. Returns the value as an unsigned 16-bit number.
UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
// Sets KEY in SECTION of WIN.INI to VALUE, creating the file, section or key as needed. A null
// VALUE deletes the key; a null KEY deletes the whole section (every copy of it). Returns TRUE, or
// FALSE when the file cannot be written (a read-only file included). A write that could not be read back as written is
// refused with FALSE and changes nothing: a null SECTION, a line break in any argument, '=' in
// KEY or ']' in SECTION.
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// As the three above, for the profile file FILE.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            int size, LPCSTR file);
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);

// ---------------------------------------------------------------------------------------------
// Global memory
//
// Blocks are moveable: a block's address is valid between GlobalLock and GlobalUnlock. The heap
// is the machine's, or SYSTEM.INI [Platform] GlobalHeapLimit= bytes when that is set (so tests
// can reach low-memory paths). A block may be larger than 65,535 bytes.
// ---------------------------------------------------------------------------------------------

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

// A new block of BYTES bytes, zero-filled (GMEM_ZEROINIT or not); NULL when the heap cannot hold
// it.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// Resizes BLOCK to BYTES bytes, keeping its contents (new bytes zero with GMEM_ZEROINIT). Growth
// is amortised constant time. Returns the handle (unchanged), or NULL when the heap cannot hold
// the new size or the handle is invalid; the block is then unchanged.
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD bytes, UINT flags);
// The block's address, its lock count raised by one; NULL for an invalid handle. A locked block
// moves only when GlobalReAlloc is given GMEM_MOVEABLE.
void* GlobalLock(HGLOBAL block);
// Lowers the lock count; TRUE while the block stays locked, FALSE when it is now unlocked.
BOOL GlobalUnlock(HGLOBAL block);
// Frees the block; NULL on success, the handle itself when it is invalid.
HGLOBAL GlobalFree(HGLOBAL block);
// The size last asked for the block, in bytes; 0 for an invalid handle.
DWORD GlobalSize(HGLOBAL block);
// The largest block that could be allocated now, in bytes (the heap limit less what is in use
// when a limit is set). MIN_FREE is accepted and ignored.
DWORD GlobalCompact(DWORD minFree);

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_EXIST 0x4000
#define OF_CREATE 0x1000

#define HFILE_ERROR ((HFILE)-1)
// Bytes of OFSTRUCT's path: any DOS path of either name mode with its terminator.
#define OFS_MAXPATHNAME DOS_PATH_BUFFER

typedef struct tagOFSTRUCT {
  BYTE cBytes;      // size of the structure, or 255 when it is larger
  BYTE fFixedDisk;  // non-zero for a file on a fixed disk
  UINT nErrCode;    // DOS error code when the call fails (2 file not found, 3 path not found,
                    // 5 access denied, 4 too many open files)
  BYTE reserved[4];
  char szPathName[OFS_MAXPATHNAME];  // the full DOS path of the file
} OFSTRUCT;

// Opens (or with OF_CREATE creates, emptying an existing file) the file at the DOS path PATH and
// fills OF; OF->szPathName receives the file's full DOS path, whole: a path that would not fit
// fails with error 3 rather than be cut. Returns a file handle, or HFILE_ERROR with
// OF->nErrCode set. OF_EXIST and OF_DELETE close or delete the file at once and return a
// non-negative value on success; OF_PARSE only fills OF->szPathName and returns 0. A directory
// is never opened (error 5). OF_CREATE opens the new file for reading and writing unless
// OF_WRITE is given. The sharing modes are accepted and not enforced.
HFILE OpenFile(LPCSTR path, OFSTRUCT* of, UINT style);
// Reads up to COUNT bytes; returns the number read (0 at the end of the file) or
// (UINT)HFILE_ERROR.
UINT _lread(HFILE file, void* buffer, UINT count);
// Writes COUNT bytes; returns the number written or (UINT)HFILE_ERROR. A COUNT of 0 cuts the file
// at the current position.
UINT _lwrite(HFILE file, const void* buffer, UINT count);
// Moves the file position (ORIGIN 0 from the start, 1 from the current position, 2 from the end);
// returns the new position, or HFILE_ERROR for a bad handle or a position before the start.
LONG _llseek(HFILE file, LONG offset, int origin);
// Closes the file; 0 on success, HFILE_ERROR for a bad handle.
HFILE _lclose(HFILE file);

// ---------------------------------------------------------------------------------------------
// Program, modules and launch
// ---------------------------------------------------------------------------------------------

#define WF_PMODE 0x0001
#define WF_CPU286 0x0002
#define WF_CPU386 0x0004
#define WF_CPU486 0x0008
#define WF_STANDARD 0x0010
#define WF_WIN286 0x0010
#define WF_ENHANCED 0x0020
#define WF_WIN386 0x0020
#define WF_80x87 0x0400

#define HINSTANCE_ERROR ((HINSTANCE)32)

typedef int (*FARPROC)();

// Copies the Windows directory (a DOS path without a closing backslash, unless it is a root) into
// BUFFER of SIZE bytes. Returns its length; when SIZE is too small, copies nothing and returns
// the size needed including the terminator.
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
// Not in Windows 3.1: copies the DOS path of the folder that holds the program's data files (its
// help file) into BUFFER of SIZE bytes, as GetWindowsDirectory does. That is the program's own
// folder, or, for an installed program (PREFIX/bin/NAME), PREFIX/share/NAME when it exists, which
// is always reachable by a DOS path (a hidden drive letter when no drive holds it). Returns 0
// when the program's location is not known.
UINT GetProgramDataDirectory(LPSTR buffer, UINT size);
// Copies the DOS path of the running program into BUFFER (cut to SIZE - 1 bytes, NUL-terminated);
// returns the number of bytes copied. INSTANCE is accepted and ignored: there is one program.
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);
// The mode flags: WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87 unless SYSTEM.INI [Platform]
// Mode= says Standard (WF_STANDARD in place of WF_ENHANCED) or Real (neither flag, no WF_PMODE).
DWORD GetWinFlags(void);
// Loads the built-in module NAME (a file name such as "PDF.DRV"; the folder part is ignored,
// case does not matter, a name without extension gets ".DLL"). Returns its instance, or a value below HINSTANCE_ERROR: 2 when no such
// module exists.
HINSTANCE LoadLibrary(LPCSTR name);
// The exported routine NAME of MODULE (an ordinal when the high word of NAME is zero, names
// matched without regard to case); NULL when the module is not loaded or the routine does not
// exist.
FARPROC GetProcAddress(HINSTANCE module, LPCSTR name);
// Releases one load of MODULE.
void FreeLibrary(HINSTANCE module);
// A procedure-instance thunk for the callback PROCEDURE. Code and data share one flat address
// space here, so the thunk is PROCEDURE itself; the pair is kept so the program reads as written.
FARPROC MakeProcInstance(FARPROC procedure, HINSTANCE instance);
// Releases a thunk made by MakeProcInstance; nothing to do on this platform.
void FreeProcInstance(FARPROC procedure);
// Starts the program of COMMAND_LINE without a shell. The line is split into arguments at spaces,
// double quotes grouping; an argument that is a DOS path (a drive letter and a colon, or a
// backslash) is translated to a host path when its folder exists. The program is a DOS path, a
// host path with '/', or a bare name looked up in the absolute folders of $PATH; it starts in the
// current DOS directory. Returns 33
// when the program was started; 2 file not found, 3 path not found, 11 not a valid program,
// 0 out of resources. SHOW is accepted and ignored.
UINT WinExec(LPCSTR commandLine, UINT show);

// ---------------------------------------------------------------------------------------------
// Calendar clock
// ---------------------------------------------------------------------------------------------

// The calendar time in whole seconds since 1970-01-01 00:00 UTC. When $TRAWLER_CLOCK holds an ISO
// date-time (2026-05-01T09:30:00, local time) the clock starts there and stands still, moving
// only when automation advances it.
LONG GetCalendarTime(void);
// Converts calendar seconds to the local DOS date and time; a time before 1980-01-01 00:00:00
// local gives that moment (the latest LONG, in 2038, is well inside the DOS range). Odd seconds
// round down.
void CalendarToDosDateTime(LONG seconds, WORD* dosDate, WORD* dosTime);

#endif
