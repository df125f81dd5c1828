/*
 * Cuts script text into tokens on demand. next() and peek() share a buffer of one token, filled by
 * scan(), which skips blanks and comments and then chooses the token kind by its first character.
 * The position, the line count and the line-start flag carry over from one scan to the next, so
 * tokens must be taken in order. Malformed text throws RcError.
 */
#include "tools/rc/lexer.h"

#include <cctype>
#include <cstring>

#include "tools/rc/diagnostics.h"

namespace rc {

namespace {

// The casts matter because the <cctype> functions are undefined for negative values, which bytes
// from 0x80 up can be in a signed char.
bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two-character operators, tried before the single characters.
const char* const kLongOperators[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||"};
const char kShortOperators[] = ",|&^+-*/%~!(){}<>#=?:;";

}  // namespace

Lexer::Lexer(std::string text, std::string fileName)
    : text_(std::move(text)), fileName_(std::move(fileName)) {
  // compare() clamps its range to the text, so a file shorter than three bytes just does not
  // match.
  if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;  // a UTF-8 byte order mark
}

// Past the end this yields '\0', which lets callers look ahead without a bounds check.
char Lexer::at(std::size_t offset) const {
  return pos_ + offset < text_.size() ? text_[pos_ + offset] : '\0';
}

Token Lexer::next() {
  if (hasPeeked_) {
    hasPeeked_ = false;
    return std::move(peeked_);
  }
  return scan();
}

// The reference is to the lexer's own buffer, and the following next() moves the token out of it;
// copy whatever must last longer.
const Token& Lexer::peek() {
  if (!hasPeeked_) {
    peeked_ = scan();
    hasPeeked_ = true;
  }
  return peeked_;
}

void Lexer::skipSpace() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == '\n') {
      ++line_;
      ++pos_;
      atLineStart_ = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++pos_;
    } else if (c == '\\' && (at(1) == '\n' || (at(1) == '\r' && at(2) == '\n'))) {
      // A joined line still counts for error locations, but atLineStart_ is not set, so the tokens
      // after the backslash continue the same logical line.
      pos_ += at(1) == '\n' ? 2 : 3;
      ++line_;
    } else if (c == '/' && at(1) == '/') {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else if (c == '/' && at(1) == '*') {
      // Kept so that an unterminated comment is reported where it opens. Newlines inside a comment
      // advance line_ but leave atLineStart_ alone, so a token after it does not start a new line
      // on their account.
      SourceLocation start = here();
      pos_ += 2;
      while (pos_ < text_.size() && !(text_[pos_] == '*' && at(1) == '/')) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
      }
      if (pos_ >= text_.size()) throw RcError(start, "unterminated comment");
      pos_ += 2;
    } else {
      break;
    }
  }
}

Token Lexer::scan() {
  std::size_t before = pos_;
  skipSpace();
  Token token;
  // Comments and newlines count as space too.
  token.spaceBefore = pos_ != before;
  token.where = here();
  token.startsLine = atLineStart_;
  atLineStart_ = false;
  if (pos_ >= text_.size()) {
    token.kind = TokenKind::End;
    // The end counts as a line start, so a reader that stops at the next line start also stops
    // after a last line without a newline.
    token.startsLine = true;
    return token;
  }
  char c = text_[pos_];
  if (IsIdentifierStart(c)) {
    std::size_t start = pos_;
    while (pos_ < text_.size() && IsIdentifierChar(text_[pos_])) ++pos_;
    token.kind = TokenKind::Identifier;
    token.text = text_.substr(start, pos_ - start);
    return token;
  }
  if (std::isdigit(static_cast<unsigned char>(c))) {
    Token number = scanNumber();
    // scanNumber() and scanString() build their own tokens and know nothing of what came before,
    // so both flags are copied over.
    number.startsLine = token.startsLine;
    number.spaceBefore = token.spaceBefore;
    return number;
  }
  if (c == '"') {
    Token string = scanString();
    string.startsLine = token.startsLine;
    string.spaceBefore = token.spaceBefore;
    return string;
  }
  token.kind = TokenKind::Punct;
  for (const char* op : kLongOperators) {
    if (c == op[0] && at(1) == op[1]) {
      token.text = op;
      pos_ += 2;
      return token;
    }
  }
  if (std::strchr(kShortOperators, c) != nullptr) {
    token.text = std::string(1, c);
    ++pos_;
    return token;
  }
  if (std::isprint(static_cast<unsigned char>(c))) {
    throw RcError(token.where, std::string("unexpected character '") + c + "'");
  }
  throw RcError(token.where, "unexpected byte " + std::to_string(static_cast<unsigned char>(c)));
}

Token Lexer::scanNumber() {
  Token token;
  token.kind = TokenKind::Number;
  token.where = here();
  std::size_t start = pos_;
  std::uint64_t value = 0;
  bool tooLarge = false;
  // Only the 0x prefix changes the base; a leading zero does not, so 010 is ten.
  if (text_[pos_] == '0' && (at(1) == 'x' || at(1) == 'X')) {
    pos_ += 2;
    if (HexDigitValue(at(0)) < 0) throw RcError(token.where, "hexadecimal number without digits");
    while (HexDigitValue(at(0)) >= 0) {
      value = value * 16 + static_cast<std::uint64_t>(HexDigitValue(text_[pos_++]));
      // The flag stays set because value itself can wrap on long input: 0x1 followed by sixteen
      // zeros comes back to 0 in 64 bits.
      if (value > 0xFFFFFFFFu) tooLarge = true;
    }
  } else {
    while (std::isdigit(static_cast<unsigned char>(at(0)))) {
      value = value * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
      if (value > 0xFFFFFFFFu) tooLarge = true;
    }
  }
  while (at(0) == 'L' || at(0) == 'l' || at(0) == 'U' || at(0) == 'u') ++pos_;
  token.text = text_.substr(start, pos_ - start);
  // A letter or digit left after the suffix spoils the whole word, so 12ab is reported as one
  // malformed number, not split into 12 and ab.
  if (IsIdentifierChar(at(0))) {
    while (IsIdentifierChar(at(0))) ++pos_;
    throw RcError(token.where, "malformed number '" + text_.substr(start, pos_ - start) + "'");
  }
  if (tooLarge) throw RcError(token.where, "number '" + token.text + "' does not fit in 32 bits");
  token.value = static_cast<std::uint32_t>(value);
  return token;
}

Token Lexer::scanString() {
  Token token;
  token.kind = TokenKind::String;
  token.where = here();
  ++pos_;  // the opening quote
  for (;;) {
    // A string cannot run over a line end, and the error points at its opening quote.
    if (pos_ >= text_.size() || text_[pos_] == '\n') {
      throw RcError(token.where, "unterminated string");
    }
    char c = text_[pos_++];
    if (c == '"') {
      if (at(0) == '"') {  // "" inside a string stands for one quote
        token.text += '"';
        ++pos_;
        continue;
      }
      return token;
    }
    if (c != '\\') {
      token.text += c;
      continue;
    }
    // If the backslash is the last character, e is '\0' and the default case reports the string as
    // unterminated.
    char e = at(0);
    ++pos_;
    switch (e) {
      case 'n': token.text += '\n'; break;
      case 'r': token.text += '\r'; break;
      case 't': token.text += '\t'; break;
      case 'a': token.text += '\a'; break;
      case '\\': token.text += '\\'; break;
      case '"': token.text += '"'; break;
      case '\'': token.text += '\''; break;
      case 'x': {
        int value = 0, digits = 0;
        // Two digits at most are taken, unlike in C: "\x41B" is the two characters A and B.
        while (digits < 2 && HexDigitValue(at(0)) >= 0) {
          value = value * 16 + HexDigitValue(text_[pos_++]);
          ++digits;
        }
        if (digits == 0) throw RcError(here(), "\\x escape without hexadecimal digits");
        token.text += static_cast<char>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0', digits = 1;
          while (digits < 3 && at(0) >= '0' && at(0) <= '7') {
            value = value * 8 + (text_[pos_++] - '0');
            ++digits;
          }
          // Three digits can exceed a byte: \377 is 255 and passes, \400 is 256 and is refused.
          if (value > 0xFF) throw RcError(here(), "octal escape out of range");
          token.text += static_cast<char>(value);
          break;
        }
        if (e == '\n' || e == '\0') throw RcError(token.where, "unterminated string");
        throw RcError(here(), std::string("unknown escape '\\") + e + "' in string");
    }
  }
}

// Works on raw characters, so a backslash in a file name is kept, not read as an escape. It starts
// at pos_ and ignores the peek buffer, so no token may be peeked when it is called.
Token Lexer::nextHeaderName() {
  while (at(0) == ' ' || at(0) == '\t') ++pos_;
  Token token;
  token.kind = TokenKind::HeaderName;
  token.where = here();
  char open = at(0);
  char close = open == '"' ? '"' : open == '<' ? '>' : '\0';
  if (close == '\0') throw RcError(token.where, "#include expects \"FILE\" or <FILE>");
  ++pos_;
  std::size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != close && text_[pos_] != '\n') ++pos_;
  if (at(0) != close) throw RcError(token.where, "unterminated file name in #include");
  token.text = text_.substr(start, pos_ - start);
  // Records which form was used: 1 for <FILE>, 0 for "FILE".
  token.value = open == '<' ? 1 : 0;
  ++pos_;
  if (token.text.empty()) throw RcError(token.where, "empty file name in #include");
  return token;
}

}  // namespace rc
