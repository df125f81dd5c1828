// The caret's part in painting and its blinking. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_CARET_H
#define TRAWL_PLATFORM_USER_CARET_H

#include "platform/win16.h"

namespace platform {

// BeginPaint takes the caret off WINDOW before the window paints, EndPaint puts it back.
void HideCaretForPaint(HWND window);
void ShowCaretAfterPaint(HWND window);

// Blinking, for backends that show a live screen (the headless screen keeps the caret steadily
// shown, so its screenshots and dumps do not depend on the time). The caret is drawn again,
// and its blink starts over, whenever it is shown or moved.
//
// Milliseconds from now (CurrentTickCount) until the caret's next blink: 0 when it is due,
// kCaretNotBlinking when no caret is shown.
constexpr DWORD kCaretNotBlinking = 0xFFFFFFFF;
DWORD CaretBlinkDelay();
// Blinks the caret when its blink is due: inverts its rectangle in its window and hands only
// that rectangle to the backend (DisplayDriver::presentArea). Posts no message and invalidates
// nothing. Returns true when the caret blinked.
bool BlinkCaret();

// Removes the caret and restores the default blink time, for tests.
void ResetCaretForTests();

}  // namespace platform

#endif
