/*
 * Matches keywords and steps through token lists.
 */
#include "tools/rc/token.h"

#include <cctype>

namespace rc {

bool Token::isKeyword(const char* word) const {
  if (kind != TokenKind::Identifier) return false;
  std::size_t i = 0;
  for (; word[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    // Only the token is folded, so WORD must be upper case.
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return i == text.size();
}

const Token& TokenCursor::take() {
  const Token& token = tokens_[pos_];
  // Never stepping past End keeps pos_ inside the list.
  if (token.kind != TokenKind::End) ++pos_;
  return token;
}

}  // namespace rc
