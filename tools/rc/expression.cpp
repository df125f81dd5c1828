/*
 * Evaluates by precedence climbing, straight from the token cursor and without building a tree.
 * EvaluateExpression reads one operand, then folds in operators that bind tightly enough, getting
 * each right side by recursion; EvaluateOperand calls back into it for parentheses. Both sides are
 * evaluated before Apply sees them, so && and || do not short-circuit: 0 && 1 / 0 still throws.
 */
#include "tools/rc/expression.h"

#include "tools/rc/diagnostics.h"

namespace rc {

namespace {

struct BinaryOperator {
  const char* text;
  int precedence;
};

const BinaryOperator kBinaryOperators[] = {
    {"||", kLogicalOr}, {"&&", kLogicalAnd}, {"|", kBitOr},      {"^", kBitXor},
    {"&", kBitAnd},     {"==", kEquality},   {"!=", kEquality},  {"<", kRelational},
    {"<=", kRelational}, {">", kRelational}, {">=", kRelational}, {"<<", kShift},
    {">>", kShift},     {"+", kAdditive},    {"-", kAdditive},   {"*", kMultiplicative},
    {"/", kMultiplicative}, {"%", kMultiplicative},
};

const BinaryOperator* FindBinaryOperator(const Token& token) {
  if (token.kind != TokenKind::Punct) return nullptr;
  for (const BinaryOperator& op : kBinaryOperators) {
    if (token.text == op.text) return &op;
  }
  return nullptr;
}

// Values are 32 bits wide, kept sign-extended so that #if comparisons read like C's.
std::int64_t Wrap(std::int64_t value) {
  // 0x7FFFFFFF + 1 becomes -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t EvaluateOperand(TokenCursor& cursor) {
  const Token& token = cursor.take();
  switch (token.kind) {
    case TokenKind::Number:
      // Numbers above 0x7FFFFFFF turn negative here, so 0x80000000 < 0 yields 1.
      return static_cast<std::int32_t>(token.value);
    case TokenKind::Identifier:
      throw RcError(token.where, "'" + token.text + "' is not defined");
    case TokenKind::End:
      throw RcError(token.where, "expression expected at end of input");
    case TokenKind::Punct:
      if (token.text == "(") {
        // The default minimum admits every operator inside parentheses, even when the outer caller
        // stops early.
        std::int64_t value = EvaluateExpression(cursor);
        const Token& close = cursor.take();
        if (!close.isPunct(")")) throw RcError(close.where, "expected ')'");
        return value;
      }
      // Taking just an operand makes the prefix bind tighter than any binary operator: -2 + 3 is
      // 1, not -5.
      if (token.text == "-") return Wrap(-EvaluateOperand(cursor));
      if (token.text == "+") return EvaluateOperand(cursor);
      if (token.text == "~") return ~EvaluateOperand(cursor);
      if (token.text == "!") return EvaluateOperand(cursor) == 0 ? 1 : 0;
      throw RcError(token.where, "expression expected before '" + token.text + "'");
    default:
      throw RcError(token.where, "expression expected");
  }
}

std::int64_t Apply(const Token& op, std::int64_t left, std::int64_t right) {
  const std::string& o = op.text;
  if (o == "||") return (left != 0 || right != 0) ? 1 : 0;
  if (o == "&&") return (left != 0 && right != 0) ? 1 : 0;
  if (o == "|") return left | right;
  if (o == "^") return left ^ right;
  if (o == "&") return left & right;
  if (o == "==") return left == right ? 1 : 0;
  if (o == "!=") return left != right ? 1 : 0;
  if (o == "<") return left < right ? 1 : 0;
  if (o == "<=") return left <= right ? 1 : 0;
  if (o == ">") return left > right ? 1 : 0;
  if (o == ">=") return left >= right ? 1 : 0;
  if (o == "<<" || o == ">>") {
    // Counts up to 63 are valid because the shift is done in 64 bits; 1 << 32 is then cut to 0 by
    // Wrap.
    if (right < 0 || right > 63) throw RcError(op.where, "shift count out of range");
    return o == "<<" ? static_cast<std::int64_t>(static_cast<std::uint64_t>(left) << right)
                     : left >> right;
  }
  if (o == "+") return left + right;
  if (o == "-") return left - right;
  // Both operands fit in 32 bits, so the 64-bit product cannot overflow, nor can -2147483648 / -1
  // below.
  if (o == "*") return left * right;
  if (right == 0) throw RcError(op.where, "division by zero");
  return o == "/" ? left / right : left % right;
}

}  // namespace

std::int64_t EvaluateExpression(TokenCursor& cursor, int minPrecedence) {
  std::int64_t left = EvaluateOperand(cursor);
  for (;;) {
    const BinaryOperator* op = FindBinaryOperator(cursor.peek());
    if (op == nullptr || op->precedence < minPrecedence) return left;
    Token opToken = cursor.take();
    // Asking for one level more makes operators group to the left: in 10 - 4 - 3 the right side
    // stops at the second minus, giving 6 - 3.
    std::int64_t right = EvaluateExpression(cursor, op->precedence + 1);
    left = Wrap(Apply(opToken, left, right));
  }
}

}  // namespace rc
