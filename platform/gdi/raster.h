// Pixel-level operations on image surfaces: the parts of GDI that cairo's operators cannot
// express (inversion, the ternary raster operations). Internal to the platform.
#ifndef TRAWL_PLATFORM_GDI_RASTER_H
#define TRAWL_PLATFORM_GDI_RASTER_H

#include <cstdint>
#include <functional>

#include "platform/gdi/device_context.h"

namespace platform {

// Calls VISIT with each pixel (RGB24, 0x00RRGGBB) of RECT (device coordinates of DEVICE) that
// lies inside the device's clip rectangle and surface, together with its device coordinates.
// Does nothing on surfaces that are not images.
void ForEachPixel(const DeviceContext& device, const RECT& rect,
                  const std::function<void(std::uint32_t& pixel, int x, int y)>& visit);

// The result of the ternary raster operation ROP (its high word's truth table) for the pattern,
// source and destination words, bit by bit.
std::uint32_t ApplyRop3(DWORD rop, std::uint32_t pattern, std::uint32_t source,
                        std::uint32_t destination);

// The solid colour of the brush selected into DEVICE as an RGB24 pixel; white for a null brush.
std::uint32_t BrushPixel(const DeviceContext& device);

}  // namespace platform

#endif
