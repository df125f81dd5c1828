// The headless backend: a virtual screen with no host window. Windows keep their surfaces in
// the window manager; screenshots compose them (see automation). There is no host input, so
// without an automation script nothing can ever arrive. The caret does not blink here: it stays
// shown, so that screenshots and dumps are the same whatever the time.
#include <string>

#include "platform/display/display.h"

namespace platform {
namespace {

std::string& HeadlessClipboard() {
  static std::string text;
  return text;
}

}  // namespace

const DisplayBackend& HeadlessDisplay() {
  static const DisplayBackend backend{
      "headless",
      [](HWND) {},
      [](HWND) {},
      [](HWND) {},
      [](HWND, const RECT&) {},
      [](bool) { return false; },
      [] { return HeadlessClipboard(); },
      [](const std::string& text) { HeadlessClipboard() = text; },
      [] {},
      [](HCURSOR) {},
  };
  return backend;
}

}  // namespace platform
