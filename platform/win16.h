// The platform's one public header: a small 16-bit-Windows-like API on Linux.
//
// The program includes this header and nothing else from the platform. Names, argument orders,
// message numbers, style bits and return rules follow the classic 16-bit Windows API so that the
// program reads like the program it is; the implementation behind it is our own, in modern C++.
// Each area of the API is declared in its own file under platform/win16/.
#ifndef TRAWL_PLATFORM_WIN16_H
#define TRAWL_PLATFORM_WIN16_H

#include "platform/win16/types.h"
#include "platform/win16/kernel.h"
#include "platform/win16/text.h"
#include "platform/win16/dos.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"
#include "platform/win16/commdlg.h"

#endif
