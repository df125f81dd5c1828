// Reading BMP files (the ICON and BITMAP resources) into cairo image surfaces. Internal to the
// platform.
//
//   BITMAPFILEHEADER (14 bytes)          BITMAPINFOHEADER (40 bytes or longer)
//   0  "BM"                              14  header size        30  compression
//   2  file size                         18  width              34  image size
//   10 offset of the pixels              22  height (< 0: rows top down)
//                                        26  planes (1)  28  bits per pixel
//                                        46  colours used   54+  bit masks (BI_BITFIELDS),
//                                                                 then the colour table
// Rows are padded to 4 bytes and stored bottom up unless the height is negative.
#ifndef TRAWL_PLATFORM_GDI_BMP_DECODER_H
#define TRAWL_PLATFORM_GDI_BMP_DECODER_H

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace platform {

// Decodes the SIZE bytes of a BMP file at DATA: 1, 4, 8, 16, 24 or 32 bits per pixel,
// uncompressed (BI_RGB) or with bit masks (BI_BITFIELDS). Returns a new CAIRO_FORMAT_ARGB32
// surface (alpha from a 32-bit file whose alpha is not all zero, else opaque), or nullptr when
// the file is malformed, truncated, compressed otherwise or larger than 4096 pixels a side.
cairo_surface_t* DecodeBmp(const std::uint8_t* data, std::size_t size);

}  // namespace platform

#endif
