// The SDL backend under Xvfb: host windows found by title take typed keys; host moves and sizes
// made with xdotool are followed (and not handed back); host state, wheel, right button and key
// events pushed into SDL's queue arrive as our messages; the caret blinks on the host window
// alone. One X server serves the whole suite, because SDL keeps its display connection for the
// life of the process. Skipped when Xvfb or xdotool is missing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/display/window_dump.h"
#include "platform/user/caret.h"
#include "platform/user/message_queue.h"
#include "tests/support/raised_panel.h"
#include "tests/support/window_recorder.h"
#include "tests/support/xvfb_server.h"

namespace {

using usertest::Log;
using Sequence = std::vector<std::string>;

// Runs COMMAND and returns its standard output, or an empty string when it fails.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pclose(pipe) != 0) out.clear();
  }
  return out;
}

// Key and character messages as "KEYDOWN 0x37", "KEYDOWN 0x42 again" (previous-state bit set)
// and "CHAR /", for the window that records them.
std::vector<std::string>& KeyLog() {
  static std::vector<std::string> log;
  return log;
}

LRESULT CALLBACK KeyRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  char entry[48];
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    std::snprintf(entry, sizeof entry, "%s 0x%02X%s", message == WM_KEYDOWN ? "KEYDOWN" : "SYSKEYDOWN",
                  static_cast<unsigned>(wParam), (lParam & (1L << 30)) ? " again" : "");
    KeyLog().push_back(entry);
  } else if (message == WM_CHAR || message == WM_SYSCHAR) {
    std::snprintf(entry, sizeof entry, "%s %c", message == WM_CHAR ? "CHAR" : "SYSCHAR",
                  static_cast<char>(wParam));
    KeyLog().push_back(entry);
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class SdlUnderXvfb : public usertest::WindowTest {
 protected:
  // One Xvfb server for the suite. SDL keeps its connection to it (closing it would unload the
  // X libraries under the leak checker); nothing uses it after the suite.
  static void SetUpTestSuite() {
    server_ = new trawltest::XvfbServer();
    display_ = server_->display();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    if (display_.empty()) GTEST_SKIP() << "Xvfb or xdotool is not installed, or Xvfb did not start";
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("TRAWLER_DISPLAY", "sdl", 1);
    platform::ResetDisplayForTests();
    ASSERT_STREQ(platform::ActiveDisplay().name, "sdl");
    KeyLog().clear();
    usertest::SizeCodes().clear();
  }
  void TearDown() override {
    platform::ResetWindowManagerForTests();
    unsetenv("DISPLAY");
    setenv("TRAWLER_DISPLAY", "headless", 1);
    platform::ResetDisplayForTests();
  }

  // Handles input for up to two seconds, until DONE says so; returns DONE's last answer.
  static bool PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 200; ++round) {
      usertest::PumpMessages();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Runs xdotool with ARGUMENTS on the test's display; its standard output.
  static std::string Xdotool(const std::string& arguments) {
    return Output("DISPLAY=" + display_ + " timeout 10 xdotool " + arguments);
  }

  // The X window id of our host window titled TITLE.
  static std::string XWindowTitled(const std::string& title) {
    std::string id = Xdotool("search --sync --name '" + title + "'");
    return id.substr(0, id.find('\n'));
  }

  // The SDL window titled TITLE, or null.
  static SDL_Window* HostTitled(const std::string& title) {
    for (Uint32 id = 1; id < 1000; ++id)
      if (SDL_Window* host = SDL_GetWindowFromID(id); host && title == SDL_GetWindowTitle(host))
        return host;
    return nullptr;
  }

  // POINT (our screen pixels) in the coordinates of host window HOST.
  static POINT OnHost(SDL_Window* host, POINT point) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(host, &x, &y);
    return {point.x - x, point.y - y};
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event WindowEvent(SDL_Window* host, Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(host);
    event.window.event = kind;
    return event;
  }

  inline static trawltest::XvfbServer* server_ = nullptr;
  inline static std::string display_;
};

TEST_F(SdlUnderXvfb, HostWindowIsFoundByTitleAndTakesTypedKeys) {
  HWND main = Make("Trawler End To End", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                   nullptr, 0, {20, 20, 320, 220});
  usertest::PumpMessages();
  std::string id = XWindowTitled("Trawler End To End");
  ASSERT_FALSE(id.empty()) << "xdotool did not find the window";
  Output("DISPLAY=" + display_ + " xdotool windowfocus --sync " + id +
         " && DISPLAY=" + display_ + " xdotool type --delay 20 'abc'");
  auto characters = [] {
    return std::count(Log().begin(), Log().end(), "Trawler End To End:CHAR");
  };
  PumpUntil([&] { return characters() >= 3; });
  EXPECT_EQ(characters(), 3);
  EXPECT_EQ(GetFocus(), main);
}

TEST_F(SdlUnderXvfb, HostMovesAndSizesAreFollowedAndNotHandedBack) {
  const std::string title = "Trawler Geometry";
  HWND main = Make(title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE,
                   nullptr, 0, {40, 40, 340, 260});
  usertest::PumpMessages();
  std::string id = XWindowTitled(title);
  ASSERT_FALSE(id.empty());
  SDL_Window* host = HostTitled(title);
  ASSERT_NE(host, nullptr);
  int hostX = 0, hostY = 0;
  SDL_GetWindowPosition(host, &hostX, &hostY);
  RECT before;
  GetWindowRect(main, &before);

  Log().clear();
  Xdotool("windowmove --sync " + id + " " + std::to_string(hostX + 37) + " " + std::to_string(hostY + 23));
  RECT moved{before.left + 37, before.top + 23, before.right + 37, before.bottom + 23};
  RECT now{};
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(main, &now);
    return EqualRect(&now, &moved);
  })) << now.left << "," << now.top << " " << now.right << "," << now.bottom;
  EXPECT_NE(std::find(Log().begin(), Log().end(), title + ":MOVE"), Log().end());
  EXPECT_EQ(std::find(Log().begin(), Log().end(), title + ":SIZE"), Log().end());

  Log().clear();
  int width = 0, height = 0;
  SDL_GetWindowSize(host, &width, &height);
  Xdotool("windowsize --sync " + id + " " + std::to_string(width + 40) + " " + std::to_string(height + 30));
  RECT sized{moved.left, moved.top, moved.right + 40, moved.bottom + 30};
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(main, &now);
    return EqualRect(&now, &sized);
  })) << now.left << "," << now.top << " " << now.right << "," << now.bottom;
  EXPECT_NE(std::find(Log().begin(), Log().end(), title + ":SIZE"), Log().end());
  EXPECT_NE(std::find(Log().begin(), Log().end(), title + ":PAINT"), Log().end()) << "repainted";
  cairo_surface_t* surface = platform::FindWindowObject(main)->surface;
  EXPECT_EQ(cairo_image_surface_get_width(surface), sized.right - sized.left);
  EXPECT_EQ(cairo_image_surface_get_height(surface), sized.bottom - sized.top);

  // The host keeps the geometry xdotool gave it: nothing was handed back as a new move.
  PumpUntil([] { return false; });
  std::istringstream geometry(Xdotool("getwindowgeometry --shell " + id));
  std::string line, expectedX = "X=" + std::to_string(hostX + 37),
                    expectedWidth = "WIDTH=" + std::to_string(width + 40);
  bool sawX = false, sawWidth = false;
  while (std::getline(geometry, line)) {
    sawX |= line == expectedX;
    sawWidth |= line == expectedWidth;
  }
  EXPECT_TRUE(sawX && sawWidth) << Xdotool("getwindowgeometry --shell " + id);
  std::ostringstream rect;
  rect << "\"rect\": [" << sized.left << ", " << sized.top << ", " << sized.right << ", " << sized.bottom << "]";
  EXPECT_NE(platform::DumpWindowsAsJson().find(rect.str()), std::string::npos) << rect.str();
}

TEST_F(SdlUnderXvfb, MinimizedAndRestoredHostWindowsTakeOurStateAndSizeCode) {
  const std::string title = "Trawler State";
  HWND main = Make(title, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE,
                   nullptr, 0, {40, 40, 340, 260});
  SubclassWindow(main, usertest::SizeRecordingProc);
  usertest::PumpMessages();
  SDL_Window* host = HostTitled(title);
  ASSERT_NE(host, nullptr);
  RECT before;
  GetWindowRect(main, &before);

  Push(WindowEvent(host, SDL_WINDOWEVENT_MINIMIZED));
  usertest::PumpMessages();
  EXPECT_TRUE(IsIconic(main));
  EXPECT_EQ(usertest::SizeCodes(), (std::vector<WPARAM>{SIZE_MINIMIZED}));

  Log().clear();
  Push(WindowEvent(host, SDL_WINDOWEVENT_RESTORED));
  usertest::PumpMessages();
  EXPECT_FALSE(IsIconic(main));
  EXPECT_EQ(usertest::SizeCodes(), (std::vector<WPARAM>{SIZE_MINIMIZED, SIZE_RESTORED}));
  EXPECT_NE(std::find(Log().begin(), Log().end(), title + ":PAINT"), Log().end()) << "repainted";
  RECT after;
  GetWindowRect(main, &after);
  EXPECT_TRUE(EqualRect(&before, &after)) << "the host kept its geometry, and so do we";

  // A second minimize event for a minimized window changes nothing.
  Push(WindowEvent(host, SDL_WINDOWEVENT_MINIMIZED));
  Push(WindowEvent(host, SDL_WINDOWEVENT_MINIMIZED));
  usertest::PumpMessages();
  EXPECT_EQ(usertest::SizeCodes().size(), 3u);
  Push(WindowEvent(host, SDL_WINDOWEVENT_RESTORED));
  usertest::PumpMessages();

  // Maximized by the host: our window is zoomed (WM_SIZE says so) and restored again to its
  // place. There is no window manager here, so the host takes our maximized size from us.
  usertest::SizeCodes().clear();
  Push(WindowEvent(host, SDL_WINDOWEVENT_MAXIMIZED));
  usertest::PumpMessages();
  EXPECT_TRUE(IsZoomed(main));
  ASSERT_FALSE(usertest::SizeCodes().empty());
  EXPECT_EQ(usertest::SizeCodes().front(), static_cast<WPARAM>(SIZE_MAXIMIZED));
  Push(WindowEvent(host, SDL_WINDOWEVENT_RESTORED));
  EXPECT_TRUE(PumpUntil([&] {
    GetWindowRect(main, &after);
    return !IsZoomed(main) && EqualRect(&before, &after);
  })) << after.left << "," << after.top << " " << after.right << "," << after.bottom;

  // Maximized by us: with no window manager to maximize it, the host takes our size.
  ShowWindow(main, SW_SHOWMAXIMIZED);
  int width = 0, height = 0;
  EXPECT_TRUE(PumpUntil([&] {
    SDL_GetWindowSize(host, &width, &height);
    return width > 900;
  })) << width << "x" << height;
}

TEST_F(SdlUnderXvfb, HostFocusActivatesOurWindow) {
  HWND first = Make("Trawler First", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {20, 20, 220, 160});
  HWND second = Make("Trawler Second", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {300, 20, 500, 160});
  usertest::PumpMessages();
  ASSERT_EQ(GetActiveWindow(), second);
  std::string id = XWindowTitled("Trawler First");
  ASSERT_FALSE(id.empty());
  Xdotool("windowfocus --sync " + id);
  EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == first; }));
}

TEST_F(SdlUnderXvfb, WheelScrollsTheWindowUnderThePointerAndRightClicksArrive) {
  const std::string title = "Trawler Wheel";
  HWND main = Make(title, WS_OVERLAPPED | WS_CAPTION | WS_VSCROLL | WS_VISIBLE, nullptr, 0,
                   {20, 20, 320, 260});
  HWND child = Make("child", WS_CHILD | WS_VISIBLE, main, 1, {10, 10, 110, 60});
  usertest::PumpMessages();
  SDL_Window* host = HostTitled(title);
  ASSERT_NE(host, nullptr);
  POINT inChild{20, 20};
  ClientToScreen(main, &inChild);
  ASSERT_EQ(WindowFromPoint(inChild), child) << "the child has no scroll bar: its parent scrolls";
  POINT at = OnHost(host, inChild);

  struct Case {
    Sint32 y;
    Uint32 direction;
    Sequence expected;
  } cases[] = {
      {1, SDL_MOUSEWHEEL_NORMAL,
       {title + ":VSCROLL 0", title + ":VSCROLL 0", title + ":VSCROLL 0", title + ":VSCROLL 8"}},
      {-1, SDL_MOUSEWHEEL_NORMAL,
       {title + ":VSCROLL 1", title + ":VSCROLL 1", title + ":VSCROLL 1", title + ":VSCROLL 8"}},
      {1, SDL_MOUSEWHEEL_FLIPPED,
       {title + ":VSCROLL 1", title + ":VSCROLL 1", title + ":VSCROLL 1", title + ":VSCROLL 8"}},
      {0, SDL_MOUSEWHEEL_NORMAL, {}},
  };
  for (const Case& c : cases) {
    Log().clear();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(host);
    wheel.wheel.y = c.y;
    wheel.wheel.direction = c.direction;
    wheel.wheel.mouseX = at.x;
    wheel.wheel.mouseY = at.y;
    Push(wheel);
    usertest::PumpMessages();
    Sequence scrolls;
    for (const std::string& entry : Log())
      if (entry.find("VSCROLL") != std::string::npos) scrolls.push_back(entry);
    EXPECT_EQ(scrolls, c.expected) << c.y << " " << c.direction;
  }

  Log().clear();
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event click{};
    click.type = type;
    click.button.windowID = SDL_GetWindowID(host);
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.clicks = 1;
    click.button.x = at.x;
    click.button.y = at.y;
    Push(click);
  }
  usertest::PumpMessages();
  Sequence buttons;
  for (const std::string& entry : Log())
    if (entry.rfind("child:", 0) == 0 && entry.find("020") != std::string::npos) buttons.push_back(entry);
  EXPECT_EQ(buttons, (Sequence{"child:0x0204", "child:0x0205"})) << "WM_RBUTTONDOWN, WM_RBUTTONUP";
}

TEST_F(SdlUnderXvfb, PressesGoToTheHostWindowThatTookThemAndPairUpIntoDoubleClicks) {
  // The second window lies above the first in our stacking; the host says the press was made on
  // the first (its window manager shows it on top).
  HWND first = Make("Trawler Under", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {20, 20, 320, 260});
  Make("child", WS_CHILD | WS_VISIBLE, first, 1, {10, 10, 110, 60});
  HWND second = Make("Trawler Over", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {20, 20, 320, 260});
  usertest::PumpMessages();
  ASSERT_EQ(GetActiveWindow(), second);
  SDL_Window* host = HostTitled("Trawler Under");
  ASSERT_NE(host, nullptr);
  POINT inChild{20, 20};
  ClientToScreen(first, &inChild);
  POINT at = OnHost(host, inChild);
  Log().clear();
  // A quick run of four presses, as SDL counts them.
  for (Uint8 clicks = 1; clicks <= 4; ++clicks) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event press{};
      press.type = type;
      press.button.windowID = SDL_GetWindowID(host);
      press.button.button = SDL_BUTTON_LEFT;
      press.button.clicks = clicks;
      press.button.x = at.x;
      press.button.y = at.y;
      Push(press);
    }
  }
  usertest::PumpMessages();
  Sequence presses;
  for (const std::string& entry : Log())
    if (entry == "child:LBUTTONDOWN" || entry == "child:LBUTTONDBLCLK" || entry.rfind("Trawler Over:L", 0) == 0)
      presses.push_back(entry);
  EXPECT_EQ(presses, (Sequence{"child:LBUTTONDOWN", "child:LBUTTONDBLCLK", "child:LBUTTONDOWN",
                               "child:LBUTTONDBLCLK"}))
      << "a triple click is one double click and a plain press";
  EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(SdlUnderXvfb, KeysTakeTheirCharactersFromTheHostLayout) {
  WNDCLASS keys{};
  keys.lpfnWndProc = KeyRecordingProc;
  keys.lpszClassName = "KeyRecorder";
  RegisterClass(&keys);
  HWND main = CreateWindow("KeyRecorder", "Trawler Keys", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                           20, 20, 300, 200, nullptr, nullptr, nullptr, nullptr);
  usertest::PumpMessages();
  SetFocus(main);
  struct Press {
    SDL_Keycode key;
    Uint16 modifiers;
    const char* text;  // the text the layout made, or null
    Uint8 repeat;
  };
  struct Case {
    const char* what;
    std::vector<Press> presses;
    Sequence expected;
  } cases[] = {
      {"a layout's own punctuation (Shift+7 on a German layout)", {{SDLK_7, KMOD_SHIFT, "/", 0}},
       {"KEYDOWN 0x37", "CHAR /"}},
      {"an AltGr character: the AltGr key itself is no key of ours", {{SDLK_MODE, 0, nullptr, 0}, {SDLK_q, 0, "@", 0}},
       {"KEYDOWN 0x51", "CHAR @"}},
      {"a plain letter arrives once", {{SDLK_a, 0, "a", 0}}, {"KEYDOWN 0x41", "CHAR a"}},
      {"keypad digit with NumLock", {{SDLK_KP_1, KMOD_NUM, "1", 0}}, {"KEYDOWN 0x61", "CHAR 1"}},
      {"keypad digit without NumLock is End", {{SDLK_KP_1, 0, nullptr, 0}}, {"KEYDOWN 0x23"}},
      {"keypad Enter", {{SDLK_KP_ENTER, 0, nullptr, 0}}, {"KEYDOWN 0x0D", "CHAR \r"}},
      {"F12", {{SDLK_F12, 0, nullptr, 0}}, {"KEYDOWN 0x7B"}},
      {"a key without a key of ours types its text", {{SDLK_MINUS, 0, "-", 0}}, {"CHAR -"}},
      {"a held key repeats with the previous-state bit", {{SDLK_b, 0, "b", 0}, {SDLK_b, 0, "b", 1}},
       {"KEYDOWN 0x42", "CHAR b", "KEYDOWN 0x42 again", "CHAR b"}},
  };
  for (const Case& c : cases) {
    KeyLog().clear();
    for (const Press& press : c.presses) {
      SDL_Event down{};
      down.type = SDL_KEYDOWN;
      down.key.windowID = SDL_GetWindowID(HostTitled("Trawler Keys"));
      down.key.keysym.sym = press.key;
      down.key.keysym.mod = press.modifiers;
      down.key.repeat = press.repeat;
      Push(down);
      if (press.text) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.windowID = down.key.windowID;
        std::strncpy(text.text.text, press.text, sizeof text.text.text - 1);
        Push(text);
      }
    }
    for (auto press = c.presses.rbegin(); press != c.presses.rend(); ++press) {
      if (press->repeat) continue;
      SDL_Event up{};
      up.type = SDL_KEYUP;
      up.key.keysym.sym = press->key;
      up.key.keysym.mod = press->modifiers;
      Push(up);
    }
    usertest::PumpMessages();
    EXPECT_EQ(KeyLog(), c.expected) << c.what;
  }
}

TEST_F(SdlUnderXvfb, TheCaretBlinksOnTheHostWindowAlone) {
  const std::string title = "Trawler Caret";
  HWND main = Make(title, WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {20, 20, 320, 220});
  usertest::PumpMessages();
  SDL_Window* host = HostTitled(title);
  ASSERT_NE(host, nullptr);
  SetFocus(main);
  CreateCaret(main, nullptr, 2, 16);
  SetCaretPos(30, 20);
  ShowCaret(main);
  // A host pixel of the caret, and one of a mark drawn into our surface without presenting it.
  POINT caret{30, 20}, mark{100, 60};
  ClientToScreen(main, &caret);
  ClientToScreen(main, &mark);
  caret = OnHost(host, caret);
  mark = OnHost(host, mark);
  HDC dc = GetDC(main);
  RECT markRect{100, 60, 110, 70};
  InvertRect(dc, &markRect);
  DeleteDC(dc);
  auto hostPixel = [&](POINT at) {
    SDL_Surface* surface = SDL_GetWindowSurface(host);
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + at.y * surface->pitch + at.x * 4, 4);
    return pixel & 0xFFFFFF;
  };
  Uint32 shown = hostPixel(caret), markBefore = hostPixel(mark);

  Log().clear();
  ASSERT_GT(platform::CaretBlinkDelay(), 0u);
  ASSERT_LE(platform::CaretBlinkDelay(), GetCaretBlinkTime());
  platform::AdvanceTickCount(GetCaretBlinkTime());
  // The blink is due: the backend's wait returns at once, having blinked, with nothing queued.
  EXPECT_TRUE(platform::ActiveDisplay().pumpInput(true));
  EXPECT_FALSE(platform::HasPostedMessages());
  EXPECT_NE(hostPixel(caret), shown) << "the caret blinked off";
  EXPECT_EQ(hostPixel(mark), markBefore) << "only the caret's rectangle was presented";
  EXPECT_GT(platform::CaretBlinkDelay(), 0u) << "the next blink is a whole blink time away";
  platform::AdvanceTickCount(GetCaretBlinkTime());
  usertest::PumpMessages();
  EXPECT_EQ(hostPixel(caret), shown) << "and on again";
  EXPECT_TRUE(Log().empty()) << "no message, no repainting";

  // A script's "wait" passes while the caret blinks on.
  EXPECT_EQ(RunScript("advance 1\nwait\nadvance 1\nwait\n"), 0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(SdlUnderXvfb, HostQuitEventsCloseTheMainWindowThenEndTheProgram) {
  // SDL makes its quit event of SIGINT and SIGTERM and of the end of the session.
  std::vector<int> statuses;
  platform::SetEndProgramHookForTests([&](int status) { statuses.push_back(status); });
  HWND main = Make("Trawler Quit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, {20, 20, 320, 220});
  Make("Trawler Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, {60, 60, 360, 260});
  usertest::PumpMessages();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(main); }));
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "Trawler Quit:CLOSE"), 1);
  EXPECT_EQ(std::count(Log().begin(), Log().end(), "Trawler Other:CLOSE"), 0);
  EXPECT_TRUE(statuses.empty());
  Push(quit);
  PumpUntil([&] { return !statuses.empty(); });
  EXPECT_EQ(statuses, std::vector<int>{platform::kSecondQuitStatus});
  platform::SetEndProgramHookForTests(nullptr);
}

TEST_F(SdlUnderXvfb, RealClicksReachControlsUnderGroupBoxesAndTheMenuBar) {
  // Without a window manager on the server, host windows sit where our rectangles put them, so
  // our screen pixels are the server's.
  usertest::RaisedPanel panel("Trawler Clicks", {30, 30, 530, 330});
  usertest::PumpMessages();
  ASSERT_FALSE(XWindowTitled("Trawler Clicks").empty());
  auto click = [&](POINT at) {
    Xdotool("mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) + " click 1");
  };
  click(panel.MiddleOnScreen(usertest::RaisedPanel::kSecond));
  EXPECT_TRUE(PumpUntil([&] {
    return SendMessage(panel.Control(usertest::RaisedPanel::kSecond), BM_GETCHECK, 0, 0) == 1;
  })) << "the group box above the radio button took the click";
  click(panel.MiddleOnScreen(usertest::RaisedPanel::kEdit));
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == panel.Control(usertest::RaisedPanel::kEdit); }));

  // The File title of the menu bar, over the raised panel, opens its popup.
  POINT title{10, -5};
  ClientToScreen(panel.main, &title);
  platform::SetEndProgramHookForTests([](int) {});
  platform::StartAutomationForTests("wait\nkey Esc\nkey Esc\n");
  click(title);
  EXPECT_TRUE(PumpUntil([&] {
    return std::count(Log().begin(), Log().end(), "Trawler Clicks:INITMENUPOPUP") > 0;
  }));
  platform::StopAutomationForTests();
  platform::SetEndProgramHookForTests(nullptr);
}

}  // namespace
