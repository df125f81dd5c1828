// The registry of built-in modules that LoadLibrary finds by name. Internal to the platform.
//
// A module such as the PDF printer driver registers itself by an explicit call during platform
// start-up (static initialisers are not used: the linker drops unreferenced objects of a static
// library, and with them their initialisers).
#ifndef TRAWL_PLATFORM_KERNEL_MODULE_REGISTRY_H
#define TRAWL_PLATFORM_KERNEL_MODULE_REGISTRY_H

#include <cstddef>

#include "platform/win16.h"

namespace platform {

// One exported routine of a module. Ordinals count from 1 in table order.
struct ExportedProcedure {
  const char* name;     // the export name; matched without regard to case
  FARPROC procedure;    // the routine, cast to FARPROC; the caller casts it back
};

// Registers the built-in module NAME (a file name such as "PDF.DRV") with the COUNT routines of
// EXPORTS. The name and the table must outlive the process (string literals, static arrays).
// Registering a name again replaces its table. Returns the module's instance handle.
HINSTANCE RegisterBuiltinModule(const char* name, const ExportedProcedure* exports,
                                std::size_t count);

// How many loads of MODULE are outstanding (LoadLibrary calls not yet matched by FreeLibrary);
// 0 for an unknown handle.
int ModuleLoadCount(HINSTANCE module);

}  // namespace platform

#endif
