/*
 * Records the messages that test windows receive as text and runs the message loops that deliver
 * them. WindowTest resets the platform and registers the class; windows made by Make then send
 * their messages through RecordingProc, which looks up the window's name, appends an entry to the
 * log and lets DefWindowProc act. A test gets messages moving with PumpMessages, PumpUntil or
 * RunScript and compares the log. The log and the names are shared by the whole process and
 * emptied for each fixture.
 */
#include "tests/support/window_recorder.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/display/automation.h"
#include "platform/display/display.h"

namespace usertest {
namespace {

std::map<HWND, std::string>& Names() {
  static std::map<HWND, std::string> names;
  return names;
}

}  // namespace

std::string Hex(std::uintptr_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
  return text;
}

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

void Name(HWND window, const std::string& name) { Names()[window] = name; }

std::string MessageName(UINT message) {
  static const std::map<UINT, const char*> kNames = {
      {WM_CREATE, "CREATE"}, {WM_DESTROY, "DESTROY"}, {WM_MOVE, "MOVE"}, {WM_SIZE, "SIZE"},
      {WM_ACTIVATE, "ACTIVATE"}, {WM_SETFOCUS, "SETFOCUS"}, {WM_KILLFOCUS, "KILLFOCUS"},
      {WM_ENABLE, "ENABLE"}, {WM_SETTEXT, "SETTEXT"}, {WM_GETTEXT, "GETTEXT"},
      {WM_GETTEXTLENGTH, "GETTEXTLENGTH"}, {WM_PAINT, "PAINT"}, {WM_CLOSE, "CLOSE"},
      {WM_ERASEBKGND, "ERASEBKGND"}, {WM_SHOWWINDOW, "SHOWWINDOW"},
      {WM_WINDOWPOSCHANGING, "POSCHANGING"}, {WM_WINDOWPOSCHANGED, "POSCHANGED"},
      {WM_NCCREATE, "NCCREATE"}, {WM_NCDESTROY, "NCDESTROY"}, {WM_NCCALCSIZE, "NCCALCSIZE"},
      {WM_NCPAINT, "NCPAINT"}, {WM_NCACTIVATE, "NCACTIVATE"}, {WM_KEYDOWN, "KEYDOWN"},
      {WM_KEYUP, "KEYUP"}, {WM_CHAR, "CHAR"}, {WM_SYSKEYDOWN, "SYSKEYDOWN"},
      {WM_SYSKEYUP, "SYSKEYUP"}, {WM_SYSCHAR, "SYSCHAR"}, {WM_SYSCOMMAND, "SYSCOMMAND"},
      {WM_PARENTNOTIFY, "PARENTNOTIFY"}, {WM_LBUTTONDOWN, "LBUTTONDOWN"},
      {WM_LBUTTONUP, "LBUTTONUP"}, {WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"},
      {WM_MOUSEACTIVATE, "MOUSEACTIVATE"}, {WM_USER, "USER"}, {WM_COMMAND, "COMMAND"},
      {WM_VSCROLL, "VSCROLL"}, {WM_HSCROLL, "HSCROLL"}, {WM_INITMENU, "INITMENU"},
      {WM_INITMENUPOPUP, "INITMENUPOPUP"}, {WM_MENUSELECT, "MENUSELECT"},
      {WM_NCHITTEST, "NCHITTEST"}, {WM_NCLBUTTONDOWN, "NCLBUTTONDOWN"},
      {WM_NCLBUTTONUP, "NCLBUTTONUP"}, {WM_NCLBUTTONDBLCLK, "NCLBUTTONDBLCLK"},
      {WM_SETCURSOR, "SETCURSOR"}, {WM_MOUSEMOVE, "MOUSEMOVE"},
  };
  // A number missing from the table prints as at least four hex digits: WM_USER is "USER", but
  // WM_USER + 1 is "0x0401".
  auto found = kNames.find(message);
  if (found != kNames.end()) return found->second;
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%04X", message);
  return hex;
}

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // lParam points to the creation data only in this message, so the title has to be taken here. A
  // name already given to the handle is kept, and a message that arrives before any name is logged
  // under "?".
  if (message == WM_NCCREATE && !Names().count(window))
    Names()[window] = reinterpret_cast<const CREATESTRUCT*>(lParam)->lpszName;
  auto named = Names().find(window);
  std::string entry = (named == Names().end() ? std::string("?") : named->second) + ":" +
                      MessageName(message);
  if (message == WM_COMMAND || message == WM_VSCROLL || message == WM_HSCROLL)
    entry += " " + std::to_string(wParam);
  if (message == WM_SYSCOMMAND || message == WM_MENUSELECT) entry += " " + Hex(wParam);
  if (message == WM_MENUSELECT) entry += " " + Hex(LOWORD(lParam)) + " " + Hex(HIWORD(lParam));
  if (message == WM_INITMENUPOPUP) entry += HIWORD(lParam) ? " system" : "";
  // Logged before DefWindowProc runs, because that call can send further messages: a WM_CLOSE
  // entry thus comes before the WM_DESTROY it leads to.
  Log().push_back(entry);
  return DefWindowProc(window, message, wParam, lParam);
}

std::vector<WPARAM>& SizeCodes() {
  static std::vector<WPARAM> codes;
  return codes;
}

// WindowTest registers a class for RecordingProc only, so a test that wants this procedure
// registers its own. The constructor does not empty SizeCodes, so codes stay until a test clears
// them.
LRESULT CALLBACK SizeRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SIZE) SizeCodes().push_back(wParam);
  return RecordingProc(window, message, wParam, lParam);
}

int PumpMessages() {
  int count = 0;
  MSG message;
  // PM_REMOVE does not take WM_PAINT off the queue while the window still has an invalid area, so
  // such a window yields it again and again. The count then ends at 1001.
  while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
    if (++count > 1000) break;  // a window that never validates: stop instead of spinning
  }
  return count;
}

bool PumpUntil(const std::function<bool()>& done) {
  // The 300 rounds of 10 ms make up the three seconds; time spent in handlers and in done comes on
  // top.
  for (int round = 0; round < 300; ++round) {
    PumpMessages();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// windir_ reads dir_, so dir_ must stay declared first in the class. The log and names are cleared
// after the reset, which drops anything the reset itself may have logged.
WindowTest::WindowTest() : windir_("TRAWLER_WINDIR", dir_.path().string()) {
  platform::ResetPlatformForTests();
  Log().clear();
  Names().clear();
  WNDCLASS recorder{};
  recorder.style = CS_DBLCLKS;
  recorder.lpfnWndProc = RecordingProc;
  // A system colour stands in for a brush as its index plus one, so that index 0 differs from no
  // brush.
  recorder.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  recorder.lpszClassName = "Recorder";
  RegisterClass(&recorder);
}

// The result stays -1 when the loop ends without the hook being called. The hook refers to the
// local status, so it is removed before returning.
int WindowTest::RunScript(const std::string& script) {
  int status = -1;
  platform::SetEndProgramHookForTests([&status](int code) { status = code; });
  platform::StartAutomationForTests(script);
  MSG message;
  while (GetMessage(&message, nullptr, 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  platform::StopAutomationForTests();
  platform::SetEndProgramHookForTests(nullptr);
  return status;
}

// This body runs before the members are destroyed, so the window manager is reset while the
// temporary folder and its variable still exist.
WindowTest::~WindowTest() {
  platform::StopAutomationForTests();
  platform::ResetWindowManagerForTests();
}

// CreateWindow wants a size, not corners: the default rectangle gives 200 by 150 pixels at 10, 20.
// The menu argument carries the control id for a child window, and id 0 becomes a null menu.
HWND WindowTest::Make(const std::string& name, DWORD style, HWND parent, int id, RECT rect) {
  return CreateWindow("Recorder", name.c_str(), style, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, parent,
                      reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
}

}  // namespace usertest
