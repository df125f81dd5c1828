// The output window's tests: the program's real main window and Find panel, the routine that
// opens a listed file and the Find panel's Clear replaced by recorders, and a list of numbered
// lines long enough to fill several store blocks.
#ifndef TRAWL_TESTS_RESULTS_OUTPUT_WINDOW_FIXTURE_H
#define TRAWL_TESTS_RESULTS_OUTPUT_WINDOW_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/init_instance.h"
#include "app/window_classes.h"
#include "platform/user/window.h"
#include "resources/resource_ids.h"
#include "results/output_window.h"
#include "results/result_store.h"
#include "results/view_position.h"
#include "tests/app/shell_fixture.h"

namespace shelltest {

// The (heading, name) pairs handed to the opener, and the commands that reached the Find panel
// (kept from it, so that the panel's own Clear does not destroy the window under the test).
inline std::vector<std::pair<std::string, std::string>>& Opened() {
  static std::vector<std::pair<std::string, std::string>> opened;
  return opened;
}
inline std::vector<WPARAM>& PanelCommands() {
  static std::vector<WPARAM> commands;
  return commands;
}
inline WNDPROC panelProcedure;

inline void RecordOpening(LPCSTR heading, LPCSTR name) { Opened().emplace_back(heading, name); }

inline LRESULT CALLBACK RecordingPanelProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_COMMAND && wParam == IDC_CLEAR && lParam == 0) {
    PanelCommands().push_back(wParam);
    return 0;
  }
  return CallWindowProc(panelProcedure, window, message, wParam, lParam);
}

// Line INDEX of the numbered list, long enough that 1,500 lines take four blocks.
inline std::string NumberedLine(int index) {
  char text[16];
  std::snprintf(text, sizeof text, "LINE %05d ", index);
  return text + std::string(140, '.');
}

class OutputWindowTest : public ShellTest {
 protected:
  // Creates the program's windows (on the display chosen by then) and puts the recorders in.
  void SetUp() override {
    ASSERT_TRUE(RegisterWindowClasses(Instance()));
    ASSERT_TRUE(InitInstance(Instance(), SW_SHOWNORMAL));
    panelProcedure = SubclassWindow(findPanel, RecordingPanelProc);
    SetListedFileOpenerForTests(RecordOpening);
    Opened().clear();
    PanelCommands().clear();
    ClearStore();
  }
  void TearDown() override {
    SetListedFileOpenerForTests(nullptr);
    ClearStore();
  }

  static void AppendNumberedLines(int count) {
    for (int i = 0; i < count; ++i) ASSERT_EQ(AppendLine(NumberedLine(i).c_str(), Info), 0);
  }

  // The text of the first visible line, or "" when it cannot be read.
  static std::string TopLine() {
    char text[LineSize];
    return ReadLine(text, nullptr, nullptr, viewTop) == 0 ? text : "";
  }

  static void Send(WPARAM code) { SendMessage(outputWindow, WM_CHAR, code, 0); }
  static void Scroll(WPARAM code, WORD position = 0) {
    SendMessage(outputWindow, WM_VSCROLL, code, MAKELONG(position, 0));
  }

  // Lines a page moves: the rows of the outer height less the caption, less one.
  static DWORD PageStep() {
    RECT frame;
    GetWindowRect(outputWindow, &frame);
    return (frame.bottom - frame.top - GetSystemMetrics(SM_CYCAPTION)) / lineHeight - 1;
  }

  // The texts the output window painted last, top to bottom.
  static std::vector<platform::DrawnText> Painted() {
    std::vector<platform::DrawnText> texts;
    for (const platform::PaintedText& item : platform::FindWindowObject(outputWindow)->painted)
      texts.push_back(item.text);
    return texts;
  }
};

}  // namespace shelltest

#endif
