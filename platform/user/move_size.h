// Moving and sizing a window from the keyboard: the modal loop behind the system menu's Move and
// Size. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_MOVE_SIZE_H
#define TRAWL_PLATFORM_USER_MOVE_SIZE_H

#include "platform/win16.h"

namespace platform {

// How far one arrow key press moves the window or an edge, in pixels.
constexpr int kMoveSizeStep = 8;

// Runs the keyboard loop of COMMAND (SC_MOVE or SC_SIZE) for WINDOW and returns when it ends.
// Move: each arrow moves the window by kMoveSizeStep; at least that much times two of it stays
// on the screen (a child: in its parent's client area), and its top edge never goes above the
// top. Size: the first Left or Right picks the left or right edge, the first Up or Down the top or
// bottom edge, and each further arrow along that axis moves the edge picked; the window keeps at
// least SM_CXMIN x SM_CYMIN. The window follows live through SetWindowPos. Enter, or a mouse
// press, keeps the new place; Esc puts the window back where it was. Other messages are
// dispatched meanwhile. Nothing happens for a maximized window, nor (Size) for a minimized one or
// one without WS_THICKFRAME, nor for a bad handle or another COMMAND.
void MoveOrSizeByKeyboard(HWND window, UINT command);

}  // namespace platform

#endif
