// Window-manager routines shared by the files of platform/user. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_WINDOW_MANAGER_H
#define TRAWL_PLATFORM_USER_WINDOW_MANAGER_H

#include <memory>

#include "platform/user/window.h"

namespace platform {

// Takes WINDOW into the window table and returns its new handle.
HWND AddWindowObject(std::unique_ptr<Window> window);
// Drops the window behind HANDLE from the table.
void RemoveWindowObject(HWND handle);
// The class registered as NAME (case-insensitive), or nullptr.
const WindowClass* FindWindowClass(LPCSTR name);

// Focus and activation bookkeeping when WINDOW goes away or is hidden: the focus leaves it and
// its children, and a top-level window passes activation to its owner or the next window.
void ReleaseFocusAndActivation(Window& window);

// Drops the text WINDOW (and its children) painted inside RECT (client coordinates of WINDOW;
// null: everywhere) from its top-level window's record.
void ForgetPaintedText(Window& window, const RECT* rect);
// Tells the display backend that WINDOW's top-level surface changed and should be shown.
void PresentWindow(Window& window);

// Empties the queue, the quit flag, focus and activation, for tests.
void ResetQueueForTests();
void ResetClassesForTests();
// True once the platform's own classes are registered (see RegisterSystemClasses).
bool& SystemClassesRegistered();
void ResetFocusForTests();
void ResetClipboardForTests();

// A brush for a class background BACKGROUND: the brush itself, or for a system colour index + 1
// a new solid brush, which the caller deletes (TEMPORARY is set then).
HBRUSH BackgroundBrush(HBRUSH background, bool* temporary);

// A device context on WINDOW's whole frame (non-client area included), for drawing the frame.
HDC GetFrameDC(Window& window);

}  // namespace platform

#endif
