// The SDL backend: each shown top-level window is a host window. The host window manager draws
// the caption and the outer frame; the host window shows the rest of our surface (menu bar,
// scroll bars, client area). Borderless host windows show popups (menus, drop-down lists)
// whole. Keys, text, mouse buttons and wheel, the clipboard and cursors come from SDL.
//
// Geometry flows both ways. Our moves and sizes are handed to the host; when the user or the
// window manager moves, sizes, minimizes, maximizes or restores a host window, our window
// follows with the usual messages. Each host window remembers the geometry it last had, so a
// change that came from the host is not handed back to it as a new move.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/display/display.h"
#include "platform/text/codepage.h"
#include "platform/user/caret.h"
#include "platform/user/host_quit.h"
#include "platform/user/input.h"
#include "platform/user/window_view.h"

namespace platform {
namespace {

// Where a host window is and how big its client area is, in host pixels.
struct HostGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const HostGeometry&) const = default;
};

struct HostWindow {
  SDL_Window* window = nullptr;
  HostGeometry geometry;  // as last set by us or reported by the host
};

std::map<HWND, HostWindow>& HostWindows() {
  static std::map<HWND, HostWindow> windows;
  return windows;
}

bool Decorated(const WindowView& window) { return (window.style & WS_CAPTION) == WS_CAPTION; }

// The part of WINDOW's surface that its host window shows, in frame coordinates.
RECT HostArea(const WindowView& window) {
  RECT frame{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
  if (!Decorated(window)) return frame;
  int band = window.client.left;
  int top = band + GetSystemMetrics(SM_CYCAPTION) - 1;
  return {band, top, frame.right - band, frame.bottom - band};
}

// The host geometry that shows WINDOW where our rectangle puts it.
HostGeometry GeometryFor(const WindowView& window) {
  RECT area = HostArea(window);
  return {static_cast<int>(window.rect.left + area.left), static_cast<int>(window.rect.top + area.top),
          std::max(1, static_cast<int>(area.right - area.left)),
          std::max(1, static_cast<int>(area.bottom - area.top))};
}

// Our frame rectangle for a host window at GEOMETRY: the inverse of GeometryFor. The parts of
// the frame the host does not show (our caption and border) keep their size.
RECT RectFor(const WindowView& window, const HostGeometry& geometry) {
  RECT area = HostArea(window);
  int width = window.rect.right - window.rect.left, height = window.rect.bottom - window.rect.top;
  int left = geometry.x - area.left, top = geometry.y - area.top;
  return {left, top, left + geometry.width + area.left + (width - area.right),
          top + geometry.height + area.top + (height - area.bottom)};
}

HostGeometry GeometryOf(SDL_Window* host) {
  HostGeometry geometry;
  SDL_GetWindowPosition(host, &geometry.x, &geometry.y);
  SDL_GetWindowSize(host, &geometry.width, &geometry.height);
  return geometry;
}

HWND HandleOf(Uint32 windowId) {
  SDL_Window* host = SDL_GetWindowFromID(windowId);
  if (!host) return nullptr;
  for (const auto& [handle, window] : HostWindows())
    if (window.window == host) return handle;
  return nullptr;
}

// Copies AREA (frame coordinates) of HANDLE's surface to its host window; the whole shown part
// when AREA is null.
void PresentPart(HWND handle, const RECT* area) {
  std::optional<WindowView> window = ViewWindow(handle);
  auto found = HostWindows().find(handle);
  if (!window || found == HostWindows().end() || !window->surface) return;
  RECT shown = HostArea(*window);
  cairo_surface_flush(window->surface);
  int stride = cairo_image_surface_get_stride(window->surface);
  unsigned char* data = cairo_image_surface_get_data(window->surface) + shown.top * stride + shown.left * 4;
  SDL_Surface* source = SDL_CreateRGBSurfaceFrom(data, shown.right - shown.left, shown.bottom - shown.top,
                                                 32, stride, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
  SDL_Surface* target = SDL_GetWindowSurface(found->second.window);
  if (source && target) {
    if (!area) {
      SDL_BlitSurface(source, nullptr, target, nullptr);
      SDL_UpdateWindowSurface(found->second.window);
    } else {
      RECT part;
      if (IntersectRect(&part, area, &shown)) {
        SDL_Rect rect{static_cast<int>(part.left - shown.left), static_cast<int>(part.top - shown.top),
                      static_cast<int>(part.right - part.left), static_cast<int>(part.bottom - part.top)};
        SDL_Rect to = rect;
        SDL_BlitSurface(source, &rect, target, &to);
        SDL_UpdateWindowSurfaceRects(found->second.window, &rect, 1);
      }
    }
  }
  if (source) SDL_FreeSurface(source);
}

void Present(HWND handle) { PresentPart(handle, nullptr); }
void PresentArea(HWND handle, const RECT& area) { PresentPart(handle, &area); }

void WindowChanged(HWND handle) {
  std::optional<WindowView> window = ViewWindow(handle);
  if (!window || (window->style & WS_CHILD)) return;
  auto found = HostWindows().find(handle);
  bool visible = window->visible;
  bool iconic = IsIconic(handle), zoomed = IsZoomed(handle);
  HostGeometry wanted = GeometryFor(*window);
  std::string title = AnsiToHost(window->title);
  if (found == HostWindows().end()) {
    if (!visible) return;
    // A sizing border lets the user size the host window; popups have no host frame at all.
    Uint32 flags = !Decorated(*window)              ? SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR
                   : (window->style & WS_THICKFRAME) ? SDL_WINDOW_RESIZABLE
                                                     : 0;
    SDL_Window* host = SDL_CreateWindow(title.c_str(), wanted.x, wanted.y, wanted.width,
                                        wanted.height, flags);
    if (!host) return;
    HostWindows()[handle] = {host, wanted};
    Present(handle);
    return;
  }
  HostWindow& host = found->second;
  SDL_SetWindowTitle(host.window, title.c_str());
  // Our minimized and maximized states are the host's. While the window manager holds the host
  // window minimized, or maximized as we are, it chooses the geometry; otherwise the host window
  // takes ours first (so that it shows our size also where no window manager maximizes it).
  Uint32 hostState = SDL_GetWindowFlags(host.window);
  bool hostMinimized = hostState & SDL_WINDOW_MINIMIZED, hostMaximized = hostState & SDL_WINDOW_MAXIMIZED;
  bool managed = iconic || hostMinimized || (zoomed && hostMaximized);
  if (!managed && wanted != host.geometry) {
    host.geometry = wanted;
    SDL_SetWindowSize(host.window, wanted.width, wanted.height);
    SDL_SetWindowPosition(host.window, wanted.x, wanted.y);
  }
  if (iconic) {
    if (!hostMinimized) SDL_MinimizeWindow(host.window);
  } else if (zoomed) {
    if (!hostMaximized) SDL_MaximizeWindow(host.window);
  } else if (hostMinimized || hostMaximized) {
    SDL_RestoreWindow(host.window);
  }
  if (visible) SDL_ShowWindow(host.window);
  else SDL_HideWindow(host.window);
}

void WindowDestroyed(HWND handle) {
  auto found = HostWindows().find(handle);
  if (found == HostWindows().end()) return;
  SDL_DestroyWindow(found->second.window);
  HostWindows().erase(found);
}

// Our window HANDLE takes the place and size its host window has now. The remembered geometry
// is updated first, so that the move is not handed back to the host.
void FollowHostGeometry(HWND handle) {
  auto found = HostWindows().find(handle);
  std::optional<WindowView> window = ViewWindow(handle);
  if (found == HostWindows().end() || !window) return;
  HostGeometry now = GeometryOf(found->second.window);
  found->second.geometry = now;
  RECT rect = RectFor(*window, now);
  if (EqualRect(&rect, &window->rect)) return;
  SetWindowPos(handle, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window manager minimized, maximized or restored HANDLE's host window: our window takes the
// same state (ShowWindow tells it with WM_SIZE and its code) and the host's geometry.
void FollowHostState(HWND handle, Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!IsIconic(handle)) ShowWindow(handle, SW_SHOWMINNOACTIVE);
      return;
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (!IsZoomed(handle)) ShowWindow(handle, SW_SHOWMAXIMIZED);
      FollowHostGeometry(handle);
      return;
    case SDL_WINDOWEVENT_RESTORED: {
      bool wasIconic = IsIconic(handle);
      if (wasIconic || IsZoomed(handle)) ShowWindow(handle, SW_RESTORE);
      FollowHostGeometry(handle);
      if (!wasIconic || !IsWindow(handle)) return;
      // The host shows the window again: it gets our pixels afresh.
      InvalidateRect(handle, nullptr, TRUE);
      return;
    }
    default:
      return;
  }
}

// After host focus changes: the host window that has the keyboard focus becomes our active
// window. A disabled one (its owner runs a modal dialog) hands the host focus to the enabled
// window it owns. Popups (menus, lists) and focus outside the program change nothing: our
// platform has no state in which another program is active.
void FollowHostFocus() {
  SDL_Window* focused = SDL_GetKeyboardFocus();
  if (!focused) return;
  HWND handle = HandleOf(SDL_GetWindowID(focused));
  std::optional<WindowView> window = ViewWindow(handle);
  if (!window || !Decorated(*window) || GetActiveWindow() == handle) return;
  if (IsWindowEnabled(handle)) {
    SetActiveWindow(handle);
    return;
  }
  for (HWND top : TopLevelWindowList()) {
    auto host = HostWindows().find(top);
    if (GetParent(top) == handle && IsWindowVisible(top) && IsWindowEnabled(top) &&
        host != HostWindows().end()) {
      SDL_RaiseWindow(host->second.window);
      return;
    }
  }
}

// The virtual key of a keypad key: its own key while NumLock is on, else the movement key
// printed under it. 0 when KEY is not on the keypad.
UINT KeypadKey(SDL_Keycode key, bool numLock) {
  if (key == SDLK_KP_0 || (key >= SDLK_KP_1 && key <= SDLK_KP_9)) {
    int digit = key == SDLK_KP_0 ? 0 : 1 + static_cast<int>(key - SDLK_KP_1);
    static const UINT kMovement[] = {VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT,
                                     0,         VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};
    return numLock ? kKeypad0 + digit : kMovement[digit];
  }
  switch (key) {
    case SDLK_KP_PERIOD: return numLock ? kKeypadDecimal : VK_DELETE;
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_KP_PLUS: return kKeypadAdd;
    case SDLK_KP_MINUS: return kKeypadSubtract;
    case SDLK_KP_MULTIPLY: return kKeypadMultiply;
    case SDLK_KP_DIVIDE: return kKeypadDivide;
    default: return 0;
  }
}

UINT VirtualKey(const SDL_Keysym& keysym) {
  SDL_Keycode key = keysym.sym;
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
  if (UINT keypad = KeypadKey(key, keysym.mod & KMOD_NUM)) return keypad;
  switch (key) {
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    default: return 0;  // AltGr (SDLK_MODE) and the rest: their text arrives as characters
  }
}

// Posts the characters of host text input (UTF-8) to the focus window.
void PostText(const char* text) {
  for (char c : HostToAnsi(text)) PostCharacter(static_cast<BYTE>(c));
}

// A key press, with the text the host's keyboard layout made of it when that text is the next
// event: the press then carries its characters (PostKeyWithCharacters), so TranslateMessage
// gives the layout's characters and nothing arrives twice.
void DeliverKeyDown(const SDL_KeyboardEvent& event) {
  SDL_Event next;
  bool withText = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                  next.type == SDL_TEXTINPUT &&
                  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1;
  UINT key = VirtualKey(event.keysym);
  if (!key) {
    if (withText) PostText(next.text.text);
    return;
  }
  // A key typed at a host window while none of ours is active activates it first.
  if (!GetActiveWindow()) {
    HWND handle = HandleOf(event.windowID);
    if (handle && IsWindowEnabled(handle)) SetActiveWindow(handle);
  }
  if (withText) PostKeyWithCharacters(key, HostToAnsi(next.text.text));
  else PostKey(key, true);
}

// The message for the left button's press number CLICKS of a run of quick presses (SDL counts
// 1, 2, 3, ...): only the second press of each pair is a double click, so a triple click is a
// double click and then a plain press.
UINT PressMessageForClicks(Uint8 clicks) {
  return clicks >= 2 && clicks % 2 == 0 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
}

// The mouse event at X, Y of host window WINDOW_ID, in our screen pixels; false when the window
// is not ours.
bool ScreenPoint(Uint32 windowId, int x, int y, POINT* point) {
  std::optional<WindowView> window = ViewWindow(HandleOf(windowId));
  if (!window) return false;
  RECT area = HostArea(*window);
  *point = {window->rect.left + area.left + x, window->rect.top + area.top + y};
  return true;
}

// Handles EVENT; sets FOCUS_CHANGED when the host focus moved between windows.
void Deliver(const SDL_Event& event, bool* focusChanged) {
  POINT point;
  switch (event.type) {
    case SDL_WINDOWEVENT: {
      HWND handle = HandleOf(event.window.windowID);
      if (!handle) return;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: PostMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0); return;
        case SDL_WINDOWEVENT_EXPOSED: Present(handle); return;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: FollowHostGeometry(handle); return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: FollowHostState(handle, event.window.event); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: *focusChanged = true; return;
        default: return;
      }
    }
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      RequestHostQuit();
      return;
    case SDL_KEYDOWN:
      DeliverKeyDown(event.key);
      return;
    case SDL_KEYUP:
      if (UINT key = VirtualKey(event.key.keysym)) PostKey(key, false);
      return;
    case SDL_TEXTINPUT:
      // Text that follows no key press (an input method): characters only.
      PostText(event.text.text);
      return;
    case SDL_MOUSEMOTION:
      if (ScreenPoint(event.motion.windowID, event.motion.x, event.motion.y, &point))
        PostMouseEvent(point, WM_MOUSEMOVE, HandleOf(event.motion.windowID));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (!ScreenPoint(event.button.windowID, event.button.x, event.button.y, &point)) return;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_RIGHT) {
        PostMouseEvent(point, down ? WM_RBUTTONDOWN : WM_RBUTTONUP, HandleOf(event.button.windowID));
      } else if (event.button.button == SDL_BUTTON_LEFT) {
        PostMouseEvent(point, !down ? WM_LBUTTONUP : PressMessageForClicks(event.button.clicks),
                       HandleOf(event.button.windowID));
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (!ScreenPoint(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY, &point)) return;
      int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      PostMouseWheel(point, notches);
      return;
    }
    default:
      return;
  }
}

bool PumpInput(bool wait) {
  SDL_Event event;
  bool focusChanged = false;
  if (wait) {
    // Waits no longer than the caret's next blink; a blink is not input, so the caller is told
    // to look again and finds its queue still empty.
    DWORD delay = CaretBlinkDelay();
    int got = delay == kCaretNotBlinking
                  ? SDL_WaitEvent(&event)
                  : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<DWORD>(delay, 60000)));
    if (got) Deliver(event, &focusChanged);
    else if (delay == kCaretNotBlinking) return false;
  }
  while (SDL_PollEvent(&event)) Deliver(event, &focusChanged);
  if (focusChanged) FollowHostFocus();
  BlinkCaret();
  return true;
}

std::string ReadClipboard() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void SetHostCursor(HCURSOR cursor) {
  static std::map<std::uintptr_t, SDL_Cursor*> cursors;
  auto id = reinterpret_cast<std::uintptr_t>(cursor);
  if (!cursor) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_SystemCursor kind = cursor == LoadCursor(nullptr, IDC_WAIT)    ? SDL_SYSTEM_CURSOR_WAIT
                          : cursor == LoadCursor(nullptr, IDC_IBEAM) ? SDL_SYSTEM_CURSOR_IBEAM
                                                                     : SDL_SYSTEM_CURSOR_ARROW;
  SDL_Cursor*& made = cursors[id];
  if (!made) made = SDL_CreateSystemCursor(kind);
  SDL_SetCursor(made);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace

namespace {

// Opens SDL's video on a real display driver; an empty text, or why none opened. SDL's own
// fallbacks (offscreen, dummy) show nothing and take no input, so they are never used.
std::string OpenVideo() {
  // The window manager's close button closes that window; SDL's quit event stays for the host's
  // own requests (signals, the end of the session).
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return SDL_GetError();
  std::string reasons;
  for (const char* driver : {"x11", "wayland"}) {
    // Without a compositor named, SDL would look for a default one and complain on the way.
    if (std::string(driver) == "wayland" && !std::getenv("WAYLAND_DISPLAY")) continue;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return "";
    reasons += (reasons.empty() ? "" : "; ") + std::string(driver) + ": " + SDL_GetError();
  }
  return reasons;
}

}  // namespace

const DisplayDriver* SdlDisplay(std::string* reason) {
  static std::string failure;
  static const DisplayDriver* driver = []() -> const DisplayDriver* {
    failure = OpenVideo();
    if (!failure.empty()) return nullptr;
    SDL_StartTextInput();
    static const DisplayDriver made{
        .name = "sdl",
        .windowChanged = WindowChanged,
        .windowDestroyed = WindowDestroyed,
        .present = Present,
        .presentArea = PresentArea,
        .pumpInput = PumpInput,
        .readClipboard = ReadClipboard,
        .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        .beep = [] { std::fputs("\a", stderr); },
        .setCursor = SetHostCursor,
    };
    return &made;
  }();
  if (!driver && reason) *reason = failure;
  return driver;
}

}  // namespace platform
