// The starting-directory dialog: its list below and at a drive's root, walking by double clicks
// at the items' positions, and what Done, "Do NOT search this drive", Cancel and Esc leave in the
// Directories item and on the quick button; the same walk through xdotool on a host window of
// the SDL backend under Xvfb (skipped when Xvfb or xdotool is missing).
#include "criteria/start_dir_dialog.h"

#include <chrono>
#include <thread>

#include "platform/user/list_drawing.h"
#include "tests/criteria/criteria_fixture.h"
#include "tests/support/window_recorder.h"
#include "tests/support/xvfb_display.h"

namespace criteriatest {
namespace {

constexpr char kTitle[] = "\"Select starting directory\"";

class StartDir : public CriteriaTest {
 protected:
  StartDir() {
    MakeDirectory("c/DOS/BIN");
    MakeDirectory("c/DOS/(PARENT)");
    MakeDirectory("c/GAMES");
    MakeDirectory("c/.config");
    root_.write("c/README.TXT", "files are not listed");
  }

  // Maps C: and D:, builds the menu (C: is command 421) and shows C:'s quick button pushed in.
  void StartWithDrives() {
    MakeDirectory("d");
    UseDrives("C=" + Host("c") + ";D=" + Host("d"));
    DetectDrives();
    BuildDirectoriesMenu();
    SendDlgItemMessage(findPanel, 501, BM_SETSTATE, TRUE, 0);
  }

  // Opens STARTDIR modelessly for C: (command 421) and shows it.
  HWND OpenModeless() {
    startDirDrive = 2;
    startDirCommand = 421;
    HWND dialog = CreateDialog(nullptr, "STARTDIR", findPanel, SELECTDIRPROC);
    EXPECT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);  // the template is not visible by itself; DialogBox shows it
    return dialog;
  }

  static std::vector<std::string> ListItems(HWND dialog) {
    std::vector<std::string> items;
    HWND list = GetDlgItem(dialog, IDC_STARTDIR_LIST);
    const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[300];
      SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }

  // "X Y" of the centre of control ID, or of item INDEX of the list, in DIALOG's client area.
  static std::string ControlPoint(HWND dialog, int id) {
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ScreenToClient(dialog, &centre);
    return std::to_string(centre.x) + " " + std::to_string(centre.y);
  }
  static std::string ItemPoint(HWND dialog, int index) {
    HWND list = GetDlgItem(dialog, IDC_STARTDIR_LIST);
    const int height =
        platform::FontLineHeight(reinterpret_cast<HFONT>(SendMessage(list, WM_GETFONT, 0, 0)));
    POINT point{8, height * index + height / 2};
    ClientToScreen(list, &point);
    ScreenToClient(dialog, &point);
    return std::to_string(point.x) + " " + std::to_string(point.y);
  }

  std::string Text(HWND dialog, int id) const {
    char text[300];
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
  }
};

TEST_F(StartDir, TheListHoldsSubdirectoriesAndTheParentBelowTheRoot) {
  StartWithDrives();
  HWND dialog = OpenModeless();
  EXPECT_EQ(Text(dialog, IDC_STARTDIR_TITLE), "Starting directory for drive C:");
  EXPECT_EQ(Text(dialog, IDC_STARTDIR_PATH), "C:\\");
  EXPECT_EQ(ListItems(dialog), (std::vector<std::string>{"DOS", "GAMES"}));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_STARTDIR_SEARCH), 1u);

  RunScript(std::string("dblclick ") + kTitle + " " + ItemPoint(dialog, 0) + "\n");
  EXPECT_EQ(Text(dialog, IDC_STARTDIR_PATH), "C:\\DOS");
  const std::vector<std::string> below = ListItems(dialog);
  ASSERT_EQ(below.size(), 3u);
  EXPECT_EQ(below[2], "BIN");

  // A directory literally named (PARENT) is taken for the parent entry.
  const int literal = below[0] == "(PARENT)" ? 0 : 1;
  EXPECT_EQ(below[1 - literal], "(Parent)");
  RunScript(std::string("dblclick ") + kTitle + " " + ItemPoint(dialog, literal) + "\n");
  EXPECT_EQ(Text(dialog, IDC_STARTDIR_PATH), "C:\\");
  char current[300];
  EXPECT_STREQ(_getdcwd(3, current, sizeof current), "C:\\");

  // A directory that went away since it was listed leaves the dialog where it was.
  std::filesystem::remove(root_.path() / "c/GAMES");
  RunScript(std::string("dblclick ") + kTitle + " " + ItemPoint(dialog, 1) + "\n");
  EXPECT_EQ(Text(dialog, IDC_STARTDIR_PATH), "C:\\");
  EXPECT_EQ(ListItems(dialog), (std::vector<std::string>{"DOS", "GAMES"}));

  // The two radio buttons, each a group of its own, stay exclusive.
  RunScript(std::string("click ") + kTitle + " " + ControlPoint(dialog, IDC_STARTDIR_SKIP) + "\n");
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_STARTDIR_SEARCH), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_STARTDIR_SKIP), 1u);
  RunScript(std::string("click ") + kTitle + " " + ControlPoint(dialog, IDC_STARTDIR_SEARCH) +
            "\n");
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_STARTDIR_SEARCH), 1u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_STARTDIR_SKIP), 0u);
  DestroyWindow(dialog);
}

TEST_F(StartDir, DoneStoresTheDirectoryAndTheChoiceCancelAndEscLeaveTheItem) {
  StartWithDrives();
  // Positions measured on the same template, before the modal dialog runs.
  HWND probe = OpenModeless();
  const std::string dos = ItemPoint(probe, 0);
  const std::string skip = ControlPoint(probe, IDC_STARTDIR_SKIP);
  const std::string done = ControlPoint(probe, IDC_STARTDIR_DONE);
  const std::string cancel = ControlPoint(probe, IDC_STARTDIR_CANCEL);
  DestroyWindow(probe);
  _chdir("C:\\");
  const std::string click = std::string("click ") + kTitle + " ";
  const std::string doubleClick = std::string("dblclick ") + kTitle + " ";
  const std::string dump = (windows_.path() / "open.json").string();

  const struct {
    std::string script;
    const char* items;
    bool pushed;
  } cases[] = {
      {"dump " + dump + "\n" + doubleClick + dos + "\n" + click + done + "\n",
       "C:\\DOS... 421 checked\nD:\\... 422 checked\n", true},
      {doubleClick + dos + "\n" + click + skip + "\n" + click + done + "\n",
       "C:\\DOS... 421\nD:\\... 422 checked\n", false},
      {doubleClick + dos + "\nkey Esc\n", "C:\\... 421 checked\nD:\\... 422 checked\n", true},
      {click + skip + "\n" + click + cancel + "\n", "C:\\... 421 checked\nD:\\... 422 checked\n",
       true},
  };
  for (const auto& c : cases) {
    SetDriveItem(421, "C:\\", TRUE);
    SendDlgItemMessage(findPanel, 501, BM_SETSTATE, TRUE, 0);
    _chdir("C:\\");
    platform::StartAutomationForTests(c.script);
    ChooseStartDirectory(421);
    platform::StopAutomationForTests();
    EXPECT_EQ(MenuItems(), c.items) << c.script;
    EXPECT_EQ(Pushed(501), c.pushed) << c.script;
    EXPECT_TRUE(IsWindowEnabled(mainWindow) && IsWindowEnabled(findPanel));
  }
  // While the dialog is open the main window, and the panel in it, take no input.
  const std::string shown = windows_.read("open.json");
  EXPECT_NE(shown.find("\"text\": \"Trawler\", \"rect\": [0, 0, 640, 400], \"visible\": true, "
                       "\"enabled\": false"),
            std::string::npos);
  // The walk moved C:'s current directory, also under Esc; the current drive is C: again.
  char current[300];
  EXPECT_STREQ(_getdcwd(3, current, sizeof current), "C:\\");
  unsigned drive = 0;
  _dos_getdrive(&drive);
  EXPECT_EQ(drive, 3u);
}

TEST_F(StartDir, DoneOnADriveThatCannotBeReadGoesBackToItsRootUnchecked) {
  StartWithDrives();
  SetDriveItem(421, "C:\\DOS", TRUE);
  HWND dialog = OpenModeless();
  EXPECT_EQ(Text(dialog, IDC_STARTDIR_PATH), "C:\\DOS");
  std::filesystem::remove_all(root_.path() / "c");  // the drive's folder vanishes
  SendMessage(dialog, WM_COMMAND, IDC_STARTDIR_DONE, 0);
  EXPECT_EQ(MenuItems(), "C:\\... 421\nD:\\... 422 checked\n");
}

// The suite's server and display are chosen before each fixture makes its windows.
class StartDirOnXvfb : public StartDir {
 protected:
  static void SetUpTestSuite() {
    server_ = new trawltest::XvfbServer();
    if (!server_->display().empty()) trawltest::UseXvfbDisplay(*server_);
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
    trawltest::UseHeadlessDisplay();
  }
  void SetUp() override {
    if (server_->display().empty()) GTEST_SKIP() << "Xvfb or xdotool is missing or did not start";
    ASSERT_STREQ(platform::ActiveDisplay().name, "sdl");
  }

  inline static trawltest::XvfbServer* server_ = nullptr;
};

TEST_F(StartDirOnXvfb, DoubleClicksAndClicksOnTheHostWindow) {
  StartWithDrives();
  HWND dialog = OpenModeless();
  usertest::PumpMessages();
  std::string host = server_->Xdotool("search --sync --name '^Select starting directory$'");
  host = host.substr(0, host.find('\n'));
  ASSERT_FALSE(host.empty());
  server_->Xdotool("windowfocus --sync " + host);

  server_->Xdotool("mousemove --window " + host + " " + ItemPoint(dialog, 0) +
                   " click --repeat 2 --delay 60 1");
  EXPECT_TRUE(usertest::PumpUntil([&] { return Text(dialog, IDC_STARTDIR_PATH) == "C:\\DOS"; }));
  EXPECT_EQ(ListItems(dialog).back(), "BIN");

  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // not a third click of the pair
  server_->Xdotool("mousemove --window " + host + " " + ControlPoint(dialog, IDC_STARTDIR_SKIP) +
                   " click 1");
  EXPECT_TRUE(
      usertest::PumpUntil([&] { return IsDlgButtonChecked(dialog, IDC_STARTDIR_SKIP) == 1; }));
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_STARTDIR_SEARCH), 0u);
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace criteriatest
