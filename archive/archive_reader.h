// The contract shared by the archive readers: the reason codes and the error prompt, the frame
// that opens an archive, runs a format's header walk and closes the archive on every way out, the
// one routine that lists a member that passed the name test, and the file helpers and
// little-endian decoders the header walks use.
//
// A reader for a format is one header walk, called by RunArchiveReader with the open archive:
//
//   static ArchiveWalkEnd WalkZipHeaders(ArchiveReader& reader) { ... }
//   ArchiveResult ListZipArchive(LPCSTR archiveName, LPCSTR pattern) {
//     return RunArchiveReader(archiveName, pattern, WalkZipHeaders);
//   }
//
// The walk reads headers with ReadArchiveBytes, moves with SeekArchive and SkipArchiveBytes, and
// hands every listable member to ListArchiveMember, returning at once when that gives anything
// but WalkContinue. It ends with EndArchiveWalk (the end of the archive, a quiet end, or the
// result of ListArchiveMember) or with FailArchiveWalk (a header fault that the user is asked
// about). It never closes the file itself and never shows a prompt.
#ifndef TRAWL_ARCHIVE_ARCHIVE_READER_H
#define TRAWL_ARCHIVE_ARCHIVE_READER_H

#include "common/globals.h"
#include "platform/win16.h"
#include "search/result_lines.h"

// Why an archive could not be read; the index of the prompt's reason text.
enum ArchiveReason : WORD {
  OpenFailed = 0,        // "Could not open archive."
  BadArchiveHeader = 1,  // "Error while reading archive header."
  BadMemberHeader = 2,   // "Error while reading archive member header."
  UnknownFormat = 3,     // "Unknown archive format."
};

// The text of the directory being walked (drive, colon and path; a root ends in its backslash),
// set by the walk before it hands the directory's archives over. It starts every archive heading.
extern LPCSTR archiveDirText;

// Asks whether the search goes on after the archive ANSI_NAME (ANSI, no directory part) could
// not be read for REASON (an ArchiveReason). With the option skipBadArchives on, shows nothing
// and returns 0. Otherwise shows "Error reading archive NAME.:\nREASON TEXT\nContinue search?"
// with an exclamation icon, Yes and No, the system's default caption. Returns 1 for No (end the
// search), 0 for Yes or when the box cannot be shown.
int ReportArchiveError(LPCSTR ansiName, WORD reason);

// Longest archive name a reader keeps, with its terminator.
enum { ArchiveNameSize = 260 };

// One archive while its reader runs. Created by RunArchiveReader, dropped when it returns.
struct ArchiveReader {
  HFILE file;                               // the open archive, read only
  LPCSTR archiveName;                       // the name as the directory search found it, OEM
  char ansiName[ArchiveNameSize];           // the same name in ANSI, for the prompt
  LPCSTR pattern;                           // preparedPattern, handed on to the name test
  BOOL headingWritten;                      // the archive heading is in the list
  char lastMemberDir[MemberDirBufferSize];  // WriteMemberDirHeading's last directory
};

// How a header walk ended: with an ArchiveResult, or with a fault to prompt about.
struct ArchiveWalkEnd {
  ArchiveResult result;  // WalkContinue, WalkAbort or WalkStop (meaningful without a fault)
  WORD fault;            // an ArchiveReason, or NoArchiveFault
};
enum { NoArchiveFault = 0xFFFF };

// The end of a walk with RESULT (WalkContinue for the end of the archive or a quiet end).
ArchiveWalkEnd EndArchiveWalk(ArchiveResult result);
// The end of a walk at a header fault: the archive is closed, then the user is asked (REASON).
ArchiveWalkEnd FailArchiveWalk(ArchiveReason reason);

// A format's header walk over an open archive.
typedef ArchiveWalkEnd (*ArchiveHeaderWalk)(ArchiveReader& reader);

// Runs WALK over the archive ARCHIVE_NAME (OEM, in the current directory) with PATTERN (the
// prepared pattern of the search):
//   1. converts the name to ANSI and opens it for reading (OpenFile, OF_READ); when that fails,
//      returns ReportArchiveError(ANSI name, OpenFailed);
//   2. starts with no heading written and an empty last member directory, and calls WALK;
//   3. closes the archive, then returns WALK's result, or for a fault
//      ReportArchiveError(ANSI name, fault).
// The result is an ArchiveResult: WalkContinue, WalkAbort (end the search) or WalkStop.
ArchiveResult RunArchiveReader(LPCSTR archiveName, LPCSTR pattern, ArchiveHeaderWalk walk);

// Width of a member's CRC in the File line's suffix.
// NoCrc: the format keeps no CRC that its headers give away; the line has no suffix.
enum ArchiveCrcWidth : WORD { NoCrc = 0, Crc16 = 16, Crc32 = 32 };

// The fields of one member header that the list uses.
struct ArchiveMember {
  LPCSTR name;     // as stored, OEM, directory part included
  DosDate date;
  DosTime time;
  DWORD size;      // uncompressed size, the size shown
  DWORD crc;
  WORD crcWidth;   // an ArchiveCrcWidth
  // Bytes at the end of SIZE that do not belong to the member (an LBR member's unused part of its
  // last sector): the name test judges SIZE, the File line shows SIZE less these (0 when they are
  // not fewer than SIZE).
  DWORD padding = 0;
};

// Puts MEMBER through currentNameTest (name, the reader's pattern, date, time, size); a member
// whose name holds a control character (below 0x20, or 0x7F) cannot be listed safely and is
// passed over without the test. On a hit:
// writes the archive heading once per archive (archiveDirText "(" archive name ")", kind Archive),
// adds 1 to filesFound, writes the member directory heading (WriteMemberDirHeading), and the
// File line with the shown size (SIZE less PADDING), the suffix " CRC:%04x" (Crc16),
// " CRC:%08lx" (Crc32) or none (NoCrc) and the date and time split into their fields. Returns WalkContinue to go on with the next header, WalkAbort when
// the heading or the File line was refused by the store, WalkStop after a listed member when
// stopAtFirstFile is on.
ArchiveResult ListArchiveMember(ArchiveReader& reader, const ArchiveMember& member);

// Reads up to COUNT bytes at the current position into BUFFER. Returns the number of bytes read
// (less than COUNT at the end of the file, 0 at the end), or -1 when the read fails.
long ReadArchiveBytes(ArchiveReader& reader, void* buffer, UINT count);
// Moves to the absolute POSITION. Returns FALSE when the position cannot be reached.
BOOL SeekArchive(ArchiveReader& reader, LONG position);
// Moves COUNT bytes forward from the current position (a 32-bit unsigned count). Returns FALSE
// when the seek fails or the target lies beyond the largest file position (2 GB - 1), so a huge
// count can never turn into a backward move.
BOOL SkipArchiveBytes(ArchiveReader& reader, DWORD count);
// The current position, or -1 when it cannot be had.
LONG ArchivePosition(ArchiveReader& reader);

// Little-endian field decoders over a header buffer.
inline WORD ReadLittleWord(const BYTE* bytes) {
  return (WORD)(bytes[0] | (bytes[1] << 8));
}
inline DWORD ReadLittleDword(const BYTE* bytes) {
  return (DWORD)bytes[0] | ((DWORD)bytes[1] << 8) | ((DWORD)bytes[2] << 16) |
         ((DWORD)bytes[3] << 24);
}

// The readers, one per format; each lists the archive ARCHIVE_NAME (OEM, in the current
// directory) with PATTERN and returns an ArchiveResult. Each reader's header documents its walk.
ArchiveResult ListZipArchive(LPCSTR archiveName, LPCSTR pattern);
ArchiveResult ListArcArchive(LPCSTR archiveName, LPCSTR pattern);
ArchiveResult ListArjArchive(LPCSTR archiveName, LPCSTR pattern);
ArchiveResult ListLzhArchive(LPCSTR archiveName, LPCSTR pattern);
ArchiveResult ListZooArchive(LPCSTR archiveName, LPCSTR pattern);
ArchiveResult ListLbrArchive(LPCSTR archiveName, LPCSTR pattern);
// Tar (plain or compressed), 7z, RAR, CAB, ISO 9660 and cpio, through libarchive.
ArchiveResult ListLibarchiveArchive(LPCSTR archiveName, LPCSTR pattern);

#endif
