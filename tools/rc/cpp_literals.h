// Spelling values as C++ source text for the generated resource tables.
#ifndef TRAWL_TOOLS_RC_CPP_LITERALS_H
#define TRAWL_TOOLS_RC_CPP_LITERALS_H

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// BYTES as a C++ string literal, quotes included. Printable ASCII stands as itself except '"',
// '\\' and '?', which get a backslash; every other byte is a three-digit octal escape, which no
// following character can extend. "a\tb" -> "\"a\\011b\"".
std::string CppStringLiteral(const std::string& bytes);

// BYTES as the body of a brace initialiser of unsigned chars: "0x42, 0x4d, ...", with a line
// break after every PER_LINE values and each line indented by INDENT.
std::string CppByteList(const std::vector<std::uint8_t>& bytes, const std::string& indent,
                        int perLine = 16);

// A 32-bit value in hexadecimal with a u suffix: "0x50010000u".
std::string CppHex(std::uint32_t value);

}  // namespace rc

#endif
