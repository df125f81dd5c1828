// The platform's dialog manager creates the dialogs of resources/trawl.rc with every control of
// their templates.
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "platform/win16.h"
#include "tests/resources/compiled_resources.h"
#include "tests/support/temp_dir.h"

namespace {

BOOL CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(DialogCreation, EveryDialogIsCreatedWhole) {
  const restest::CompiledResources& resources = restest::Resources();
  trawltest::TempDir windowsDirectory;
  trawltest::ScopedEnv windir("TRAWLER_WINDIR", windowsDirectory.path().string());
  trawltest::ScopedEnv display("TRAWLER_DISPLAY", "headless");
  platform::ResetPlatformForTests();
  // The Find panel is a child dialog: it gets a top-level window to live in. The progress
  // dialogs are shown by the program itself, after it has filled their texts.
  HWND host = CreateWindow("Static", "host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_NE(host, nullptr);
  const struct {
    const char* name;
    bool visible;
  } kDialogs[] = {{"FINDDLG", true},      {"FINDABOUT", false}, {"SEARCHDLG", false},
                  {"SEARCHDLGBIG", false}, {"ABORTDLG", false},  {"STARTDIR", false},
                  {"OPTIONS", true},       {"EXTRACT", false},   {"SAVEOPTIONS", false},
                  {"PRINTERSETUP", false}};
  for (const auto& expected : kDialogs) {
    SCOPED_TRACE(expected.name);
    const bool child = (resources.findDialog(expected.name)->style & WS_CHILD) != 0;
    HWND dialog = CreateDialog(nullptr, expected.name, child ? host : nullptr, QuietDialogProc);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsWindowVisible(dialog) != FALSE, expected.visible);
    char caption[80] = "";
    GetWindowText(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, resources.findDialog(expected.name)->caption.c_str());
    for (const restest::Control& control : resources.findDialog(expected.name)->controls) {
      if (control.id == 0xFFFF) continue;
      SCOPED_TRACE(control.id);
      EXPECT_NE(GetDlgItem(dialog, control.id), nullptr);
    }
    DestroyWindow(dialog);
  }
  DestroyWindow(host);
}

}  // namespace
