// The mouse on the main window, headless, as a user clicks: by position, at places worked out from
// a window dump, so that layout changes move the clicks with the controls. A click by position on
// any enabled control of the Find panel does what a click aimed at that control does, and a click
// on each title of the menu bar opens its popup (or runs its command).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

const char kTitle[] = "Trawler Version 3.0a for Windows";

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  int MiddleX() const { return (left + right) / 2; }
  int MiddleY() const { return (top + bottom) / 2; }
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

Box ParseBox(const std::smatch& match, int first) {
  return {std::stoi(match[first]), std::stoi(match[first + 1]), std::stoi(match[first + 2]),
          std::stoi(match[first + 3])};
}

const char kBox[] = "\\[(-?\\d+), (-?\\d+), (-?\\d+), (-?\\d+)\\]";

// A control of the dump: its class, identifier and rectangle (screen pixels).
struct Control {
  std::string className;
  int id;
  Box rect;
};

// What the first dump tells about the main window: its client area, the rectangles of its menu
// bar's titles with the first item of each popup ("" for a command on the bar), and the enabled,
// visible edit fields and buttons (group boxes have no identifier) shown in its client area.
struct Layout {
  Box client;
  std::vector<Box> titles;
  std::vector<std::string> firstItems;
  std::vector<Control> controls;
};

Layout ReadLayout(const std::string& dump) {
  Layout layout;
  std::istringstream lines(dump);
  std::string line;
  const std::string box = kBox;
  const std::regex control("\"class\": \"(Edit|Button)\", \"id\": (\\d+), \"text\": \"(?:[^\"\\\\]|\\\\.)*\", "
                           "\"rect\": " + box + ", \"visible\": true, \"enabled\": true");
  const std::regex rect("\"rect\": " + box);
  const std::regex client("\"client\": " + box);
  while (std::getline(lines, line)) {
    std::smatch match;
    if (line.find("\"class\": \"TRAWLClass\"") != std::string::npos) {
      if (std::regex_search(line, match, client)) layout.client = ParseBox(match, 1);
      // The titles' rectangles lie in the menu, before the painted texts; popup items have none.
      std::string menu = line.substr(line.find("\"menu\": ["));
      menu.resize(menu.find("\"painted\": ["));
      for (auto it = std::sregex_iterator(menu.begin(), menu.end(), rect); it != std::sregex_iterator(); ++it)
        layout.titles.push_back(ParseBox(*it, 1));
      // The first item of each popup: the text after each title's "items": [.
      std::size_t at = 0;
      for (std::size_t title = 0; title < layout.titles.size(); ++title) {
        std::size_t rectAt = menu.find("\"rect\": [", at);
        std::size_t items = menu.find("\"items\": [{\"text\": \"", at);
        if (items != std::string::npos && items < rectAt) {
          std::size_t start = items + std::string("\"items\": [{\"text\": \"").size();
          layout.firstItems.push_back(menu.substr(start, menu.find('"', start) - start));
        } else {
          layout.firstItems.push_back("");
        }
        at = rectAt + 1;
      }
    } else if (std::regex_search(line, match, control) && std::stoi(match[2]) != 65535) {
      Control found{match[1], std::stoi(match[2]), ParseBox(match, 3)};
      if (layout.client.Holds(found.rect.MiddleX(), found.rect.MiddleY())) layout.controls.push_back(found);
    }
  }
  return layout;
}

class FindPanelMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(shelltest::ProgramPath())) << "build the trawler target first";
    ASSERT_EQ(Run(windir_, "wait\ndump " + Path(windir_, "start.json") + "\n"), 0);
    layout_ = ReadLayout(windir_.read("start.json"));
    ASSERT_FALSE(layout_.controls.empty()) << windir_.read("start.json");
    ASSERT_FALSE(layout_.titles.empty()) << windir_.read("start.json");
  }

  int Run(const trawltest::TempDir& windir, const std::string& script) {
    return shelltest::RunProgram(windir, drive_, script);
  }
  static std::string Path(const trawltest::TempDir& dir, const std::string& name) {
    return (dir.path() / name).string();
  }
  // "click TITLE X Y" at the middle of BOX, in the main window's client coordinates.
  std::string ClickAt(const Box& box, const char* command = "click") const {
    return std::string(command) + " \"" + kTitle + "\" " + std::to_string(box.MiddleX() - layout_.client.left) +
           " " + std::to_string(box.MiddleY() - layout_.client.top) + "\n";
  }

  trawltest::TempDir windir_, drive_;
  Layout layout_;
};

TEST_F(FindPanelMouse, ClicksByPositionDoWhatClicksOnTheControlsDo) {
  // Fields and radio buttons first, push buttons after them, Search last: what a push button
  // starts (a question, a search) must not hide the controls after it.
  std::vector<Control> order;
  for (int pass = 0; pass < 3; ++pass)
    for (const Control& control : layout_.controls) {
      bool push = control.className == "Button" && control.id >= 200 && control.id < 300;
      bool search = control.id == 202;
      if ((pass == 0 && !push) || (pass == 1 && push && !search) || (pass == 2 && search))
        order.push_back(control);
    }
  std::string byId, byPosition;
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::string dump = "dump %s/" + std::to_string(i) + ".json\n";
    byId += "click \"" + std::string(kTitle) + "\" " + std::to_string(order[i].id) + "\nwait\n" + dump;
    byPosition += ClickAt(order[i].rect) + "wait\n" + dump;
  }
  trawltest::TempDir aimed, positioned;
  auto withDir = [](std::string script, const trawltest::TempDir& dir) {
    for (std::size_t at; (at = script.find("%s")) != std::string::npos;) script.replace(at, 2, dir.path().string());
    return script;
  };
  ASSERT_EQ(Run(aimed, withDir(byId, aimed)), 0);
  ASSERT_EQ(Run(positioned, withDir(byPosition, positioned)), 0);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string name = std::to_string(i) + ".json";
    // Whole dumps are long: say only which click went astray.
    EXPECT_TRUE(positioned.read(name) == aimed.read(name))
        << "the click by position differs from the click on " << order[i].className << " " << order[i].id << " at " << order[i].rect.MiddleX() << ", "
        << order[i].rect.MiddleY();
  }
  // The radio buttons were among them: a group box frames them in the panel.
  EXPECT_NE(positioned.read("0.json").find("\"checked\": 1"), std::string::npos);
}

TEST_F(FindPanelMouse, ClicksOnTheMenuBarTitlesOpenTheirPopups) {
  std::string script;
  for (std::size_t i = 0; i < layout_.titles.size(); ++i) {
    script += ClickAt(layout_.titles[i]) + "wait\ndump " + Path(windir_, "title" + std::to_string(i) + ".json") + "\n";
    // A popup closes with Esc and leaves the bar with another; a command's dialog takes one.
    script += layout_.firstItems[i].empty() ? "key Esc\n" : "key Esc\nkey Esc\n";
  }
  ASSERT_EQ(Run(windir_, script), 0);
  for (std::size_t i = 0; i < layout_.titles.size(); ++i) {
    const std::string dump = windir_.read("title" + std::to_string(i) + ".json");
    SCOPED_TRACE("title " + std::to_string(i));
    // Something opened over the main window: the popup, or the dialog of the bar's command.
    const std::string first = dump.substr(dump.find("\"windows\": [") + 13, 60);
    EXPECT_EQ(first.find("TRAWLClass"), std::string::npos) << dump;
    if (!layout_.firstItems[i].empty()) {
      const std::size_t popup = dump.find("\"class\": \"#32768\"");
      ASSERT_NE(popup, std::string::npos) << dump;
      EXPECT_NE(dump.find("\"menu\": [{\"text\": \"" + layout_.firstItems[i] + "\"", popup), std::string::npos)
          << dump;
    }
  }
}

}  // namespace
