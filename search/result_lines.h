// The two lines that the directory walk and the archive readers share: the line of one listed file
// or archive member (WriteFileLine) and the heading of a directory inside an archive
// (WriteMemberDirHeading), and the routine that reads a listed name back out of a File line
// (ReadListedName) for the opener and the list saver.
//
// A File line reads "     NAME SIZE DATE TIME SUFFIX", composed with "     %-12s %10s %14s %10s%s":
// five spaces, the name left-aligned in at least 12 columns, the size grouped into thousands in at
// least 10, the long date in at least 14, the list time in at least 10, then the caller's suffix.
//
// The name column holds the last path component of the name. With short names (DosUsesLongNames()
// false) it is cut to the 8.3 form: at most 8 characters before the last dot, at most 3 after it.
// With long names it is kept whole. In both modes a name that contains a space or a double quote
// is written inside double quotes, each double quote of the name doubled ("My File.txt",
// "say ""hi"".txt"), so that the first word of the line is always the whole name; any other name
// is written as it is. docs/result-lines.md describes the rule for the readers of the list.
//
// No line is ever longer than ResultLineLimit() characters: 255 with short names, as the classic
// list, and with long names the store's 4,095, enough for any host path. When a long name would
// push the line past it, the name is cut (a quoted name keeps its closing quote), never the
// columns.
#ifndef TRAWL_SEARCH_RESULT_LINES_H
#define TRAWL_SEARCH_RESULT_LINES_H

#include "platform/win16.h"
#include "results/result_store.h"

// The longest line of either name mode, in characters: the most the result store holds. Buffers
// for a line take ResultLineMax + 1 bytes.
enum { ResultLineMax = LineTextMax };
// The longest line with short names.
enum { ShortResultLineMax = 255 };
// Size of a reader's last-member-directory buffer (WriteMemberDirHeading): room for the
// directory part of any member path a line can show, with its terminator.
enum { MemberDirBufferSize = ResultLineMax + 1 };

// The longest line of the current name mode: ResultLineMax with long names, ShortResultLineMax
// with short names.
int ResultLineLimit();

// Appends the File line of one file or archive member. NAME is OEM text and may carry a directory
// part ('/' or '\' separated); only its last component is shown. SIZE is the size in bytes;
// MONTH, DAY, YEAR (full year) the date; HOURS, MINUTES, SECONDS the time; SUFFIX the text that
// ends the line (the attribute texts of a file, " CRC:..." of a member). Returns 0 when the line
// was stored, 1 when the store refused it (the store has then shown its low-memory warning).
int WriteFileLine(LPCSTR name, DWORD size, WORD month, WORD day, WORD year, WORD hours,
                  WORD minutes, WORD seconds, LPCSTR suffix);

// Appends, when needed, the Archive line that names the directory of MEMBER_PATH inside an
// archive: DIR_TEXT "(" ARCHIVE_NAME SEP DIRECTORY ")" where DIRECTORY is the member's directory
// part with its closing separator and SEP that separator (C:\DOCS(FOO.ZIP/SUB/)), or DIR_TEXT
// "(" ARCHIVE_NAME ")" for a member at the top level. No line is written when the directory part
// equals LAST_MEMBER_DIR (exact comparison), so members of one directory share one heading.
// LAST_MEMBER_DIR is the reader's buffer of MemberDirBufferSize bytes, empty when the archive
// starts; it receives the directory part. A directory part too long for the line is cut in the
// line (and with short names to 65 characters, as a DOS path allows) but compared whole, up to
// MemberDirBufferSize - 1 characters.
// Returns 0 when no line was needed or the line was stored, 1 when the store refused it.
int WriteMemberDirHeading(LPCSTR dirText, LPCSTR archiveName, LPCSTR memberPath,
                          LPSTR lastMemberDir);

// Writes into OUT, a buffer of ResultLineMax + 1 bytes, the text of an Archive line:
// DIR_TEXT "(" ARCHIVE_NAME ")" when DIRECTORY is empty, else DIR_TEXT "(" ARCHIVE_NAME SEP
// DIRECTORY ")" with SEP the last character of DIRECTORY (its separator). A text that would be
// longer than ResultLineLimit() loses the end of DIRECTORY first, then of the archive name, then
// of DIR_TEXT; the closing ")" always stays.
void FormatArchiveHeading(LPSTR out, LPCSTR dirText, LPCSTR archiveName, LPCSTR directory);

// Reads the listed name of the File line LINE: after the leading spaces, either a word written in
// double quotes (up to the closing quote that is not doubled, each doubled quote read as one) or
// a plain word up to the next space or the end of the line. Copies the name into NAME, a buffer
// of NAME_SIZE bytes (cut to NAME_SIZE - 1 bytes), NUL-terminated. Returns the number of
// characters of LINE used up to the end of the name (its closing quote included), or 0 when the
// line holds no name (NAME is then empty).
int ReadListedName(LPCSTR line, LPSTR name, int nameSize);

#endif
