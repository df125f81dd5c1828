// The export commands' tests: the program's main window and Find panel, the classic code page
// pair (437 and 1252) so that every conversion shows, a small list with a line of every kind, and
// a way to run a command while an automation script answers its dialogs.
#ifndef TRAWL_TESTS_EXPORT_EXPORT_FIXTURE_H
#define TRAWL_TESTS_EXPORT_EXPORT_FIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/init_instance.h"
#include "app/window_classes.h"
#include "export/export_state.h"
#include "resources/resource_ids.h"
#include "results/result_store.h"
#include "tests/app/shell_fixture.h"

namespace exporttest {

class ExportTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    WriteSystemIni("[Codepages]\nOEM=437\nANSI=1252\n");
    ASSERT_TRUE(RegisterWindowClasses(Instance()));
    ASSERT_TRUE(InitInstance(Instance(), SW_SHOWNORMAL));
    ClearStore();
    filesFound = 0;
    writeListHeader = writeFileInformation = 0;
    writePathOnEachFile = convertToOEM = 1;
    commandPrefix[0] = commandSuffix[0] = '\0';
  }
  void TearDown() override { ClearStore(); }

  // The small list (OEM 437: 0x81 is u-umlaut), three files found in 0:05.
  static void AppendSmallList() {
    const struct {
      const char* text;
      WORD kind;
    } lines[] = {
        {"Search pattern: *.*", Info},
        {"C:\\DOCS", Directory},
        {"     README.TXT          12  R/O", File},
        {"     \x81" "BER.TXT            3", File},
        {"C:\\DOCS(FOO.ZIP/SUB/)", Archive},
        {"     \"A B.TXT\"            5 CRC:1234", File},
        {"----- Search cancelled -----", Info},
    };
    for (const auto& line : lines) ASSERT_EQ(AppendLine(line.text, line.kind), 0);
    filesFound = 3;
    SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "0:05");
  }

  // Runs COMMAND while SCRIPT (automation commands) answers the dialogs it opens.
  static void RunWithScript(const std::string& script, const std::function<void()>& command) {
    platform::SetEndProgramHookForTests([](int) {});
    platform::StartAutomationForTests(script);
    command();
    platform::StopAutomationForTests();
    platform::SetEndProgramHookForTests(nullptr);
  }
};

}  // namespace exporttest

#endif
