// A search without the rest of the program: drives C:, D: and E: over temporary folders, the
// classic international settings in UTC, a main window whose menu bar carries a Directories
// popup at position 2, the Find panel's dialog for the two counters, an empty result store, a
// stopped calendar clock, and message boxes recorded and answered OK.
#ifndef TRAWL_TESTS_SEARCH_SEARCH_FIXTURE_H
#define TRAWL_TESTS_SEARCH_SEARCH_FIXTURE_H

#include <gtest/gtest.h>
#include <utime.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "common/globals.h"
#include "locale/intl.h"
#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/kernel_state.h"
#include "platform/testing.h"
#include "platform/user/window.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "results/result_store.h"
#include "search/directory_walk.h"
#include "search/search_run.h"
#include "tests/support/temp_dir.h"

namespace searchtest {

// 1994-06-15 13:45:30 UTC, the time of every fixture file.
constexpr time_t FixtureTime = 771687930;
// 2026-05-01 09:30:00 UTC, a Friday: where the clock stands when a test starts.
constexpr LONG StartClock = 1777627800;

class SearchTest : public ::testing::Test {
 protected:
  SearchTest()
      : windir_("TRAWLER_WINDIR", Folder("windows")),
        drives_("TRAWLER_DRIVES",
                "C=" + Folder("c") + ";D=" + Folder("d") + ";E=" + Folder("e")),
        display_("TRAWLER_DISPLAY", "headless"),
        timeZone_("TZ", "UTC") {
    tzset();
    temp_.write("windows/WIN.INI",
                "[intl]\nsThousand=,\niTime=0\niTLZero=0\nsTime=:\ns1159=AM\ns2359=PM\n"
                "sLongDate=dddd, MMMM d, yyyy\n");
    platform::ResetPlatformForTests();
    RegisterProgramResources();
    programInstance = reinterpret_cast<HINSTANCE>(std::uintptr_t{1});
    LoadIntlSettings();
    ClearStore();
    platform::SetMessageBoxHookForTests([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
      boxes_.push_back(std::string(caption ? caption : "(default)") + ": " + text);
      return IDOK;
    });
    platform::SetCalendarClock(StartClock);

    WNDCLASS main{};
    main.lpfnWndProc = DefWindowProc;
    main.hInstance = programInstance;
    main.lpszClassName = "SearchTestMain";
    RegisterClass(&main);
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), "&Options");
    directories_ = CreatePopupMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(directories_), "&Directories");
    mainWindow = CreateWindow("SearchTestMain", "Trawler", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                              30, 460, 260, nullptr, bar, programInstance, nullptr);
    findPanel = CreateDialog(programInstance, "FINDDLG", mainWindow, PanelProcedure);

    searchCriteria = SearchCriteria{};
    searchCriteria.ranges = {33, 61343, 0, 49022, 0, 2147483647, 0, 0, 0};
    Pattern("*.*");
    filesFound = filesShown = accumulatedSeconds = 0;
    cancelRequested = animationArming = 0;
  }

  ~SearchTest() override {
    platform::StopAutomationForTests();
    platform::SetEndProgramHookForTests(nullptr);
    platform::SetMessageBoxHookForTests(nullptr);
    platform::ResetWindowManagerForTests();
    platform::ResetCalendarClock();
    mainWindow = findPanel = outputWindow = progressDialog = nullptr;
    ClearStore();
  }

  static BOOL CALLBACK PanelProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

  // A folder below the test's temporary folder, made when missing; returns its host path.
  std::string Folder(const std::string& name) const {
    std::filesystem::create_directories(temp_.path() / name);
    return (temp_.path() / name).string();
  }
  // Makes the file NAME (below the temporary folder, e.g. "c/DOCS/A.TXT") of SIZE bytes, dated
  // FixtureTime.
  void MakeFile(const std::string& name, size_t size = 0) const {
    temp_.write(name, std::string(size, 'x'));
    const utimbuf times{FixtureTime, FixtureTime};
    utime((temp_.path() / name).c_str(), &times);
  }
  // Copies the archive fixture RELATIVE_PATH (under tests/fixtures/archives) to NAME.
  void CopyArchive(const std::string& relativePath, const std::string& name) const {
    std::filesystem::copy_file(
        std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives" / relativePath, temp_.path() / name);
  }

  // Adds the Directories menu item of a drive: TEXT is its starting directory ("C:\", "D:\DOCS").
  void AddDrive(const std::string& text, bool checked = true) {
    const UINT drive = static_cast<UINT>(text[0] - 'A');
    AppendMenu(directories_, MF_STRING | (checked ? MF_CHECKED : 0), 421 + drive,
               (text + "...").c_str());
  }

  // Sets the pattern of type TYPE.
  static void Pattern(const char* pattern, WORD type = PatternDosStandard) {
    searchCriteria.patternType = type;
    lstrcpy(searchCriteria.pattern, pattern);
  }

  // Every line of the store as "KIND|TEXT"; with SKIP_HEADER the lines up to the first line that
  // is not part of a header (up to and including "Size range: ...") are left out.
  static std::vector<std::string> Lines(bool skipHeader = false) {
    std::vector<std::string> lines;
    if (blockCount == 0) return lines;
    for (LineCursor at = MakeLineCursor(0, 0); at != NoLine; at = NextLine(at)) {
      char text[LineSize];
      WORD kind = 0;
      if (ReadLine(text, nullptr, &kind, at)) break;
      lines.push_back(std::to_string(kind) + "|" + text);
    }
    if (skipHeader) {
      std::vector<std::string> body;
      bool inHeader = false;
      for (const std::string& line : lines) {
        if (line.rfind("0|Start time: ", 0) == 0) inHeader = true;
        if (!inHeader) body.push_back(line);
        if (line.rfind("0|Size range: ", 0) == 0) inHeader = false;
      }
      return body;
    }
    return lines;
  }

  // The text of control ID of the Find panel.
  static std::string PanelText(int id) {
    char text[64];
    GetDlgItemText(findPanel, id, text, sizeof text);
    return text;
  }

  // Runs the search with SCRIPT fed to the automation as the search pumps messages. A closing
  // "wait" (which passes only in GetMessage) keeps the script from ending, and asking the program
  // to quit, while the search runs.
  int RunSearchWithScript(const std::string& script) {
    platform::SetEndProgramHookForTests([](int) {});
    platform::StartAutomationForTests(script + "wait\n");
    const int result = RunSearch();
    platform::StopAutomationForTests();
    return result;
  }

  trawltest::TempDir temp_;
  trawltest::ScopedEnv windir_;
  trawltest::ScopedEnv drives_;
  trawltest::ScopedEnv display_;
  trawltest::ScopedEnv timeZone_;
  HMENU directories_ = nullptr;
  std::vector<std::string> boxes_;
};

}  // namespace searchtest

#endif
