// Upper-casing of single characters. Internal to the text layer.
#ifndef TRAWL_PLATFORM_TEXT_CASE_MAP_H
#define TRAWL_PLATFORM_TEXT_CASE_MAP_H

namespace platform {

// The upper-case form of CODE_POINT for the letters this platform upper-cases: ASCII, Latin-1,
// Latin Extended-A, Latin Extended Additional (the Vietnamese and Welsh letters), and the basic
// Greek and Cyrillic alphabets. Every other character, and a letter whose upper-case form is not
// one character (ß) or that has none (ª, º), is returned unchanged; so are µ and the final sigma,
// which have no upper-case form in a Latin page.
char32_t UpperCaseOf(char32_t codePoint);

}  // namespace platform

#endif
