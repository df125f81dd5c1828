// Text services: code pages and the conversions between the OEM and ANSI character sets,
// upper-casing, the lstr* string routines and the bounded wsprintf.
//
// The code pages are SYSTEM.INI [Codepages] OEM= and ANSI=, UTF-8 for both by default (every
// conversion is then the identity); 437 and 1252 give the classic pair. In the UTF-8 code page no
// conversion, upper-casing or cut ever splits a multi-byte character; a byte that does not start a
// well-formed UTF-8 sequence counts as one character, read as code page 437.
#ifndef TRAWL_PLATFORM_WIN16_TEXT_H
#define TRAWL_PLATFORM_WIN16_TEXT_H

#include <cstdarg>

#include "platform/win16/types.h"

// Converts the NUL-terminated text SOURCE from the ANSI to the OEM character set into DEST (which
// may be SOURCE itself). Between two different code pages every character goes through Unicode;
// one the OEM page lacks is written as its best fit (the letter without its accent, a plain quote
// for a typographic one, ...), else '?'. No character ever becomes longer, so the result is never
// longer than the source and DEST needs no more room than SOURCE takes. Nothing is done when
// either pointer is null. Always returns TRUE.
BOOL AnsiToOem(LPCSTR source, LPSTR dest);
// Converts from the OEM to the ANSI character set, as AnsiToOem (box-drawing lines of 437 become
// '|', '-', '=' or '+' in 1252, shaded blocks '#').
BOOL OemToAnsi(LPCSTR source, LPSTR dest);
// Upper-cases the ANSI text in place and returns TEXT (null stays null). A letter changes only
// where its upper-case form exists in the ANSI code page with the same length in bytes: in 1252
// a-z, à-þ (not ÷) and š œ ž ÿ; in UTF-8 the Latin letters with their accented forms, and the
// Greek and Cyrillic alphabets, so the text keeps its length.
LPSTR AnsiUpper(LPSTR text);
// The upper-case form of the single ANSI character CH (a byte value); other bytes unchanged. In
// the UTF-8 code page only a-z change, since no other letter is one byte long.
char AnsiUpper(char ch);

// The length of TEXT in bytes; 0 for a null pointer.
int lstrlen(LPCSTR text);
// Copies SOURCE into DEST (the two may overlap); returns DEST, or NULL when either is null.
LPSTR lstrcpy(LPSTR dest, LPCSTR source);
// Copies at most COUNT - 1 bytes of SOURCE into DEST and terminates it; when either code page is
// UTF-8 the cut falls before a character that would not fit whole. A null SOURCE copies as empty;
// a COUNT of 0 or less writes nothing. Returns DEST.
LPSTR lstrcpyn(LPSTR dest, LPCSTR source, int count);
// Appends SOURCE (null counts as empty) to DEST; returns DEST, or NULL when DEST is null.
LPSTR lstrcat(LPSTR dest, LPCSTR source);
// Compares two texts byte by byte as unsigned values (null counts as empty): -1, 0 or 1.
int lstrcmp(LPCSTR a, LPCSTR b);
// As lstrcmp, on the AnsiUpper forms of the two texts, so case is ignored.
int lstrcmpi(LPCSTR a, LPCSTR b);

// Formats into OUT, which must hold 1024 bytes: at most 1023 bytes of text and the terminator
// are written, the text cut between characters in the UTF-8 code page. Conversions: %s (a null
// pointer writes "(null)"), %c (a NUL character writes nothing), %d %i %u %x %X, with 'l' for a
// 32-bit LONG or DWORD argument (%ld %li %lu %lx %lX); WORD, int and the 'l' forms are all read as
// a 32-bit int or unsigned int. Flags '-' (align left) and '0' (fill a number with zeros after
// its sign), a width, and %%. There is no precision: after '%', its flags and width, any other
// character is written as it stands and takes no argument. Returns the number of bytes written,
// not counting the terminator (0 when OUT is null; a null FORMAT writes an empty text).
int wsprintf(LPSTR out, LPCSTR format, ...);
int wvsprintf(LPSTR out, LPCSTR format, va_list args);

#endif
