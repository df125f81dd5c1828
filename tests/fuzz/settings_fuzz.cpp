// Feeds arbitrary bytes to the settings file as trawl.ini: every setting is loaded into the Find
// panel, the Directories menu and the globals, then saved; loading and saving the saved file once
// more must give it back unchanged.
//
// Every run reads and writes some seventy profile keys, each write a whole-file update: a run
// takes tens of milliseconds under the sanitizers, so CTest's smoke run is short.
// Smoke runs: 400
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app_state.h"
#include "app/settings.h"
#include "common/globals.h"
#include "criteria/find_panel.h"
#include "locale/intl.h"
#include "platform/display/display.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "resources/program_resources.h"

namespace {

// A Windows directory and a drive C: in memory where possible, removed at exit.
const std::string& WindowsDirectory() {
  static const std::string folder = [] {
    std::string made = "/tmp";
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string pattern = std::string(base) + "/trawl-settings-fuzz-XXXXXX";
      if (mkdtemp(pattern.data()) != nullptr) {
        made = pattern;
        break;
      }
    }
    std::filesystem::create_directories(made + "/c/WORK");
    setenv("TRAWLER_WINDIR", made.c_str(), 1);
    setenv("TRAWLER_DRIVES", ("C=" + made + "/c;D=" + made + "/c").c_str(), 1);
    setenv("TRAWLER_DISPLAY", "headless", 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(std::getenv("TRAWLER_WINDIR"), ignored);
    });
    platform::ResetPlatformForTests();
    RegisterProgramResources();
    LoadIntlSettings();
    // A refused range field answers its message; nothing else may show one.
    platform::SetMessageBoxHookForTests([](HWND, LPCSTR text, LPCSTR, UINT) {
      if (std::string(text).rfind("Invalid ", 0) != 0) std::abort();
      return IDOK;
    });
    return made;
  }();
  return folder;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads the current trawl.ini into the Find panel (made once: creating it costs far more than a
// run) under a fresh menu bar, saves, and returns the file as saved.
std::string LoadAndSave(const std::string& ini) {
  if (mainWindow == nullptr) {
    startupShowCommand = SW_SHOWNORMAL;
    mainWindow = CreateWindow("Static", "Trawler", WS_OVERLAPPEDWINDOW, 20, 20, 640, 400, nullptr,
                              LoadMenu(nullptr, "FINDMENU"), nullptr, nullptr);
    if (mainWindow == nullptr) std::abort();
    if (CreateDialog(nullptr, "FINDDLG", mainWindow, FINDDLGPROC) == nullptr) std::abort();
  }
  HMENU old = GetMenu(mainWindow);
  SetMenu(mainWindow, LoadMenu(nullptr, "FINDMENU"));
  DestroyMenu(old);
  LoadSettings();
  SaveSettings();
  return ReadWhole(ini);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string ini = WindowsDirectory() + "/trawl.ini";
  std::ofstream(ini, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::string first = LoadAndSave(ini);
  // Whatever the input held, the saved file names a pattern type.
  char type[20];
  GetPrivateProfileString("Config", "SearchType", "", type, sizeof type, "trawl.ini");
  if (lstrcmp(type, "DOS Standard") != 0 && lstrcmp(type, "Regular expression") != 0) std::abort();
  if (LoadAndSave(ini) != first) std::abort();
  return 0;
}
