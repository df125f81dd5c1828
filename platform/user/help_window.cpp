// WinHelp and the help window: the help file laid out by LayoutHelpText, with a scroll bar, the
// reading keys and the mouse wheel.
#include "platform/user/help_window.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/dos/path_map.h"
#include "platform/kernel/regular_file.h"
#include "platform/user/help_layout.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

constexpr const char* kHelpClassName = "TrawlerHelp";
constexpr int kMargin = 8;  // pixels between the text and the window's edges

// The help program's own words about itself, for HELP_HELPONHELP.
const char* const kHelpOnHelp =
    "# Using Help\n"
    "\n"
    "The help window shows the help file of the program that opened it.\n"
    "\n"
    "| Key | Does |\n"
    "|-----|------|\n"
    "| Up, Down | one line up or down |\n"
    "| Page Up, Page Down | one window up or down |\n"
    "| Home, End | to the beginning, to the end |\n"
    "| Esc, Alt+F4 | close the help window |\n"
    "\n"
    "The mouse wheel and the scroll bar scroll as well.\n";

// A font of the help window for a set of style bits, with its measures.
struct HelpFont {
  HFONT font = nullptr;
  int height = 0;
  int ascent = 0;
};

struct HelpState {
  HWND window = nullptr;
  std::string text;  // the help file, host text
  std::vector<HelpLine> lines;
  int laidOutWidth = -1;
  int first = 0;  // the first line shown
  std::array<HelpFont, 64> fonts{};
};

HelpState& Help() {
  static HelpState help;
  return help;
}

// The font for STYLE, made on first use.
const HelpFont& FontFor(HDC dc, unsigned style) {
  HelpFont& font = Help().fonts[style & 63];
  if (font.font) return font;
  int height = (style & kHelpHeading1) ? -20 : (style & kHelpHeading2) ? -16 : -13;
  bool code = style & kHelpCode;
  font.font = CreateFont(height, 0, 0, 0, (style & kHelpBold) ? FW_BOLD : FW_NORMAL,
                         (style & kHelpItalic) ? 1 : 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         code ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS),
                         code ? "Courier New" : "MS Sans Serif");
  HFONT old = SelectObject(dc, font.font);
  TEXTMETRIC metrics{};
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  font.height = std::max(1, metrics.tmHeight + metrics.tmExternalLeading);
  font.ascent = metrics.tmAscent;
  return font;
}

void DeleteFonts() {
  for (HelpFont& font : Help().fonts) {
    if (font.font) DeleteObject(font.font);
    font = HelpFont{};
  }
}

int ClientHeight() {
  RECT client;
  GetClientRect(Help().window, &client);
  return static_cast<int>(client.bottom);
}

// Lays the text out again when the window's width changed.
void LayOut() {
  HelpState& help = Help();
  RECT client;
  GetClientRect(help.window, &client);
  int width = std::max(1, static_cast<int>(client.right) - 2 * kMargin);
  if (width == help.laidOutWidth) return;
  HDC dc = GetDC(help.window);
  HelpMetrics metrics{
      [dc](const std::string& text, unsigned style) {
        HFONT old = SelectObject(dc, FontFor(dc, style).font);
        int extent = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
        SelectObject(dc, old);
        return extent;
      },
      [dc](unsigned style) { return FontFor(dc, style).height; }};
  help.lines = LayoutHelpText(help.text, width, metrics);
  ReleaseDC(help.window, dc);
  help.laidOutWidth = width;
}

// The number of whole lines shown from line FIRST on (at least one).
int PageFrom(int first) {
  const HelpState& help = Help();
  int height = ClientHeight();
  int count = 0;
  for (int i = first, y = 0; i < static_cast<int>(help.lines.size()); ++i, ++count) {
    y += help.lines[i].height;
    if (y > height) break;
  }
  return std::max(1, count);
}

// The highest first line: the one from which the last line just shows.
int LastFirstLine() {
  const HelpState& help = Help();
  int height = ClientHeight();
  int first = static_cast<int>(help.lines.size());
  for (int y = 0; first > 0 && y + help.lines[first - 1].height <= height; --first)
    y += help.lines[first - 1].height;
  return std::min(first, std::max(0, static_cast<int>(help.lines.size()) - 1));
}

// Shows the text from line FIRST (kept within the text) and sets the scroll bar.
void ScrollTo(int first) {
  HelpState& help = Help();
  LayOut();
  int last = LastFirstLine();
  help.first = std::clamp(first, 0, last);
  SetScrollRange(help.window, SB_VERT, 0, std::max(last, 0), FALSE);
  SetScrollPos(help.window, SB_VERT, help.first, TRUE);
  InvalidateRect(help.window, nullptr, TRUE);
}

void Paint(HWND handle) {
  HelpState& help = Help();
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle, &paint);
  LayOut();
  SetBkMode(dc, TRANSPARENT);
  HFONT old = SelectObject(dc, static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)));
  int height = ClientHeight();
  for (int i = help.first, y = 0; i < static_cast<int>(help.lines.size()) && y < height; ++i) {
    const HelpLine& line = help.lines[i];
    int ascent = 0;
    for (const HelpRun& run : line.runs) ascent = std::max(ascent, FontFor(dc, run.style).ascent);
    for (const HelpRun& run : line.runs) {
      const HelpFont& font = FontFor(dc, run.style);
      SelectObject(dc, font.font);
      TextOut(dc, kMargin + run.x, y + ascent - font.ascent, run.text.c_str(),
              static_cast<int>(run.text.size()));
    }
    y += line.height;
  }
  SelectObject(dc, old);
  EndPaint(handle, &paint);
}

// The first line after a scroll bar action CODE at POSITION.
int ScrolledLine(WPARAM code, int position) {
  const HelpState& help = Help();
  switch (code) {
    case SB_LINEUP: return help.first - 1;
    case SB_LINEDOWN: return help.first + 1;
    case SB_PAGEUP: return help.first - PageFrom(help.first);
    case SB_PAGEDOWN: return help.first + PageFrom(help.first);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return position;
    case SB_TOP: return 0;
    case SB_BOTTOM: return static_cast<int>(help.lines.size());
    default: return help.first;
  }
}

// The scroll bar action of the reading key KEY, or -1 for another key.
int ScrollCodeForKey(WPARAM key) {
  switch (key) {
    case VK_UP: return SB_LINEUP;
    case VK_DOWN: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
  }
}

LRESULT CALLBACK HelpProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  HelpState& help = Help();
  switch (message) {
    case WM_PAINT: Paint(handle); return 0;
    case WM_SIZE:
      if (handle == help.window) ScrollTo(help.first);  // not while CreateWindow runs
      return 0;
    case WM_VSCROLL: {
      int before = help.first;
      int target = ScrolledLine(wParam, LOWORD(lParam));
      if (target != before || wParam == SB_THUMBPOSITION) ScrollTo(target);
      return 0;
    }
    case WM_KEYDOWN: {
      if (wParam == VK_ESCAPE) {
        DestroyWindow(handle);
      } else if (int code = ScrollCodeForKey(wParam); code >= 0) {
        ScrollTo(ScrolledLine(static_cast<WPARAM>(code), 0));
      }
      return 0;
    }
    case WM_DESTROY:
      help.window = nullptr;
      help.lines.clear();
      help.text.clear();
      DeleteFonts();
      return 0;
    default: return DefWindowProc(handle, message, wParam, lParam);
  }
}

void ShowHelp(const std::string& title, const std::string& text) {
  HelpState& help = Help();
  if (!FindWindowClass(kHelpClassName)) {
    WNDCLASS info{};
    info.lpfnWndProc = HelpProc;
    info.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    info.hCursor = LoadCursor(nullptr, IDC_ARROW);
    info.lpszClassName = kHelpClassName;
    RegisterClass(&info);
  }
  if (!IsWindow(help.window))
    help.window = CreateWindow(kHelpClassName, "", WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT,
                               0, 560, 420, nullptr, nullptr, nullptr, nullptr);
  help.text = text;
  help.laidOutWidth = -1;
  SetWindowText(help.window, title.c_str());
  ShowWindow(help.window, SW_SHOWNORMAL);
  SetActiveWindow(help.window);
  SetFocus(help.window);
  ScrollTo(0);
}

}  // namespace

bool BelongsToHelp(HWND window) {
  HWND help = Help().window;
  return help && window && (window == help || IsChild(help, window));
}

void DeliverHelpMessage(const MSG& message) {
  TranslateMessage(&message);
  DispatchMessage(&message);
}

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
  std::string text;
  // A FIFO or a device in the help file's place is not read: it would hang the program.
  if (name.empty() || DosToHostPath(name.c_str(), host) != 0 || !ReadRegularFile(host, text)) {
    std::string message = "Cannot find the help file " + name + ".";
    MessageBox(window, message.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  size_t separator = name.find_last_of("\\:");
  std::string base = name.substr(separator == std::string::npos ? 0 : separator + 1);
  AnsiUpper(base.data());
  ShowHelp("Help - " + base, text);
  return TRUE;
}
