// Definitions of the shell state declared in app/app_state.h.
#include "app/app_state.h"

HINSTANCE programInstance;
int startupShowCommand;
HACCEL acceleratorTable;
char helpPath[HelpPathSize];
