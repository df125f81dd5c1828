// Helpers shared by the resource compiler's tests.
#ifndef TRAWL_TESTS_TOOLS_RC_RC_TEST_SUPPORT_H
#define TRAWL_TESTS_TOOLS_RC_RC_TEST_SUPPORT_H

#include <string>
#include <vector>

#include "tools/rc/diagnostics.h"
#include "tools/rc/parser.h"

namespace rctest {

// Compiles TEXT as the script "t.rc", with <rc_shared_styles.h> and EXTRA_DIRS on the include path.
inline rc::ResourceScript Compile(const std::string& text,
                                  std::vector<std::string> extraDirs = {}) {
  extraDirs.insert(extraDirs.begin(), TRAWL_RC_INCLUDE_DIR);
  return rc::CompileScriptText(text, "t.rc", extraDirs);
}

// The message of the error that compiling TEXT raises, or "no error".
inline std::string CompileError(const std::string& text, std::vector<std::string> extraDirs = {}) {
  try {
    Compile(text, std::move(extraDirs));
  } catch (const rc::RcError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace rctest

#endif
