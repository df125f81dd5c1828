// The SDL backend: each shown top-level window is a host window. The host window manager draws
// the caption and the outer frame; the host window shows the rest of our surface (menu bar,
// scroll bars, client area). Borderless host windows show popups (menus, drop-down lists)
// whole. Keys, text, mouse buttons, the clipboard and cursors come from SDL.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/display/display.h"
#include "platform/text/codepage.h"
#include "platform/user/input.h"
#include "platform/user/window.h"

namespace platform {
namespace {

std::map<HWND, SDL_Window*>& HostWindows() {
  static std::map<HWND, SDL_Window*> windows;
  return windows;
}

bool Decorated(const Window& window) { return (window.style & WS_CAPTION) == WS_CAPTION; }

// The part of WINDOW's surface that its host window shows, in frame coordinates.
RECT HostArea(const Window& window) {
  RECT frame{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
  if (!Decorated(window)) return frame;
  RECT client = ClientAreaInFrame(window);
  int band = client.left;
  int top = band + GetSystemMetrics(SM_CYCAPTION) - 1;
  return {band, top, frame.right - band, frame.bottom - band};
}

HWND HandleOf(Uint32 windowId) {
  SDL_Window* host = SDL_GetWindowFromID(windowId);
  for (const auto& [handle, window] : HostWindows())
    if (window == host) return handle;
  return nullptr;
}

void Present(HWND handle) {
  Window* window = FindWindowObject(handle);
  auto found = HostWindows().find(handle);
  if (!window || found == HostWindows().end() || !window->surface) return;
  RECT area = HostArea(*window);
  cairo_surface_flush(window->surface);
  int stride = cairo_image_surface_get_stride(window->surface);
  unsigned char* data = cairo_image_surface_get_data(window->surface) + area.top * stride + area.left * 4;
  SDL_Surface* source = SDL_CreateRGBSurfaceFrom(data, area.right - area.left, area.bottom - area.top,
                                                 32, stride, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
  SDL_Surface* target = SDL_GetWindowSurface(found->second);
  if (source && target) {
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(found->second);
  }
  if (source) SDL_FreeSurface(source);
}

void WindowChanged(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window || window->IsChild()) return;
  auto found = HostWindows().find(handle);
  bool visible = window->style & WS_VISIBLE;
  RECT area = HostArea(*window);
  int x = window->rect.left + area.left, y = window->rect.top + area.top;
  int width = std::max(1, static_cast<int>(area.right - area.left));
  int height = std::max(1, static_cast<int>(area.bottom - area.top));
  std::string title = AnsiToHost(window->text);
  if (found == HostWindows().end()) {
    if (!visible) return;
    Uint32 flags = Decorated(*window) ? 0 : (SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR);
    SDL_Window* host = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!host) return;
    HostWindows()[handle] = host;
    Present(handle);
    return;
  }
  SDL_Window* host = found->second;
  SDL_SetWindowTitle(host, title.c_str());
  SDL_SetWindowSize(host, width, height);
  SDL_SetWindowPosition(host, x, y);
  if (visible) SDL_ShowWindow(host);
  else SDL_HideWindow(host);
}

void WindowDestroyed(HWND handle) {
  auto found = HostWindows().find(handle);
  if (found == HostWindows().end()) return;
  SDL_DestroyWindow(found->second);
  HostWindows().erase(found);
}

UINT VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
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
    default: return 0;
  }
}

// The last key pressed: text input that its WM_CHAR already carries is not sent twice.
UINT& LastKey() {
  static UINT key = 0;
  return key;
}

void Deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: {
      HWND handle = HandleOf(event.window.windowID);
      if (!handle) return;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) PostMessage(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Present(handle);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      UINT key = VirtualKey(event.key.keysym.sym);
      if (!key) return;
      if (event.type == SDL_KEYDOWN) LastKey() = key;
      PostKey(key, event.type == SDL_KEYDOWN);
      return;
    }
    case SDL_TEXTINPUT: {
      std::string ansi = HostToAnsi(event.text.text);
      if (ansi.size() == 1 && CharacterForKey(LastKey(), true) == static_cast<unsigned char>(ansi[0])) return;
      for (char c : ansi) PostCharacter(static_cast<BYTE>(c));
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      HWND handle = HandleOf(event.type == SDL_MOUSEMOTION ? event.motion.windowID : event.button.windowID);
      Window* window = FindWindowObject(handle);
      if (!window) return;
      RECT area = HostArea(*window);
      int x = event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x;
      int y = event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y;
      POINT screen{window->rect.left + area.left + x, window->rect.top + area.top + y};
      if (event.type == SDL_MOUSEMOTION) PostMouseEvent(screen, WM_MOUSEMOVE);
      else if (event.button.button != SDL_BUTTON_LEFT) return;
      else if (event.type == SDL_MOUSEBUTTONUP) PostMouseEvent(screen, WM_LBUTTONUP);
      else PostMouseEvent(screen, event.button.clicks >= 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
      return;
    }
    default:
      return;
  }
}

bool PumpInput(bool wait) {
  SDL_Event event;
  if (wait) {
    if (!SDL_WaitEvent(&event)) return false;
    Deliver(event);
  }
  while (SDL_PollEvent(&event)) Deliver(event);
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
  SDL_SystemCursor kind = id == 32514 ? SDL_SYSTEM_CURSOR_WAIT
                          : id == 32513 ? SDL_SYSTEM_CURSOR_IBEAM
                                        : SDL_SYSTEM_CURSOR_ARROW;
  SDL_Cursor*& made = cursors[id];
  if (!made) made = SDL_CreateSystemCursor(kind);
  SDL_SetCursor(made);
  SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace

const DisplayBackend* SdlDisplay() {
  static const DisplayBackend* backend = []() -> const DisplayBackend* {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_StartTextInput();
    static const DisplayBackend made{
        "sdl",
        WindowChanged,
        WindowDestroyed,
        Present,
        PumpInput,
        ReadClipboard,
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        [] { std::fputs("\a", stderr); },
        SetHostCursor,
    };
    return &made;
  }();
  return backend;
}

}  // namespace platform
