// Drive detection over a drive map, the default choice of the Directories menu, and the quick
// buttons and menu items kept in step.
#include "criteria/drives.h"

#include "tests/criteria/criteria_fixture.h"

namespace criteriatest {
namespace {

class Drives : public CriteriaTest {
 protected:
  // Detects the drives of the map DRIVES, builds the menu and enables the quick buttons of the
  // present drives with their captions, as the panel's layout does.
  void StartWith(const std::string& drives, const std::vector<std::string>& network = {}) {
    UseDrives(drives, network);
    DetectDrives();
    BuildDirectoriesMenu();
    HMENU menu = DirectoriesMenu();
    for (int k = 0; k < GetMenuItemCount(menu); ++k) {
      char text[256];
      GetMenuString(menu, k, text, 3, MF_BYPOSITION);
      SetDlgItemText(findPanel, IDC_FIRST_QUICK_BUTTON + k, text);
      EnableWindow(GetDlgItem(findPanel, IDC_FIRST_QUICK_BUTTON + k), TRUE);
      const bool checked = (GetMenuState(menu, k, MF_BYPOSITION) & MF_CHECKED) != 0;
      SendDlgItemMessage(findPanel, IDC_FIRST_QUICK_BUTTON + k, BM_SETSTATE, checked, 0);
    }
  }
  static std::string Present() {
    std::string letters;
    for (int drive = 0; drive < DriveLetterCount; ++drive)
      if (drivePresent[drive]) letters += static_cast<char>('A' + drive);
    return letters;
  }
};

TEST_F(Drives, DetectionFollowsTheFloppyCountAndTheMappedLetters) {
  MakeDirectory("d");
  const struct {
    std::string map;
    const char* present;
    WORD floppies;
  } cases[] = {
      {"C=" + Host("c"), "C", 0},
      {"C=" + Host("c") + ";Floppies=1", "AC", 1},  // B: is not listed with one floppy drive
      {"A=" + Host("d") + ";C=" + Host("c") + ";Floppies=2", "ABC", 2},
      {"D=" + Host("d") + ";Z=" + Host("c"), "DZ", 0},
  };
  for (const auto& c : cases) {
    UseDrives(c.map);
    unsigned before = 0, after = 0;
    _dos_getdrive(&before);
    DetectDrives();
    _dos_getdrive(&after);
    EXPECT_EQ(Present(), c.present) << c.map;
    EXPECT_EQ(CountFloppyDrives(), c.floppies) << c.map;
    EXPECT_EQ(after, before) << "the current drive comes back: " << c.map;
  }
}

TEST_F(Drives, LocalDrivesFromCAndTheFirstRemoteDriveAreCheckedByDefault) {
  MakeDirectory("f");
  MakeDirectory("g");
  MakeDirectory("h");
  // One floppy drive, a hard disk C: and a network drive F:.
  StartWith("C=" + Host("c") + ";F=" + Host("f") + ";Floppies=1", {Host("f")});
  EXPECT_EQ(MenuItems(), "A:\\... 421\nC:\\... 422 checked\nF:\\... 423 checked\n");
  EXPECT_EQ(IsDriveRemote(5), 1);
  EXPECT_EQ(IsDriveRemote(2), 0);
  EXPECT_EQ(IsDriveRemote(1), 0);  // absent

  // Two network drives: only the first is checked; a local drive after them still is.
  DestroyMenu(GetMenu(mainWindow));
  SetMenu(mainWindow, LoadMenu(nullptr, "FINDMENU"));
  StartWith("C=" + Host("c") + ";F=" + Host("f") + ";G=" + Host("g") + ";H=" + Host("h"),
            {Host("f"), Host("g")});
  EXPECT_EQ(MenuItems(),
            "C:\\... 421 checked\nF:\\... 422 checked\nG:\\... 423\nH:\\... 424 checked\n");
}

TEST_F(Drives, QuickButtonsCheckAndUncheckTheirDrive) {
  MakeDirectory("c/DOS");
  StartWith("C=" + Host("c") + ";Floppies=1");
  SetDriveItem(422, "C:\\DOS", FALSE);
  SendDlgItemMessage(findPanel, 502, BM_SETSTATE, FALSE, 0);
  HWND cButton = GetDlgItem(findPanel, 502);
  const LPARAM click = MAKELPARAM(reinterpret_cast<std::uintptr_t>(cButton), BN_CLICKED);

  // Another notification, or one that names another button, changes nothing.
  ToggleDriveButton(502, MAKELPARAM(reinterpret_cast<std::uintptr_t>(cButton), 5));
  ToggleDriveButton(502, MAKELPARAM(reinterpret_cast<std::uintptr_t>(findPanel), BN_CLICKED));
  EXPECT_EQ(MenuItems(), "A:\\... 421\nC:\\DOS... 422\n");

  // An unchecked drive goes back to its root, checked.
  ToggleDriveButton(502, click);
  EXPECT_EQ(MenuItems(), "A:\\... 421\nC:\\... 422 checked\n");
  EXPECT_TRUE(Pushed(502));
  EXPECT_EQ(GetFocus(), GetDlgItem(findPanel, IDC_PATTERN));

  // A checked drive keeps its text and is unchecked.
  SetDriveItem(422, "C:\\DOS", TRUE);
  ToggleDriveButton(502, click);
  EXPECT_EQ(MenuItems(), "A:\\... 421\nC:\\DOS... 422\n");
  EXPECT_FALSE(Pushed(502));
}

TEST_F(Drives, ClickingAQuickButtonByPositionTogglesItsDrive) {
  MakeDirectory("d");
  StartWith("C=" + Host("c") + ";D=" + Host("d"));
  RECT button;
  GetWindowRect(GetDlgItem(findPanel, 502), &button);
  POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  ScreenToClient(mainWindow, &centre);
  const std::string click =
      "click Trawler " + std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n";
  RunScript(click);
  EXPECT_EQ(MenuItems(), "C:\\... 421 checked\nD:\\... 422\n");
  EXPECT_FALSE(Pushed(502));
  EXPECT_EQ(GetFocus(), GetDlgItem(findPanel, IDC_PATTERN));
  RunScript(click);
  EXPECT_EQ(MenuItems(), "C:\\... 421 checked\nD:\\... 422 checked\n");
  EXPECT_TRUE(Pushed(502));
}

// An item takes a starting directory as long as a DOS path of the name mode, whole, with or
// without its "..."; one character more is refused and the item keeps what it had.
TEST_F(Drives, ItemsHoldDirectoriesUpToTheNameModesPathLimit) {
  for (const char* systemIni : {"", "[DOS]\nLongNames=No\n"}) {
    SCOPED_TRACE(systemIni);
    windows_.write("SYSTEM.INI", systemIni);
    StartWith("C=" + Host("c"));
    const std::string longest = "C:\\" + std::string(static_cast<size_t>(DosMaxPath() - 3), 'A');
    EXPECT_EQ(longest.size(), *systemIni == '\0' ? 4095u : 200u);
    const struct {
      std::string path;
      BOOL taken;
    } kCases[] = {{longest, TRUE}, {longest + "...", TRUE}, {longest + "B", FALSE},
                  {longest + "B...", FALSE}};
    for (const auto& testCase : kCases) {
      SetDriveItem(421, "C:\\DOS", FALSE);
      EXPECT_EQ(SetDriveItem(421, testCase.path.c_str(), TRUE), testCase.taken);
      char text[DriveItemTextSize];
      BOOL checked = FALSE;
      ASSERT_TRUE(ReadDriveItem(0, text, sizeof text, &checked));
      EXPECT_EQ(std::string(text), testCase.taken ? longest : "C:\\DOS");
      EXPECT_EQ(checked, testCase.taken);
      int position = 0;
      EXPECT_EQ(FindCheckedDriveItem(&position, nullptr, 0), testCase.taken);
    }
    DestroyMenu(GetMenu(mainWindow));
    SetMenu(mainWindow, LoadMenu(nullptr, "FINDMENU"));
  }
}

TEST_F(Drives, ChoosingADriveWithoutAMediumSetsItBackToItsRootUnchecked) {
  StartWith("C=" + Host("c") + ";Floppies=1");
  SetDriveItem(421, "A:\\WORK", TRUE);
  SendDlgItemMessage(findPanel, 501, BM_SETSTATE, TRUE, 0);
  ChooseStartDirectory(421);
  EXPECT_EQ(MenuItems(), "A:\\... 421\nC:\\... 422 checked\n");
  EXPECT_FALSE(Pushed(501));
  EXPECT_TRUE(messages_.empty());
  unsigned current = 0;
  _dos_getdrive(&current);
  EXPECT_EQ(current, 3u) << "C: is current again";
}

}  // namespace
}  // namespace criteriatest
