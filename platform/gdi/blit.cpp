// Block transfers: BitBlt, StretchBlt and PatBlt with the ternary raster operations.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/gdi/raster.h"

namespace platform {
namespace {

bool UsesSource(DWORD rop) {
  unsigned table = (rop >> 16) & 0xFF;
  // The operation ignores the source when swapping the source bit never changes the result.
  return ((table >> 2) & 0x33) != (table & 0x33);
}

// Reads the pixels of the WIDTH x HEIGHT block at X, Y of DEVICE (device coordinates); pixels
// outside the surface read as black.
std::vector<std::uint32_t> ReadBlock(const DeviceContext& device, int x, int y, int width,
                                     int height) {
  std::vector<std::uint32_t> block(static_cast<std::size_t>(width) * height, 0);
  DeviceContext whole = device;
  whole.clip = {};
  ForEachPixel(whole, {x, y, x + width, y + height}, [&](std::uint32_t& pixel, int px, int py) {
    block[static_cast<std::size_t>(py - y) * width + (px - x)] = pixel;
  });
  return block;
}

// Combines SOURCE (WIDTH x HEIGHT pixels, may be empty) with the block of DEST at X, Y (device
// coordinates) by ROP.
void CombineBlock(const DeviceContext& dest, int x, int y, int width, int height,
                  const std::vector<std::uint32_t>& source, DWORD rop) {
  std::uint32_t pattern = BrushPixel(dest);
  ForEachPixel(dest, {x, y, x + width, y + height}, [&](std::uint32_t& pixel, int px, int py) {
    std::uint32_t s = source.empty() ? 0 : source[static_cast<std::size_t>(py - y) * width + (px - x)];
    pixel = ApplyRop3(rop, pattern, s, pixel);
  });
}

bool Transfer(HDC destDC, int x, int y, int width, int height, HDC sourceDC, int sx, int sy,
              int sw, int sh, DWORD rop) {
  DeviceContext* dest = FindDeviceContext(destDC);
  if (!dest) return false;
  POINT to = LogicalToDevice(*dest, {x, y});
  POINT toEnd = LogicalToDevice(*dest, {x + width, y + height});
  int dw = toEnd.x - to.x, dh = toEnd.y - to.y;
  bool mirrorX = dw < 0, mirrorY = dh < 0;
  if (mirrorX) to.x = toEnd.x, dw = -dw;
  if (mirrorY) to.y = toEnd.y, dh = -dh;
  if (dw == 0 || dh == 0) return true;
  std::vector<std::uint32_t> stretched;
  if (UsesSource(rop)) {
    DeviceContext* source = FindDeviceContext(sourceDC);
    if (!source) return false;
    POINT from = LogicalToDevice(*source, {sx, sy});
    POINT fromEnd = LogicalToDevice(*source, {sx + sw, sy + sh});
    int w = fromEnd.x - from.x, h = fromEnd.y - from.y;
    if (w < 0) from.x = fromEnd.x, w = -w, mirrorX = !mirrorX;
    if (h < 0) from.y = fromEnd.y, h = -h, mirrorY = !mirrorY;
    if (w == 0 || h == 0) return true;
    std::vector<std::uint32_t> block = ReadBlock(*source, from.x, from.y, w, h);
    stretched.resize(static_cast<std::size_t>(dw) * dh);
    // Nearest pixel: destination pixel i takes source pixel floor((i + 0.5) * w / dw).
    for (int row = 0; row < dh; ++row) {
      int srcRow = static_cast<int>((2LL * row + 1) * h / (2LL * dh));
      if (mirrorY) srcRow = h - 1 - srcRow;
      for (int column = 0; column < dw; ++column) {
        int srcColumn = static_cast<int>((2LL * column + 1) * w / (2LL * dw));
        if (mirrorX) srcColumn = w - 1 - srcColumn;
        stretched[static_cast<std::size_t>(row) * dw + column] =
            block[static_cast<std::size_t>(srcRow) * w + srcColumn];
      }
    }
  }
  CombineBlock(*dest, to.x, to.y, dw, dh, stretched, rop);
  return true;
}

}  // namespace
}  // namespace platform

using namespace platform;

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  return Transfer(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw,
                int sh, DWORD rop) {
  return Transfer(dest, x, y, width, height, source, sx, sy, sw, sh, rop);
}

BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop) {
  if (UsesSource(rop)) return FALSE;
  return Transfer(dest, x, y, width, height, nullptr, 0, 0, width, height, rop);
}
