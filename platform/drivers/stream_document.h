// A document that cairo writes into a host file as PDF or PostScript. Internal to the platform.
#ifndef TRAWL_PLATFORM_DRIVERS_STREAM_DOCUMENT_H
#define TRAWL_PLATFORM_DRIVERS_STREAM_DOCUMENT_H

#include <memory>
#include <string>

#include "platform/support/printer_driver.h"

namespace platform {

enum class PageLanguage { Pdf, PostScript };

class StreamDocument : public PrintDocument {
 public:
  // Writes LANGUAGE pages of PAPER into the open file descriptor FILE (owned from here on) at
  // PATH, titled TITLE. Unless delivered, the file is removed when the document goes, when it
  // is REMOVABLE (a regular file the document wrote from its start).
  StreamDocument(int file, std::string path, bool removable, PageLanguage language,
                 const PaperSize& paper, const std::string& title);
  ~StreamDocument() override;

  cairo_surface_t* Surface() override { return surface_; }
  bool PageWritten() override { return !writeFailed_; }
  // Finishes the surface and closes the file; then Hand passes it on. False when a write, the
  // close or Hand fails (the file is then removed with the document, when removable).
  bool Deliver() override;

  const std::string& path() const { return path_; }

 protected:
  // Passes the complete file on; true when it was taken. The file stays where it is.
  virtual bool Hand() { return true; }
  // Whether the file is removed once Hand has taken it.
  virtual bool RemoveAfterHand() const { return false; }

 private:
  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length);
  void Close();

  int file_;
  std::string path_;
  cairo_surface_t* surface_ = nullptr;
  bool removable_;
  bool writeFailed_ = false;
  bool delivered_ = false;
};

// Opens a new file for a document in FOLDER named BASE + EXTENSION; when one of that name
// exists, BASE + " (2)" + EXTENSION and so on. Characters that cannot stand in a file name
// ("/" and control characters) in BASE become "_". Returns the descriptor and sets PATH, or -1.
int CreateNumberedFile(const std::string& folder, const std::string& base,
                       const std::string& extension, std::string* path);

}  // namespace platform

#endif
