// Writes a compiled resource script as C++ that fills the platform's resource tables
// (platform/user/resource_tables.h) and registers every resource by name.
#ifndef TRAWL_TOOLS_RC_EMITTER_H
#define TRAWL_TOOLS_RC_EMITTER_H

#include <ostream>
#include <string>

#include "tools/rc/resource_model.h"

namespace rc {

// Writes to OUT a C++ source that defines `void FUNCTION_NAME()`, which registers every dialog,
// menu, accelerator table, icon and bitmap of SCRIPT under its name ("#N" for a numbered one).
// Image bytes are embedded as arrays. SCRIPT_NAME is only quoted in the opening comment.
void EmitResourceTables(const ResourceScript& script, const std::string& scriptName,
                        const std::string& functionName, std::ostream& out);

}  // namespace rc

#endif
