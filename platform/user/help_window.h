// The platform's help window, which WinHelp opens: the help program of the classic platform.
// Internal to the platform.
//
// The help program was a task of its own, so its keys never passed through the program's
// accelerator table or dialog manager. The message queue keeps it that way: GetMessage and
// PeekMessage hand every message for the help window's tree to DeliverHelpMessage and fetch the
// next one, so the program's loop never sees them.
#ifndef TRAWL_PLATFORM_USER_HELP_WINDOW_H
#define TRAWL_PLATFORM_USER_HELP_WINDOW_H

#include "platform/win16.h"

namespace platform {

// True when WINDOW is the help window or one of its descendants.
bool BelongsToHelp(HWND window);

// Handles MESSAGE, which is for the help window's tree, as the help program's own loop would:
// TranslateMessage, then DispatchMessage.
void DeliverHelpMessage(const MSG& message);

}  // namespace platform

#endif
