// Dialog templates: the short control forms with their default styles, CONTROL, ICON, style
// expressions with NOT, and the dialog's own statements.
#include <gtest/gtest.h>

#include "tests/tools/rc/rc_test_support.h"

namespace {

// The style bits are spelled as numbers here, not taken from rc_shared_styles.h, so a wrong value
// in that header makes a test fail instead of shifting both sides alike. This one is the child bit
// 0x40000000 plus the visible bit 0x10000000.
constexpr std::uint32_t kChildVisible = 0x50000000;
constexpr std::uint32_t kTabStop = 0x00010000;
constexpr std::uint32_t kGroup = 0x00020000;
constexpr std::uint32_t kBorder = 0x00800000;

// One control statement and the item it must parse to. The id is 16 bits wide, so a script's -1 is
// expected as 0xFFFF; coordinates are signed and may be negative.
struct ControlCase {
  const char* line;
  const char* className;
  const char* text;
  std::uint16_t id;
  std::uint32_t style;
  int x, y, width, height;
};

// Each style is the form's default bits combined with what the line adds or clears. The EDITTEXT
// line with two ES_ styles gives 0x50000000 | 0x00800000 | 0x00010000 | 0x8 | 0x80 = 0x50810088.
// The disabled PUSHBUTTON loses the visible bit 0x10000000 and ends as 0x48010000. CONTROL has no
// tab stop by default, so its button cases get one only where the line names it.
const ControlCase kControlCases[] = {
    {"LTEXT \"File Name:\", -1, 9, 34, 52, 8", "STATIC", "File Name:", 0xFFFF,
     kChildVisible | kGroup, 9, 34, 52, 8},
    {"RTEXT \"0 Files \", 300, 105, 109, 55, 9", "STATIC", "0 Files ", 300,
     kChildVisible | kGroup | 0x2, 105, 109, 55, 9},
    {"CTEXT \"x\", 104, 1, 2, 3, 4", "STATIC", "x", 104, kChildVisible | kGroup | 0x1, 1, 2, 3, 4},
    {"PUSHBUTTON \"&Search\", 202, 8, 96, 45, 21", "BUTTON", "&Search", 202,
     kChildVisible | kTabStop, 8, 96, 45, 21},
    {"DEFPUSHBUTTON \"Done\", 107, 1, 2, 3, 4", "BUTTON", "Done", 107,
     kChildVisible | kTabStop | 0x1, 1, 2, 3, 4},
    {"CHECKBOX \"c\", 5, 1, 2, 3, 4", "BUTTON", "c", 5, kChildVisible | kTabStop | 0x2, 1, 2, 3, 4},
    {"AUTOCHECKBOX \"c\", 5, 1, 2, 3, 4", "BUTTON", "c", 5, kChildVisible | kTabStop | 0x3, 1, 2,
     3, 4},
    {"RADIOBUTTON \"r\", 5, 1, 2, 3, 4", "BUTTON", "r", 5, kChildVisible | kTabStop | 0x4, 1, 2, 3,
     4},
    {"AUTORADIOBUTTON \"r\", 5, 1, 2, 3, 4", "BUTTON", "r", 5, kChildVisible | kTabStop | 0x9, 1,
     2, 3, 4},
    {"GROUPBOX \"Ranges\", -1, 164, 29, 132, 90", "BUTTON", "Ranges", 0xFFFF, kChildVisible | 0x7,
     164, 29, 132, 90},
    {"EDITTEXT 102, 9, 43, 144, 13", "EDIT", "", 102, kChildVisible | kBorder | kTabStop, 9, 43,
     144, 13},
    {"LISTBOX 103, 6, 30, 68, 93", "LISTBOX", "", 103, kChildVisible | kBorder | 0x1, 6, 30, 68,
     93},
    {"COMBOBOX 201, 1, 2, 3, 4", "COMBOBOX", "", 201, kChildVisible | kTabStop | 0x1, 1, 2, 3, 4},
    {"SCROLLBAR 9, 1, 2, 3, 4", "SCROLLBAR", "", 9, kChildVisible, 1, 2, 3, 4},
    {"ICON FINDICON, 111, 8, 9", "STATIC", "FINDICON", 111, kChildVisible | 0x3, 8, 9, 0, 0},
    {"ICON \"findicon\", 111, 8, 9, 20, 20", "STATIC", "FINDICON", 111, kChildVisible | 0x3, 8, 9,
     20, 20},
    // Styles are ORed into the defaults; NOT clears bits, defaults included, left to right.
    {"EDITTEXT 102, 9, 43, 144, 13, ES_UPPERCASE | ES_AUTOHSCROLL", "EDIT", "", 102,
     kChildVisible | kBorder | kTabStop | 0x8 | 0x80, 9, 43, 144, 13},
    {"PUSHBUTTON \"A:\", 501, 0, 0, 23, 14, WS_DISABLED | NOT WS_VISIBLE", "BUTTON", "A:", 501,
     0x40000000 | 0x08000000 | kTabStop, 0, 0, 23, 14},
    {"AUTORADIOBUTTON \"r\", 5, 1, 2, 3, 4, NOT WS_TABSTOP | WS_TABSTOP", "BUTTON", "r", 5,
     kChildVisible | kTabStop | 0x9, 1, 2, 3, 4},
    {"CONTROL \"\", -1, \"static\", SS_BLACKRECT, 5, 14, 174, 13", "STATIC", "", 0xFFFF,
     kChildVisible | 0x4, 5, 14, 174, 13},
    {"CONTROL \"x\", 7, button, BS_AUTOCHECKBOX | WS_TABSTOP, 1, 2, 3, 4", "BUTTON", "x", 7,
     kChildVisible | 0x3 | kTabStop, 1, 2, 3, 4},
    {"CONTROL \"x\", 7, \"MyClass\", NOT WS_VISIBLE, 1, 2, 3, 4", "MyClass", "x", 7, 0x40000000, 1,
     2, 3, 4},
    {"CONTROL 12, 7, STATIC, SS_ICON, 1, 2, 0, 0", "STATIC", "#12", 7, kChildVisible | 0x3, 1, 2,
     0, 0},
    // Numbers: expressions, hex, negative coordinates.
    {"LTEXT \"a\" \"b\", 100 + 2 * 3, -5, 0x10, (4 - 1) * 2, 8", "STATIC", "ab", 106,
     kChildVisible | kGroup, -5, 16, 6, 8},
};

// Wraps each line in a minimal dialog and compares every field of the single item that comes out.
// Predefined class names are expected in upper case however the script spells them, while a custom
// one such as MyClass keeps its case.
TEST(DialogParse, ControlFormsGiveClassTextIdStyleAndGeometry) {
  for (const ControlCase& c : kControlCases) {
    // All cases share the same assertions, so the trace is what tells which control line failed.
    SCOPED_TRACE(c.line);
    rc::ResourceScript script = rctest::Compile(std::string("#include <rc_shared_styles.h>\nD DIALOG 0, 0, 10, 10\nBEGIN\n  ") +
                                                c.line + "\nEND\n");
    // Both size checks are ASSERTs because the lines after them index element 0, which must not
    // happen on an empty list.
    ASSERT_EQ(script.dialogs.size(), 1u);
    ASSERT_EQ(script.dialogs[0].items.size(), 1u);
    const rc::DialogItem& item = script.dialogs[0].items[0];
    EXPECT_EQ(item.className, c.className);
    EXPECT_EQ(item.text, c.text);
    EXPECT_EQ(item.id, c.id);
    EXPECT_EQ(item.style, c.style) << std::hex << item.style;
    EXPECT_EQ(item.x, c.x);
    EXPECT_EQ(item.y, c.y);
    EXPECT_EQ(item.width, c.width);
    EXPECT_EQ(item.height, c.height);
    EXPECT_EQ(item.where.line, 4);
  }
}

// The statements between the DIALOG line and BEGIN, and the dialog style they must add up to.
struct DialogCase {
  const char* header;
  std::uint32_t style;
};

// With no statements the style is 0x80000000 | 0x00800000 | 0x00080000 = 0x80880000. The last case
// puts CAPTION ahead of STYLE and still expects 0x80C00080, so the caption bits must survive a
// STYLE that comes later; applying the statements strictly in order would lose them.
const DialogCase kDialogStyleCases[] = {
    // No STYLE: a popup with border and system menu.
    {"", 0x80000000 | kBorder | 0x00080000},
    // STYLE replaces the default; CAPTION adds WS_CAPTION, FONT adds DS_SETFONT.
    {"STYLE WS_CHILD | WS_VISIBLE\nFONT 8, \"MS Sans Serif\"", kChildVisible | 0x40},
    {"STYLE WS_POPUP | WS_VISIBLE\nCAPTION \"Options\"", 0x80000000 | 0x10000000 | 0x00C00000},
    {"CAPTION \"x\"\nSTYLE DS_MODALFRAME | WS_POPUP", 0x80 | 0x80000000 | 0x00C00000},
};

TEST(DialogParse, DialogStyleDefaultsCaptionAndFont) {
  for (const DialogCase& c : kDialogStyleCases) {
    SCOPED_TRACE(c.header);
    rc::ResourceScript script = rctest::Compile(std::string("#include <rc_shared_styles.h>\nD DIALOG 0, 0, 10, 10\n") +
                                                c.header + "\nBEGIN\nEND\n");
    // at(0) throws when no dialog was parsed, which fails the test instead of reading past the end
    // of the list.
    EXPECT_EQ(script.dialogs.at(0).style, c.style) << std::hex << script.dialogs.at(0).style;
  }
}

TEST(DialogParse, DialogStatementsAndLoadOptions) {
  // The script mixes lower-case keywords, the load options moveable and discardable, and braces in
  // place of BEGIN and END; all of them must be accepted without changing the parsed values.
  rc::ResourceScript script = rctest::Compile(
      "#include <rc_shared_styles.h>\n"
      "startdir dialog moveable discardable 12, 20, 182, 126\n"
      "STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
      "CAPTION \"Select starting directory\"\n"
      "FONT 8, \"MS Sans Serif\"\n"
      "MENU FINDMENU\n"
      "CLASS \"TRAWLClass\"\n"
      "{\n"
      "  LTEXT \"Starting directory for drive\", 101, 7, 6, 169, 9\n"
      "  DEFPUSHBUTTON \"Done\", 104, 98, 64, 56, 20\n"
      "}\n");
  const rc::DialogTemplate* dialog = script.findDialog("STARTDIR");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->name.text, "STARTDIR");  // names are kept upper case
  EXPECT_EQ(dialog->x, 12);
  EXPECT_EQ(dialog->y, 20);
  EXPECT_EQ(dialog->width, 182);
  EXPECT_EQ(dialog->height, 126);
  EXPECT_EQ(dialog->caption, "Select starting directory");
  EXPECT_EQ(dialog->fontSize, 8);
  EXPECT_EQ(dialog->fontFace, "MS Sans Serif");
  // The menu is optional, so it has to be present before the next line dereferences it.
  ASSERT_TRUE(dialog->menu.has_value());
  EXPECT_EQ(dialog->menu->text, "FINDMENU");
  // Unlike the dialog's name, the quoted class name keeps the case it was written in.
  EXPECT_EQ(dialog->className, "TRAWLClass");
  ASSERT_EQ(dialog->items.size(), 2u);
  EXPECT_EQ(dialog->items[1].id, 104);
  EXPECT_EQ(dialog->where.line, 2);
}

}  // namespace
