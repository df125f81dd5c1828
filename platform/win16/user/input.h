// Input: the keyboard state and mouse key flags, focus and activation. Part of
// platform/win16/user.h.
#ifndef TRAWL_PLATFORM_WIN16_USER_INPUT_H
#define TRAWL_PLATFORM_WIN16_USER_INPUT_H

#include "platform/win16/user/messages.h"
#include "platform/win16/virtual_keys.h"

// ---------------------------------------------------------------------------------------------
// Keyboard
// ---------------------------------------------------------------------------------------------

// The virtual keys (VK_*) are in platform/win16/virtual_keys.h.

// The state of virtual key KEY: the high bit (negative result) when it is down.
int GetKeyState(int key);

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// ---------------------------------------------------------------------------------------------
// Focus and activation
// ---------------------------------------------------------------------------------------------

// Gives WINDOW the keyboard focus (NULL: nobody), activating its top-level window, and sends
// WM_KILLFOCUS to the old and WM_SETFOCUS to the new focus. Returns the previous focus, or NULL
// when WINDOW is not a window or is disabled or hidden (the focus then stays).
HWND SetFocus(HWND window);
HWND GetFocus();
// Makes the top-level WINDOW the active window (WM_NCACTIVATE and WM_ACTIVATE to both); returns
// the previously active window.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();

#endif
