// Keyboard state, key and mouse delivery, and TranslateMessage.
#include "platform/user/input.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>

#include "platform/user/display_driver.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Lets the window under the mouse choose the cursor for a mouse MESSAGE at hit-test code HIT.
void AskForCursor(HWND handle, LRESULT hit, UINT message) {
  SendMessage(handle, WM_SETCURSOR, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(handle)),
              MAKELPARAM(static_cast<WORD>(hit), message));
}

// The key data bit (one of the bits 27-28 that the classic platform keeps for its own use) that
// marks a key press whose characters the host layout made (PostKeyWithCharacters).
constexpr DWORD kLayoutCharactersBit = 1u << 28;

// The characters of a marked key press, from posting until TranslateMessage.
struct LayoutCharacters {
  HWND window;
  UINT key;
  std::string characters;
};

// Keys as delivered into the queue, and keys as the program has received them so far.
struct KeyState {
  std::array<bool, 256> posted{};
  std::array<bool, 256> received{};
  // Marked key presses still in the queue, in posting order.
  std::deque<LayoutCharacters> waiting;
  // The marked key press the program received last, with its time stamp.
  std::optional<LayoutCharacters> receivedPress;
  DWORD receivedTime = 0;
  // Alt went down and no other key has gone down since, whoever took the keys between.
  bool altAlone = false;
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
  if (key >= kKeypad0 && key <= kKeypad0 + 9) return static_cast<int>('0' + (key - kKeypad0));
  switch (key) {
    case kKeypadMultiply: return '*';
    case kKeypadAdd: return '+';
    case kKeypadSubtract: return '-';
    case kKeypadDecimal: return '.';
    case kKeypadDivide: return '/';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    case VK_SPACE: return ' ';
    default: return 0;
  }
}

namespace {

// Posts the key transition with the extra key data bits FLAGS; the window it went to, or null.
HWND PostKeyTransition(UINT key, bool down, DWORD extraFlags) {
  bool wasDown = IsPostedDown(key);
  Keys().posted[key & 0xFF] = down;
  if (down && !(key == VK_MENU && wasDown)) Keys().altAlone = key == VK_MENU;
  HWND target = GetFocus();
  bool system = IsPostedDown(VK_MENU) || key == VK_MENU || key == VK_F10;
  if (!target) {
    // Keys with nothing focused go to the active window as system keys.
    target = GetActiveWindow();
    system = true;
  }
  if (!target) return nullptr;
  UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  DWORD flags = 1 | extraFlags;             // repeat count
  if (IsPostedDown(VK_MENU)) flags |= 1u << 29;  // context: Alt is down
  if (wasDown) flags |= 1u << 30;           // previous state
  if (!down) flags |= 1u << 31;             // transition
  Post(target, message, key, static_cast<LPARAM>(flags));
  return target;
}

}  // namespace

bool AltPressedAlone() { return Keys().altAlone; }
void ForgetAltAlone() { Keys().altAlone = false; }

bool PostKey(UINT key, bool down) { return PostKeyTransition(key, down, 0) != nullptr; }

bool PostKeyWithCharacters(UINT key, const std::string& characters) {
  HWND target = PostKeyTransition(key, true, kLayoutCharactersBit);
  if (!target) return false;
  // Presses to windows destroyed meanwhile never leave the queue: forget them.
  std::erase_if(Keys().waiting, [](const LayoutCharacters& press) { return !IsWindow(press.window); });
  Keys().waiting.push_back({target, key & 0xFF, characters});
  return true;
}

bool PostCharacter(BYTE code) {
  HWND target = GetFocus();
  if (!target) return false;
  Post(target, WM_CHAR, code, 1);
  return true;
}

bool PostMouseClick(POINT point, MouseAction action, HWND top) {
  Window* within = FindWindowObject(top);
  if (within && !PtInRect(&within->rect, point)) return false;
  return PostMouseClickOn(within ? WindowFromPointIn(*within, point) : WindowFromPoint(point), point,
                          action);
}

namespace {

// The messages of one mouse button.
struct MouseButton {
  UINT down, up, doubleClick;  // client-area messages
  UINT frameDown, frameUp, frameDoubleClick;  // non-client messages, 0 when the frame takes none
  UINT key;                    // its virtual key in the key state
  WPARAM flag;                 // its MK_ flag
};

const MouseButton kLeftButton{WM_LBUTTONDOWN,   WM_LBUTTONUP,   WM_LBUTTONDBLCLK,
                              WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK,
                              VK_LBUTTON,       MK_LBUTTON};
const MouseButton kRightButton{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDOWN, 0, 0, 0, VK_RBUTTON,
                               MK_RBUTTON};

// The MK_ flags of the buttons and the Shift and Ctrl keys as delivered so far.
WPARAM PostedMouseKeys() {
  return (IsPostedDown(VK_LBUTTON) ? MK_LBUTTON : 0) | (IsPostedDown(VK_RBUTTON) ? MK_RBUTTON : 0) |
         (IsPostedDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsPostedDown(VK_CONTROL) ? MK_CONTROL : 0);
}

// Activates the top-level window of HANDLE, when it is not active, for a button press MESSAGE
// whose hit test gave HIT, as WM_MOUSEACTIVATE answers: MA_NOACTIVATE and MA_NOACTIVATEANDEAT
// leave the active window alone, the ..ANDEAT answers drop the press. Returns false when the
// press is dropped or HANDLE was destroyed meanwhile.
bool ActivateForPress(HWND handle, LRESULT hit, UINT message) {
  HWND top = TopLevelOf(FindWindowObject(handle))->handle;
  if (GetActiveWindow() == top) return true;
  LRESULT answer = SendMessage(handle, WM_MOUSEACTIVATE,
                               static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(top)),
                               MAKELPARAM(static_cast<WORD>(hit), message));
  if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT && IsWindow(top)) SetActiveWindow(top);
  return IsWindow(handle) && answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool IsListBox(const Window& window) {
  const std::string& name = window.windowClass ? window.windowClass->name : std::string();
  return name.size() == 7 && std::equal(name.begin(), name.end(), "listbox", [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool PostMouseEvent(POINT point, UINT message, HWND host) {
  Window* hostWindow = FindWindowObject(host);
  HWND handle = hostWindow ? WindowFromPointIn(*hostWindow, point) : WindowFromPoint(point);
  Window* window = FindWindowObject(handle);
  if (!window) return false;
  if (message == WM_MOUSEMOVE) {
    AskForCursor(handle, SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)), message);
    if (!IsWindow(handle)) return false;
    POINT local = point;
    ScreenToClient(handle, &local);
    Post(handle, WM_MOUSEMOVE, PostedMouseKeys(), MAKELPARAM(local.x, local.y), point);
    return true;
  }
  bool right = message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
  const MouseButton& button = right ? kRightButton : kLeftButton;
  if (message == button.up) {
    Keys().posted[button.key] = false;
    LRESULT hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    POINT local = point;
    ScreenToClient(handle, &local);
    if (hit != HTCLIENT && hit != HTNOWHERE) {
      if (button.frameUp)
        Post(handle, button.frameUp, static_cast<WPARAM>(hit), MAKELPARAM(point.x, point.y), point);
    } else {
      Post(handle, button.up, PostedMouseKeys(), MAKELPARAM(local.x, local.y), point);
    }
    return true;
  }
  if (!AcceptsInput(*window)) {
    ActiveDisplay().beep();
    return false;
  }
  Keys().posted[button.key] = true;
  LRESULT hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  AskForCursor(handle, hit, message);
  if (!IsWindow(handle)) return false;
  if (!ActivateForPress(handle, hit, message)) return IsWindow(handle);
  hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  if (hit != HTCLIENT && hit != HTNOWHERE) {
    // Double clicks on the frame arrive whatever the class style says.
    UINT frame = message == button.doubleClick ? button.frameDoubleClick : button.frameDown;
    if (frame) Post(handle, frame, static_cast<WPARAM>(hit), MAKELPARAM(point.x, point.y), point);
    return true;
  }
  POINT local = point;
  ScreenToClient(handle, &local);
  bool doubleClicks = window->windowClass->info.style & CS_DBLCLKS;
  UINT kind = message == button.doubleClick && doubleClicks ? button.doubleClick : button.down;
  Post(handle, kind, PostedMouseKeys(), MAKELPARAM(local.x, local.y), point);
  return true;
}

bool PostMouseWheel(POINT point, int notches) {
  Window* target = FindWindowObject(WindowFromPoint(point));
  while (target && !(target->style & WS_VSCROLL) && !IsListBox(*target))
    target = target->IsChild() ? FindWindowObject(target->parent) : nullptr;
  if (!target || notches == 0 || !AcceptsInput(*target)) return false;
  WPARAM code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
  int lines = 3 * std::abs(std::clamp(notches, -kMaxWheelNotches, kMaxWheelNotches));
  for (int line = 0; line < lines; ++line) Post(target->handle, WM_VSCROLL, code, 0, point);
  Post(target->handle, WM_VSCROLL, SB_ENDSCROLL, 0, point);
  return true;
}

bool PostMouseClickOn(HWND handle, POINT point, MouseAction action) {
  Window* window = FindWindowObject(handle);
  if (!window) return false;
  if (!AcceptsInput(*window)) {
    ActiveDisplay().beep();
    return false;
  }
  // A press on the frame (the menu bar, the caption) is a non-client click.
  LRESULT hit = SendMessage(handle, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  if (!IsWindow(handle)) return false;
  if (!ActivateForPress(handle, hit, WM_LBUTTONDOWN)) return IsWindow(handle);
  AskForCursor(handle, hit, WM_LBUTTONDOWN);
  if (!IsWindow(handle)) return false;
  if (hit != HTCLIENT && hit != HTNOWHERE) {
    LPARAM screen = MAKELPARAM(point.x, point.y);
    Post(handle, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), screen, point);
    Post(handle, WM_NCLBUTTONUP, static_cast<WPARAM>(hit), screen, point);
    if (action == MouseAction::DoubleClick) {
      Post(handle, WM_NCLBUTTONDBLCLK, static_cast<WPARAM>(hit), screen, point);
      Post(handle, WM_NCLBUTTONUP, static_cast<WPARAM>(hit), screen, point);
    }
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
  KeyState& keys = Keys();
  switch (message.message) {
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
      keys.received[message.wParam & 0xFF] = true;
      if (static_cast<DWORD>(message.lParam) & kLayoutCharactersBit) {
        // Marked presses of one key to one window leave the queue in the order they came.
        auto press = std::find_if(keys.waiting.begin(), keys.waiting.end(), [&](const LayoutCharacters& p) {
          return p.window == message.hwnd && p.key == (message.wParam & 0xFF);
        });
        if (press != keys.waiting.end()) {
          keys.receivedPress = *press;
          keys.receivedTime = message.time;
          keys.waiting.erase(press);
        }
      }
      break;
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
  UINT kind = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  const std::optional<LayoutCharacters>& press = Keys().receivedPress;
  if ((static_cast<DWORD>(message->lParam) & kLayoutCharactersBit) && press &&
      press->window == message->hwnd && press->key == (message->wParam & 0xFF) &&
      Keys().receivedTime == message->time) {
    const std::string& characters = press->characters;
    // In front of the queue, last first, so that they arrive in their order.
    for (auto it = characters.rbegin(); it != characters.rend(); ++it)
      Post(message->hwnd, kind, static_cast<BYTE>(*it), message->lParam, message->pt, true);
    return !characters.empty();
  }
  int character = CharacterForKey(message->wParam);
  if (!character) return FALSE;
  Post(message->hwnd, kind, static_cast<WPARAM>(character), message->lParam, message->pt, true);
  return TRUE;
}
