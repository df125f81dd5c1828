/*
 * Checks message boxes in two ways: with a hook that takes the call in place of a box, and with
 * real boxes answered by scripted keys and clicks. A real box does not return until it is
 * answered, so the script is started before the call and stopped after it. What a box looks like
 * is read from a dump that the script writes while the box is still open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/display/automation.h"
#include "platform/display/display.h"
#include "platform/user/message_box.h"
#include "platform/testing.h"
#include "tests/support/window_recorder.h"

namespace {

TEST(MessageBoxHook, PassesItsArgumentsAndReturnsTheAnswer) {
  // Starts as a value no caller passes, so finding null later proves that the hook wrote it.
  HWND seen_owner = reinterpret_cast<HWND>(1);
  std::string seen_text, seen_caption;
  UINT seen_type = 0;
  platform::SetMessageBoxHookForTests([&](HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    seen_owner = owner;
    seen_text = text;
    // A std::string cannot be made from a null pointer, so a missing caption is recorded as a word
    // of its own.
    seen_caption = caption ? caption : "(null)";
    seen_type = type;
    return IDNO;
  });
  EXPECT_EQ(MessageBox(nullptr, "Delete it?", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(seen_owner, nullptr);
  EXPECT_EQ(seen_text, "Delete it?");
  EXPECT_EQ(seen_caption, "(null)");
  EXPECT_EQ(seen_type, UINT(MB_YESNO | MB_ICONQUESTION));
  // The hook refers to local variables of this test and must be gone before they are.
  platform::SetMessageBoxHookForTests(nullptr);
}

// Fixture with a visible owner window, whose state during and after the box can be checked.
class RealMessageBox : public usertest::WindowTest {
 protected:
  RealMessageBox() {
    platform::SetEndProgramHookForTests([](int) {});
    owner_ = Make("Owner", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE);
  }
  ~RealMessageBox() override { platform::SetEndProgramHookForTests(nullptr); }

  // Shows a message box while SCRIPT answers it.
  int Ask(const std::string& script, UINT type, LPCSTR caption = "Trawler",
          const char* text = "Clear existing list?") {
    platform::StartAutomationForTests(script);
    int answer = MessageBox(owner_, text, caption, type);
    platform::StopAutomationForTests();
    return answer;
  }

  HWND owner_;
};

// The answer depends on the buttons present. Esc gives IDOK when OK is the only button and
// IDCANCEL when there is a Cancel. A Yes/No box ignores it and stays open until Enter takes the
// default, Yes. Two Tabs go from Yes over No to Cancel. The click names the box by its caption and
// the button by its number, where 7 is IDNO.
TEST_F(RealMessageBox, KeysAndClicksAnswerAsTheButtonsAllow) {
  struct Case {
    UINT type;
    const char* script;
    int answer;
  } cases[] = {
      {MB_OK, "key Enter\n", IDOK},
      {MB_OK, "key Esc\n", IDOK},
      {MB_OKCANCEL, "key Esc\n", IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, "key Enter\n", IDCANCEL},
      {MB_YESNO, "key n\n", IDNO},
      {MB_YESNO, "key Alt+y\n", IDYES},
      {MB_YESNO, "key Esc\nkey Alt+F4\nkey Enter\n", IDYES},  // neither Esc nor Close answers
      {MB_YESNOCANCEL | MB_DEFBUTTON2, "key Enter\n", IDNO},
      {MB_YESNOCANCEL, "key Tab\nkey Tab\nkey Enter\n", IDCANCEL},
      {MB_YESNOCANCEL, "click Trawler 7\n", IDNO},
      {MB_ABORTRETRYIGNORE | MB_ICONHAND, "key i\n", IDIGNORE},
  };
  for (const Case& c : cases) EXPECT_EQ(Ask(c.script, c.type), c.answer) << c.script;
}

TEST_F(RealMessageBox, DisablesItsOwnerAndShowsInTheDump) {
  std::string path = (dir_.path() / "box.json").string();
  // A null caption is shown as "Error". The carriage return in the text reaches the dump in
  // escaped form, which is why the expected string has a doubled backslash.
  EXPECT_EQ(Ask("dump " + path + "\nkey Enter\n", MB_YESNOCANCEL | MB_ICONQUESTION, nullptr,
                "No drives selected.\rPlease use the DIRECTORIES menu"),
            IDYES);
  std::string dump = dir_.read("box.json");
  EXPECT_NE(dump.find("\"caption\": \"Error\", \"text\": \"No drives selected.\\rPlease use the "
                      "DIRECTORIES menu\", \"buttons\": [\"&Yes\", \"&No\", \"Cancel\"]"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("\"text\": \"Owner\", \"rect\""), std::string::npos);
  EXPECT_NE(dump.find("\"enabled\": false"), std::string::npos) << "the owner, while the box is up";
  // By the time the call returns, the owner has been enabled and made active again, and no box is
  // listed as open.
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(GetActiveWindow(), owner_);
  EXPECT_TRUE(platform::OpenMessageBoxes().empty());
}

TEST_F(RealMessageBox, IsSizedToItsLines) {
  std::string path = (dir_.path() / "sizes.json").string();
  auto boxWidthAndHeight = [&](const char* text) {
    Ask("dump " + path + "\nkey Enter\n", MB_OK, "Sizes", text);
    std::string dump = dir_.read("sizes.json");
    std::size_t at = dump.find("\"text\": \"Sizes\", \"rect\": [");
    EXPECT_NE(at, std::string::npos);
    int left, top, right, bottom;
    // The literal searched for is 26 characters long, so reading starts just after its opening
    // bracket. A change to that literal needs a new offset.
    std::sscanf(dump.c_str() + at + 26, "%d, %d, %d, %d", &left, &top, &right, &bottom);
    return std::pair<int, int>(right - left, bottom - top);
  };
  // The sizes are compared with each other, not with fixed numbers, so the test does not depend on
  // the font. One long line must give the wider box, three short ones the taller box.
  auto one = boxWidthAndHeight("A fairly long single line of message text");
  auto three = boxWidthAndHeight("Short\nlines\r\nhere");
  EXPECT_GT(one.first, three.first);
  EXPECT_GT(three.second, one.second);
}

}  // namespace
