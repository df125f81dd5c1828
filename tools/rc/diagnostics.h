// The one error rule of the resource compiler: the first fault in a script stops the
// compilation with an RcError that names the file and line, "trawl.rc:12: error: expected ','".
#ifndef TRAWL_TOOLS_RC_DIAGNOSTICS_H
#define TRAWL_TOOLS_RC_DIAGNOSTICS_H

#include <stdexcept>
#include <string>

#include "tools/rc/resource_model.h"

namespace rc {

class RcError : public std::runtime_error {
 public:
  // WHERE may have an empty file name (an error about the command line); the text is then
  // "error: MESSAGE".
  RcError(const SourceLocation& where, const std::string& message);

  const SourceLocation& where() const { return where_; }
  const std::string& message() const { return message_; }

 private:
  SourceLocation where_;
  std::string message_;
};

}  // namespace rc

#endif
