// Text services: code pages and the conversions between the OEM and ANSI character sets,
// upper-casing, the lstr* string routines and the bounded wsprintf.
//
// The code pages are SYSTEM.INI [Codepages] OEM= and ANSI=, UTF-8 for both by default (every
// conversion is then the identity); 437 and 1252 give the classic pair. In the UTF-8 code page no
// conversion, upper-casing or cut ever splits a multi-byte character.
#ifndef TRAWL_PLATFORM_WIN16_TEXT_H
#define TRAWL_PLATFORM_WIN16_TEXT_H

#include <cstdarg>

#include "platform/win16/types.h"

// Converts the NUL-terminated text SOURCE from the ANSI to the OEM character set into DEST (which
// may be SOURCE itself). DEST must have room for the result; in the UTF-8 pair and the 437/1252
// pair the result is never longer than the source. Always returns TRUE.
BOOL AnsiToOem(LPCSTR source, LPSTR dest);
// Converts from the OEM to the ANSI character set, as AnsiToOem.
BOOL OemToAnsi(LPCSTR source, LPSTR dest);
// Upper-cases the ANSI text in place (letters of the ANSI code page); returns TEXT.
LPSTR AnsiUpper(LPSTR text);
// The upper-case form of the single ANSI character CH (a byte value); other bytes unchanged.
char AnsiUpper(char ch);

// The length of TEXT in bytes; 0 for a null pointer.
int lstrlen(LPCSTR text);
// Copies SOURCE into DEST; returns DEST (NULL when either is null).
LPSTR lstrcpy(LPSTR dest, LPCSTR source);
// Copies at most COUNT - 1 bytes of SOURCE into DEST and terminates it; never splits a UTF-8
// character in the UTF-8 code page. Returns DEST.
LPSTR lstrcpyn(LPSTR dest, LPCSTR source, int count);
// Appends SOURCE to DEST; returns DEST.
LPSTR lstrcat(LPSTR dest, LPCSTR source);
// Compares two texts: negative, zero or positive. lstrcmpi ignores case.
int lstrcmp(LPCSTR a, LPCSTR b);
int lstrcmpi(LPCSTR a, LPCSTR b);

// Formats into OUT, which must hold 1024 bytes: at most 1024 bytes are written including the
// terminator. Conversions: %s %c %d %i %u %x %X, with 'l' for a 32-bit LONG or DWORD argument
// (%ld %li %lu %lx %lX), flags '-' and '0', a width, and %%. Returns the number of bytes written,
// not counting the terminator.
int wsprintf(LPSTR out, LPCSTR format, ...);
int wvsprintf(LPSTR out, LPCSTR format, va_list args);

#endif
