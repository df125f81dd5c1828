// The program's resources, compiled from resources/trawl.rc at build time.
#ifndef TRAWL_RESOURCES_PROGRAM_RESOURCES_H
#define TRAWL_RESOURCES_PROGRAM_RESOURCES_H

// Registers every dialog template, menu, accelerator table, icon and bitmap of trawl.rc with the
// platform under its name (FINDDLG, FINDMENU, ACCELERATOR, FINDICON, THING1, ...), replacing any
// earlier registration. Call it once at start-up, before the first window is created; calling
// it again registers the same tables again.
void RegisterProgramResources();

#endif
