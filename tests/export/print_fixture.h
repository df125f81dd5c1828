// Printing tests: the shell's clean platform with a main window, a result store filled with
// numbered lines, and the recording printer driver "TESTDRV.DRV" installed as the default
// printer "Office Laser" on LPT1:.
#ifndef TRAWL_TESTS_EXPORT_PRINT_FIXTURE_H
#define TRAWL_TESTS_EXPORT_PRINT_FIXTURE_H

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/globals.h"
#include "export/export_state.h"
#include "platform/kernel/module_registry.h"
#include "platform/support/printer_driver.h"
#include "resources/resource_ids.h"
#include "results/result_store.h"
#include "tests/app/shell_fixture.h"

namespace printtest {

// What the recording driver saw of its documents.
struct PrintRecord {
  int started = 0;                             // STARTDOC accepted
  int delivered = 0;                           // ENDDOC delivered a document
  int dropped = 0;                             // documents that ended without delivery
  std::vector<std::vector<std::string>> pages;  // per page, "row:text" of every text drawn
  bool refuseStart = false;                    // STARTDOC fails
  int failPage = 0;                            // the page (from 1) whose output fails; 0 none
  int cancelOnPage = 0;                        // Esc reaches the abort dialog when page N starts
  std::vector<std::string> dialogLines;        // per page, the abort dialog's two lines as it began
};

inline PrintRecord record;
inline constexpr int kRowTwips = 240;  // a 12-point cell

class RecordingDocument : public platform::PrintDocument {
 public:
  RecordingDocument() : surface_(cairo_recording_surface_create(CAIRO_CONTENT_COLOR, nullptr)) {
    ++record.started;
    record.pages.emplace_back();
  }
  ~RecordingDocument() override {
    if (!delivered_) ++record.dropped;
    cairo_surface_destroy(surface_);
  }
  cairo_surface_t* Surface() override { return surface_; }
  bool PageWritten() override {
    if (static_cast<int>(record.pages.size()) == record.failPage) return false;
    record.pages.emplace_back();
    return true;
  }
  bool Deliver() override {
    record.pages.pop_back();  // the page opened after the last NEWFRAME holds nothing
    delivered_ = true;
    ++record.delivered;
    return true;
  }
  void TextDrawn(int, int y, const std::string& ansi) override {
    auto& page = record.pages.back();
    if (page.empty()) {
      char lines[2][80] = {"", ""};
      GetDlgItemText(progressDialog, IDC_PROGRESS_TOP_LINE, lines[0], sizeof lines[0]);
      GetDlgItemText(progressDialog, IDC_PROGRESS_BOTTOM_LINE, lines[1], sizeof lines[1]);
      record.dialogLines.push_back(std::string(lines[0]) + " | " + lines[1]);
      if (static_cast<int>(record.pages.size()) == record.cancelOnPage)
        PostMessage(progressDialog, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    page.push_back(std::to_string(-y / kRowTwips) + ":" + ansi);
  }

 private:
  cairo_surface_t* surface_;
  bool delivered_ = false;
};

inline platform::PaperSize LetterPaper(const std::string&, const std::string&) {
  return platform::PaperNamed("Letter");
}
inline std::vector<platform::DeviceFontFace> RecordingFonts() {
  return {{"Courier", true}, {"Helvetica", false}, {"Liberation Mono", true}};
}
inline std::unique_ptr<platform::PrintDocument> StartRecording(const std::string&,
                                                               const std::string&,
                                                               const std::string&,
                                                               const platform::PaperSize&) {
  if (record.refuseStart) return nullptr;
  return std::make_unique<RecordingDocument>();
}
inline const platform::PrinterDriver* RecordingTable() {
  static const platform::PrinterDriver driver{LetterPaper, RecordingFonts, StartRecording};
  return &driver;
}

class PrintTest : public shelltest::ShellTest {
 protected:
  PrintTest() {
    static const platform::ExportedProcedure exports[] = {
        {"PrinterDriverTable", reinterpret_cast<FARPROC>(RecordingTable)},
    };
    platform::RegisterBuiltinModule("TESTDRV.DRV", exports, 1);
    record = PrintRecord{};
    WriteProfileString("windows", "device", "Office Laser,TESTDRV,LPT1:");
    mainWindow = CreateWindow("STATIC", "Main", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, nullptr,
                              nullptr, Instance(), nullptr);
    printerFontSize = 12;
    lstrcpyn(printerFont, "Courier New", PrinterFontSize);
    platform::SetMessageBoxHookForTests([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
      shown_.push_back({text, caption != nullptr, type});
      return (type & MB_YESNO) == MB_YESNO ? answer_ : IDOK;
    });
    ClearStore();
    filesFound = 0;
  }
  ~PrintTest() override { ClearStore(); }

  // Appends COUNT lines "line 1", "line 2"... and counts them as files.
  void FillStore(int count) {
    for (int i = 1; i <= count; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "line %d", i);
      ASSERT_EQ(AppendLine(text, 1), 0);
    }
    filesFound = static_cast<DWORD>(count);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& shown : shown_) texts.push_back(shown.text);
    return texts;
  }

  int answer_ = IDYES;
};

}  // namespace printtest

#endif
