/*
 * Builds one small menu, hangs it on a message-recording window and checks it first through the
 * menu calls, then through typed keys, mouse messages and accelerators. Input takes the route it
 * takes in a program: a script or a posted message fills the queue, a GetMessage loop drains it,
 * and the commands that reach the window are read back from the shared log. That log outlives a
 * single run, so it is cleared before each script. The last test leaves the log aside and compares
 * pixels of a screenshot with a computed tick shape.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/user/menu.h"
#include "platform/user/message_queue.h"
#include "platform/user/resource_tables.h"
#include "tests/support/window_recorder.h"

namespace {

using platform::MenuItemTemplate;
using usertest::Log;

// A menu bar shaped like a file finder's: File, a command on the bar, Directories, Help.
platform::MenuTemplate FinderMenu() {
  // An entry reads text, command, flags, then the items of its popup. The tests address the bar by
  // position: 0 File, 1 the lone command 411, 2 Directories, 3 Help. They also rely on 402 being
  // greyed and 101 being checked, so a change here moves many expected values.
  platform::MenuTemplate menu;
  menu.items = {
      {"&File", 0, MF_POPUP,
       {{"&Copy to Clipboard", 402, MF_GRAYED, {}},
        {"Save &Options...", 406, 0, {}},
        {"", 0, MF_SEPARATOR, {}},
        {"E&xit", 404, 0, {}}}},
      {"&Options", 411, 0, {}},
      {"&Directories", 0, MF_POPUP, {{"A:", 101, MF_CHECKED, {}}}},
      {"&Help", 0, MF_POPUP, {{"&Trawler Help\tF1", 400, 0, {}}}},
  };
  return menu;
}

// Fixture that gives each test a fresh window with the menu attached. The window's title "Main"
// becomes the prefix of its log entries, as in "Main:COMMAND 406".
class Menus : public usertest::WindowTest {
 protected:
  Menus() {
    // The template has to be registered before LoadMenu asks for it. It is stored in capitals and
    // loaded in small letters, so these tests also depend on the name lookup ignoring case.
    platform::RegisterMenuTemplate("FINDMENU", FinderMenu());
    platform::SetEndProgramHookForTests([](int) {});
    menu_ = LoadMenu(nullptr, "findmenu");
    main_ = CreateWindow("Recorder", "Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 400,
                         300, nullptr, menu_, nullptr, nullptr);
  }
  ~Menus() override { platform::SetEndProgramHookForTests(nullptr); }

  // Runs the program's loop while SCRIPT types; returns the commands the main window got.
  std::vector<std::string> Commands(const std::string& script) {
    // Entries left by creating the window or by an earlier script would otherwise count as results
    // of this one.
    Log().clear();
    platform::StartAutomationForTests(script);
    MSG message;
    // The loop ends only when GetMessage returns zero, which it does for WM_QUIT. The scripts
    // contain no quitting step, so the run relies on the automation to end the loop once the
    // script is used up.
    while (GetMessage(&message, nullptr, 0, 0)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    platform::StopAutomationForTests();
    std::vector<std::string> commands;
    // Whole entries are kept, window name included, so a command that went to another window would
    // not match the expected text.
    for (const std::string& entry : Log())
      if (entry.find(":COMMAND") != std::string::npos) commands.push_back(entry);
    return commands;
  }

  HMENU menu_;
  HWND main_;
};

TEST_F(Menus, ItemsAreReadByPositionAndCommand) {
  ASSERT_NE(menu_, nullptr);
  EXPECT_EQ(GetMenu(main_), menu_);
  EXPECT_EQ(GetMenuItemCount(menu_), 4);
  HMENU file = GetSubMenu(menu_, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(GetSubMenu(menu_, 1), nullptr) << "a command on the bar";
  // A plain command on the bar has an identifier but no popup. For a popup it is the reverse, and
  // the identifier query answers with all bits set, which keeps it apart from a separator's 0.
  EXPECT_EQ(GetMenuItemID(menu_, 1), 411u);
  EXPECT_EQ(GetMenuItemID(menu_, 0), UINT(-1));
  EXPECT_EQ(GetMenuItemID(file, 2), 0u) << "separator";
  char text[32];
  // A search by command starts at the bar and goes down into the popups, since 404 stands only
  // under File. The result 5 counts the ampersand of "E&xit" but not the terminating zero.
  EXPECT_EQ(GetMenuString(menu_, 404, text, sizeof text, MF_BYCOMMAND), 5) << "found in a popup";
  EXPECT_STREQ(text, "E&xit");
  // A limit of 5 leaves room for four characters and the terminator, so "&Directories" is cut to
  // "&Dir".
  EXPECT_EQ(GetMenuString(menu_, 2, text, 5, MF_BYPOSITION), 4);
  EXPECT_STREQ(text, "&Dir");
  EXPECT_EQ(GetMenuState(menu_, 402, MF_BYCOMMAND), UINT(MF_GRAYED));
  // For a popup the low byte holds the flags and the high byte the number of its items.
  // Directories has one item, hence 1 << 8.
  EXPECT_EQ(GetMenuState(menu_, 2, MF_BYPOSITION), UINT(MF_POPUP | (1 << 8)));
  EXPECT_EQ(GetMenuState(menu_, 999, MF_BYCOMMAND), UINT(-1));
  EXPECT_EQ(GetMenuString(menu_, 999, text, sizeof text, MF_BYCOMMAND), 0);
  EXPECT_EQ(GetMenuItemCount(reinterpret_cast<HMENU>(0x1234)), -1);
}

TEST_F(Menus, ItemsChange) {
  HMENU drives = GetSubMenu(menu_, 2);
  // The drive list is rebuilt: the placeholder goes, one item per drive comes.
  EXPECT_TRUE(DeleteMenu(drives, 0, MF_BYPOSITION));
  EXPECT_EQ(GetMenuItemCount(drives), 0);
  EXPECT_TRUE(AppendMenu(drives, MF_STRING, 421, "C:\\"));
  EXPECT_TRUE(AppendMenu(drives, MF_STRING | MF_CHECKED, 423, "E:\\"));
  // Inserting by command puts the new item in front of the one named, so the order becomes 421,
  // 422, 423 and position 1 holds 422.
  EXPECT_TRUE(InsertMenu(drives, 423, MF_BYCOMMAND | MF_STRING, 422, "D:\\"));
  EXPECT_EQ(GetMenuItemID(drives, 1), 422u);
  // Modifying replaces the flags along with the text. The check mark has to be passed again here,
  // or 423 would lose it before the later check by position.
  EXPECT_TRUE(ModifyMenu(drives, 2, MF_BYPOSITION | MF_STRING | MF_CHECKED, 423, "E:\\DATA"));
  EXPECT_TRUE(ModifyMenu(drives, 421, MF_BYCOMMAND | MF_STRING, 421, "C:\\HOME"));
  char text[16];
  GetMenuString(drives, 0, text, sizeof text, MF_BYPOSITION);
  EXPECT_STREQ(text, "C:\\HOME");
  // Both functions have the same signature and return the state before the call, so one table
  // serves them. The rows run in order and depend on it: the second row for 421 expects the mark
  // that the first one set. An unknown command gives -1.
  struct Change {
    int (*call)(HMENU, UINT, UINT);
    UINT item;
    UINT flags;
    int previous;
  } changes[] = {
      {CheckMenuItem, 421, MF_CHECKED, MF_UNCHECKED},  {CheckMenuItem, 421, MF_UNCHECKED, MF_CHECKED},
      {EnableMenuItem, 402, MF_ENABLED, MF_GRAYED},    {EnableMenuItem, 402, MF_GRAYED, MF_ENABLED},
      {CheckMenuItem, 999, MF_CHECKED, -1},            {EnableMenuItem, 999, MF_GRAYED, -1},
  };
  for (const Change& c : changes) EXPECT_EQ(c.call(menu_, c.item, c.flags), c.previous) << c.item;
  EXPECT_EQ(CheckMenuItem(drives, 2, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(drives, 423, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // The command is given to the bar but lies in the drives popup, so removal searches popups too.
  // The second attempt fails because the item is already gone.
  EXPECT_TRUE(RemoveMenu(menu_, 422, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(menu_, 422, MF_BYCOMMAND));
  EXPECT_TRUE(DeleteMenu(menu_, 3, MF_BYPOSITION)) << "a popup, destroyed with its item";
  EXPECT_EQ(GetMenuItemCount(menu_), 3);
  EXPECT_FALSE(AppendMenu(menu_, MF_POPUP, 0x999, "bad popup"));
}

// Scripts that walk the menu by letters and arrows. In the fourth case Alt enters the bar at File,
// two steps right reach Directories, Down goes to "A:" and Enter sends 101. In the last one, Left
// from File wraps round to Help, the first Enter opens it and the second chooses 400.
TEST_F(Menus, KeyboardChoosesEnabledItems) {
  struct Case {
    const char* script;
    std::vector<std::string> commands;
  } cases[] = {
      {"key Alt+F\nkey o\n", {"Main:COMMAND 406"}},
      {"key Alt+F\nkey c\nkey Esc\n", {}},                  // greyed: the menu just closes
      {"key Alt+O\n", {"Main:COMMAND 411"}},                // a command on the bar itself
      {"key Alt\nkey Right\nkey Right\nkey Down\nkey Enter\n", {"Main:COMMAND 101"}},
      {"key Alt+F\nkey Up\nkey Enter\n", {"Main:COMMAND 404"}},  // wraps, skips the separator
      {"key Alt+F\nkey Esc\nkey Esc\n", {}},
      {"key F10\nkey Left\nkey Enter\nkey Enter\n", {"Main:COMMAND 400"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Commands(c.script), c.commands) << c.script;
}

TEST_F(Menus, MouseOpensThePopupAndChoosesAnItem) {
  platform::Window* window = platform::FindWindowObject(main_);
  std::vector<RECT> bar = platform::MenuBarItemRects(*window);
  ASSERT_EQ(bar.size(), 4u);
  // Bar rectangles are relative to the window's corner, while mouse points are on the screen, so
  // the window's own position is added.
  POINT onHelp{window->rect.left + bar[3].left + 5, window->rect.top + bar[3].top + 5};
  // The second click lands on the popup's first item, under the bar item.
  POINT onItem{onHelp.x + 5, window->rect.top + bar[3].bottom + 1 + 1 + 9};
  // The click on Help opens its popup, and the lone button release over the item then makes the
  // choice. That message has a zero lParam, so the item can only be found from the screen point
  // stored in it.
  ASSERT_TRUE(platform::PostMouseClick(onHelp, platform::MouseAction::Click));
  platform::PostQueuedMessage(MSG{main_, WM_LBUTTONUP, 0, 0, 0, onItem});
  EXPECT_EQ(Commands(""), (std::vector<std::string>{"Main:COMMAND 400"}));
}

// Entries are flags, key and command. Among the flags 0x10 goes with Alt and 0x08 with Ctrl. A key
// held with one modifier too many, such as Ctrl+Alt+S, gives no command, just as one too few does.
TEST_F(Menus, AcceleratorsNeedTheExactModifiers) {
  platform::AcceleratorTemplate table;
  table.entries = {{0x01, VK_F1, 400}, {0x01 | 0x10, 'S', 202}, {0x01 | 0x08, VK_TAB, 604},
                   {0x01, VK_RETURN, 202}, {0x01, VK_HOME, 601}, {0x01, VK_F2, 402}};
  platform::RegisterAcceleratorTemplate("ACCELERATOR", table);
  HACCEL accelerators = LoadAccelerators(nullptr, "ACCELERATOR");
  ASSERT_NE(accelerators, nullptr);
  EXPECT_EQ(LoadAccelerators(nullptr, "NONE"), nullptr);
  struct Case {
    const char* key;
    std::vector<std::string> commands;
  } cases[] = {
      {"F1", {"Main:COMMAND 400"}}, {"Alt+S", {"Main:COMMAND 202"}}, {"S", {}},
      {"Ctrl+Alt+S", {}},           {"Ctrl+Tab", {"Main:COMMAND 604"}}, {"Tab", {}},
      {"Enter", {"Main:COMMAND 202"}}, {"Shift+Home", {}},
      {"F2", {}},  // its menu item (402) is greyed
  };
  for (const Case& c : cases) {
    Log().clear();
    platform::StartAutomationForTests(std::string("key ") + c.key + "\n");
    MSG message;
    // The accelerator table sees each message first. A message it has taken must be neither
    // translated nor dispatched, or the same key would act twice.
    while (GetMessage(&message, nullptr, 0, 0))
      if (!TranslateAccelerator(main_, accelerators, &message)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
      }
    std::vector<std::string> commands;
    for (const std::string& entry : Log())
      if (entry.find(":COMMAND") != std::string::npos) commands.push_back(entry);
    EXPECT_EQ(commands, c.commands) << c.key;
  }
  platform::StopAutomationForTests();
}

// The pixels of the area LEFT, TOP, WIDTH x HEIGHT of the PNG file PATH that differ from the
// area's top-left pixel, as (x, y) from the top-left corner of their bounding box.
std::set<std::pair<int, int>> MarkedPixels(const std::string& path, int left, int top, int width,
                                           int height) {
  std::set<std::pair<int, int>> marked;
  // When loading fails cairo returns a surface in an error state, not null, so it can be asked for
  // its status and destroyed either way. The result is then an empty set, which no expected mark
  // equals.
  cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    const unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    auto pixel = [&](int x, int y) {
      std::uint32_t value;
      std::memcpy(&value, data + y * stride + x * 4, sizeof value);
      // The top byte is not part of the colour and is masked off before comparing.
      return value & 0xFFFFFF;
    };
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x)
        if (pixel(x, y) != pixel(left, top)) marked.insert({x, y});
  }
  cairo_surface_destroy(image);
  if (marked.empty()) return marked;
  // Pairs are ordered by x first, so the first element has the smallest x, but the smallest y may
  // be anywhere. With (3, 9) and (4, 2), minX is 3 at once, while minY starts at 9 and the loop
  // brings it to 2.
  int minX = marked.begin()->first, minY = marked.begin()->second;
  for (const auto& [x, y] : marked) minY = std::min(minY, y);
  std::set<std::pair<int, int>> shifted;
  for (const auto& [x, y] : marked) shifted.insert({x - minX, y - minY});
  return shifted;
}

TEST_F(Menus, CheckMarkIsATickWhateverTheCodePage) {
  std::string dump = (dir_.path() / "popup.json").string(), shot = (dir_.path() / "popup.png").string();
  // The popup must still be open when the dump and the screenshot are taken, so the two Esc keys
  // that leave the menu come last. The commands returned are of no interest here.
  Commands("key Alt+D\nwait\ndump " + dump + "\nscreenshot " + shot + "\nkey Esc\nkey Esc\n");
  std::string text = dir_.read("popup.json");
  // "#32768" is the window class of popup menus. The search for the rectangle starts from this
  // spot, so that another window's rectangle is not read instead.
  std::size_t popup = text.find("\"class\": \"#32768\"");
  ASSERT_NE(popup, std::string::npos) << text;
  int left = 0, top = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + text.find("\"rect\": [", popup), "\"rect\": [%d, %d", &left, &top), 2);
  // The checked item "A:" is the popup's first: its mark stands left of the text, inside the
  // popup's one-pixel border.
  std::set<std::pair<int, int>> tick;
  // The tick is seven columns wide, each three pixels tall. Its upper edge goes down from row 2 to
  // row 4 over columns 0 to 2, then up to row 0 at column 6. The smallest x and y are both 0,
  // which matches the shifted set from MarkedPixels.
  for (int column = 0; column < 7; ++column)
    for (int row = 0; row < 3; ++row) tick.insert({column, (column <= 2 ? 2 + column : 6 - column) + row});
  EXPECT_EQ(MarkedPixels(shot, left + 2, top + 2, 14, 16), tick);
}

}  // namespace
