/*
 * One pass with two flags cuts a command line into arguments; a separate test judges an argument
 * as a DOS path by its spelling alone.
 */
#include "platform/kernel/command_line.h"

namespace platform {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> arguments;
  std::string current;
  // Separate from current being empty, so that "" still counts as an argument.
  bool inArgument = false;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inArgument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inArgument) arguments.push_back(std::move(current));
      // A moved-from string has unspecified contents, so it is cleared before reuse.
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(std::move(current));
  return arguments;
}

bool LooksLikeDosPath(std::string_view argument) {
  bool drive = argument.size() >= 2 && argument[1] == ':' &&
               ((argument[0] >= 'A' && argument[0] <= 'Z') ||
                (argument[0] >= 'a' && argument[0] <= 'z'));
  return drive || argument.find('\\') != std::string_view::npos;
}

}  // namespace platform
