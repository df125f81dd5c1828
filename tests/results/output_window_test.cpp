// The output window over the program's real main window and Find panel: its place below the main
// window, the navigation codes and the scroll bar on a list of several store blocks, the painted
// rows, double clicks by position on File lines under Directory and Archive headings, and the
// ways it closes.
#include "results/output_window.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/results/output_window_fixture.h"

namespace shelltest {
namespace {

TEST_F(OutputWindowTest, SitsBelowTheMainWindowDownToTheScreenBottomWithTheFocus) {
  AppendNumberedLines(3);
  ASSERT_EQ(ShowOutputWindow(), 0);
  ASSERT_NE(outputWindow, nullptr);
  char title[64];
  GetWindowText(outputWindow, title, sizeof title);
  EXPECT_STREQ(title, "Trawler Output ");
  EXPECT_EQ(GetParent(outputWindow), mainWindow) << "owned by the main window";
  EXPECT_EQ(GetFocus(), outputWindow);
  EXPECT_TRUE(IsWindowVisible(outputWindow));

  HDC dc = GetDC(outputWindow);
  HGDIOBJ old = SelectObject(dc, listFont);
  const int width = LOWORD(GetTextExtent(dc, std::string(75, 'W').c_str(), 75));
  EXPECT_EQ(lineHeight, HIWORD(GetTextExtent(dc, "A", 1)));
  SelectObject(dc, old);
  ReleaseDC(outputWindow, dc);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int minimum = GetSystemMetrics(SM_CYCAPTION) + 10 * lineHeight +
                      2 * GetSystemMetrics(SM_CYFRAME);

  // Where the main window stands, and where that puts the output window's left and top edges.
  const struct {
    int mainLeft, mainTop;
    int left, top;
  } kCases[] = {
      {20, 20, 20, -1},                                       // -1: the main window's bottom
      {screenWidth - 100, 20, screenWidth - width, -1},       // pushed back inside on the right
      {20, screenHeight - 120, 20, screenHeight - minimum},   // raised to keep ten rows
  };
  for (const auto& c : kCases) {
    RECT main;
    GetWindowRect(mainWindow, &main);
    MoveWindow(mainWindow, c.mainLeft, c.mainTop, main.right - main.left, main.bottom - main.top,
               TRUE);
    GetWindowRect(mainWindow, &main);
    Send(NavLineDown);
    ASSERT_EQ(ShowOutputWindow(), 0);
    RECT rect;
    GetWindowRect(outputWindow, &rect);
    EXPECT_EQ(rect.left, c.left) << c.mainLeft << "," << c.mainTop;
    EXPECT_EQ(rect.top, c.top < 0 ? main.bottom : c.top) << c.mainLeft << "," << c.mainTop;
    EXPECT_EQ(rect.right - rect.left, width);
    EXPECT_EQ(rect.bottom, screenHeight);
    EXPECT_EQ(viewTopIndex, 0u) << "a shown list starts at its first line";
    EXPECT_EQ(TopLine(), NumberedLine(0));
  }
}

TEST_F(OutputWindowTest, ReusedWindowIsRepaintedFromTheFirstLine) {
  AppendNumberedLines(200);
  ASSERT_EQ(ShowOutputWindow(), 0);
  HWND first = outputWindow;
  Send(NavLastLine);
  ASSERT_EQ(Painted().front().text, NumberedLine(199));
  ASSERT_EQ(ShowOutputWindow(), 0);
  EXPECT_EQ(outputWindow, first);
  EXPECT_EQ(Painted().front().text, NumberedLine(0));
  EXPECT_EQ(GetScrollPos(outputWindow, SB_VERT), 0);
}

TEST_F(OutputWindowTest, NavigationCodesMoveTheViewAcrossBlocks) {
  const DWORD lines = 1500;
  AppendNumberedLines(lines);
  ASSERT_GE(blockCount, 3) << "the list must span several blocks";
  ASSERT_EQ(ShowOutputWindow(), 0);
  const DWORD page = PageStep();
  ASSERT_GT(page, 10u);

  // Codes sent from the first line; the line then at the top, viewTopIndex and the thumb.
  const struct {
    std::vector<WPARAM> codes;
    DWORD top;
    DWORD index;
  } kCases[] = {
      {{NavLineUp}, 0, 0},
      {{NavPageUp}, 0, 0},
      {{NavLineDown, NavLineDown}, 2, 2},
      {{NavLineDown, NavLineUp}, 0, 0},
      {{NavRedraw}, 0, 0},
      {{NavPageDown}, page, page},
      {{NavPageDown, NavPageUp}, 0, 0},
      {std::vector<WPARAM>(20, NavPageDown), 20 * page, 20 * page},  // past the first block
      {{NavLastLine}, lines - 1, lines},
      {{NavLastLine, NavLineUp}, lines - 2, lines - 1},
      {{NavLastLine, NavLineDown}, lines - 1, lines},
      {{NavLastLine, NavPageDown}, lines - 1, lines},
      {{NavLastLine, NavPageUp}, lines - 1 - page, lines - page},
      {{NavLastLine, NavFirstLine}, 0, 0},
  };
  for (const auto& c : kCases) {
    Send(NavFirstLine);
    for (WPARAM code : c.codes) Send(code);
    std::string codes;
    for (WPARAM code : c.codes) codes += std::to_string(code) + " ";
    EXPECT_EQ(TopLine(), NumberedLine(c.top)) << codes;
    EXPECT_EQ(viewTopIndex, c.index) << codes;
    EXPECT_EQ(GetScrollPos(outputWindow, SB_VERT), static_cast<int>(c.index * 100 / lines))
        << codes;
    EXPECT_EQ(scrollPercent, c.index * 100 / lines) << codes;
    EXPECT_EQ(Painted().front().text, NumberedLine(c.top)) << codes << "repainted at once";
  }
}

TEST_F(OutputWindowTest, ScrollBarMovesByLinePageAndThumb) {
  const DWORD lines = 1500;
  AppendNumberedLines(lines);
  ASSERT_EQ(ShowOutputWindow(), 0);
  const DWORD page = PageStep();

  // Scroll codes (with a thumb position) from the first line: the line then at the top.
  const struct {
    std::vector<std::pair<WPARAM, WORD>> scrolls;
    DWORD top;
  } kCases[] = {
      {{{SB_LINEUP, 0}}, 0},
      {{{SB_LINEDOWN, 0}, {SB_LINEDOWN, 0}}, 2},
      {{{SB_PAGEDOWN, 0}}, page},
      {{{SB_PAGEDOWN, 0}, {SB_PAGEUP, 0}}, 0},
      // Down: one line past the target widened by a hundredth of the list (750 + 15).
      {{{SB_THUMBPOSITION, 50}}, 766},
      // Up: one line above the target.
      {{{SB_THUMBPOSITION, 50}, {SB_THUMBPOSITION, 20}}, 299},
      {{{SB_THUMBPOSITION, 100}}, lines - 1},
      {{{SB_THUMBPOSITION, 50}, {SB_THUMBPOSITION, 0}}, 0},
      // The thumb at the view's own position, and the codes that move nothing.
      {{{SB_THUMBPOSITION, 0}}, 0},
      {{{SB_THUMBTRACK, 60}, {SB_TOP, 0}, {SB_BOTTOM, 0}, {SB_ENDSCROLL, 0}}, 0},
  };
  for (const auto& c : kCases) {
    Send(NavFirstLine);
    std::string scrolls;
    for (const auto& [code, position] : c.scrolls) {
      Scroll(code, position);
      scrolls += std::to_string(code) + ":" + std::to_string(position) + " ";
    }
    EXPECT_EQ(TopLine(), NumberedLine(c.top)) << scrolls;
    EXPECT_EQ(viewTopIndex, c.top) << scrolls;
    EXPECT_EQ(GetScrollPos(outputWindow, SB_VERT), static_cast<int>(c.top * 100 / lines))
        << scrolls;
    EXPECT_EQ(Painted().front().text, NumberedLine(c.top)) << scrolls;
  }
}

TEST_F(OutputWindowTest, ScrollBarClicksAndTheWheelByPosition) {
  const DWORD lines = 1500;
  AppendNumberedLines(lines);
  ASSERT_EQ(ShowOutputWindow(), 0);
  const DWORD page = PageStep();
  RECT client;
  GetClientRect(outputWindow, &client);
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  // Client coordinates: the bar lies just right of the client area.
  const POINT upArrow{client.right + bar / 2, arrow / 2};
  const POINT downArrow{client.right + bar / 2, client.bottom - arrow / 2};
  const POINT track{client.right + bar / 2, client.bottom / 2};
  const POINT text{40, 40};

  // Inputs in order, and the line at the top after each.
  const struct {
    POINT at;
    int wheel;  // notches; 0 for a click
    DWORD top;
  } kSteps[] = {
      {upArrow, 0, 0},
      {downArrow, 0, 1},
      {downArrow, 0, 2},
      {track, 0, 2 + page},
      {upArrow, 0, 1 + page},
      {text, -2, 7 + page},  // three lines a notch toward the user
      {text, 1, 4 + page},
  };
  for (const auto& step : kSteps) {
    POINT screen = step.at;
    ClientToScreen(outputWindow, &screen);
    if (step.wheel == 0) {
      ASSERT_TRUE(platform::PostMouseClick(screen, platform::MouseAction::Click));
    } else {
      ASSERT_TRUE(platform::PostMouseWheel(screen, step.wheel));
    }
    RunLoopWithScript("wait\n");
    EXPECT_EQ(viewTopIndex, step.top) << step.at.x << "," << step.at.y << " " << step.wheel;
    EXPECT_EQ(TopLine(), NumberedLine(step.top));
    EXPECT_EQ(Painted().front().text, NumberedLine(step.top));
    EXPECT_EQ(GetScrollPos(outputWindow, SB_VERT), static_cast<int>(step.top * 100 / lines));
  }
}

TEST_F(OutputWindowTest, ThumbInAShortListStopsOneLinePastTheTarget) {
  AppendNumberedLines(60);
  ASSERT_EQ(ShowOutputWindow(), 0);
  Scroll(SB_THUMBPOSITION, 50);  // target 30, and a hundredth of 60 lines is none
  EXPECT_EQ(viewTopIndex, 31u);
  EXPECT_EQ(GetScrollPos(outputWindow, SB_VERT), 31 * 100 / 60);
  Scroll(SB_THUMBPOSITION, 25);  // target 15
  EXPECT_EQ(viewTopIndex, 14u);
  EXPECT_EQ(TopLine(), NumberedLine(14));
  EXPECT_EQ(GetScrollPos(outputWindow, SB_VERT), 14 * 100 / 60);
}

TEST_F(OutputWindowTest, PaintsTheVisibleRowsFromTheViewInAnsi) {
  WriteSystemIni("[Codepages]\nOEM=437\nANSI=1252\n");
  AppendNumberedLines(1000);
  ASSERT_EQ(AppendLine("     CAF\x82.TXT", File), 0);  // 0x82 is e acute in code page 437
  ASSERT_EQ(ShowOutputWindow(), 0);
  Scroll(SB_THUMBPOSITION, 50);  // well inside the second block

  RECT client;
  GetClientRect(outputWindow, &client);
  const int rows = (client.bottom + lineHeight - 1) / lineHeight;
  std::vector<platform::DrawnText> painted = Painted();
  ASSERT_EQ(static_cast<int>(painted.size()), rows) << "the rows the client area shows, no more";
  for (int row = 0; row < rows; ++row) {
    EXPECT_EQ(painted[row].x, 0);
    EXPECT_EQ(painted[row].y, row * lineHeight);
    EXPECT_EQ(painted[row].text, NumberedLine(viewTopIndex + row));
  }

  Send(NavLastLine);
  painted = Painted();
  ASSERT_EQ(painted.size(), 1u) << "only the last line is left to show";
  EXPECT_EQ(painted[0].text, "     CAF\xE9.TXT") << "shown in ANSI";
}

// The list of the double-click cases, one line a row from the first.
const char* const kClickList[][2] = {
    {"0", "Start time: Wed Dec 16 12:00:00 2026"},
    {"1", "     ORPHAN.TXT         10  1 January 2026   12:00:00"},
    {"2", "C:\\DOCS"},
    {"1", "     README.TXT      1,234  1 January 2026   12:00:00 ARC"},
    {"1", "     \"My File.txt\"     7  1 January 2026   12:00:00"},
    {"3", "C:\\DOCS(FOO.ZIP/SUB/)"},
    {"1", "     \"say \"\"hi\"\".txt\"  7  1 January 2026   12:00:00 CRC:1234abcd"},
    {"3", "C:\\(OLD.LZH)"},
    {"1", "     LAST.DOC            9  1 January 2026   12:00:00 CRC:12ab"},
};

TEST_F(OutputWindowTest, DoubleClickOpensTheFileUnderItsHeading) {
  for (const auto& line : kClickList)
    ASSERT_EQ(AppendLine(line[1], static_cast<WORD>(line[0][0] - '0')), 0);
  ASSERT_EQ(ShowOutputWindow(), 0);

  // The row clicked (with the view moved down first by SKIP lines); what was opened, if anything.
  const struct {
    int skip;
    int row;
    const char* heading;
    const char* name;
  } kCases[] = {
      {0, 0, nullptr, nullptr},  // header line
      {0, 2, nullptr, nullptr},  // Directory line
      {0, 5, nullptr, nullptr},  // Archive line
      {0, 3, "C:\\DOCS", "README.TXT"},
      {0, 4, "C:\\DOCS", "My File.txt"},
      {0, 6, "C:\\DOCS(FOO.ZIP/SUB/)", "say \"hi\".txt"},
      {0, 8, "C:\\(OLD.LZH)", "LAST.DOC"},
      {0, 30, "C:\\(OLD.LZH)", "LAST.DOC"},  // below the list: its last line
      {3, 0, "C:\\DOCS", "README.TXT"},      // rows count from the first visible line
      {3, 1, "C:\\DOCS", "My File.txt"},
  };
  std::string script;
  for (const auto& c : kCases) {
    for (int i = 0; i < c.skip; ++i) script += "type (\n";  // code 40, typed
    script += "dblclick \"Trawler Output \" 10 " + std::to_string(c.row * lineHeight + 2) + "\n";
    script += "type $\n";  // code 36: back to the first line
  }
  RunLoopWithScript(script);

  std::vector<std::pair<std::string, std::string>> expected;
  for (const auto& c : kCases)
    if (c.heading != nullptr) expected.emplace_back(c.heading, c.name);
  EXPECT_EQ(Opened(), expected);
  EXPECT_TRUE(shown_.empty());
}

// A heading and a file line past the short list's 255 characters are painted whole (the window
// clips them; nothing wraps) and a double-click hands the whole heading to the opener.
TEST_F(OutputWindowTest, LongLinesArePaintedWholeAndOpenedUnderTheirWholeHeading) {
  std::string heading = "C:";
  while (heading.size() < 4000) heading += "\\deep_folder";
  const std::string name = std::string(250, 'n') + ".txt";
  const std::string file = "     " + name + "         10  1 January 2026   12:00:00";
  ASSERT_EQ(AppendLine(heading.c_str(), Directory), 0);
  ASSERT_EQ(AppendLine(file.c_str(), File), 0);
  ASSERT_EQ(ShowOutputWindow(), 0);
  const std::vector<platform::DrawnText> painted = Painted();
  ASSERT_EQ(painted.size(), 2u);
  EXPECT_EQ(painted[0].text, heading);
  EXPECT_EQ(painted[1].text, file);
  RunLoopWithScript("dblclick \"Trawler Output \" 10 " + std::to_string(lineHeight + 2) + "\n");
  EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, std::string>>{{heading, name}}));
}

TEST_F(OutputWindowTest, DoubleClickWithoutAHeadingAboveSaysSo) {
  WriteSystemIni("[Codepages]\nOEM=437\nANSI=1252\n");
  ASSERT_EQ(AppendLine("Start time: Wed Dec 16 12:00:00 2026", Info), 0);
  ASSERT_EQ(AppendLine("     CAF\x82.TXT         10", File), 0);
  ASSERT_EQ(AppendLine("C:\\D\x82J\x85", Directory), 0);  // "déjà" in code page 437
  ASSERT_EQ(AppendLine("     NEXT.TXT         10", File), 0);
  ASSERT_EQ(ShowOutputWindow(), 0);
  RunLoopWithScript("dblclick \"Trawler Output \" 5 " + std::to_string(lineHeight + 1) + "\n" +
                    "dblclick \"Trawler Output \" 5 " + std::to_string(3 * lineHeight + 1) + "\n");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Could not determine location of CAF\xE9.TXT");
  EXPECT_FALSE(shown_[0].hasCaption);
  EXPECT_EQ(shown_[0].type & 0x0F, static_cast<UINT>(MB_OK));
  ASSERT_EQ(Opened().size(), 1u) << "the heading and the name go over in ANSI";
  EXPECT_EQ(Opened()[0], std::make_pair(std::string("C:\\D\xE9J\xE0"), std::string("NEXT.TXT")));
}

TEST_F(OutputWindowTest, SystemCloseClearsThroughTheFindPanelAndOtherClosesOnlyDestroy) {
  AppendNumberedLines(5);
  ASSERT_EQ(ShowOutputWindow(), 0);
  HWND window = outputWindow;
  RunLoopWithScript("key Alt+F4\n");
  EXPECT_EQ(PanelCommands(), std::vector<WPARAM>{IDC_CLEAR});
  EXPECT_TRUE(IsWindow(window)) << "the panel's Clear destroys the window, not the close";
  EXPECT_TRUE(IsWindow(mainWindow));

  SendMessage(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(outputWindow, nullptr) << "nothing may use the destroyed window";
  EXPECT_EQ(listFont, nullptr);
  EXPECT_EQ(lineCount, 5u) << "the list stays";
  EXPECT_EQ(PanelCommands().size(), 1u);
}

}  // namespace
}  // namespace shelltest
