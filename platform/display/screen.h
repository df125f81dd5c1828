// The virtual screen: the top-level windows' surfaces composed bottom to top on the desktop
// colour. Internal to the platform.
#ifndef TRAWL_PLATFORM_DISPLAY_SCREEN_H
#define TRAWL_PLATFORM_DISPLAY_SCREEN_H

#include <cairo.h>

#include <string>

namespace platform {

// A new image surface of the whole screen (SM_CXSCREEN x SM_CYSCREEN) showing every visible
// top-level window; the caller destroys it.
cairo_surface_t* ComposeScreen();

// Writes the composed screen to PATH as PNG. Returns false when the file cannot be written.
bool WriteScreenshot(const std::string& path);

}  // namespace platform

#endif
