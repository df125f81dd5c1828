// The output window over a long list: 300,000 File lines (about a hundred store blocks), and the
// time each movement of the view takes with its repaint: to the last line and back, a page, a
// line, and the scroll bar's thumb dropped at the middle, the end and the start. The window
// paints only its visible rows, so every movement but a thumb drop costs the same whatever the
// list's length; a thumb drop walks the lines between the view and its target.
//
// Run: TRAWLER_DISPLAY=headless build-*/bench/bench_output_window   (uses a temporary Windows
// directory of its own)
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/init_instance.h"
#include "app/window_classes.h"
#include "common/globals.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "results/output_window.h"
#include "results/result_store.h"
#include "results/view_position.h"

namespace {

double Milliseconds(const std::function<void()>& step) {
  auto start = std::chrono::steady_clock::now();
  step();
  auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace

int main() {
  std::string windows = (std::filesystem::temp_directory_path() / "trawl-bench-XXXXXX").string();
  if (mkdtemp(windows.data()) == nullptr) return 1;
  setenv("TRAWLER_WINDIR", windows.c_str(), 1);
  setenv("TRAWLER_DISPLAY", "headless", 0);

  HINSTANCE instance = reinterpret_cast<HINSTANCE>(std::uintptr_t{1});
  RegisterProgramResources();
  if (!RegisterWindowClasses(instance) || !InitInstance(instance, SW_SHOWNORMAL)) return 1;

  const int Lines = 300000;
  char text[96];
  for (int i = 0; i < Lines; ++i) {
    std::snprintf(text, sizeof text, "     FILE%04d.TXT     12,345  1 December 2026   12:34:56 ARC",
                  i % 10000);
    if (AppendLine(text, File) != 0) {
      std::printf("refused at line %d\n", i);
      return 1;
    }
  }
  std::printf("%d lines in %u blocks\n", Lines, blockCount);
  if (ShowOutputWindow() != 0) return 1;

  auto code = [](WPARAM value) {
    return [value] { SendMessage(outputWindow, WM_CHAR, value, 0); };
  };
  auto thumb = [](WORD position) {
    return [position] { SendMessage(outputWindow, WM_VSCROLL, SB_THUMBPOSITION, position); };
  };
  const struct {
    const char* name;
    std::function<void()> step;
  } kSteps[] = {
      {"last line (35)", code(NavLastLine)},  {"line up (38)", code(NavLineUp)},
      {"first line (36)", code(NavFirstLine)}, {"page down (151)", code(NavPageDown)},
      {"line down (40)", code(NavLineDown)},   {"thumb to 50", thumb(50)},
      {"thumb to 100", thumb(100)},            {"thumb to 0", thumb(0)},
  };
  std::printf("%-18s %10s %12s\n", "movement", "ms", "top line");
  for (const auto& step : kSteps) {
    double ms = Milliseconds(step.step);
    std::printf("%-18s %10.3f %12lu\n", step.name, ms, static_cast<unsigned long>(viewTopIndex));
  }
  DestroyWindow(mainWindow);
  ClearStore();
  std::filesystem::remove_all(windows);
  return 0;
}
