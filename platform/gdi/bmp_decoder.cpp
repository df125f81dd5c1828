/*
 * Turns the bytes of a BMP file into a cairo image surface in one call. The header fields are read
 * and checked against the buffer size first, then the channel masks or the palette are set up, and
 * only then is the surface made. A first pass over the pixels converts each to ARGB and notes
 * whether any alpha is present; a second makes the pixels opaque or premultiplies them. The caller
 * owns the surface returned.
 */
#include "platform/gdi/bmp_decoder.h"

#include <bit>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

// The bytes are joined low byte first, so neither the host's byte order nor the alignment of P
// matters.
std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) {
  // The top byte is widened to unsigned before the shift, which could otherwise reach the sign bit
  // of an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The 8-bit value of the field MASK selects in PIXEL.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // An absent mask gives 0, which also avoids a division by zero below.
  if (!mask) return 0;
  int shift = std::countr_zero(mask);
  std::uint32_t bits = mask >> shift;
  // Scales the field to 0..255. With mask 0x7C00 the shift is 10 and bits is 31, so a field of 16
  // gives 16 * 255 / 31 = 131.
  return ((pixel & mask) >> shift) * 255 / bits;
}

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

}  // namespace

cairo_surface_t* DecodeBmp(const std::uint8_t* data, std::size_t size) {
  if (!data || size < 54 || data[0] != 'B' || data[1] != 'M') return nullptr;
  std::uint32_t pixelOffset = Read32(data + 10);
  std::uint32_t headerSize = Read32(data + 14);
  if (headerSize < 40 || 14 + static_cast<std::size_t>(headerSize) > size) return nullptr;
  auto width = static_cast<std::int32_t>(Read32(data + 18));
  auto height = static_cast<std::int32_t>(Read32(data + 22));
  std::uint32_t bits = Read16(data + 28);
  std::uint32_t compression = Read32(data + 30);
  std::uint32_t colorsUsed = Read32(data + 46);
  bool topDown = height < 0;
  height = std::abs(height);
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return nullptr;
  if (compression != kBiRgb && !(compression == kBiBitfields && (bits == 16 || bits == 32)))
    return nullptr;

  std::uint32_t red = 0x00FF0000, green = 0x0000FF00, blue = 0x000000FF, alpha = 0xFF000000;
  // Without masks in the file, 16-bit pixels hold five bits per colour and no alpha.
  if (bits == 16) red = 0x7C00, green = 0x03E0, blue = 0x001F, alpha = 0;
  std::size_t tableStart = 14 + headerSize;
  if (compression == kBiBitfields) {
    // The masks follow a 40-byte header; longer headers hold them inside.
    std::size_t masks = headerSize == 40 ? tableStart : 14 + 40;
    if (masks + 12 > size) return nullptr;
    red = Read32(data + masks), green = Read32(data + masks + 4), blue = Read32(data + masks + 8);
    // The alpha mask takes header bytes 52 to 55, so a header shorter than 56 bytes has none.
    alpha = headerSize >= 56 ? Read32(data + 14 + 52) : 0;
    if (headerSize == 40) tableStart += 12;
  }
  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    // Zero means a full table: 16 entries at 4 bits per pixel.
    std::size_t count = colorsUsed ? colorsUsed : (1u << bits);
    if (count > 256 || tableStart + count * 4 > size) return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* entry = data + tableStart + i * 4;
      palette.push_back(0xFF000000u | (entry[2] << 16) | (entry[1] << 8) | entry[0]);
    }
  }
  // Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, hence 16 bytes.
  std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  // The offset is checked first, so the subtraction cannot wrap below zero.
  if (pixelOffset > size || stride * height > size - pixelOffset) return nullptr;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  unsigned char* out = cairo_image_surface_get_data(surface);
  int outStride = cairo_image_surface_get_stride(surface);
  bool anyAlpha = false;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = data + pixelOffset + stride * (topDown ? y : height - 1 - y);
    auto* target = reinterpret_cast<std::uint32_t*>(out + y * outStride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb;
      if (bits <= 8) {
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 picks byte 1 and shift 0,
        // its low half.
        std::uint32_t index = (row[x * bits / 8] >> (8 - bits - (x * bits) % 8)) & ((1u << bits) - 1);
        // A short palette may not cover the index; such pixels become opaque black.
        argb = index < palette.size() ? palette[index] : 0xFF000000u;
      } else {
        std::uint32_t pixel = bits == 16   ? Read16(row + x * 2)
                              : bits == 24 ? (row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16))
                                           : Read32(row + x * 4);
        if (bits == 24) red = 0xFF0000, green = 0xFF00, blue = 0xFF, alpha = 0;
        std::uint32_t a = Channel(pixel, alpha);
        anyAlpha = anyAlpha || a != 0;
        argb = (a << 24) | (Channel(pixel, red) << 16) | (Channel(pixel, green) << 8) | Channel(pixel, blue);
      }
      target[x] = argb;
    }
  }
  // Without any alpha the file is opaque; with alpha, cairo wants the colours premultiplied.
  for (int y = 0; y < height; ++y) {
    auto* target = reinterpret_cast<std::uint32_t*>(out + y * outStride);
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = target[x];
      // anyAlpha is settled only once the whole image has been read, hence the separate pass.
      if (bits <= 8 || !anyAlpha) {
        target[x] = p | 0xFF000000u;
        continue;
      }
      std::uint32_t a = p >> 24;
      auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      target[x] = (a << 24) | (premultiply((p >> 16) & 0xFF) << 16) |
                  (premultiply((p >> 8) & 0xFF) << 8) | premultiply(p & 0xFF);
    }
  }
  // The pixels were written directly into the surface's memory, so cairo must be told that they
  // changed.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace platform
