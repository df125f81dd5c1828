// The name tests of a search: the DOS wildcard template and the regular expression. Each test
// has the NameTest signature of common/globals.h, applies the date, time and size ranges first
// (search/range_tests.h), and then tests the last component of the name; text up to the last '/'
// or '\' (the directory part of an archive member) is ignored.
//
// Names are OEM texts. What the tests see of a name depends on the DOS layer's name mode:
// - Short names (DosUsesLongNames() FALSE): the regular expression sees the last component cut to
//   8.3 the way its File line shows it (JoinShortName): the text before its last '.' keeps its
//   first 8 characters and the extension the last '.' and at most 3 characters after it. The
//   wildcard test lays the component out in the 12 template positions; one that does not fit them
//   (an archive member such as archive.tar.gz) is cut to them: the text before its last '.' to 8
//   positions, the text after it to 3. Names of the 8.3 form are unchanged by either cut.
// - Long names (the default): nothing is cut. The regular expression sees the whole last
//   component; the wildcard test compares names of the 8.3 form with the template and all others
//   with the generalised wildcard rule of DosMatchWildcard, against the pattern that was typed
//   (searchCriteria.pattern), exactly as find first treats the files of a directory.
#ifndef TRAWL_SEARCH_NAME_TESTS_H
#define TRAWL_SEARCH_NAME_TESTS_H

#include "common/globals.h"

enum {
  WildcardTemplateSize = 13,  // 12 template positions and the terminator
  ShortNameSize = 13,         // an 8.3 name of at most 12 characters and its terminator
};

// Builds the 12-position template of the DOS wildcard PATTERN (at most 12 characters are used)
// into TEMPLATE (at least WildcardTemplateSize bytes): positions 0-7 the name part, 8 the dot,
// 9-11 the extension, then a NUL. A '*' fills the rest of its part with '?'; a part shorter than
// its positions is padded with spaces; a pattern without a dot gets a dot and three spaces.
// Examples: "*.*" gives "????????.???", "A*" gives "A???????.   ", "ABC.D" gives "ABC     .D  ",
// "*." gives "????????.   ".
void BuildWildcardTemplate(LPCSTR pattern, LPSTR wildcardTemplate);

// The wildcard name test. Returns 0 when DATE, TIME or SIZE is outside an active range.
// Otherwise the last component of NAME, laid out in the 12 template positions (name part padded
// with spaces to 8, the dot, the extension padded to 3), is compared with WILDCARD_TEMPLATE
// position by position: '?' matches any character (a padding space too), every other character
// must be equal with the letters a to z taken as upper case. Returns 1 when all 12 agree, else 0.
// See the header comment for names that do not have the 8.3 form.
int MatchWildcardTemplate(LPCSTR name, LPCSTR wildcardTemplate, DosDate date, DosTime time,
                          DWORD size);

// The regular-expression name test. Returns 0 when DATE, TIME or SIZE is outside an active
// range. Otherwise the last component of NAME (in short-name mode cut to 8.3, see above) is
// upper-cased with AnsiUpper and handed to MatchExpression with the expression compiled for the
// search; returns its verdict, 1 or 0. PATTERN is not used: the compiled expression is held by
// the engine (search/regex/regex.h). In long-name mode a last component of more than 259 bytes
// is tested by its first 259 bytes (no file system gives a name that long).
int MatchRegexName(LPCSTR name, LPCSTR pattern, DosDate date, DosTime time, DWORD size);

// The regular-expression test of NAME alone, without the ranges: MatchRegexName's verdict when
// every range passes. Lets the walk test a directory's names before it asks for any file's date
// and size.
int MatchRegexText(LPCSTR name);

// The last component of NAME: the text after its last '/' or '\' (all of NAME without one).
LPCSTR LastPathComponent(LPCSTR name);

// Writes into SHORT_NAME (at least ShortNameSize bytes) the last component of NAME as an 8.3
// name: the text before the component's last '.' cut to 8 characters, then the last '.' with at
// most 3 characters after it (nothing without a '.'). "SUB/LONGNAME.HTML" gives "LONGNAME.HTM",
// "A.B.C" stays "A.B.C". Returns SHORT_NAME.
LPSTR JoinShortName(LPCSTR name, LPSTR shortName);

#endif
