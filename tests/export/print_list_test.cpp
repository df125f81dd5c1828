// PrintList on the recording printer: the question, the rows of each page, cancel, failures.
#include "export/print_list.h"

#include <gmock/gmock.h>

#include "tests/export/print_fixture.h"

namespace printtest {
namespace {

using ::testing::ElementsAre;

// The "row:text" entries a page should hold: the list lines FIRST to LAST from row FIRST_ROW.
std::vector<std::string> Rows(int firstRow, int first, int last) {
  std::vector<std::string> rows;
  for (int line = first; line <= last; ++line)
    rows.push_back(std::to_string(firstRow++) + ":line " + std::to_string(line));
  return rows;
}

TEST_F(PrintTest, HundredLinesFillTwoPagesOfFiftySevenRows) {
  FillStore(100);
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("O.K. to print 2 pages?"));
  ASSERT_EQ(record.delivered, 1);
  ASSERT_EQ(record.pages.size(), 2u);
  std::vector<std::string> first = {"0:100 files found. Search time: "};
  for (const std::string& row : Rows(2, 1, 56)) first.push_back(row);
  EXPECT_EQ(record.pages[0], first);
  EXPECT_EQ(record.pages[1], Rows(0, 57, 100));
  // The page line shows the new page once line 57 has moved to row 0 of page 2.
  EXPECT_THAT(record.dialogLines,
              ElementsAre("Printing page 1 of 2 on | the Office Laser printer on LPT1:",
                          "Printing page 2 of 2 on | the Office Laser printer on LPT1:"));
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_EQ(progressDialog, nullptr);
}

TEST_F(PrintTest, PrintingTwiceGivesTheSameDocument) {
  FillStore(130);
  PrintList();
  auto firstPages = record.pages;
  record.pages.clear();
  PrintList();
  EXPECT_EQ(record.delivered, 2);
  EXPECT_EQ(record.pages, firstPages);
  EXPECT_EQ(firstPages.size(), 3u);
}

TEST_F(PrintTest, EscDuringPageTwoOfFiveEndsWithoutEndDoc) {
  record.cancelOnPage = 2;
  FillStore(250);
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("O.K. to print 5 pages?"));
  EXPECT_EQ(record.delivered, 0);
  EXPECT_EQ(record.dropped, 1);
  EXPECT_EQ(record.pages.size(), 2u) << "the cancel takes effect at the end of page 2";
  EXPECT_EQ(cancelRequested, 1);
  EXPECT_TRUE(IsWindowEnabled(mainWindow));
  EXPECT_EQ(GetFocus(), mainWindow);
  EXPECT_EQ(progressDialog, nullptr);
}

TEST_F(PrintTest, UnusableDefaultPrinterGivesErrorWhilePrinting) {
  FillStore(10);
  for (const char* device : {"", ",,,", "Office Laser,TESTDRV", "Office Laser,,LPT1:",
                             ",TESTDRV,LPT1:", "Office Laser,NODRV,LPT1:"}) {
    SCOPED_TRACE(device);
    shown_.clear();
    WriteProfileString("windows", "device", device);
    PrintList();
    EXPECT_THAT(Texts(), ElementsAre("Error while printing."));
    EXPECT_FALSE(shown_[0].hasCaption);
    EXPECT_EQ(record.started, 0);
  }
}

TEST_F(PrintTest, NothingToPrintOrNoAnswerPrintsNothing) {
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("No files to print"));
  FillStore(10);
  answer_ = IDNO;
  PrintList();
  EXPECT_EQ(record.started, 0);
}

TEST_F(PrintTest, RefusedStartAndFailedPageAreReported) {
  FillStore(100);
  record.refuseStart = true;
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("O.K. to print 2 pages?", "Error while printing."));
  EXPECT_EQ(progressDialog, nullptr);
  EXPECT_TRUE(IsWindowEnabled(mainWindow));

  shown_.clear();
  record.refuseStart = false;
  record.failPage = 1;  // a full disk while page 1 goes out
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("O.K. to print 2 pages?", "Error while printing."));
  EXPECT_EQ(record.delivered, 0);
  EXPECT_EQ(record.dropped, 1);
}

TEST_F(PrintTest, FontSizesOutsideThePageAreHandled) {
  FillStore(20);
  printerFontSize = 999;  // no line fits: a notice, no division by zero
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("The printer font is too large for the page."));
  EXPECT_EQ(record.started, 0);

  shown_.clear();
  printerFontSize = 0;  // no height asked for: the printer's default size
  PrintList();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_THAT(Texts()[0], ::testing::MatchesRegex("O\\.K\\. to print [0-9]+ pages\\?"));
  EXPECT_EQ(record.delivered, 1);

  shown_.clear();
  record = PrintRecord{};
  printerFontSize = 128;  // five lines fit: two rows per page
  PrintList();
  EXPECT_THAT(Texts(), ElementsAre("O.K. to print 16 pages?"));
  EXPECT_EQ(record.delivered, 1);
  EXPECT_EQ(record.pages.size(), 8u);  // one list line on page 1, three on each after it
}

}  // namespace
}  // namespace printtest
