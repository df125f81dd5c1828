// Printer device contexts: CreateDC for a driver, device and port, and the printer escapes.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/gdi/device_context.h"
#include "platform/support/printer_driver.h"

namespace platform {

// CreateDC loads a driver module and builds a device context around a PrinterJob, and Escape then
// drives that job. The context draws either on the 1 by 1 scratch surface or on the open
// document's surface, so starting, ending or dropping a document has to switch the surface too.
// The working order is STARTDOC, then drawing and NEWFRAME for each page, then ENDDOC or ABORTDOC.
// Text drawn while a document is open is also passed to that document.
struct PrinterJob {
  HINSTANCE module = nullptr;
  const PrinterDriver* driver = nullptr;
  std::string device;
  std::string port;
  PaperSize paper{};
  cairo_surface_t* scratch = nullptr;  // drawn on while no document is open
  std::unique_ptr<PrintDocument> document;
  PRINTABORTPROC abortProc = nullptr;

  // The document was made by the driver that came from the module, so it is destroyed while the
  // module is still loaded. Left to the member destructors, it would go only after this body has
  // freed the library.
  ~PrinterJob() {
    document.reset();
    cairo_surface_destroy(scratch);
    FreeLibrary(module);
  }
};

namespace {

// Points are 1/72 inch, so 72 points give exactly kPrinterDotsPerInch dots.
int PaperDots(double points) {
  return static_cast<int>(std::lround(points * kPrinterDotsPerInch / 72.0));
}

// The printer job of DC, or nullptr when DC is no printer context.
PrinterJob* JobOf(HDC dc, DeviceContext** deviceOut) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || device->kind != DeviceKind::Printer || !device->printer) return nullptr;
  *deviceOut = device;
  return device->printer.get();
}

// Drops the open document: nothing of it is delivered. Drawing goes to the scratch surface.
void DropDocument(DeviceContext& device, PrinterJob& job) {
  // The context leaves the document's surface before the document that supplied it is destroyed,
  // so device.surface never dangles.
  device.surface = job.scratch;
  job.document.reset();
}

int StartDocument(DeviceContext& device, PrinterJob& job, int count, LPCSTR name) {
  if (job.document) return SP_ERROR;
  std::string documentName;
  // A positive count limits the name and a NUL ends it sooner: count 3 with "Report" gives "Rep".
  // Zero or a negative count takes the whole string.
  if (name) documentName.assign(name, count > 0 ? strnlen(name, count) : std::strlen(name));
  job.document = job.driver->startDocument(job.device, job.port, documentName, job.paper);
  if (!job.document) return SP_ERROR;
  cairo_surface_t* surface = job.document->Surface();
  // Callers draw in printer dots while the surface is measured in points; this factor makes
  // kPrinterDotsPerInch dots cover 72 points.
  double scale = 72.0 / kPrinterDotsPerInch;
  cairo_surface_set_device_scale(surface, scale, scale);
  device.surface = surface;  // the state set up before the document stays
  return 1;
}

// Ends the page of DC: the abort procedure is asked first, then the page is written.
int EndPage(HDC dc, DeviceContext& device, PrinterJob& job) {
  if (!job.document) return SP_ERROR;
  if (job.abortProc && !job.abortProc(dc, 0)) {
    DropDocument(device, job);
    return SP_APPABORT;
  }
  cairo_surface_show_page(job.document->Surface());
  // A failed page costs the whole document, not just the page, so a following NEWFRAME returns
  // SP_ERROR.
  if (cairo_surface_status(job.document->Surface()) != CAIRO_STATUS_SUCCESS ||
      !job.document->PageWritten()) {
    DropDocument(device, job);
    return SP_OUTOFDISK;
  }
  ResetDeviceState(device);
  return 1;
}

int EndDocument(DeviceContext& device, PrinterJob& job) {
  if (!job.document) return SP_ERROR;
  // The result is kept first because DropDocument destroys the document, whether or not it was
  // delivered.
  bool delivered = job.document->Deliver();
  DropDocument(device, job);
  return delivered ? 1 : SP_ERROR;
}

}  // namespace
}  // namespace platform

using namespace platform;

HDC CreateDC(LPCSTR driverName, LPCSTR device, LPCSTR port, const void*) {
  if (!driverName || !*driverName || !device || !*device || !port || !*port) return nullptr;
  auto job = std::make_shared<PrinterJob>();
  job->module = LoadLibrary((std::string(driverName) + ".DRV").c_str());
  if (reinterpret_cast<std::uintptr_t>(job->module) <
      reinterpret_cast<std::uintptr_t>(HINSTANCE_ERROR)) {
    // A value below HINSTANCE_ERROR is an error code, not a module; it is cleared so that the
    // destructor does not hand it to FreeLibrary.
    job->module = nullptr;
    return nullptr;
  }
  job->driver = PrinterDriverOf(job->module);
  if (!job->driver) return nullptr;
  job->device = device;
  job->port = port;
  job->paper = job->driver->paper(job->device, job->port);
  job->scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);

  HDC dc = CreateSurfaceDC(DeviceKind::Printer, job->scratch,
                           {kPrinterMarginDots, kPrinterMarginDots}, {0, 0, 0, 0});
  DeviceContext* context = FindDeviceContext(dc);
  DeviceCaps& caps = context->caps;
  caps.technology = DT_RASPRINTER;
  caps.pixelsPerInchX = caps.pixelsPerInchY = kPrinterDotsPerInch;
  // The margin is taken off both sides, so the caps describe the area inside the margins, not the
  // sheet.
  caps.horizontalPixels = PaperDots(job->paper.widthPoints) - 2 * kPrinterMarginDots;
  caps.verticalPixels = PaperDots(job->paper.heightPoints) - 2 * kPrinterMarginDots;
  caps.bitsPerPixel = 24;
  // The callback can hold a plain pointer because the same context keeps the job alive through its
  // printer member.
  PrinterJob* raw = job.get();
  context->onText = [raw](const DrawnText& text) {
    if (raw->document) raw->document->TextDrawn(text.x, text.y, text.text);
  };
  context->printer = std::move(job);
  return dc;
}

int Escape(HDC dc, int escape, int count, LPCSTR inData, void*) {
  DeviceContext* device = nullptr;
  PrinterJob* job = JobOf(dc, &device);
  if (!job) return 0;
  switch (escape) {
    case SETABORTPROC:
      job->abortProc = reinterpret_cast<PRINTABORTPROC>(const_cast<char*>(inData));
      return 1;
    case STARTDOC:
      return StartDocument(*device, *job, count, inData);
    case NEWFRAME:
      return EndPage(dc, *device, *job);
    case ENDDOC:
      return EndDocument(*device, *job);
    case ABORTDOC:
      if (!job->document) return SP_ERROR;
      DropDocument(*device, *job);
      return 1;
    case QUERYESCSUPPORT: {
      if (!inData) return FALSE;
      int asked;
      std::memcpy(&asked, inData, sizeof asked);
      // This list has to match the cases of the switch, or a program is told the wrong thing about
      // an escape.
      for (int known : {NEWFRAME, ABORTDOC, QUERYESCSUPPORT, SETABORTPROC, STARTDOC, ENDDOC})
        if (asked == known) return TRUE;
      return FALSE;
    }
    default:
      return 0;
  }
}

namespace platform {
const PrinterDriver* DriverOfJob(const PrinterJob& job) { return job.driver; }
}  // namespace platform
