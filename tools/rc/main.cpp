// The resource compiler's command line:
//
//   trawl_rc [-I FOLDER]... -f FUNCTION -o OUTPUT.cpp [-d DEPFILE] SCRIPT.rc
//
// Compiles SCRIPT.rc and writes OUTPUT.cpp, whose function FUNCTION registers every resource
// with the platform. -I adds a folder to search for included files and images; -d writes a
// make-style list of every file read, for the build system. On a fault it prints
// "FILE:LINE: error: MESSAGE", writes nothing and exits with status 1; a bad command line exits
// with status 2.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rc/diagnostics.h"
#include "tools/rc/emitter.h"
#include "tools/rc/parser.h"

namespace {

struct Options {
  std::vector<std::string> includeDirs;
  std::string function;
  std::string output;
  std::string depfile;
  std::string script;
};

bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool takesValue = arg == "-I" || arg == "-f" || arg == "-o" || arg == "-d";
    if (takesValue) {
      if (i + 1 >= argc) return false;
      std::string value = argv[++i];
      if (arg == "-I") options.includeDirs.push_back(value);
      if (arg == "-f") options.function = value;
      if (arg == "-o") options.output = value;
      if (arg == "-d") options.depfile = value;
    } else if (!arg.empty() && arg[0] != '-' && options.script.empty()) {
      options.script = arg;
    } else {
      return false;
    }
  }
  return !options.script.empty() && !options.output.empty() && !options.function.empty();
}

// Paths in a depfile escape spaces with a backslash.
std::string DepfilePath(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

// Writes TEXT to PATH through a temporary file and a rename, so a failed run leaves no
// half-written file behind.
void WriteFileAtomically(const std::string& path, const std::string& text) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw rc::RcError({}, "cannot write '" + temporary + "'");
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) throw rc::RcError({}, "cannot replace '" + path + "': " + error.message());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    std::cerr << "usage: trawl_rc [-I FOLDER]... -f FUNCTION -o OUTPUT.cpp [-d DEPFILE] "
                 "SCRIPT.rc\n";
    return 2;
  }
  try {
    rc::ResourceScript script = rc::CompileScriptFile(options.script, options.includeDirs);
    std::ostringstream source;
    rc::EmitResourceTables(script, std::filesystem::path(options.script).filename().string(),
                           options.function, source);
    WriteFileAtomically(options.output, source.str());
    if (!options.depfile.empty()) {
      std::string rule = DepfilePath(options.output) + ":";
      for (const std::string& file : script.dependencies) {
        rule += " \\\n  " + DepfilePath(std::filesystem::absolute(file).string());
      }
      WriteFileAtomically(options.depfile, rule + "\n");
    }
  } catch (const rc::RcError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
