// The printer drivers behind CreateDC and their modules: the built-in modules "PDF.DRV" (PDF
// files through cairo) and "PSCRIPT.DRV" (PostScript to the host's CUPS through lp). Internal to
// the platform.
//
// A driver is a module with the entries "ExtDeviceMode" and "DeviceMode" and a table of its
// own, found through the entry "PrinterDriverTable", that the printer device context uses. A
// document is drawn with cairo on a surface the driver makes; the driver delivers it at the end.
#ifndef TRAWL_PLATFORM_SUPPORT_PRINTER_DRIVER_H
#define TRAWL_PLATFORM_SUPPORT_PRINTER_DRIVER_H

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace platform {

// The resolution every driver draws at, in dots per inch, and the unprintable margin of each
// page edge, in dots.
inline constexpr int kPrinterDotsPerInch = 300;
inline constexpr int kPrinterMarginDots = 150;

// A paper size in points (1/72 inch) with its DMPAPER_ number and name.
struct PaperSize {
  int code;
  const char* name;
  double widthPoints;
  double heightPoints;
};
// The sizes the drivers offer: Letter, Legal, A4, A5.
const std::vector<PaperSize>& PaperSizes();
// The paper called NAME (without regard to case), or the first (Letter) when none is.
const PaperSize& PaperNamed(const std::string& name);

// A face the printer holds itself.
struct DeviceFontFace {
  std::string name;
  bool fixedPitch;
};

// One document being printed: the surface it is drawn on and its delivery.
class PrintDocument {
 public:
  virtual ~PrintDocument() = default;  // a document not delivered leaves no output
  // The surface the pages are drawn on, in points.
  virtual cairo_surface_t* Surface() = 0;
  // After each page has been shown: false when its output could not be written.
  virtual bool PageWritten() = 0;
  // Finishes the surface and delivers the document. False when that fails; nothing of the
  // document is left then.
  virtual bool Deliver() = 0;
  // Told of each text drawn on the current page, at logical X, Y; the drivers of the platform
  // ignore it.
  virtual void TextDrawn(int x, int y, const std::string& ansi) {
    (void)x, (void)y, (void)ansi;
  }
};

// What the printer device context asks of a driver.
struct PrinterDriver {
  // The paper of DEVICE on PORT, from the driver's settings.
  PaperSize (*paper)(const std::string& device, const std::string& port);
  // The faces the printer holds itself.
  std::vector<DeviceFontFace> (*deviceFonts)();
  // Starts the document NAME for DEVICE on PORT with pages of PAPER. Null when it cannot start
  // (output folder missing, printing system absent).
  std::unique_ptr<PrintDocument> (*startDocument)(const std::string& device,
                                                  const std::string& port,
                                                  const std::string& name,
                                                  const PaperSize& paper);
};

// The signature of a module's "PrinterDriverTable" entry.
typedef const PrinterDriver* (*PrinterDriverTableProc)();

// The driver of module MODULE (loaded), or nullptr when it has no "PrinterDriverTable".
const PrinterDriver* PrinterDriverOf(HINSTANCE module);

// Registers the built-in driver modules ("PDF.DRV" always, "PSCRIPT.DRV" when the host has lp).
// Runs once; LoadLibrary calls it before it looks a name up.
void RegisterPrinterDrivers();

// Whether the host has CUPS's lp command on its PATH.
bool HostHasCupsLp();

// The faces of the PDF and PostScript languages' base fonts that every such printer holds:
// Courier (fixed pitch), Helvetica and Times.
std::vector<DeviceFontFace> BasePostScriptFonts();

}  // namespace platform

#endif
