// Definitions of the view position declared in results/view_position.h.
#include "results/view_position.h"

LineCursor viewTop;
DWORD viewTopIndex;
