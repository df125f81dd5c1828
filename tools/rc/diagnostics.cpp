/*
 * Composes the what() text before the base class is built, and keeps the location and bare message
 * so that handlers can read them separately.
 */
#include "tools/rc/diagnostics.h"

namespace rc {

namespace {

std::string FormatError(const SourceLocation& where, const std::string& message) {
  if (where.file.empty()) return "error: " + message;
  return where.file + ":" + std::to_string(where.line) + ": error: " + message;
}

}  // namespace

RcError::RcError(const SourceLocation& where, const std::string& message)
    : std::runtime_error(FormatError(where, message)), where_(where), message_(message) {}

}  // namespace rc
