// The tokens of a resource script, shared by the lexer, the preprocessor and the parser.
#ifndef TRAWL_TOOLS_RC_TOKEN_H
#define TRAWL_TOOLS_RC_TOKEN_H

#include <cstdint>
#include <string>
#include <vector>

#include "tools/rc/resource_model.h"

namespace rc {

enum class TokenKind {
  Identifier,  // text: the spelling
  Number,      // value: the number; text: the spelling
  String,      // text: the bytes after escapes are decoded
  HeaderName,  // text: the name between "" or <>; value: 1 for <>, 0 for ""
  Punct,       // text: the operator, one to two characters ("," "|" "<<" "(" ...)
  End,         // the end of the input
};

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
  std::uint32_t value = 0;
  bool startsLine = false;   // the first token on its source line
  bool spaceBefore = false;  // white space or a comment stands before it
  SourceLocation where;

  bool isPunct(const char* p) const { return kind == TokenKind::Punct && text == p; }
  // True for an identifier spelled WORD, ignoring case (script keywords are case-blind).
  bool isKeyword(const char* word) const;
};

// Reads the tokens of a list in order. The list always ends with an End token, which peek()
// and take() keep returning once it is reached.
class TokenCursor {
 public:
  explicit TokenCursor(const std::vector<Token>& tokens) : tokens_(tokens) {}
  const Token& peek() const { return tokens_[pos_]; }
  const Token& take();
  bool atEnd() const { return tokens_[pos_].kind == TokenKind::End; }

 private:
  const std::vector<Token>& tokens_;
  std::size_t pos_ = 0;
};

}  // namespace rc

#endif
