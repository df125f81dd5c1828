// Keyboard state, key and mouse delivery, and TranslateMessage.
#include "platform/user/input.h"

#include <array>
#include <cstdint>
#include <cctype>

#include "platform/display/display.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Lets the window under the mouse choose the cursor for a mouse MESSAGE at hit-test code HIT.
void AskForCursor(HWND handle, LRESULT hit, UINT message) {
  SendMessage(handle, WM_SETCURSOR, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(handle)),
              MAKELPARAM(static_cast<WORD>(hit), message));
}

// Keys as delivered into the queue, and keys as the program has received them so far.
struct KeyState {
  std::array<bool, 256> posted{};
  std::array<bool, 256> received{};
};

KeyState& Keys() {
  static KeyState keys;
  return keys;
}

bool IsDown(UINT key) { return Keys().received[key & 0xFF]; }
bool IsPostedDown(UINT key) { return Keys().posted[key & 0xFF]; }

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, POINT point = {},
          bool first = false) {
  PostQueuedMessage(MSG{window, message, wParam, lParam, CurrentTickCount(), point}, first);
}

}  // namespace

int CharacterForKey(UINT key, bool posted) {
  bool shift = posted ? IsPostedDown(VK_SHIFT) : IsDown(VK_SHIFT);
  bool control = posted ? IsPostedDown(VK_CONTROL) : IsDown(VK_CONTROL);
  if (key >= 'A' && key <= 'Z') {
    if (control) return static_cast<int>(key - 'A' + 1);
    return shift ? static_cast<int>(key) : std::tolower(static_cast<int>(key));
  }
  if (control) return 0;
  if (key >= '0' && key <= '9') return shift ? ")!@#$%^&*("[key - '0'] : static_cast<int>(key);
  switch (key) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

bool PostKey(UINT key, bool down) {
  bool wasDown = IsPostedDown(key);
  Keys().posted[key & 0xFF] = down;
  HWND target = GetFocus();
  bool system = IsPostedDown(VK_MENU) || key == VK_MENU || key == VK_F10;
  if (!target) {
    // Keys with nothing focused go to the active window as system keys.
    target = GetActiveWindow();
    system = true;
  }
  if (!target) return false;
  UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  DWORD flags = 1;                          // repeat count
  if (IsPostedDown(VK_MENU)) flags |= 1u << 29;  // context: Alt is down
  if (wasDown) flags |= 1u << 30;           // previous state
  if (!down) flags |= 1u << 31;             // transition
  Post(target, message, key, static_cast<LPARAM>(flags));
  return true;
}

bool PostCharacter(BYTE code) {
  HWND target = GetFocus();
  if (!target) return false;
  Post(target, WM_CHAR, code, 1);
  return true;
}

bool PostMouseClick(POINT point, MouseAction action) {
  return PostMouseClickOn(WindowFromPoint(point), point, action);
}

bool PostMouseEvent(POINT point, UINT message) {
  HWND handle = WindowFromPoint(point);
  Window* window = FindWindowObject(handle);
  if (!window) return false;
  if (message == WM_MOUSEMOVE) {
    AskForCursor(handle, SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)), message);
    if (!IsWindow(handle)) return false;
    POINT local = point;
    ScreenToClient(handle, &local);
    WPARAM keys = IsPostedDown(VK_LBUTTON) ? MK_LBUTTON : 0;
    Post(handle, WM_MOUSEMOVE, keys, MAKELPARAM(local.x, local.y), point);
    return true;
  }
  if (message == WM_LBUTTONUP) {
    Keys().posted[VK_LBUTTON] = false;
    LRESULT hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    POINT local = point;
    ScreenToClient(handle, &local);
    if (hit != HTCLIENT && hit != HTNOWHERE)
      Post(handle, WM_NCLBUTTONUP, static_cast<WPARAM>(hit), MAKELPARAM(point.x, point.y), point);
    else
      Post(handle, WM_LBUTTONUP, 0, MAKELPARAM(local.x, local.y), point);
    return true;
  }
  if (!AcceptsInput(*window)) {
    ActiveDisplay().beep();
    return false;
  }
  Keys().posted[VK_LBUTTON] = true;
  AskForCursor(handle, SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)), message);
  if (!(window = FindWindowObject(handle))) return false;
  Window* top = TopLevelOf(window);
  if (GetActiveWindow() != top->handle &&
      SendMessage(handle, WM_MOUSEACTIVATE, 0, 0) == MA_ACTIVATE)
    SetActiveWindow(top->handle);
  LRESULT hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  if (hit != HTCLIENT && hit != HTNOWHERE) {
    Post(handle, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(point.x, point.y), point);
    return true;
  }
  POINT local = point;
  ScreenToClient(handle, &local);
  bool doubleClicks = window->windowClass->info.style & CS_DBLCLKS;
  UINT kind = message == WM_LBUTTONDBLCLK && !doubleClicks ? WM_LBUTTONDOWN : message;
  Post(handle, kind, MK_LBUTTON, MAKELPARAM(local.x, local.y), point);
  return true;
}

bool PostMouseClickOn(HWND handle, POINT point, MouseAction action) {
  Window* window = FindWindowObject(handle);
  if (!window) return false;
  if (!AcceptsInput(*window)) {
    ActiveDisplay().beep();
    return false;
  }
  Window* top = TopLevelOf(window);
  if (GetActiveWindow() != top->handle &&
      SendMessage(handle, WM_MOUSEACTIVATE, 0, 0) == MA_ACTIVATE)
    SetActiveWindow(top->handle);
  // A press on the frame (the menu bar, the caption) is a non-client click.
  LRESULT hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  AskForCursor(handle, hit, WM_LBUTTONDOWN);
  if (!IsWindow(handle)) return false;
  if (hit != HTCLIENT && hit != HTNOWHERE) {
    LPARAM screen = MAKELPARAM(point.x, point.y);
    Post(handle, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), screen, point);
    Post(handle, WM_NCLBUTTONUP, static_cast<WPARAM>(hit), screen, point);
    return true;
  }
  POINT local = point;
  ScreenToClient(handle, &local);
  LPARAM at = MAKELPARAM(local.x, local.y);
  WPARAM keys = (IsPostedDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsPostedDown(VK_CONTROL) ? MK_CONTROL : 0);
  Post(handle, WM_LBUTTONDOWN, keys | MK_LBUTTON, at, point);
  Post(handle, WM_LBUTTONUP, keys, at, point);
  if (action == MouseAction::DoubleClick) {
    bool doubleClicks = window->windowClass->info.style & CS_DBLCLKS;
    Post(handle, doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, keys | MK_LBUTTON, at, point);
    Post(handle, WM_LBUTTONUP, keys, at, point);
  }
  return true;
}

void TrackKeyMessage(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN: Keys().received[message.wParam & 0xFF] = true; break;
    case WM_KEYUP: case WM_SYSKEYUP: Keys().received[message.wParam & 0xFF] = false; break;
    default: break;
  }
}

void ResetKeyboardForTests() { Keys() = KeyState{}; }

}  // namespace platform

using namespace platform;

int GetKeyState(int key) { return IsDown(static_cast<UINT>(key)) ? -0x8000 : 0; }

BOOL TranslateMessage(const MSG* message) {
  if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
    return FALSE;
  int character = CharacterForKey(message->wParam);
  if (!character) return FALSE;
  UINT kind = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  Post(message->hwnd, kind, static_cast<WPARAM>(character), message->lParam, message->pt, true);
  return TRUE;
}
