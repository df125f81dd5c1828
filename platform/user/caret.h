// The caret's part in painting. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_CARET_H
#define TRAWL_PLATFORM_USER_CARET_H

#include "platform/win16.h"

namespace platform {

// BeginPaint takes the caret off WINDOW before the window paints, EndPaint puts it back.
void HideCaretForPaint(HWND window);
void ShowCaretAfterPaint(HWND window);

}  // namespace platform

#endif
