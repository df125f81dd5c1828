// The two single-byte code pages, 437 (the classic OEM page) and 1252 (the classic ANSI page):
// their full tables to Unicode, the reverse lookups, and the best fit for characters a page
// lacks. Internal to the text layer.
#ifndef TRAWL_PLATFORM_TEXT_SINGLE_BYTE_TABLES_H
#define TRAWL_PLATFORM_TEXT_SINGLE_BYTE_TABLES_H

#include <array>

namespace platform {

enum class SingleBytePage { Cp437, Cp1252 };

// The 256 characters of PAGE, indexed by byte. Bytes 0x00 to 0x7F are ASCII in both pages (the
// control codes stay control codes); the five bytes 1252 leaves undefined map to the C1 controls
// of the same value, so every byte has a character and converting back restores it.
const std::array<char32_t, 256>& SingleByteTable(SingleBytePage page);

// The byte of PAGE whose character is CODE_POINT; -1 when the page has no such character.
int SingleByteFor(SingleBytePage page, char32_t codePoint);

// The stand-in for CODE_POINT when a page lacks it: the same letter without its accent, an
// ASCII line for a box-drawing line, a plain quote for a typographic one, '#' for a shaded
// block, and so on. Returns 0 when the character has no stand-in.
char32_t BestFitFor(char32_t codePoint);

}  // namespace platform

#endif
