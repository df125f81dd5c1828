/*
 * Carries out directives and macro replacement on the lexer's tokens and produces one flat list
 * closed by a single End token. run() reads from the lexer on top of sources_; an #include pushes
 * another, and reaching its end returns to the file that included it. The stack of open
 * conditionals spans all files, while each source remembers how deep it was on entry. Lines that
 * start with '#' go to directive(), and other tokens pass through expand() if the current branch
 * is active.
 */
#include "tools/rc/preprocessor.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/rc/diagnostics.h"
#include "tools/rc/expression.h"

namespace rc {

namespace {

// The main script counts as one level, so 31 includes may be nested below it.
constexpr std::size_t kMaxIncludeDepth = 32;
// Self-reference is already stopped by the set of names being expanded; this bounds the recursion
// for long chains of different macros.
constexpr int kMaxExpansionDepth = 64;

// Returns false if the file cannot be opened or a read breaks off. An empty file succeeds: copying
// nothing sets a fail bit on the buffer, not on the input.
bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

}  // namespace

Preprocessor::Preprocessor(std::vector<std::string> includeDirs)
    : includeDirs_(std::move(includeDirs)) {}

std::vector<Token> Preprocessor::runFile(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) throw RcError({}, "cannot read '" + path + "'");
  // Recorded before anything is included, so the main script heads the list.
  filesRead_.push_back(path);
  pushText(std::move(text), path, {});
  std::vector<Token> out;
  run(out);
  return out;
}

std::vector<Token> Preprocessor::runText(const std::string& text, const std::string& fileName) {
  pushText(text, fileName, {});
  std::vector<Token> out;
  run(out);
  return out;
}

// Returns the first match, or an empty string if there is none. An absolute name is tried as it
// stands. The <name> form skips the folder of the including file and goes straight to the include
// folders.
std::string Preprocessor::findFile(const std::string& name, const std::string& fromFile,
                                   bool angled) const {
  namespace fs = std::filesystem;
  // With an error code, a missing or unreadable folder simply counts as no match instead of
  // throwing.
  std::error_code error;
  if (fs::path(name).is_absolute()) return fs::is_regular_file(name, error) ? name : "";
  std::vector<fs::path> folders;
  if (!angled && !fromFile.empty()) folders.push_back(fs::path(fromFile).parent_path());
  for (const std::string& dir : includeDirs_) folders.emplace_back(dir);
  for (const fs::path& folder : folders) {
    fs::path candidate = folder / name;
    // Normalising "a/../b.h" to "b.h" lets the duplicate check on filesRead_ recognise a file
    // reached by different spellings.
    if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
  }
  return "";
}

void Preprocessor::pushText(std::string text, const std::string& fileName,
                            const SourceLocation& from) {
  if (sources_.size() >= kMaxIncludeDepth) {
    throw RcError(from, "#include nested more than " + std::to_string(kMaxIncludeDepth) +
                            " deep (does a file include itself?)");
  }
  // The lexer lives on the heap, so references to it stay valid when sources_ grows. The
  // conditional depth at entry marks which open #if lines belong to this source.
  sources_.push_back({std::make_unique<Lexer>(std::move(text), fileName), conditionals_.size()});
}

// Checking the innermost conditional is enough, because its active flag can be true only if its
// parent was active.
bool Preprocessor::active() const {
  return conditionals_.empty() || conditionals_.back().active;
}

void Preprocessor::run(std::vector<Token>& out) {
  while (!sources_.empty()) {
    Lexer& lexer = *sources_.back().lexer;
    Token token = lexer.next();
    if (token.kind == TokenKind::End) {
      // A conditional has to be closed in the file that opened it.
      if (conditionals_.size() > sources_.back().conditionalDepth) {
        throw RcError(conditionals_.back().where, "#if without #endif");
      }
      sources_.pop_back();
      // The end of an included file is swallowed; only the outermost one reaches the parser.
      if (sources_.empty()) out.push_back(token);
      continue;
    }
    if (token.startsLine && token.isPunct("#")) {
      directive(token);
      continue;
    }
    // Skipped text still goes through the lexer, so an unterminated string there remains an error.
    if (!active()) continue;
    std::set<std::string> expanding;
    expand(token, out, expanding, 0);
  }
}

// Stops before the first token of the next line, which is left peeked in the lexer. It relies on
// the End token having startsLine set; without that the loop would not finish on the last line of
// a file.
std::vector<Token> Preprocessor::restOfLine(Lexer& lexer) {
  std::vector<Token> line;
  while (!lexer.peek().startsLine) line.push_back(lexer.next());
  return line;
}

void Preprocessor::directive(const Token& hash) {
  Lexer& lexer = *sources_.back().lexer;
  if (lexer.peek().startsLine) return;  // a lone '#' does nothing
  Token name = lexer.next();
  if (name.kind != TokenKind::Identifier) throw RcError(name.where, "directive name expected");
  const std::string& word = name.text;

  if (word == "if" || word == "ifdef" || word == "ifndef") {
    std::vector<Token> line = restOfLine(lexer);
    bool parentActive = active();
    bool condition = false;
    // Inside a skipped branch the condition is not evaluated, but the conditional is still pushed
    // so that its #endif finds a partner.
    if (parentActive) {
      if (word == "if") {
        condition = evaluateCondition(line, name.where);
      } else {
        if (line.size() != 1 || line[0].kind != TokenKind::Identifier) {
          throw RcError(name.where, "#" + word + " expects one name");
        }
        // Comparing the two truths covers both words: for #ifndef with an unknown name, false ==
        // false gives true.
        condition = (macros_.count(line[0].text) != 0) == (word == "ifdef");
      }
    }
    conditionals_.push_back({hash.where, parentActive, condition, condition, false});
    return;
  }
  if (word == "elif" || word == "else" || word == "endif") {
    std::vector<Token> line = restOfLine(lexer);
    // Measured against this source's entry depth, so an included file cannot continue or close an
    // #if of its includer.
    if (conditionals_.size() <= sources_.back().conditionalDepth) {
      throw RcError(name.where, "#" + word + " without #if");
    }
    Conditional& top = conditionals_.back();
    if (word == "endif") {
      conditionals_.pop_back();
    } else if (top.sawElse) {
      throw RcError(name.where, "#" + word + " after #else");
    } else if (word == "else") {
      top.sawElse = true;
      top.active = top.parentActive && !top.branchTaken;
      top.branchTaken = true;
    } else {
      // The condition is evaluated only if no earlier branch was taken, so a faulty one after a
      // taken branch goes unreported. For #if 0, #elif 1, #elif 1, #else, only the second branch
      // is active, since branchTaken stays true from there on.
      top.active = top.parentActive && !top.branchTaken && evaluateCondition(line, name.where);
      top.branchTaken = top.branchTaken || top.active;
    }
    return;
  }
  // From here on, directives in a skipped branch have no effect, whatever their name; even #error
  // is passed over.
  if (!active()) {
    restOfLine(lexer);
    return;
  }
  if (word == "include") {
    // Requires that nothing is peeked. The token peeked at the top was consumed by next(), and
    // restOfLine() must come afterwards because it leaves one peeked.
    Token file = lexer.nextHeaderName();
    std::vector<Token> extra = restOfLine(lexer);
    if (!extra.empty()) throw RcError(extra[0].where, "unexpected text after #include");
    std::string path = findFile(file.text, lexer.fileName(), file.value == 1);
    if (path.empty()) throw RcError(file.where, "cannot find include file '" + file.text + "'");
    std::string text;
    if (!ReadWholeFile(path, text)) throw RcError(file.where, "cannot read '" + path + "'");
    // Only the record is kept free of duplicates; a file included twice is read and processed
    // twice.
    if (std::find(filesRead_.begin(), filesRead_.end(), path) == filesRead_.end()) {
      filesRead_.push_back(path);
    }
    pushText(std::move(text), path, file.where);
    return;
  }
  if (word == "define") {
    std::vector<Token> line = restOfLine(lexer);
    if (line.empty() || line[0].kind != TokenKind::Identifier) {
      throw RcError(name.where, "#define expects a name");
    }
    if (line.size() > 1 && line[1].isPunct("(") && !line[1].spaceBefore) {
      // "NAME(" with no space is a function-like macro; "NAME (1)" is a value in parentheses.
      throw RcError(line[0].where, "function-like macro '" + line[0].text + "' is not supported");
    }
    // The value is stored unexpanded, so it may use macros defined later. A new definition
    // replaces the old one without a message, and a name with no value expands to nothing.
    macros_[line[0].text] = std::vector<Token>(line.begin() + 1, line.end());
    return;
  }
  if (word == "undef") {
    std::vector<Token> line = restOfLine(lexer);
    if (line.size() != 1 || line[0].kind != TokenKind::Identifier) {
      throw RcError(name.where, "#undef expects one name");
    }
    macros_.erase(line[0].text);
    return;
  }
  if (word == "error") {
    std::vector<Token> line = restOfLine(lexer);
    std::string text;
    for (const Token& t : line) text += (text.empty() ? "" : " ") + t.text;
    throw RcError(name.where, "#error " + text);
  }
  if (word == "pragma") {
    restOfLine(lexer);
    return;
  }
  throw RcError(name.where, "unknown directive '#" + word + "'");
}

bool Preprocessor::evaluateCondition(const std::vector<Token>& line, const SourceLocation& where) {
  // defined NAME and defined(NAME) are decided before macros are expanded.
  std::vector<Token> resolved;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i].kind == TokenKind::Identifier && line[i].text == "defined") {
      bool parenthesised = i + 1 < line.size() && line[i + 1].isPunct("(");
      std::size_t nameAt = i + (parenthesised ? 2 : 1);
      if (nameAt >= line.size() || line[nameAt].kind != TokenKind::Identifier ||
          (parenthesised && (nameAt + 1 >= line.size() || !line[nameAt + 1].isPunct(")")))) {
        throw RcError(line[i].where, "'defined' expects a name");
      }
      Token value = line[i];
      value.kind = TokenKind::Number;
      value.value = macros_.count(line[nameAt].text) != 0 ? 1 : 0;
      resolved.push_back(value);
      // Steps over the name and any closing parenthesis: for "defined ( A )" at index 0 the name
      // is at 2 and i becomes 3, so the loop resumes at 4.
      i = nameAt + (parenthesised ? 1 : 0);
      continue;
    }
    std::set<std::string> expanding;
    expand(line[i], resolved, expanding, 0);
  }
  // A name that is still a name after expansion counts as 0, as in C.
  for (Token& token : resolved) {
    if (token.kind == TokenKind::Identifier) {
      token.kind = TokenKind::Number;
      token.value = 0;
    }
  }
  // Also reached when the line holds only macros with empty values.
  if (resolved.empty()) throw RcError(where, "#if without a condition");
  Token end;
  // The closing token borrows the last location, so an error at the end of the condition still
  // names the right line.
  end.where = resolved.back().where;
  resolved.push_back(end);
  TokenCursor cursor(resolved);
  std::int64_t value = EvaluateExpression(cursor);
  if (!cursor.atEnd()) throw RcError(cursor.peek().where, "unexpected text after #if condition");
  return value != 0;
}

void Preprocessor::expand(const Token& token, std::vector<Token>& out,
                          std::set<std::string>& expanding, int depth) const {
  // A name already being expanded is passed on as it is, as in C: with "#define A A + 1", A
  // becomes A + 1 instead of recursing.
  if (token.kind != TokenKind::Identifier || expanding.count(token.text) != 0) {
    out.push_back(token);
    return;
  }
  auto macro = macros_.find(token.text);
  if (macro == macros_.end()) {
    out.push_back(token);
    return;
  }
  if (depth >= kMaxExpansionDepth) throw RcError(token.where, "macros nested too deeply");
  expanding.insert(token.text);
  for (const Token& part : macro->second) {
    Token placed = part;
    placed.where = token.where;  // errors in a macro's value point at its use
    // Only the first token of the value may inherit the line start; the others sit in the middle
    // of the line.
    placed.startsLine = token.startsLine && &part == &macro->second.front();
    expand(placed, out, expanding, depth + 1);
  }
  // Removed again so that a sibling use expands too, as in a value that names the same macro
  // twice.
  expanding.erase(token.text);
}

}  // namespace rc
