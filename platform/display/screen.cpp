/*
 * Paints the desktop colour and then the surfaces of the visible top-level windows into one image,
 * which is either returned to the caller or saved as a PNG.
 */
#include "platform/display/screen.h"

#include <optional>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/user/window_view.h"

namespace platform {

cairo_surface_t* ComposeScreen() {
  cairo_surface_t* screen = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  cairo_t* cairo = cairo_create(screen);
  SetSourceColor(cairo, GetSysColor(COLOR_BACKGROUND));
  cairo_paint(cairo);
  const std::vector<HWND> tops = TopLevelWindowList();
  // The list is walked from its end, so the window listed first is painted last and covers those
  // it overlaps.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    std::optional<WindowView> window = ViewWindow(*it);
    if (!window || !window->visible || !window->surface) continue;
    cairo_set_source_surface(cairo, window->surface, window->rect.left, window->rect.top);
    cairo_paint(cairo);
  }
  cairo_destroy(cairo);
  return screen;
}

bool WriteScreenshot(const std::string& path) {
  cairo_surface_t* screen = ComposeScreen();
  bool written = cairo_surface_write_to_png(screen, path.c_str()) == CAIRO_STATUS_SUCCESS;
  // The surface is ours to release, whether or not the write succeeded.
  cairo_surface_destroy(screen);
  return written;
}

}  // namespace platform
