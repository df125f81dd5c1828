// Device contexts: the drawing state and the surface it draws on. Internal to the platform.
//
// A device context draws on a cairo surface. Window device contexts borrow the surface of their
// top-level window and see the window's client area (DeviceContext::origin, clip); memory device
// contexts draw on the bitmap selected into them. Device-specific facts (resolution, size,
// technology) live in DeviceCaps, so a printer device context is one more kind with its own
// surface and capabilities.
#ifndef TRAWL_PLATFORM_GDI_DEVICE_CONTEXT_H
#define TRAWL_PLATFORM_GDI_DEVICE_CONTEXT_H

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win16/gdi.h"

namespace platform {

enum class DeviceKind { Window, Memory, Printer };

struct DeviceCaps {
  int technology = DT_RASDISPLAY;
  int horizontalPixels = 1024;
  int verticalPixels = 768;
  int pixelsPerInchX = 96;
  int pixelsPerInchY = 96;
  int bitsPerPixel = 24;
};

// The state SaveDC keeps and RestoreDC brings back.
struct DeviceState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // memory device contexts only
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF backgroundColor = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int mapMode = MM_TEXT;
  POINT windowOrigin{0, 0};
  POINT viewportOrigin{0, 0};
  POINT current{0, 0};
};

// One piece of text drawn on a window device context: its position in the device's coordinates
// (the window's client area) and its ANSI text.
struct DrawnText {
  int x;
  int y;
  std::string text;
};

struct PrinterJob;  // the printer, its driver and the open document of a printer context

struct DeviceContext {
  DeviceKind kind = DeviceKind::Memory;
  cairo_surface_t* surface = nullptr;  // not owned
  POINT origin{0, 0};                  // surface position of device point 0,0
  RECT clip{0, 0, 0, 0};               // device coordinates; empty means the whole surface
  DeviceCaps caps;
  std::function<void(const DrawnText&)> onText;  // told of every text drawn, when set
  DeviceState state;
  std::vector<DeviceState> saved;
  std::shared_ptr<PrinterJob> printer;  // printer contexts only
};

// The device context behind DC, or nullptr when it is unknown.
DeviceContext* FindDeviceContext(HDC dc);

// Creates a device context of KIND drawing on SURFACE (not owned; it must outlive the device
// context), with device point 0,0 at ORIGIN of the surface and drawing clipped to CLIP (device
// coordinates). The stock objects are selected. Used by the window manager for window device
// contexts.
HDC CreateSurfaceDC(DeviceKind kind, cairo_surface_t* surface, POINT origin, RECT clip);

// Drops every saved state and puts DEVICE's state back to that of a new context: the stock
// objects selected, MM_TEXT, origins 0, the default colours and modes. Not for memory contexts.
void ResetDeviceState(DeviceContext& device);

// A cairo context on DEVICE's surface, translated so that user space is device pixels and
// clipped to the device's clip rectangle; destroyed with the object.
class DeviceCairo {
 public:
  explicit DeviceCairo(const DeviceContext& device);
  ~DeviceCairo();
  DeviceCairo(const DeviceCairo&) = delete;
  DeviceCairo& operator=(const DeviceCairo&) = delete;
  cairo_t* get() const { return cairo_; }

 private:
  cairo_t* cairo_;
};

// Logical to device conversions of one device context.
POINT LogicalToDevice(const DeviceContext& device, POINT logical);
POINT DeviceToLogical(const DeviceContext& device, POINT point);
// RECT in logical units as a normalized device rectangle.
RECT LogicalRectToDevice(const DeviceContext& device, const RECT& rect);
// Logical lengths to device pixels along y (font heights) and back along x and y.
int LogicalHeightToDevice(const DeviceContext& device, int height);
int LogicalWidthToDevice(const DeviceContext& device, int width);
int DeviceWidthToLogical(const DeviceContext& device, int width);
int DeviceHeightToLogical(const DeviceContext& device, int height);

}  // namespace platform

#endif
