// Reading the settings tests' window dumps: the line of one control, and the Trawler main
// window's title, positions and drive map shared by the settings tests.
#ifndef TRAWL_TESTS_APP_SETTINGS_RUN_H
#define TRAWL_TESTS_APP_SETTINGS_RUN_H

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/program_run.h"

namespace shelltest {

inline const char kMainTitle[] = "\"Trawler Version 3.0a for Windows\"";

// Client positions in the Options dialog.
inline const char kSearchArchivesBox[] = "87 19";
inline const char kSubdirectoriesBox[] = "87 40";
inline const char kShowQuickbuttonsBox[] = "255 21";
inline const char kBeepBox[] = "255 42";
inline const char kStopAtFirstFileBox[] = "255 63";
inline const char kOptionsOkButton[] = "118 93";

// The script step that clicks the Options dialog at POSITION: "click Options POSITION\n".
inline std::string ClickOption(const char* position) {
  return "click Options " + std::string(position) + "\n";
}

// The script steps that open the Options dialog from the menu bar with Alt+O, click the boxes at
// POSITIONS in order and end with OK (or with Esc when CANCEL).
inline std::string SetOptions(const std::vector<const char*>& positions, bool cancel = false) {
  std::string steps = "key Alt+O\n";
  for (const char* position : positions) steps += ClickOption(position);
  return steps + (cancel ? "key Esc\n" : ClickOption(kOptionsOkButton));
}

// The dump line of the control with class CLASS_NAME and id ID (the first one), empty when none.
inline std::string ControlLine(const std::string& dump, const std::string& className, int id) {
  std::istringstream lines(dump);
  std::string line;
  const std::string field =
      "\"class\": \"" + className + "\", \"id\": " + std::to_string(id) + ", ";
  while (std::getline(lines, line)) {
    if (line.find(field) != std::string::npos) return line;
  }
  return "";
}

// True when the control's dump line LINE has TEXT as its text.
inline bool HasText(const std::string& line, const std::string& text) {
  return line.find("\"text\": \"" + text + "\"") != std::string::npos;
}

// The Directories menu item with command ID as the dump lists it, TEXT in JSON form.
inline std::string MenuItem(const std::string& text, int id, bool checked) {
  return "{\"text\": \"" + text + "\", \"id\": " + std::to_string(id) +
         ", \"separator\": false, \"checked\": " + (checked ? "true" : "false");
}

// The height of the window frame of the dump line LINE ("rect": [l, t, r, b]); -1 when none.
inline int FrameHeight(const std::string& line) {
  const size_t at = line.find("\"rect\": [");
  if (at == std::string::npos) return -1;
  int left, top, right, bottom;
  if (std::sscanf(line.c_str() + at, "\"rect\": [%d, %d, %d, %d]", &left, &top, &right, &bottom) != 4)
    return -1;
  return bottom - top;
}

}  // namespace shelltest

#endif
