// The Printer Setup dialog driven by keys and clicks: printer lines per port, the default
// printer written at once, the size list, and a driver without a setup entry.
#include "export/printer_setup.h"

#include <gmock/gmock.h>

#include "platform/display/automation.h"
#include "tests/export/print_fixture.h"

namespace printtest {
namespace {

// Drives the Printer Setup dialog with scripted keys and clicks, then checks what it left in the
// profile, in printerFontSize and in the recorded message boxes. The printer is the base fixture's
// recording driver under a second module name, listed on two ports.
class PrinterSetupTest : public PrintTest {
 protected:
  PrinterSetupTest() {
    static const platform::ExportedProcedure exports[] = {
        {"PrinterDriverTable", reinterpret_cast<FARPROC>(RecordingTable)},
    };
    platform::RegisterBuiltinModule("LASERDRV.DRV", exports, 1);
    // One printer with two ports gives two lines in the dialog. The default device below names the
    // first, so a single Down reaches FILE:.
    WriteProfileString("PrinterPorts", "Office Laser", "LASERDRV,LPT1:,15,45,FILE:,15,45");
    WriteProfileString("windows", "device", "Office Laser,LASERDRV,LPT1:");
  }

  // Opens the dialog and answers it with SCRIPT.
  void RunSetup(const std::string& script) {
    // The script must be set before the call, which returns only when the dialog has closed; each
    // script therefore ends by closing it.
    platform::StartAutomationForTests(script);
    ShowPrinterSetup(mainWindow);
    platform::StopAutomationForTests();
  }

  std::string Device() {
    char value[80];
    GetProfileString("windows", "device", "", value, sizeof value);
    return value;
  }
};

TEST_F(PrinterSetupTest, ChoosingTheSecondPortRewritesTheDeviceAtOnceAndCancelKeepsIt) {
  RunSetup("key Down\nkey Esc\n");
  EXPECT_EQ(Device(), "Office Laser,LASERDRV,FILE:");
  EXPECT_EQ(printerEntries, nullptr) << "the entries are released with the dialog";
}

TEST_F(PrinterSetupTest, OkTakesTheSizeOverAndCancelDoesNot) {
  // Two Tabs lead from the printer list past the face to the size. The fixture starts at 12, so
  // 128 proves that OK stored the choice.
  RunSetup("key Tab\nkey Tab\nkey End\nclick \"Printer Setup\" 102\n");  // 128, OK
  EXPECT_EQ(printerFontSize, 128);
  RunSetup("key Tab\nkey Tab\nkey Home\nkey Esc\n");  // 2, Cancel
  EXPECT_EQ(printerFontSize, 128);
}

TEST_F(PrinterSetupTest, FontListHoldsFixedPitchFacesWithTheirMarks) {
  platform::StartAutomationForTests("key Esc\n");
  // Created modeless, so the test can read the font list while the dialog is open; it must then
  // destroy the window itself.
  HWND dialog = CreateDialog(Instance(), "PRINTERSETUP", mainWindow, PRINTERSETUPPROC);
  ASSERT_NE(dialog, nullptr);
  platform::StopAutomationForTests();
  HWND fonts = GetDlgItem(dialog, 201);
  std::vector<std::pair<std::string, LRESULT>> items;
  for (LRESULT i = 0; i < SendMessage(fonts, CB_GETCOUNT, 0, 0); ++i) {
    char face[40];
    SendMessage(fonts, CB_GETLBTEXT, i, (LPARAM)face);
    items.emplace_back(face, SendMessage(fonts, CB_GETITEMDATA, i, 0));
  }
  std::pair<std::string, LRESULT> courier{"Courier", 1}, mono{"Liberation Mono", 1};
  EXPECT_THAT(items, ::testing::Contains(courier));
  EXPECT_THAT(items, ::testing::Contains(mono)) << "a device face that is also TrueType";
  // The driver reports Helvetica as not fixed pitch, so it must be filtered out. Liberation Sans
  // is not among the driver's faces and checks the same rule for fonts from elsewhere.
  for (const auto& item : items) EXPECT_NE(item.first, "Helvetica");
  for (const auto& item : items) EXPECT_NE(item.first, "Liberation Sans");
  DestroyWindow(dialog);
}

TEST_F(PrinterSetupTest, ADriverWithoutSetupEntryCannotBeSetUp) {
  // The module exports only PrinterDriverTable, so the setup button ends in a message. The hook
  // answers that box, and Esc is left to close the dialog.
  RunSetup("click \"Printer Setup\" 104\nkey Esc\n");
  EXPECT_THAT(Texts(), ::testing::ElementsAre("Could not load Printer Setup"));
}

}  // namespace
}  // namespace printtest
