// User-interface services: windows, messages, dialogs, controls, menus, message boxes, the
// clipboard and help. Each area is declared in its own file under platform/win16/user/.
#ifndef TRAWL_PLATFORM_WIN16_USER_H
#define TRAWL_PLATFORM_WIN16_USER_H

#include "platform/win16/user/messages.h"
#include "platform/win16/user/input.h"
#include "platform/win16/user/windows.h"
#include "platform/win16/user/controls.h"
#include "platform/win16/user/dialogs.h"
#include "platform/win16/user/menus.h"
#include "platform/win16/user/clipboard_caret_help.h"

#endif
