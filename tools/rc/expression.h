// Integer expressions of a resource script and of #if lines: numbers, parentheses, the unary
// operators - ~ !, and the binary operators of C from * / % down to || with C's precedence.
// Arithmetic is done in 64 bits; callers keep the low 32.
#ifndef TRAWL_TOOLS_RC_EXPRESSION_H
#define TRAWL_TOOLS_RC_EXPRESSION_H

#include <cstdint>

#include "tools/rc/token.h"

namespace rc {

// Binding strengths of the binary operators, weakest first. A caller that must stop before a
// given operator passes the next stronger level as the minimum (style expressions stop before
// '|' by asking for at least kBitXor).
enum Precedence {
  kLogicalOr = 1,
  kLogicalAnd,
  kBitOr,
  kBitXor,
  kBitAnd,
  kEquality,
  kRelational,
  kShift,
  kAdditive,
  kMultiplicative,
};

// Evaluates the expression at the cursor, consuming operators of at least MIN_PRECEDENCE, and
// leaves the cursor on the first token after it. Macros must already be expanded. Throws
// RcError, at the offending token, for a missing operand, an unbalanced parenthesis, an
// identifier (an undefined name) or a division by zero.
std::int64_t EvaluateExpression(TokenCursor& cursor, int minPrecedence = kLogicalOr);

}  // namespace rc

#endif
