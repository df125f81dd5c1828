/*
 * Judges a BMP by its header fields alone, without looking at the pixels. ReadBmpInfo picks the
 * field offsets by header size, then runs its checks in order and returns at the first that fails.
 * INFO is written only after the last check, so a failed call leaves it as it was. Read16 and
 * Read32 do no bounds checks and rely on the length tests made before them.
 */
#include "tools/rc/bmp_info.h"

namespace rc {

namespace {

std::uint32_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return Read16(b, at) | (Read16(b, at + 2) << 16);
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

std::string ReadBmpInfo(const std::vector<std::uint8_t>& bytes, BmpInfo& info) {
  // These 26 bytes reach the last core header field, at 24 and 25; an info header needs the longer
  // test below.
  if (bytes.size() < kFileHeaderSize + kCoreHeaderSize) return "truncated header";
  if (bytes[0] != 'B' || bytes[1] != 'M') return "no BM signature";
  std::uint32_t pixelOffset = Read32(bytes, 10);
  std::uint32_t headerSize = Read32(bytes, 14);
  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, bits = 0, compression = 0;
  if (headerSize == kCoreHeaderSize) {
    width = Read16(bytes, 18);
    height = Read16(bytes, 20);
    planes = Read16(bytes, 22);
    bits = Read16(bytes, 24);
  } else if (headerSize >= kInfoHeaderSize) {
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return "truncated header";
    width = static_cast<std::int32_t>(Read32(bytes, 18));
    height = static_cast<std::int32_t>(Read32(bytes, 22));
    planes = Read16(bytes, 26);
    bits = Read16(bytes, 28);
    compression = Read32(bytes, 30);
  } else {
    return "unknown header size " + std::to_string(headerSize);
  }
  // Negating in 64 bits cannot overflow, even for -2147483648.
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return "bad picture size";
  if (planes != 1) return "planes must be 1";
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return "unsupported " + std::to_string(bits) + " bits per pixel";
  }
  if (compression != 0 && !(compression == 3 && (bits == 16 || bits == 32))) {
    return "compressed pixels are not supported";
  }
  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits make 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes.
  std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
  if (pixelOffset < kFileHeaderSize + headerSize ||
      static_cast<std::int64_t>(pixelOffset) + rowBytes * height >
          static_cast<std::int64_t>(bytes.size())) {
    return "pixel rows run past the end of the file";
  }
  info.width = static_cast<int>(width);
  info.height = static_cast<int>(height);
  info.bitsPerPixel = static_cast<int>(bits);
  return "";
}

}  // namespace rc
