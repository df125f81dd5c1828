// Process-wide state shared by the program's subsystems. Each subsystem declares its own state in
// its own header; this file gathers the few globals that several subsystems read and write.
#ifndef TRAWL_COMMON_GLOBALS_H
#define TRAWL_COMMON_GLOBALS_H

#include "platform/win16.h"

#endif
