// WinHelp: the platform's help window, showing a plain-text (or Markdown) help file.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/path_map.h"
#include "platform/text/codepage.h"
#include "platform/user/control.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Shows help text in one shared window. WinHelp maps the DOS path to a host file, reads it whole
// and passes it to ShowHelp, which splits it into ANSI lines and creates the window if there is
// none. Painting and the keys then work from the lines and the first visible index kept in Help().
// A later request puts new text in the same window, and destroying the window clears the handle
// and the lines, so that the next request starts afresh.
constexpr const char* kHelpClassName = "TrawlerHelp";

struct HelpState {
  HWND window = nullptr;
  std::vector<std::string> lines;  // ANSI
  int first = 0;                   // the first line shown
};

HelpState& Help() {
  static HelpState help;
  return help;
}

// The help program's own words about itself, for HELP_HELPONHELP.
const char* kHelpOnHelp =
    "Using Help\n"
    "\n"
    "The help window shows the help file of the program that opened it.\n"
    "\n"
    "Up and Down move one line, Page Up and Page Down one page,\n"
    "Home and End to the beginning and the end. Esc closes the window.";

// Measures the same font that WM_PAINT draws with, so that scrolling and drawing agree on the line
// height. The result is at least 1 because callers divide by it.
int LineHeight(HWND window) {
  HDC dc = GetDC(window);
  HFONT old = SelectObject(dc, static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return std::max(1, tm.tmHeight);
}

// Limits FIRST so that the last page stays full: with 100 lines and 24 to a page, the largest
// first line is 76. A text shorter than a page stays at 0. The keys can therefore pass values out
// of range, such as -1 for Up at the top or the line count for End.
void ScrollTo(int first) {
  HelpState& help = Help();
  RECT client;
  GetClientRect(help.window, &client);
  int page = std::max(1, static_cast<int>(client.bottom) / LineHeight(help.window));
  int last = std::max(0, static_cast<int>(help.lines.size()) - page);
  help.first = std::clamp(first, 0, last);
  InvalidateRect(help.window, nullptr, TRUE);
}

LRESULT CALLBACK HelpProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  HelpState& help = Help();
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      HFONT old = SelectObject(dc, static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)));
      SetBkMode(dc, TRANSPARENT);
      int height = LineHeight(handle);
      RECT client;
      GetClientRect(handle, &client);
      // Goes on while a line starts inside the client area, so the bottom line may be cut off. The
      // page size counts whole lines, so Page Down brings such a line to the top in full.
      for (int i = help.first, y = 0; i < static_cast<int>(help.lines.size()) && y < client.bottom;
           ++i, y += height)
        TextOut(dc, 4, y, help.lines[i].c_str(), static_cast<int>(help.lines[i].size()));
      SelectObject(dc, old);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_KEYDOWN: {
      RECT client;
      GetClientRect(handle, &client);
      int page = std::max(1, static_cast<int>(client.bottom) / LineHeight(handle));
      switch (wParam) {
        case VK_UP: ScrollTo(help.first - 1); break;
        case VK_DOWN: ScrollTo(help.first + 1); break;
        case VK_PRIOR: ScrollTo(help.first - page); break;
        case VK_NEXT: ScrollTo(help.first + page); break;
        case VK_HOME: ScrollTo(0); break;
        case VK_END: ScrollTo(static_cast<int>(help.lines.size())); break;
        case VK_ESCAPE: DestroyWindow(handle); break;
        default: break;
      }
      return 0;
    }
    case WM_DESTROY:
      help.window = nullptr;
      help.lines.clear();
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

void ShowHelp(const std::string& title, const std::string& text) {
  HelpState& help = Help();
  // Registered when first needed; the lookup keeps later calls from registering the name again.
  if (!FindWindowClass(kHelpClassName)) {
    WNDCLASS info{};
    info.lpfnWndProc = HelpProc;
    // A class brush may be a system colour index plus one, which keeps colour 0 apart from a null
    // brush.
    info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    info.hCursor = LoadCursor(nullptr, IDC_ARROW);
    info.lpszClassName = kHelpClassName;
    RegisterClass(&info);
  }
  help.lines.clear();
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The file is opened in binary mode, so a CR LF ending leaves the CR on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    help.lines.push_back(HostToAnsi(line));
  }
  help.first = 0;
  if (!IsWindow(help.window))
    help.window = CreateWindow(kHelpClassName, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 520, 400,
                               nullptr, nullptr, nullptr, nullptr);
  SetWindowText(help.window, title.c_str());
  ShowWindow(help.window, SW_SHOWNORMAL);
  InvalidateRect(help.window, nullptr, TRUE);
}

}  // namespace
}  // namespace platform

using namespace platform;

BOOL WinHelp(HWND window, LPCSTR file, UINT command, DWORD) {
  if (command == HELP_QUIT) {
    if (IsWindow(Help().window)) DestroyWindow(Help().window);
    return TRUE;
  }
  if (command == HELP_HELPONHELP) {
    ShowHelp("Help - Using Help", kHelpOnHelp);
    return TRUE;
  }
  std::string name = file ? file : "";
  std::string host;
  std::ifstream in;
  // An empty name, a path that cannot be mapped and a file that cannot be opened all end in the
  // same message and FALSE.
  if (!name.empty() && DosToHostPath(name.c_str(), host) == 0) in.open(host, std::ios::binary);
  if (!in.is_open()) {
    std::string message = "Cannot find the help file " + name + ".";
    MessageBox(window, message.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Keeps what follows the last backslash or colon: c:\docs\read.txt is titled READ.TXT, and a
  // name with neither is used whole.
  std::string base = name.substr(name.find_last_of("\\:") == std::string::npos ? 0 : name.find_last_of("\\:") + 1);
  AnsiUpper(base.data());
  ShowHelp("Help - " + base, text.str());
  return TRUE;
}
