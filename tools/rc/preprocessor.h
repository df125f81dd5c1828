// The preprocessor of the resource compiler: #include "FILE" and <FILE>, object-like #define
// and #undef, #if/#ifdef/#ifndef/#elif/#else/#endif with defined(NAME), #error, and #pragma
// (ignored). It turns a script into one list of tokens with every macro expanded, so that an id
// header can be shared by the script and the program's C++ code.
#ifndef TRAWL_TOOLS_RC_PREPROCESSOR_H
#define TRAWL_TOOLS_RC_PREPROCESSOR_H

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/rc/lexer.h"
#include "tools/rc/token.h"

namespace rc {

class Preprocessor {
 public:
  // INCLUDE_DIRS are searched, in order, for <FILE>, and for "FILE" after the folder of the file
  // that includes it.
  explicit Preprocessor(std::vector<std::string> includeDirs);

  // Preprocesses the file at PATH. Returns the tokens, ending with an End token. Throws RcError
  // for a file that cannot be read, a bad or unknown directive, an unbalanced conditional, a
  // function-like macro, or includes nested more than 32 deep.
  std::vector<Token> runFile(const std::string& path);
  // The same for TEXT held in memory, reported as FILE_NAME; "FILE" includes are searched from
  // the folder part of FILE_NAME (the current folder when it has none), then the include folders.
  std::vector<Token> runText(const std::string& text, const std::string& fileName);

  // Every file read so far, each once, the script first.
  const std::vector<std::string>& filesRead() const { return filesRead_; }
  // Finds FILE (a name from the script, relative or absolute) as #include "FILE" would from
  // the folder of FROM_FILE; empty when it is nowhere. Also used for image files.
  std::string findFile(const std::string& name, const std::string& fromFile, bool angled) const;

 private:
  struct Conditional {
    SourceLocation where;
    bool parentActive;  // the enclosing region is active
    bool branchTaken;   // some branch of this #if has been active
    bool active;        // the current branch is active
    bool sawElse;
  };
  struct Source {
    std::unique_ptr<Lexer> lexer;
    std::size_t conditionalDepth;  // the depth of conditionals_ when the file was entered
  };

  void pushText(std::string text, const std::string& fileName, const SourceLocation& from);
  void run(std::vector<Token>& out);
  void directive(const Token& hash);
  std::vector<Token> restOfLine(Lexer& lexer);
  bool active() const;
  bool evaluateCondition(const std::vector<Token>& line, const SourceLocation& where);
  void expand(const Token& token, std::vector<Token>& out, std::set<std::string>& expanding,
              int depth) const;

  std::vector<std::string> includeDirs_;
  std::vector<Source> sources_;
  std::vector<Conditional> conditionals_;
  std::map<std::string, std::vector<Token>> macros_;
  std::vector<std::string> filesRead_;
};

}  // namespace rc

#endif
