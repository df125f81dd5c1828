// Printing to the PDF printer: the PDF's text and page count as poppler reads them, and the
// output failures.
#include <gmock/gmock.h>

#include <filesystem>

#include "export/print_list.h"
#include "tests/export/pdf_text.h"
#include "tests/export/print_fixture.h"

namespace printtest {
namespace {

// Prints the list through the PDF driver and reads the result back from disk. The base fixture
// supplies the main window, the store and a message box hook that notes each text in shown_ and
// answers Yes. A test sets the output path and fills the store, in either order, before it calls
// PrintList.
class PdfPrinterTest : public PrintTest {
 protected:
  // The base constructor has already made the recording printer the default, so this entry must
  // replace it. The paper is fixed because the page breaks depend on its height.
  PdfPrinterTest() {
    WriteProfileString("windows", "device", "PDF Printer,PDF,FILE:");
    WriteProfileString("PDF Printer", "Paper", "Letter");
  }
  void SetOutput(const std::string& output) {
    WriteProfileString("PDF Printer", "Output", output.c_str());
  }
  trawltest::TempDir out_;
};

TEST_F(PdfPrinterTest, TheListBecomesAPdfOfTwoPages) {
  std::string pdf = (out_.path() / "list.pdf").string();
  SetOutput(pdf);
  FillStore(100);
  PrintList();
  EXPECT_THAT(Texts(), ::testing::ElementsAre("O.K. to print 2 pages?"));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(pdftext::PageCount(pdf), 2);
  std::string page1 = pdftext::PageText(pdf, 1);
  std::string page2 = pdftext::PageText(pdf, 2);
  EXPECT_THAT(page1, ::testing::HasSubstr("100 files found. Search time:"));
  EXPECT_THAT(page1, ::testing::HasSubstr("line 56\n"));
  EXPECT_THAT(page1, ::testing::Not(::testing::HasSubstr("line 57\n")));
  EXPECT_THAT(page2, ::testing::HasSubstr("line 57\n"));
  EXPECT_THAT(page2, ::testing::HasSubstr("line 100\n"));
}

// An output path longer than any fixed buffer is used whole, never cut to another name.
TEST_F(PdfPrinterTest, ALongOutputPathIsUsedWhole) {
  // Two nested names, since a single one of 300 characters would exceed the usual limit of 255 per
  // path component.
  const std::filesystem::path folder = out_.path() / std::string(150, 'a') / std::string(150, 'b');
  std::filesystem::create_directories(folder);
  const std::string pdf = (folder / "list.pdf").string();
  ASSERT_GT(pdf.size(), 300u);
  SetOutput(pdf);
  FillStore(5);
  PrintList();
  EXPECT_THAT(Texts(), ::testing::ElementsAre("O.K. to print 1 pages?"));
  EXPECT_EQ(pdftext::PageCount(pdf), 1);
}

TEST_F(PdfPrinterTest, AnOutputFolderGetsNumberedFilesNamedAfterTheDocument) {
  SetOutput(out_.path().string());
  FillStore(5);
  PrintList();
  // The second run must not overwrite the first PDF, so it gets " (2)" before the extension.
  PrintList();
  EXPECT_TRUE(std::filesystem::exists(out_.path() / "TRAWL file list.pdf"));
  EXPECT_TRUE(std::filesystem::exists(out_.path() / "TRAWL file list (2).pdf"));
}

TEST_F(PdfPrinterTest, UnwritableOutputIsAnErrorAndLeavesNothing) {
  FillStore(100);
  SetOutput((out_.path() / "missing" / "list.pdf").string());
  PrintList();
  // The bad path shows only after the question has been answered, and the missing folder is not
  // created.
  EXPECT_THAT(Texts(), ::testing::ElementsAre("O.K. to print 2 pages?", "Error while printing."));
  EXPECT_FALSE(std::filesystem::exists(out_.path() / "missing"));

  shown_.clear();
  SetOutput("/dev/full");  // every write fails as on a full disk
  PrintList();
  EXPECT_THAT(Texts(), ::testing::ElementsAre("O.K. to print 2 pages?", "Error while printing."));
  EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never removed";
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
}

}  // namespace
}  // namespace printtest
