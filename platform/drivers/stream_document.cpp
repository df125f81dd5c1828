// StreamDocument and CreateNumberedFile.
#include "platform/drivers/stream_document.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {

StreamDocument::StreamDocument(int file, std::string path, bool removable,
                               PageLanguage language, const PaperSize& paper,
                               const std::string& title)
    : file_(file), path_(std::move(path)), removable_(removable) {
  // Cairo gets this object as the closure for Write, so the object must stay at its address for as
  // long as the surface lives.
  if (language == PageLanguage::Pdf) {
    surface_ = cairo_pdf_surface_create_for_stream(Write, this, paper.widthPoints,
                                                   paper.heightPoints);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Trawler");
  } else {
    surface_ = cairo_ps_surface_create_for_stream(Write, this, paper.widthPoints,
                                                  paper.heightPoints);
    cairo_ps_surface_dsc_comment(surface_, ("%%Title: " + title).c_str());
  }
}

StreamDocument::~StreamDocument() {
  if (surface_) {
    writeFailed_ = true;  // whatever cairo still writes is not wanted
    // Destroying an unfinished surface makes cairo finish it and call Write, so this comes before
    // Close and while the members are still valid. After Deliver the surface is already null and
    // this is skipped.
    cairo_surface_destroy(surface_);
  }
  Close();
  if (!delivered_ && removable_) unlink(path_.c_str());
}

cairo_status_t StreamDocument::Write(void* closure, const unsigned char* data,
                                     unsigned int length) {
  auto* self = static_cast<StreamDocument*>(closure);
  // A failure is sticky: once one write fails, later data is refused and no bytes land after a
  // gap.
  if (self->writeFailed_) return CAIRO_STATUS_WRITE_ERROR;
  while (length > 0) {
    ssize_t written = write(self->file_, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      self->writeFailed_ = true;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    // write may take part of the data: of 4096 bytes with 1000 written, the loop goes on with the
    // 3096 that remain.
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

void StreamDocument::Close() {
  // Deliver and the destructor both come here; the -1 set below makes the second call do nothing.
  if (file_ < 0) return;
  // close can report an error held back from an earlier write, so it counts as a failed write.
  if (close(file_) != 0) writeFailed_ = true;
  file_ = -1;
}

bool StreamDocument::Deliver() {
  // Finishing pushes the rest of the document through Write, so it must precede the status check
  // and the closing of the file.
  cairo_surface_finish(surface_);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) writeFailed_ = true;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  Close();
  // Hand runs only on a complete, closed file. On failure delivered_ stays false and the
  // destructor removes a removable file.
  if (writeFailed_ || !Hand()) return false;
  if (RemoveAfterHand()) unlink(path_.c_str());
  delivered_ = true;
  return true;
}

int CreateNumberedFile(const std::string& folder, const std::string& base,
                       const std::string& extension, std::string* path) {
  std::string clean;
  for (unsigned char c : base) clean += (c < 0x20 || c == '/' || c == 0x7F) ? '_' : char(c);
  if (clean.empty()) clean = "document";
  // The first name has no number: "report.pdf", then "report (2).pdf", up to "report (999).pdf".
  for (int number = 1; number < 1000; ++number) {
    std::string candidate = folder + "/" + clean;
    if (number > 1) candidate += " (" + std::to_string(number) + ")";
    candidate += extension;
    // O_EXCL makes the existence test and the creation one step, so an existing file is not
    // overwritten.
    int file = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
      *path = candidate;
      return file;
    }
    // Another error, such as a missing folder, would not go away with a higher number.
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace platform
