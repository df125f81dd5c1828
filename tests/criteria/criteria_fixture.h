// A Find panel for the criteria tests: a temporary Windows directory whose WIN.INI holds the
// test's [intl] keys, a drive map of temporary folders, a main window with the program's menu
// bar, and the FINDDLG template created as its child with a small dialog procedure that hands the
// quick buttons' clicks to ToggleDriveButton, as the real panel does. Message boxes are recorded,
// not shown. Headless by default; TRAWLER_DISPLAY=sdl under Xvfb runs the same tests on host
// windows.
#ifndef TRAWL_TESTS_CRITERIA_CRITERIA_FIXTURE_H
#define TRAWL_TESTS_CRITERIA_CRITERIA_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/globals.h"
#include "criteria/drives.h"
#include "locale/intl.h"
#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/dos/mount_table.h"
#include "platform/testing.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/temp_dir.h"

namespace criteriatest {

inline BOOL CALLBACK TestPanelProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_COMMAND) return FALSE;
  if (wParam >= IDC_FIRST_QUICK_BUTTON && wParam <= IDC_LAST_QUICK_BUTTON)
    ToggleDriveButton(static_cast<WORD>(wParam), lParam);
  return TRUE;
}

class CriteriaTest : public ::testing::Test {
 protected:
  // Headless unless the environment asks for another backend (run under Xvfb with
  // TRAWLER_DISPLAY=sdl, the same tests drive real host windows).
  static std::string DisplayToUse() {
    const char* chosen = std::getenv("TRAWLER_DISPLAY");
    return chosen != nullptr && *chosen != '\0' ? chosen : "headless";
  }

  CriteriaTest()
      : windir_("TRAWLER_WINDIR", windows_.path().string()),
        drives_("TRAWLER_DRIVES", "C=" + Host("c")),
        display_("TRAWLER_DISPLAY", DisplayToUse()) {
    std::filesystem::create_directories(root_.path() / "c");
    UseIntl("");
    platform::ResetDisplayForTests();
    RegisterProgramResources();
    platform::SetEndProgramHookForTests([](int) {});
    platform::SetMessageBoxHookForTests([this](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
      EXPECT_EQ(owner, mainWindow);
      EXPECT_EQ(caption, nullptr) << text;
      EXPECT_EQ(type, static_cast<UINT>(MB_OK)) << text;
      messages_.push_back(text);
      return IDOK;
    });
    mainWindow = CreateWindow("Static", "Trawler", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 400,
                              nullptr, LoadMenu(nullptr, "FINDMENU"), nullptr, nullptr);
    findPanel = CreateDialog(nullptr, "FINDDLG", mainWindow, TestPanelProc);
    searchCriteria.ranges = {33, 61343, 0, 49022, 0, 2147483647, 0, 0, 0};
  }

  ~CriteriaTest() override {
    platform::SetMessageBoxHookForTests(nullptr);
    platform::StopAutomationForTests();
    platform::SetEndProgramHookForTests(nullptr);
    platform::SetMountInfoPathForTests("");
    platform::ResetPlatformForTests();
    mainWindow = findPanel = nullptr;
  }

  // The host path of NAME below the test's folder tree.
  std::string Host(const std::string& name) const { return (root_.path() / name).string(); }
  void MakeDirectory(const std::string& name) const {
    std::filesystem::create_directories(root_.path() / name);
  }

  // Writes WIN.INI with [intl] KEYS ("key=value" lines) and loads the international settings.
  void UseIntl(const std::string& keys) {
    windows_.write("WIN.INI", "[windows]\nload=\n[intl]\n" + keys);
    platform::ReloadPlatformSettingsForTests();
    LoadIntlSettings();
  }

  // Maps the drives DRIVES ($TRAWLER_DRIVES form); the folders named by NETWORK (host paths)
  // are on a network file system.
  void UseDrives(const std::string& drives, const std::vector<std::string>& network = {}) {
    std::string mounts = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
    for (const std::string& folder : network)
      mounts += "50 22 0:60 / " + folder + " rw - nfs4 server:/x rw\n";
    windows_.write("mountinfo", mounts);
    platform::SetMountInfoPathForTests((windows_.path() / "mountinfo").string());
    setenv("TRAWLER_DRIVES", drives.c_str(), 1);
    platform::ReloadPlatformSettingsForTests();
  }

  std::string FieldText(int id) const {
    char text[256];
    GetDlgItemText(findPanel, id, text, sizeof text);
    return text;
  }
  void SetField(int id, const std::string& text) const {
    SetDlgItemText(findPanel, id, text.c_str());
  }

  // The Directories popup as "text command checked" lines, one per item.
  static std::string MenuItems() {
    HMENU menu = DirectoriesMenu();
    std::string items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
      char text[256];
      GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
      const bool checked = (GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) != 0;
      items += std::string(text) + " " + std::to_string(GetMenuItemID(menu, position)) +
               (checked ? " checked\n" : "\n");
    }
    return items;
  }
  // TRUE when quick button CONTROL is shown pushed in.
  static bool Pushed(int control) {
    return (SendDlgItemMessage(findPanel, control, BM_GETSTATE, 0, 0) & 0x0004) != 0;
  }

  // Runs the automation SCRIPT until it ends while the program's own loop would be running.
  static void RunScript(const std::string& script) {
    platform::StartAutomationForTests(script);
    MSG message;
    for (int round = 0; round < 500 && platform::AutomationActive(); ++round) {
      while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) return;
        if (!IsDialogMessage(findPanel, &message)) {
          TranslateMessage(&message);
          DispatchMessage(&message);
        }
      }
    }
  }

  trawltest::TempDir root_;
  trawltest::TempDir windows_;
  trawltest::ScopedEnv windir_;
  trawltest::ScopedEnv drives_;
  trawltest::ScopedEnv display_;
  std::vector<std::string> messages_;
};

}  // namespace criteriatest

#endif
