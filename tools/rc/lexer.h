// Splits the text of one source file into tokens: identifiers, numbers (decimal or 0x hex, with
// optional U and L suffixes, at most 32 bits), strings with C escapes, operators. Comments and
// backslash-newline continuations are skipped, and so is a UTF-8 byte order mark. Preprocessor directives are not interpreted
// here; the preprocessor sees '#' as a token that starts a line.
#ifndef TRAWL_TOOLS_RC_LEXER_H
#define TRAWL_TOOLS_RC_LEXER_H

#include <string>

#include "tools/rc/token.h"

namespace rc {

class Lexer {
 public:
  // TEXT is the whole file; FILE_NAME is used in token locations and messages.
  Lexer(std::string text, std::string fileName);

  // The next token, or an End token at the end of the text. Throws RcError for a malformed
  // number, an unterminated string or comment, a bad escape or a stray character.
  Token next();
  // The token next() would return, without consuming it.
  const Token& peek();
  // Reads the file name of an #include: "name" or <name>, raw (no escapes), on the current
  // line. Must not be called while a token is peeked. Throws RcError when there is none.
  Token nextHeaderName();

  const std::string& fileName() const { return fileName_; }

 private:
  Token scan();
  void skipSpace();
  Token scanNumber();
  Token scanString();
  char at(std::size_t offset) const;
  SourceLocation here() const { return {fileName_, line_}; }

  std::string text_;
  std::string fileName_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool atLineStart_ = true;
  bool hasPeeked_ = false;
  Token peeked_;
};

}  // namespace rc

#endif
