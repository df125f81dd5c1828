// Text drawing shared by TextOut, ExtTextOut and DrawText. Internal to the platform.
#ifndef TRAWL_PLATFORM_GDI_TEXT_OUTPUT_H
#define TRAWL_PLATFORM_GDI_TEXT_OUTPUT_H

#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"

namespace platform {

// The font selected into DEVICE, realized at the device's size.
const DeviceFont& SelectedFont(const DeviceContext& device);

// The width in device pixels of ANSI text in FONT.
int TextWidth(const DeviceFont& font, std::string_view ansi);

// Draws ANSI text with its cell's top-left corner at TOP_LEFT (device coordinates), in the text
// colour, filling the cell with the background colour first in OPAQUE mode, and underlining the
// character at UNDERLINE_INDEX (when not negative) as a mnemonic. Reports the text to the
// device's onText with LOGICAL as its position.
void DrawTextRun(const DeviceContext& device, POINT topLeft, std::string_view ansi,
                 int underlineIndex, POINT logical);

}  // namespace platform

#endif
