/*
 * Builds C++ source text from bytes and numbers; the functions are independent, keep no state and
 * return a new string.
 */
#include "tools/rc/cpp_literals.h"

#include <cstdio>

namespace rc {

std::string CppStringLiteral(const std::string& bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    // Where char is signed, a byte such as 0xE9 would be negative and spoil the octal digits.
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\' || c == '?') {  // '?' escaped so that no "??x" trigraph forms
      out += '\\';
      out += c;
    } else if (u >= 0x20 && u < 0x7F) {
      out += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", u);
      out += escape;
    }
  }
  return out + "\"";
}

std::string CppByteList(const std::vector<std::uint8_t>& bytes, const std::string& indent,
                        int perLine) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // PER_LINE is a divisor and must not be zero. Three values at two per line give "0x01, 0x02,",
    // a line break, then "0x03,".
    if (i % static_cast<std::size_t>(perLine) == 0) out += (i == 0 ? "" : "\n") + indent;
    char value[8];
    std::snprintf(value, sizeof value, "0x%02x,", bytes[i]);
    out += value;
    if ((i + 1) % static_cast<std::size_t>(perLine) != 0 && i + 1 < bytes.size()) out += ' ';
  }
  return out;
}

std::string CppHex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08xu", value);
  return text;
}

}  // namespace rc
