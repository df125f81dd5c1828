// A clean platform for the shell's tests: a temporary Windows directory and drive, the program's
// resources registered, no windows, no classes and the shell's globals at zero.
#ifndef TRAWL_TESTS_APP_SHELL_FIXTURE_H
#define TRAWL_TESTS_APP_SHELL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "common/globals.h"
#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/testing.h"
#include "platform/user/input.h"
#include "platform/user/window.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "tests/support/temp_dir.h"

namespace shelltest {

// One message box that the program showed.
struct ShownMessage {
  std::string text;
  bool hasCaption;
  UINT type;
};

class ShellTest : public ::testing::Test {
 protected:
  ShellTest()
      : windir_("TRAWLER_WINDIR", windowsDirectory_.path().string()),
        drives_("TRAWLER_DRIVES", "C=" + drive_.path().string()),
        display_("TRAWLER_DISPLAY", "headless") {
    platform::ResetPlatformForTests();
    RegisterProgramResources();
    mainWindow = findPanel = outputWindow = progressDialog = nullptr;
    platform::SetMessageBoxHookForTests([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
      shown_.push_back({text, caption != nullptr, type});
      return IDOK;
    });
  }

  ~ShellTest() override {
    platform::SetMessageBoxHookForTests(nullptr);
    platform::StopAutomationForTests();
    platform::SetEndProgramHookForTests(nullptr);
    platform::ResetWindowManagerForTests();
    mainWindow = findPanel = outputWindow = progressDialog = nullptr;
  }

  // Writes TEXT as the Windows directory's SYSTEM.INI and makes the platform read it afresh.
  void WriteSystemIni(const std::string& text) {
    windowsDirectory_.write("SYSTEM.INI", text);
    platform::ReloadPlatformSettingsForTests();
  }

  // Runs SCRIPT through the automation while the program's own message loop runs, until the
  // program quits or the script ends (scriptEnded_). Returns the loop's exit code.
  int RunLoopWithScript(const std::string& script) {
    scriptEnded_ = false;
    platform::SetEndProgramHookForTests([this](int) { scriptEnded_ = true; });
    platform::StartAutomationForTests(script);
    int exitCode = RunMessageLoop();
    platform::StopAutomationForTests();
    platform::SetEndProgramHookForTests(nullptr);
    return exitCode;
  }

  static HINSTANCE Instance() { return reinterpret_cast<HINSTANCE>(std::uintptr_t{1}); }

  trawltest::TempDir windowsDirectory_;
  trawltest::TempDir drive_;
  trawltest::ScopedEnv windir_;
  trawltest::ScopedEnv drives_;
  trawltest::ScopedEnv display_;
  std::vector<ShownMessage> shown_;
  bool scriptEnded_ = false;
};

}  // namespace shelltest

#endif
