/*
 * Maps bytes of two single-byte code pages to Unicode and back, and finds substitutes for
 * characters a page lacks. The forward tables are built at compile time from the short lists of
 * special characters; the reverse tables are then made from the forward ones, so the two
 * directions cannot disagree. SingleByteFor does a binary search in a reverse table, while
 * BestFitFor scans the substitute groups in order. All the data is constant, so lookups need no
 * setup and no locking.
 */
#include "platform/text/single_byte_tables.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// Bytes 0x80 to 0xFF of code page 437.
constexpr char32_t kCp437High[128] = {
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    // 0x90
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    // 0xA0
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    // 0xC0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    // 0xD0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    // 0xF0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Bytes 0x80 to 0x9F of code page 1252; 0xA0 to 0xFF are the Latin-1 characters of the same
// value. 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined and kept as the C1 controls.
constexpr char32_t kCp1252Row80[32] = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lower half is ASCII and the upper half comes from the list, offset by 0x80: byte 0x82 takes
// entry 2, U+00E9 (é).
constexpr std::array<char32_t, 256> BuildCp437() {
  std::array<char32_t, 256> table{};
  for (int byte = 0; byte < 0x80; ++byte) table[byte] = static_cast<char32_t>(byte);
  for (int byte = 0x80; byte < 0x100; ++byte) table[byte] = kCp437High[byte - 0x80];
  return table;
}

constexpr std::array<char32_t, 256> BuildCp1252() {
  std::array<char32_t, 256> table{};
  for (int byte = 0; byte < 0x100; ++byte) table[byte] = static_cast<char32_t>(byte);
  // Must follow the loop that gives every byte its own value, since it replaces only 0x80 to 0x9F:
  // 0x80 becomes U+20AC, while 0xE9 stays U+00E9.
  for (int byte = 0x80; byte < 0xA0; ++byte) table[byte] = kCp1252Row80[byte - 0x80];
  return table;
}

constexpr std::array<char32_t, 256> kCp437 = BuildCp437();
constexpr std::array<char32_t, 256> kCp1252 = BuildCp1252();

// A page's characters sorted by code point, each with its byte, for the reverse lookup.
using ReverseTable = std::array<std::pair<char32_t, unsigned char>, 256>;

constexpr ReverseTable BuildReverse(const std::array<char32_t, 256>& table) {
  ReverseTable reverse{};
  for (int byte = 0; byte < 256; ++byte)
    reverse[byte] = {table[byte], static_cast<unsigned char>(byte)};
  // Pairs compare by code point first, which is the order the binary search in SingleByteFor
  // depends on. The byte travels with its code point, so sorting does not lose it.
  std::sort(reverse.begin(), reverse.end());
  return reverse;
}

constexpr ReverseTable kCp437Reverse = BuildReverse(kCp437);
constexpr ReverseTable kCp1252Reverse = BuildReverse(kCp1252);

// Each stand-in with the characters it stands for.
struct BestFitGroup {
  char32_t standIn;
  std::u32string_view characters;
};

constexpr BestFitGroup kBestFit[] = {
    {U'A', U"ÀÁÂÃÄÅĀĂĄ"},
    {U'a', U"àáâãäåāăąα"},
    {U'C', U"ÇĆĈĊČ"},
    {U'c', U"çćĉċč©¢"},
    {U'D', U"ÐĎĐ"},
    {U'd', U"ðďđδ"},
    {U'E', U"ÈÉÊËĒĔĖĘĚ"},
    {U'e', U"èéêëēĕėęěε"},
    {U'F', U"Φ"},
    {U'f', U"ƒφ"},
    {U'G', U"ĜĞĠĢΓ"},
    {U'g', U"ĝğġģ"},
    {U'I', U"ÌÍÎÏĨĪĬĮİ"},
    {U'i', U"ìíîïĩīĭįı"},
    {U'L', U"ĹĻĽĿŁ"},
    {U'l', U"ĺļľŀł"},
    {U'N', U"ÑŃŅŇ"},
    {U'n', U"ñńņňⁿ∩"},
    {U'O', U"ÒÓÔÕÖØŌŎŐŒΩ"},
    {U'o', U"òóôõöøōŏőœ"},
    {U'P', U"₧"},
    {U'p', U"π"},
    {U'R', U"ŔŖŘ"},
    {U'r', U"ŕŗř®"},
    {U'S', U"ŚŜŞŠΣ"},
    {U's', U"śŝşšσß"},
    {U'T', U"ŢŤŦΘ™"},
    {U't', U"ţťŧτ"},
    {U'U', U"ÙÚÛÜŨŪŬŮŰŲ"},
    {U'u', U"ùúûüũūŭůűų"},
    {U'Y', U"ÝŶŸ"},
    {U'y', U"ýÿŷ"},
    {U'Z', U"ŹŻŽ"},
    {U'z', U"źżž"},
    {U'x', U"×"},
    {U'1', U"¹"},
    {U'2', U"²"},
    {U'3', U"³"},
    {U'8', U"∞"},
    {U'v', U"√"},
    {U'!', U"¡"},
    {U'?', U"¿"},
    {U'"', U"„“”«»¨"},
    {U'\'', U"‘’´"},
    {U',', U"‚¸"},
    {U'<', U"‹≤"},
    {U'>', U"›≥"},
    {U'^', U"ˆ"},
    {U'~', U"˜≈"},
    {U'%', U"‰"},
    {U'.', U"…∙·"},
    {U'*', U"•"},
    {U'-', U"–—\u00AD¯─┄┈"},
    {U'=', U"═≡"},
    {U'|', U"│║¦┆┊"},
    {U'+', U"†‡┤╡╢╖╕╣╗╝╜╛┐└┴┬├┼╞╟╚╔╩╦╠╬╧╨╤╥╙╘╒╓╫╪┘┌"},
    {U'#', U"░▒▓█▄▌▐▀■"},
    {U'\u00AC', U"⌐"},
    {U' ', U"\u00A0\u2002\u2003\u2007\u2009\u202F"},
};

}  // namespace

const std::array<char32_t, 256>& SingleByteTable(SingleBytePage page) {
  return page == SingleBytePage::Cp437 ? kCp437 : kCp1252;
}

int SingleByteFor(SingleBytePage page, char32_t codePoint) {
  const ReverseTable& reverse = page == SingleBytePage::Cp437 ? kCp437Reverse : kCp1252Reverse;
  // Byte 0 makes the key the smallest pair with this code point, so the search cannot step past a
  // matching entry. For U+00E9 in 437 it stops at the pair with byte 0x82, and 130 is returned.
  const auto found = std::lower_bound(reverse.begin(), reverse.end(),
                                      std::pair<char32_t, unsigned char>{codePoint, 0});
  // The search stops at the first entry not below the key, which may be another character: U+20AC
  // in 437 lands on U+2219 and gives -1. A code point above the whole page lands on the end, which
  // must be tested before it is read.
  if (found == reverse.end() || found->first != codePoint) return -1;
  // The result is 0 to 255, and 0 is a real answer (for U+0000), so callers must test for a
  // negative value to detect failure.
  return found->second;
}

char32_t BestFitFor(char32_t codePoint) {
  for (const BestFitGroup& group : kBestFit)
    if (group.characters.find(codePoint) != std::u32string_view::npos) return group.standIn;
  return 0;
}

}  // namespace platform
