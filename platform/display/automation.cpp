// The automation script: one command per line, run one at a time when the program finds its
// message queue empty. Failures print "automation: line N: reason" to standard error and end
// the program with status 2; the end of the script ends it with status 0.
#include "platform/display/automation.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/screen.h"
#include "platform/display/window_dump.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/end_program.h"
#include "platform/text/codepage.h"
#include "platform/user/input.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_view.h"

namespace platform {
namespace {

struct ScriptLine {
  int number;
  std::string text;
};

struct Script {
  bool loaded = false;
  bool finished = false;
  std::vector<ScriptLine> lines;
  std::size_t next = 0;
  // When the pending waitfor line began to wait; empty while none waits.
  std::optional<std::chrono::steady_clock::time_point> waitingSince;
};

Script& TheScript() {
  static Script script;
  return script;
}

void Load(const std::string& text) {
  Script& script = TheScript();
  script = Script{};
  script.loaded = true;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    script.lines.push_back({number, line.substr(start)});
  }
}

// Splits the arguments of a command: words separated by blanks, double quotes around a word
// with blanks.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) break;
    std::string word;
    if (text[i] == '"') {
      std::size_t end = text.find('"', i + 1);
      if (end == std::string::npos) end = text.size();
      word = text.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) word += text[i++];
    }
    words.push_back(word);
  }
  return words;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The virtual key named NAME ("Enter", "F4", "PgDn", "s"), or 0.
UINT KeyNamed(const std::string& name) {
  static const std::map<std::string, UINT> kKeys = {
      {"enter", VK_RETURN}, {"return", VK_RETURN}, {"esc", VK_ESCAPE}, {"escape", VK_ESCAPE},
      {"tab", VK_TAB}, {"space", VK_SPACE}, {"backspace", VK_BACK}, {"back", VK_BACK},
      {"delete", VK_DELETE}, {"del", VK_DELETE}, {"insert", VK_INSERT}, {"ins", VK_INSERT},
      {"home", VK_HOME}, {"end", VK_END}, {"up", VK_UP}, {"down", VK_DOWN}, {"left", VK_LEFT},
      {"right", VK_RIGHT}, {"pgup", VK_PRIOR}, {"pageup", VK_PRIOR}, {"pgdn", VK_NEXT},
      {"pagedown", VK_NEXT}, {"alt", VK_MENU}, {"ctrl", VK_CONTROL}, {"shift", VK_SHIFT}};
  std::string key = Lower(name);
  if (auto found = kKeys.find(key); found != kKeys.end()) return found->second;
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
    return static_cast<UINT>(std::toupper(static_cast<unsigned char>(key[0])));
  if (key.size() >= 2 && key[0] == 'f' && std::isdigit(static_cast<unsigned char>(key[1]))) {
    int number = std::atoi(key.c_str() + 1);
    if (number >= 1 && number <= 12) return VK_F1 + number - 1;
  }
  return 0;
}

// The visible top-level window titled TITLE, topmost first.
HWND TopLevelTitled(const std::string& title) {
  for (HWND handle : TopLevelWindowList()) {
    std::optional<WindowView> window = ViewWindow(handle);
    if (window && window->visible && window->title == title) return handle;
  }
  return nullptr;
}

// The descendant of WINDOW with control identifier ID (depth first, topmost first).
HWND ControlWithId(HWND window, int id) {
  for (HWND child : ChildWindowList(window)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND deeper = ControlWithId(child, id)) return deeper;
  }
  return nullptr;
}

bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  return static_cast<bool>(out);
}

// Runs COMMAND with ARGUMENTS (the rest of the line). Returns an error text, empty on success.
std::string Execute(const std::string& command, const std::string& arguments) {
  std::vector<std::string> words = Words(arguments);
  if (command == "key") {
    if (words.size() != 1) return "key needs one key combination";
    std::vector<UINT> keys;
    std::string combo = words[0];
    for (std::size_t start = 0; start <= combo.size();) {
      std::size_t plus = combo.find('+', start + 1);  // "Ctrl++" would name the plus key
      if (plus == std::string::npos) plus = combo.size();
      UINT key = KeyNamed(combo.substr(start, plus - start));
      if (!key) return "unknown key \"" + combo.substr(start, plus - start) + "\"";
      keys.push_back(key);
      start = plus + 1;
    }
    for (UINT key : keys) PostKey(key, true);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) PostKey(*it, false);
    return "";
  }
  if (command == "type") {
    for (char c : HostToAnsi(arguments))
      if (!PostCharacter(static_cast<BYTE>(c))) return "no window has the focus to type into";
    return "";
  }
  if (command == "click" || command == "dblclick") {
    // click TITLE ID aims at a control; click TITLE X Y and dblclick TITLE X Y at a position.
    bool byPosition = words.size() == 3;
    if (command == "click" ? words.size() != 2 && !byPosition : !byPosition)
      return command == "click" ? "click needs TITLE ID or TITLE X Y" : "dblclick needs TITLE X Y";
    HWND top = TopLevelTitled(words[0]);
    if (!top) return "no window titled \"" + words[0] + "\"";
    MouseAction action = command == "click" ? MouseAction::Click : MouseAction::DoubleClick;
    if (!byPosition) {
      HWND control = ControlWithId(top, std::atoi(words[1].c_str()));
      if (!control) return "window \"" + words[0] + "\" has no control " + words[1];
      RECT rect;
      GetWindowRect(control, &rect);
      PostMouseClickOn(control, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2},
                       action);
    } else {
      POINT point{std::atoi(words[1].c_str()), std::atoi(words[2].c_str())};
      ClientToScreen(top, &point);
      PostMouseClick(point, action, top);
    }
    return "";
  }
  if (command == "dump" || command == "clipboard" || command == "screenshot") {
    if (words.size() != 1) return command + " needs one file name";
    bool written = command == "dump"        ? WriteFile(words[0], DumpWindowsAsJson())
                   : command == "clipboard" ? WriteFile(words[0], ActiveDisplay().readClipboard())
                                            : WriteScreenshot(words[0]);
    return written ? "" : "cannot write " + words[0];
  }
  if (command == "clock") {
    std::optional<std::int64_t> seconds = ParseIsoLocalTime(arguments);
    if (!seconds) return "clock needs an ISO date-time such as 2026-05-01T09:30:00";
    SetCalendarClock(*seconds);
    return "";
  }
  if (command == "advance") {
    char* end = nullptr;
    long long seconds = words.size() == 1 ? std::strtoll(words[0].c_str(), &end, 10) : 0;
    if (words.size() != 1 || *end || seconds < 0) return "advance needs a number of seconds";
    AdvanceCalendarClock(seconds);
    AdvanceTickCount(static_cast<DWORD>(seconds * 1000));
    return "";
  }
  return "unknown command \"" + command + "\"";
}

// waitfor TITLE [SECONDS]: holds the script until a visible top-level window titled TITLE
// exists, while the program goes on with its own work and the host's input (a user, or a tool
// such as xdotool, typing into a real window). Passes on to the next line as soon as the window
// is there; an error after SECONDS (30 when not given) of real time without it.
std::string WaitForWindow(Script& script, const std::string& arguments, bool blocking) {
  std::vector<std::string> words = Words(arguments);
  if (words.empty() || words.size() > 2) return "waitfor needs TITLE and optionally SECONDS";
  const long limit = words.size() == 2 ? std::strtol(words[1].c_str(), nullptr, 10) : 30;
  if (limit <= 0) return "waitfor needs a positive number of seconds";
  const auto now = std::chrono::steady_clock::now();
  if (!script.waitingSince) script.waitingSince = now;
  if (TopLevelTitled(words[0])) {
    script.waitingSince.reset();
    ++script.next;
    return "";
  }
  if (now - *script.waitingSince > std::chrono::seconds(limit)) {
    return "no window titled \"" + words[0] + "\" after " + std::to_string(limit) + " seconds";
  }
  // Nothing else to do until the host's input changes something: look again shortly.
  if (blocking) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return "";
}

void Finish(int status) {
  TheScript().finished = true;
  EndProgram(status);
}

// Runs the next command of the script. BLOCKING tells whether the program waits in GetMessage
// (only then may "wait" pass).
void RunNextCommand(bool blocking);

// The driver the script wraps.
const DisplayDriver*& WrappedBackend() {
  static const DisplayDriver* backend = &HeadlessDisplay();
  return backend;
}

bool PumpWithScript(bool wait) {
  const DisplayDriver& backend = *WrappedBackend();
  if (!AutomationActive()) return backend.pumpInput(wait);
  backend.pumpInput(false);
  // The queue is empty as the program finds it: a paint held back for the next frame does not
  // count, so a command runs while a search pumps (and sees the last frame painted).
  if (!HasPostedMessages() && !HasDuePaint()) RunNextCommand(wait);
  return true;
}

}  // namespace

const DisplayDriver& WithAutomation(const DisplayDriver& backend) {
  static DisplayDriver wrapped;
  WrappedBackend() = &backend;
  wrapped = backend;
  wrapped.pumpInput = PumpWithScript;
  return wrapped;
}

bool AutomationActive() {
  Script& script = TheScript();
  if (!script.loaded) {
    script.loaded = true;
    const char* path = std::getenv("TRAWLER_SCRIPT");
    if (path && *path) {
      std::ifstream in(path, std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "automation: cannot read %s\n", path);
        Finish(2);
        return false;
      }
      std::ostringstream text;
      text << in.rdbuf();
      Load(text.str());
    } else {
      script.finished = true;
    }
  }
  return !script.finished;
}

namespace {

void RunNextCommand(bool blocking) {
  Script& script = TheScript();
  if (script.finished) return;
  if (script.next >= script.lines.size()) {
    Finish(0);
    return;
  }
  const ScriptLine& line = script.lines[script.next];
  std::size_t space = line.text.find_first_of(" \t");
  std::string command = line.text.substr(0, space);
  std::string arguments;
  if (space != std::string::npos) arguments = line.text.substr(space + 1);
  if (command == "wait") {
    // Passes only when the program waits in GetMessage with nothing to do.
    if (blocking) ++script.next;
    return;
  }
  if (command == "waitfor") {
    std::string error = WaitForWindow(script, arguments, blocking);
    if (!error.empty()) {
      std::fprintf(stderr, "automation: line %d: %s\n", line.number, error.c_str());
      Finish(2);
    }
    return;
  }
  ++script.next;
  std::string error = Execute(command, arguments);
  if (!error.empty()) {
    std::fprintf(stderr, "automation: line %d: %s\n", line.number, error.c_str());
    Finish(2);
  }
}

}  // namespace

void StartAutomationForTests(const std::string& script) { Load(script); }

void StopAutomationForTests() {
  TheScript() = Script{};
  TheScript().loaded = true;
  TheScript().finished = true;
}

}  // namespace platform
