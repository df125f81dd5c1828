// Placeholder: the dos services are declared here as they are built.
#ifndef TRAWL_PLATFORM_WIN16_DOS_H
#define TRAWL_PLATFORM_WIN16_DOS_H

#include "platform/win16/types.h"

#endif
