// Splitting a WinExec command line into arguments. Internal to the kernel.
#ifndef TRAWL_PLATFORM_KERNEL_COMMAND_LINE_H
#define TRAWL_PLATFORM_KERNEL_COMMAND_LINE_H

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits LINE at runs of spaces and tabs. A double quote starts or ends a quoted stretch, in
// which spaces and tabs are part of the argument; the quotes themselves are dropped, and "" gives
// an empty argument. Backslashes are ordinary characters (DOS paths are full of them). An
// unclosed quote runs to the end of the line.
std::vector<std::string> SplitCommandLine(std::string_view line);

// True when ARGUMENT reads as a DOS path: it starts with a drive letter and a colon, or it holds
// a backslash.
bool LooksLikeDosPath(std::string_view argument);

}  // namespace platform

#endif
