/*
 * Drives single-line edit controls with automation scripts and direct messages, then compares
 * their text and selection. The steps of a test act on one control in sequence, so each expected
 * result builds on the steps before it. Selection offsets count bytes, which matters wherever a
 * character takes several. Two tests write a SYSTEM.INI naming code page 1252 and reload the
 * settings before creating the control; the UTF-8 test writes none. The fixture's main window is
 * the parent of each control and logs its notifications.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/window_recorder.h"

namespace {

using usertest::Log;

// One step of typing or editing: an automation script, then bytes sent one WM_CHAR each (as a
// backend that types a character byte by byte sends them), then the text and selection expected.
struct EditStep {
  // Runs before the bytes are sent; an empty string types nothing.
  const char* script;
  std::vector<unsigned char> bytes;
  const char* text;
  // Byte offsets into the text; equal values mean a bare caret without a selection.
  int start, end;
};

class EditControl : public usertest::WindowTest {
 protected:
  EditControl() {
    main_ = Make("Main", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr, 0, {0, 0, 400, 200});
  }

  // The control's id, 102, is the number that appears in the parent's logged commands. The width
  // matters to the test without ES_AUTOHSCROLL, where it limits the text.
  HWND MakeEdit(DWORD style, int width = 200) {
    HWND edit = CreateWindow("Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, width,
                             24, main_, reinterpret_cast<HMENU>(102), nullptr, nullptr);
    // Script keys go to the window with the focus, so without this nothing would reach the
    // control.
    SetFocus(edit);
    return edit;
  }

  std::string Text(HWND edit) {
    char text[128];
    GetWindowText(edit, text, sizeof text);
    return text;
  }

  std::pair<int, int> Selection(HWND edit) {
    // The answer packs the start into the low word and the end into the high word.
    LRESULT selection = SendMessage(edit, EM_GETSEL, 0, 0);
    return {LOWORD(selection), HIWORD(selection)};
  }

  // Runs STEPS in EDIT, checking its text and selection after each.
  void RunSteps(HWND edit, const std::vector<EditStep>& steps) {
    for (const EditStep& step : steps) {
      std::string bytes;
      // Bytes appear in the trace as decimal numbers: 0xC3 is shown as 195.
      for (unsigned char byte : step.bytes) bytes += std::to_string(byte) + " ";
      SCOPED_TRACE(std::string(step.script) + bytes);
      // A failed ASSERT leaves only this helper; the calling test carries on with its next
      // statement.
      ASSERT_EQ(RunScript(step.script), 0);
      for (unsigned char byte : step.bytes) SendMessage(edit, WM_CHAR, byte, 1);
      EXPECT_EQ(Text(edit), step.text);
      EXPECT_EQ(Selection(edit), std::make_pair(step.start, step.end));
    }
  }

  HWND main_;
};

TEST_F(EditControl, TypingEditingAndSelectionKeys) {
  // The file has to exist before the reload, which is what makes the code page take effect for
  // this test.
  dir_.write("SYSTEM.INI", "[Codepages]\nANSI=1252\nOEM=437\n");
  platform::ReloadPlatformSettingsForTests();
  HWND edit = MakeEdit(ES_AUTOHSCROLL | ES_UPPERCASE);
  // Shift+Left twice shrinks the selection from 0-6 to 0-4, so x replaces "A*.T" and leaves "XXT"
  // with the caret at 1. Backspace then removes the X before the caret and Delete the one after
  // it.
  struct Step {
    const char* script;
    const char* text;
    int start, end;
  } steps[] = {
      {"type a*.txt\n", "A*.TXT", 6, 6},
      {"key Home\n", "A*.TXT", 0, 0},
      {"key Shift+End\n", "A*.TXT", 0, 6},
      {"key Shift+Left\nkey Shift+Left\n", "A*.TXT", 0, 4},
      {"type x\n", "XXT", 1, 1},
      {"key Backspace\n", "XT", 0, 0},
      {"key Delete\n", "T", 0, 0},
      {"key End\nkey Left\ntype é\n", "\xC9T", 1, 1},  // ANSI 1252, upper-cased
  };
  for (const Step& step : steps) {
    ASSERT_EQ(RunScript(step.script), 0);
    EXPECT_EQ(Text(edit), step.text) << step.script;
    EXPECT_EQ(Selection(edit), std::make_pair(step.start, step.end)) << step.script;
  }
}

TEST_F(EditControl, Utf8CharactersAreTypedMovedAndDeletedWhole) {
  // In "Aé€" the characters start at bytes 0, 1 and 3 and the text ends at 6, so Left goes from 6
  // to 3. Shift+Left then selects 1-3 with the anchor at 3, and two Shift+Right cross the anchor
  // and select 3-6. Bytes sent singly show up in the text only once they complete a character.
  HWND edit = MakeEdit(ES_AUTOHSCROLL | ES_UPPERCASE);
  // É is C3 89, € is E2 82 AC, Ж is D0 96, the grinning face F0 9F 98 80.
  RunSteps(edit, {
      {"type aé€\n", {}, "A\xC3\x89\xE2\x82\xAC", 6, 6},
      {"key Left\n", {}, "A\xC3\x89\xE2\x82\xAC", 3, 3},
      {"key Shift+Left\n", {}, "A\xC3\x89\xE2\x82\xAC", 1, 3},
      {"key Shift+Right\nkey Shift+Right\n", {}, "A\xC3\x89\xE2\x82\xAC", 3, 6},
      {"key Home\nkey Right\nkey Right\nkey Backspace\n", {}, "A\xE2\x82\xAC", 1, 1},
      {"key Delete\n", {}, "A", 1, 1},
      {"", {0xD0, 0xB6}, "A\xD0\x96", 3, 3},                         // ж upper-cased whole
      {"", {0xF0, 0x9F, 0x98, 0x80}, "A\xD0\x96\xF0\x9F\x98\x80", 7, 7},
      {"", {0xA9, 0xBF}, "A\xD0\x96\xF0\x9F\x98\x80", 7, 7},         // stray continuation bytes
      {"", {0xE2, 0x82, 'x'}, "A\xD0\x96\xF0\x9F\x98\x80X", 8, 8},   // cut short, then x
      {"", {0xC0, 0x80, 0xF8, 0xED, 0xA0, 0x80}, "A\xD0\x96\xF0\x9F\x98\x80X", 8, 8},  // ill-formed
      {"", {0xC3, 8}, "A\xD0\x96\xF0\x9F\x98\x80", 7, 7},            // cut short by Backspace
      {"key Backspace\n", {}, "A\xD0\x96", 3, 3},
  });
  // Positions inside a character move to its start.
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 2));
  // Ж takes bytes 1 and 2, so offset 2 lies inside it and moves back to 1.
  EXPECT_EQ(Selection(edit), std::make_pair(1, 1));
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 2));
  EXPECT_EQ(Selection(edit), std::make_pair(0, 1));
  // The limit cuts between characters, in typing, pasting and setting the text alike.
  SendMessage(edit, EM_LIMITTEXT, 4, 0);
  // The limit of 4 counts bytes. "AЖ" has 3, so a two-byte é would make 5 and is refused whole.
  // After Backspace one byte is left, so the first é fits, making 3, and the second does not.
  RunSteps(edit, {
      {"key End\ntype éé\n", {}, "A\xD0\x96", 3, 3},
      {"key Backspace\ntype éé\n", {}, "A\xC3\x89", 3, 3},
  });
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
  // Two euro signs need 6 bytes; one, with 3, fits under the limit of 4.
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("\xE2\x82\xAC\xE2\x82\xAC"));
  EXPECT_EQ(Text(edit), "\xE2\x82\xAC");
  SetWindowText(edit, "\xC3\x89\xC3\x89\xC3\x89");
  EXPECT_EQ(Text(edit), "\xC3\x89\xC3\x89");
  // A click anywhere puts the caret between two characters.
  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  // Needs 12 bytes, which is why the limit of 4 is lifted first; zero asks for the default
  // maximum.
  SetWindowText(edit, "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89");
  RECT frame;
  GetWindowRect(edit, &frame);
  // Samples clicks every third pixel. Each character takes two bytes, so an odd offset would be a
  // caret inside one.
  for (int x = 1; x < 60; x += 3) {
    ASSERT_TRUE(platform::PostMouseClick({frame.left + x, frame.top + 5}, platform::MouseAction::Click));
    // The empty script only lets the posted click be processed before the selection is read.
    ASSERT_EQ(RunScript(""), 0);
    EXPECT_EQ(Selection(edit).first % 2, 0) << "click at " << x;
  }
}

TEST_F(EditControl, SingleByteCodePageTakesEveryByteAsACharacter) {
  dir_.write("SYSTEM.INI", "[Codepages]\nANSI=1252\nOEM=437\n");
  platform::ReloadPlatformSettingsForTests();
  HWND edit = MakeEdit(ES_AUTOHSCROLL | ES_UPPERCASE);
  SendMessage(edit, EM_LIMITTEXT, 4, 0);
  // Here the limit of 4 bytes means four characters. 0xA9 replaces the selected É at once instead
  // of waiting for a partner, X becomes the fourth character and y is refused. Each Backspace then
  // removes a single byte.
  RunSteps(edit, {
      {"type aé\n", {}, "A\xC9", 2, 2},
      {"key Left\n", {}, "A\xC9", 1, 1},
      {"key Shift+Right\n", {}, "A\xC9", 1, 2},
      {"", {0xA9, 0xC3}, "A\xA9\xC3", 3, 3},  // ©, then Ã: each byte a character
      {"type xy\n", {}, "A\xA9\xC3X", 4, 4},
      {"key Backspace\nkey Backspace\n", {}, "A\xA9", 2, 2},
  });
}

TEST_F(EditControl, LimitSelectionMessagesAndNotifications) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SendMessage(edit, EM_LIMITTEXT, 12, 0);
  // Drops what was logged during setup, so that only the typing is counted.
  Log().clear();
  ASSERT_EQ(RunScript("type ABCDEFGH.TXTX\n"), 0);
  EXPECT_EQ(Text(edit), "ABCDEFGH.TXT");
  int notifications = 0;
  for (const std::string& entry : Log()) notifications += entry == "Main:COMMAND 102";
  // Thirteen characters are typed and twelve fit: 24 notifications for those and one for the
  // refused X, 25 in all.
  EXPECT_EQ(notifications, 2 * 12 + 1) << "EN_UPDATE and EN_CHANGE per character, EN_MAXTEXT once";
  // EM_SETSEL with ends beyond the text puts the caret at its end (End in the Find panel); a
  // start of -1 only removes the selection.
  struct SetSel {
    // 0xFFFF is -1 in sixteen bits: as an end it means the end of the text, as a start it drops
    // the selection. That case expects 12 because the one before it left a selection ending there,
    // so the order matters.
    WORD start, end;
    std::pair<int, int> want;
  } setSels[] = {
      {0, 0, {0, 0}}, {0xEFFF, 0xEFFF, {12, 12}}, {0, 0xFFFF, {0, 12}}, {0xFFFF, 3, {12, 12}}, {3, 0x7FFF, {3, 12}},
  };
  for (const SetSel& set : setSels) {
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(set.start, set.end));
    EXPECT_EQ(Selection(edit), set.want) << std::hex << set.start << " " << set.end;
  }
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 5));
  EXPECT_EQ(Selection(edit), std::make_pair(2, 5));
  // Replaces bytes 2 to 4, "CDE", with the z.
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("z"));
  EXPECT_EQ(Text(edit), "ABzFGH.TXT");
  // Setting the text keeps the limit.
  SetWindowText(edit, "0123456789ABCDEF");
  EXPECT_EQ(Text(edit), "0123456789AB");
}

TEST_F(EditControl, WithoutAutomaticScrollingTheTextStopsAtTheRightEdge) {
  HWND edit = MakeEdit(0, 40);
  ASSERT_EQ(RunScript("type WWWWWWWWWWWWWWWWWWWWWWWW\n"), 0);
  std::string text = Text(edit);
  EXPECT_FALSE(text.empty());
  // The exact count depends on the font, so the test asks only that some but not all 24 letters
  // were accepted.
  EXPECT_LT(text.size(), 24u);
}

TEST_F(EditControl, ClipboardCutCopyAndPaste) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  std::string path = (dir_.path() / "clip.txt").string();
  ASSERT_EQ(RunScript("type hello world\nkey Home\nkey Shift+Right\nkey Shift+Right\n"
                      "key Ctrl+C\nkey End\nkey Ctrl+V\nclipboard " + path + "\n"),
            0);
  EXPECT_EQ(Text(edit), "hello worldhe");
  EXPECT_EQ(dir_.read("clip.txt"), "he");
  ASSERT_EQ(RunScript("key Home\nkey Shift+End\nkey Ctrl+X\n"), 0);
  EXPECT_EQ(Text(edit), "");
  ASSERT_EQ(RunScript("key Shift+Insert\nkey Shift+Insert\n"), 0);
  EXPECT_EQ(Text(edit), "hello worldhehello worldhe");
  // A program's own clipboard text arrives as typed.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  // Five bytes: X, carriage return, line feed, Y and the terminating zero that CF_TEXT requires.
  std::memcpy(GlobalLock(block), "X\r\nY", 5);
  GlobalUnlock(block);
  ASSERT_TRUE(OpenClipboard(main_));
  EXPECT_FALSE(OpenClipboard(main_)) << "open already";
  EmptyClipboard();
  // On success the clipboard owns the block, so the test does not free it.
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
  CloseClipboard();
  SetWindowText(edit, "");
  ASSERT_EQ(RunScript("key Ctrl+V\n"), 0);
  EXPECT_EQ(Text(edit), "X") << "the first line only";
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr) << "the clipboard is closed";
}

TEST_F(EditControl, ClickPlacesTheCaretAndDrawsIt) {
  HWND edit = MakeEdit(ES_AUTOHSCROLL);
  SetWindowText(edit, "IIIIIIII");
  ASSERT_EQ(RunScript("dblclick Main 200 15\n"), 0);  // beyond the text: selects all
  EXPECT_EQ(Selection(edit), std::make_pair(0, 8));
  RECT frame;
  GetWindowRect(edit, &frame);
  POINT mainOrigin{0, 0};
  ClientToScreen(main_, &mainOrigin);
  POINT caret;
  ASSERT_TRUE(platform::PostMouseClick({frame.left + 2, frame.top + 5}, platform::MouseAction::Click));
  ASSERT_EQ(RunScript(""), 0);
  EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
  ASSERT_TRUE(GetCaretPos(&caret));
  // Caret positions are client coordinates, so this is one pixel from the control's own left edge,
  // wherever the window stands on the screen.
  EXPECT_EQ(caret.x, 1);
}

}  // namespace
