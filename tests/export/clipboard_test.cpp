// Copy to Clipboard: the summary line and every stored line, converted, whatever their size.
#include <string>

#include "export/clipboard.h"
#include "platform/display/display.h"
#include "tests/export/export_fixture.h"

namespace {

using exporttest::ExportTest;

// Reads through the display backend instead of the clipboard API, so the checks cover the
// hand-over to the host too.
std::string HostClipboard() { return platform::ActiveDisplay().readClipboard(); }

TEST_F(ExportTest, EmptyListCopiesTheSummaryAlone) {
  // The summary's search time is the text of this panel field, so the test sets it to a known
  // value.
  SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "0:00");
  CopyListToClipboard();
  EXPECT_EQ(HostClipboard(), "0 files found. Search time: 0:00\r\n");
}

TEST_F(ExportTest, EveryLineIsCopiedInAnsiAndReachesTheHostAsUtf8) {
  AppendSmallList();
  CopyListToClipboard();
  // The literal is split after \xbc because the B and E that follow are hex digits and would
  // extend the escape.
  EXPECT_EQ(HostClipboard(),
            "3 files found. Search time: 0:05\r\n"
            "Search pattern: *.*\r\n"
            "C:\\DOCS\r\n"
            "     README.TXT          12  R/O\r\n"
            "     \xc3\xbc" "BER.TXT            3\r\n"
            "C:\\DOCS(FOO.ZIP/SUB/)\r\n"
            "     \"A B.TXT\"            5 CRC:1234\r\n"
            "----- Search cancelled -----\r\n");
  EXPECT_TRUE(shown_.empty());
}

TEST_F(ExportTest, LinesPastTheShortLimitAreCopiedWhole) {
  // Grows in steps of 12 from 2 characters, ending at 4010.
  std::string heading = "C:";
  while (heading.size() < 4000) heading += "\\deep_folder";
  const std::string file = "     " + std::string(250, 'n') + ".txt          1";
  ASSERT_EQ(AppendLine(heading.c_str(), Directory), 0);
  ASSERT_EQ(AppendLine(file.c_str(), File), 0);
  CopyListToClipboard();
  // The line breaks on both sides make a cut at either end of the two lines fail the search.
  EXPECT_NE(HostClipboard().find("\r\n" + heading + "\r\n" + file + "\r\n"), std::string::npos);
}

TEST_F(ExportTest, AListOverSixtyFourKilobytesIsCopiedWhole) {
  // The count stays 0 because AppendLine alone does not change the number the summary reports.
  std::string expected = "0 files found. Search time: 0:00\r\n";
  SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "0:00");
  for (int i = 0; i < 1200; ++i) {
    std::string line = "     LINE" + std::to_string(i) + std::string(90, '.');
    ASSERT_EQ(AppendLine(line.c_str(), File), 0);
    expected += line + "\r\n";
  }
  ASSERT_GT(expected.size(), 65536u);
  CopyListToClipboard();
  std::string copied = HostClipboard();
  EXPECT_EQ(copied.size(), expected.size());
  // Compared as a bool, since EXPECT_EQ would print both texts, about 125,000 bytes each.
  EXPECT_TRUE(copied == expected);
}

TEST_F(ExportTest, ABusyClipboardIsLeftAloneWithoutAMessage) {
  platform::ActiveDisplay().writeClipboard("before");
  AppendSmallList();
  // Held open across the copy to make the clipboard busy; "before" must survive, neither emptied
  // nor replaced.
  ASSERT_TRUE(OpenClipboard(nullptr));
  CopyListToClipboard();
  CloseClipboard();
  EXPECT_EQ(HostClipboard(), "before");
  EXPECT_TRUE(shown_.empty());
}

}  // namespace
