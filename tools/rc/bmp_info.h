// Checks that a file is a well-formed Windows BMP before its bytes are embedded, so that a
// broken picture fails the build instead of the program.
//
//   offset  size  field (little-endian)
//   0       2     "BM"
//   2       4     file size
//   10      4     offset of the pixel rows
//   14      4     header size: 12 (core header, 16-bit sizes) or 40 and more (info header)
//   18      4/2   width    (2 bytes in a core header)
//   22      4/2   height   (negative: rows stored top-down; info header only)
//   26      2     planes, always 1        (22 in a core header)
//   28      2     bits per pixel          (24 in a core header)
//   30      4     compression: 0 plain, 3 bit fields (16 and 32 bits only); info header only
#ifndef TRAWL_TOOLS_RC_BMP_INFO_H
#define TRAWL_TOOLS_RC_BMP_INFO_H

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct BmpInfo {
  int width = 0;
  int height = 0;  // always positive
  int bitsPerPixel = 0;
};

// Reads the headers of the BMP file in BYTES into INFO. Returns an empty string when the file is
// a plain or bit-field BMP of 1, 4, 8, 16, 24 or 32 bits per pixel whose pixel rows lie wholly
// inside the file; otherwise a short description of the fault ("truncated header", ...).
std::string ReadBmpInfo(const std::vector<std::uint8_t>& bytes, BmpInfo& info);

}  // namespace rc

#endif
