// A clean window manager in a temporary Windows directory, and a window class whose procedure
// records every message it gets, for message-sequence tests.
#ifndef TRAWL_TESTS_SUPPORT_WINDOW_RECORDER_H
#define TRAWL_TESTS_SUPPORT_WINDOW_RECORDER_H

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/user/input.h"
#include "platform/user/window.h"
#include "platform/win16.h"
#include "tests/support/temp_dir.h"

namespace usertest {

// "name:MESSAGE" for each message a recording window received, in order; WM_COMMAND, WM_VSCROLL
// and WM_HSCROLL are logged with their wParam ("main:COMMAND 402"), WM_SYSCOMMAND with its wParam
// in hex ("main:SYSCOMMAND F060"), WM_MENUSELECT with wParam, flags and menu number in hex
// ("main:MENUSELECT F060 2000 1C"), WM_INITMENUPOPUP for the system menu as "INITMENUPOPUP system".
std::vector<std::string>& Log();
// VALUE in upper-case hex without a prefix, as the log writes numbers.
std::string Hex(std::uintptr_t value);
// Names a window for the log. Recording windows are named after their creation title.
void Name(HWND window, const std::string& name);
// The name of a message number (WM_CREATE -> "CREATE"), or its number in hex.
std::string MessageName(UINT message);
// The class "Recorder": logs each message with the names above and passes it on to
// DefWindowProc. Registered by the fixture.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The wParam of every WM_SIZE that a window of SizeRecordingProc received, in order.
std::vector<WPARAM>& SizeCodes();
// Records like RecordingProc and adds each WM_SIZE code to SizeCodes().
LRESULT CALLBACK SizeRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Removes and dispatches every waiting message, WM_PAINT included; returns how many.
int PumpMessages();
// Calls PumpMessages and then DONE every 10 ms, for up to three seconds, until DONE returns
// true, as a test waits for input sent from outside to arrive. Returns DONE's last answer.
bool PumpUntil(const std::function<bool()>& done);

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Runs a program's message loop (TranslateMessage, DispatchMessage) while the automation SCRIPT
  // runs, until the script ends; returns the exit status the script ended with.
  int RunScript(const std::string& script);

  // A recording window titled and named NAME.
  HWND Make(const std::string& name, DWORD style, HWND parent = nullptr, int id = 0,
            RECT rect = {10, 20, 210, 170});

  trawltest::TempDir dir_;
  trawltest::ScopedEnv windir_;
};

}  // namespace usertest

#endif
