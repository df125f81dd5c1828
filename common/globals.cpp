// Definitions of the process-wide state declared in common/globals.h.
#include "common/globals.h"
