// Delivering keyboard and mouse input into the message queue, as the display backends and the
// automation script produce it. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_INPUT_H
#define TRAWL_PLATFORM_USER_INPUT_H

#include <string>

#include "platform/win16.h"

namespace platform {

// The keypad's own virtual keys (the classic codes VK_NUMPAD0 to VK_NUMPAD9, VK_MULTIPLY,
// VK_ADD, VK_SUBTRACT, VK_DECIMAL, VK_DIVIDE), which the host sends while NumLock is on.
constexpr UINT kKeypad0 = 0x60;
constexpr UINT kKeypadMultiply = 0x6A;
constexpr UINT kKeypadAdd = 0x6B;
constexpr UINT kKeypadSubtract = 0x6D;
constexpr UINT kKeypadDecimal = 0x6E;
constexpr UINT kKeypadDivide = 0x6F;

// Posts a key transition of virtual key KEY to the focus window (or, when nothing has the focus,
// to the active window). While Alt is down, and for F10, the messages are WM_SYSKEYDOWN and
// WM_SYSKEYUP with the context bit (29) set. Keeps the state GetKeyState reports. Returns false
// when no window can take the key.
bool PostKey(UINT key, bool down);

// True while Alt, pressed last, has gone down with no other key going down after it: its
// release then selects the menu bar. A key press that an accelerator takes counts as well.
// ForgetAltAlone ends it (the release was handled).
bool AltPressedAlone();
void ForgetAltAlone();

// Posts a key press of KEY, as PostKey, whose characters the host's keyboard layout already
// made: TranslateMessage turns this WM_KEYDOWN (or WM_SYSKEYDOWN) into one WM_CHAR (or
// WM_SYSCHAR) per byte of CHARACTERS (ANSI) instead of the character CharacterForKey gives, so
// that a layout's own punctuation, AltGr characters and dead keys arrive as typed. Returns
// false when no window can take the key.
bool PostKeyWithCharacters(UINT key, const std::string& characters);

// Posts WM_CHAR with the ANSI character CODE to the focus window. Returns false when there is no
// focus window.
bool PostCharacter(BYTE code);

enum class MouseAction { Click, DoubleClick };
// Clicks the left button at POINT (screen pixels) on the window under it: WM_LBUTTONDOWN and
// WM_LBUTTONUP in its client coordinates, and for DoubleClick then WM_LBUTTONDBLCLK (a second
// WM_LBUTTONDOWN for classes without CS_DBLCLKS) and WM_LBUTTONUP. An inactive top-level window
// is activated first (unless its WM_MOUSEACTIVATE answers MA_NOACTIVATE..; the ..ANDEAT answers
// drop the click). With TOP, the click lands on the window under the point inside the top-level
// window TOP even where another top-level window lies above it, as when the user aims at a
// window they see. Returns false when no enabled window is there (a disabled one beeps).
bool PostMouseClick(POINT point, MouseAction action, HWND top = nullptr);

// Posts one mouse event at POINT (screen pixels) to the window under it, for host input: MESSAGE
// is WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK (a second WM_LBUTTONDOWN for classes without
// CS_DBLCLKS), WM_RBUTTONDOWN, WM_RBUTTONUP or WM_MOUSEMOVE. A button press activates an
// inactive top-level window; a left press outside the client area goes to the frame as a
// non-client press, a right one there is dropped (the frame has no use for it). With HOST (the
// top-level window whose host window took the event) the event goes to the window under the
// point inside HOST, whatever our own stacking puts above it there: the host's window manager
// has shown HOST on top. Returns false when no enabled window is there.
bool PostMouseEvent(POINT point, UINT message, HWND host = nullptr);

// Turns NOTCHES turns of the mouse wheel at POINT (screen pixels; positive: away from the user)
// into scrolling, as the classic mouse drivers did: the window under the point, or its nearest
// ancestor, that has a vertical scroll bar (WS_VSCROLL) or is a list box gets three
// WM_VSCROLL SB_LINEUP (or SB_LINEDOWN) per notch, then SB_ENDSCROLL. At most
// kMaxWheelNotches notches count per call. Returns false when no enabled window there scrolls.
constexpr int kMaxWheelNotches = 20;
bool PostMouseWheel(POINT point, int notches);

// As PostMouseClick, on WINDOW itself at POINT (screen pixels) whatever lies above it there.
bool PostMouseClickOn(HWND window, POINT point, MouseAction action);

// The character WM_CHAR carries for KEY with the Shift and Ctrl state of the messages handled so
// far (or, with POSTED, of the input delivered so far), or 0 for keys that make no character.
int CharacterForKey(UINT key, bool posted = false);

// Updates the key state GetKeyState reports from a key message being handed to the program, so
// that the state matches the message being handled, not input still waiting in the queue.
void TrackKeyMessage(const MSG& message);

void ResetKeyboardForTests();

}  // namespace platform

#endif
