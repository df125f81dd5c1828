// The dialog templates of resources/trawl.rc against the controls, ids, texts, styles and
// geometry that the program's dialog procedures rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/resources/compiled_resources.h"

namespace {

// Style bits, with the values of the platform.
constexpr std::uint32_t kPopup = 0x80000000, kChild = 0x40000000, kVisible = 0x10000000;
// kCaption is two bits and contains kBorder: 0x00C00000 = 0x00800000 + 0x00400000. A dialog that
// must have a caption must therefore have the border bit as well.
constexpr std::uint32_t kDisabled = 0x08000000, kCaption = 0x00C00000, kBorder = 0x00800000;
constexpr std::uint32_t kVScroll = 0x00200000, kHScroll = 0x00100000, kSysMenu = 0x00080000;
constexpr std::uint32_t kGroup = 0x00020000, kTabStop = 0x00010000;
// The low bits of a style mean different things for each control class. 0x80 scrolls an edit field
// here, but on a static text it is the kNoPrefix bit used further down.
constexpr std::uint32_t kUpperCase = 0x8, kAutoHScroll = 0x80;
constexpr std::uint32_t kListNotify = 0x1, kListSort = 0x2;
// The drop-down list type is a value in the low four bits, so the tables give it as the kind. The
// other combo box flags lie above those bits and are required or forbidden separately.
constexpr std::uint32_t kComboDropDownList = 0x3, kComboOwnerDrawFixed = 0x10, kComboSort = 0x100;
constexpr std::uint32_t kComboHasStrings = 0x200;

// Low four bits of a button's or static's style: its kind.
enum Kind : int {
  // Cannot equal a style masked with 0xF, which is 0 to 15, so it can stand for an unchecked kind.
  kAny = -1,
  kPushButton = 0x0,
  kDefPushButton = 0x1,
  kAutoCheckBox = 0x3,
  kGroupBox = 0x7,
  kAutoRadio = 0x9,
  // The static kinds reuse the numbers of the button kinds: 0x3 is an icon on a static and an
  // automatic check box on a button. A kind has meaning only together with the className beside
  // it.
  kLeftText = 0x0,
  kCenterText = 0x1,
  kRightText = 0x2,
  kIcon = 0x3,
  kBlackRect = 0x4,
};

// Each coordinate or size is freed on its own, so a label can have a fixed position and an open
// width.
constexpr int kFree = -1;  // geometry that the program does not fix

// The tables fill this by position, so a member added or moved here shifts the values in each row.
struct ExpectedControl {
  int id;  // -1 for a static without its own id, found by text
  const char* className;
  const char* text;  // nullptr: any text (the program sets it)
  int kind;
  // Every bit given here must be set, and no bit of forbiddenStyle may be; 0 in either demands
  // nothing. A kind cannot be expressed this way, since kPushButton and kLeftText are 0.
  std::uint32_t requiredStyle;
  std::uint32_t forbiddenStyle;
  int x, y, width, height;
};

struct ExpectedDialog {
  const char* name;
  // nullptr leaves the caption unchecked, while "" demands an empty one, as for FINDDLG.
  const char* caption;
  std::uint32_t requiredStyle;
  std::uint32_t forbiddenStyle;
  int width, height;
  std::vector<ExpectedControl> controls;
  // When false, the template may hold controls that the list does not mention, and their number is
  // not compared.
  bool complete;  // the list names every control of the template
};

// Adds up to 0x00810088, and all four bits must be present in each edit field of the Find panel.
constexpr std::uint32_t kEditField = kBorder | kTabStop | kUpperCase | kAutoHScroll;

// Builds the list in two parts: 26 drive buttons by formula and 22 other controls by hand. FINDDLG
// is marked complete, so its template must hold exactly 48 controls.
std::vector<ExpectedControl> FindPanelControls() {
  std::vector<ExpectedControl> controls;
  for (int k = 0; k < 26; ++k) {
    static const char* const kDriveNames[] = {"A:", "B:", "C:", "D:", "E:", "F:", "G:",
                                              "H:", "I:", "J:", "K:", "L:", "M:", "N:",
                                              "O:", "P:", "Q:", "R:", "S:", "T:", "U:",
                                              "V:", "W:", "X:", "Y:", "Z:"};
    // The buttons stand in two rows of 13. For k = 15 this gives "P:" with id 516 at x = 23 * 2 =
    // 46 and y = 14 * 1 = 14. A row is 13 * 23 = 299 units wide, which fits the panel's 300. The
    // buttons must start disabled.
    controls.push_back({501 + k, "BUTTON", kDriveNames[k], kPushButton, kTabStop | kDisabled, 0,
                        23 * (k % 13), 14 * (k / 13), 23, 14});
  }
  // Radio button 117 must start a group and 118 must not, which keeps the two in one group, where
  // choosing one clears the other.
  std::vector<ExpectedControl> rest = {
      {-1, "STATIC", "File Name:", kLeftText, 0, 0, 9, 34, 52, 8},
      {102, "EDIT", "", kAny, kEditField, 0, 9, 43, 144, 13},
      {-1, "BUTTON", "File Name Type", kGroupBox, 0, 0, 8, 62, 146, 28},
      {117, "BUTTON", "DOS Standard", kAutoRadio, kGroup | kTabStop, 0, 13, 72, 60, 12},
      {118, "BUTTON", "Regular Expression", kAutoRadio, kTabStop, kGroup, 75, 72, 76, 12},
      {202, "BUTTON", "&Search", kPushButton, kTabStop, 0, 8, 96, 45, 21},
      {203, "BUTTON", "&Clear", kPushButton, kTabStop, 0, 58, 96, 46, 21},
      {204, "BUTTON", "&Reset", kPushButton, kTabStop, 0, 219, 96, 49, 19},
      {300, "STATIC", "0 Files ", kRightText, 0, 0, 105, 109, 55, 9},
      {301, "STATIC", "00:00:00", kRightText, 0, 0, 128, 97, 32, 9},
      {-1, "BUTTON", "Ranges", kGroupBox, 0, 0, 164, 29, 132, 90},
      {108, "EDIT", "", kAny, kEditField, 0, 189, 43, 51, 13},
      {109, "EDIT", "", kAny, kEditField, 0, 242, 43, 51, 13},
      {111, "EDIT", "", kAny, kEditField, 0, 189, 62, 51, 13},
      {112, "EDIT", "", kAny, kEditField, 0, 242, 62, 51, 13},
      {114, "EDIT", "", kAny, kEditField, 0, 189, 81, 51, 13},
      {115, "EDIT", "", kAny, kEditField, 0, 242, 81, 51, 13},
      {105, "STATIC", "From", kLeftText, 0, 0, 199, 34, kFree, kFree},
      {106, "STATIC", "To", kLeftText, 0, 0, 251, 34, kFree, kFree},
      {107, "STATIC", "Date:", kLeftText, 0, 0, 169, 45, kFree, kFree},
      {110, "STATIC", "Time:", kLeftText, 0, 0, 169, 64, kFree, kFree},
      {113, "STATIC", "Size:", kLeftText, 0, 0, 169, 83, kFree, kFree},
  };
  // The order of the list does not matter, because FindControl searches by id or text and not by
  // position.
  controls.insert(controls.end(), rest.begin(), rest.end());
  return controls;
}

// One entry for each dialog under test. FINDDLG is a child window and so must not have a popup
// style, caption or border. The search and abort dialogs must not carry kVisible, or they would
// appear as soon as they are created.
std::vector<ExpectedDialog> ExpectedDialogs() {
  constexpr int F = kFree;
  return {
      {"FINDDLG", "", kChild | kVisible, kCaption | kBorder | kPopup, 300, 123,
       FindPanelControls(), true},
      {"FINDABOUT", "About Trawler for Windows", kPopup | kCaption, 0, F, F,
       {
           {111, "STATIC", "FINDICON", kIcon, 0, 0, F, F, F, F},
           {112, "STATIC", nullptr, kAny, 0, 0, F, F, F, F},
           {-1, "STATIC",
            "Trawler for Windows can search all disks and directories, and even archives to "
            "find files.",
            kAny, 0, 0, F, F, F, F},
           {107, "BUTTON", "Done", kDefPushButton, 0, 0, F, F, F, F},
       },
       true},
      {"SEARCHDLG", "Press ESC to cancel", kPopup | kCaption, kVisible, F, F,
       {
           {104, "STATIC", nullptr, kAny, 0, 0, F, F, F, F},
           {105, "STATIC", nullptr, kAny, 0, 0, F, F, F, F},
       },
       true},
      {"SEARCHDLGBIG", "Press ESC to cancel", kPopup | kCaption, kVisible, F, F,
       {
           {104, "STATIC", nullptr, kAny, 0, 0, F, F, F, F},
           {105, "STATIC", nullptr, kAny, 0, 0, F, F, F, F},
       },
       true},
      {"ABORTDLG", "Press ESC to cancel", kPopup | kCaption, kVisible, F, F,
       {
           {102, "BUTTON", "Cancel", kDefPushButton, 0, 0, F, F, F, F},
           {104, "STATIC", nullptr, kCenterText, 0, 0, F, F, F, F},
           {105, "STATIC", nullptr, kCenterText, 0, 0, F, F, F, F},
       },
       true},
      {"STARTDIR", "Select starting directory", kPopup | kCaption | kSysMenu, 0, 182, 126,
       {
           {101, "STATIC", "Starting directory for drive", kLeftText, 0, 0, 7, 6, 169, 9},
           {102, "STATIC", "C:/", kLeftText, 0, 0, 7, 16, 170, 9},
           {103, "LISTBOX", "", kAny, kListSort | kListNotify | kBorder | kVScroll | kHScroll, 0,
            6, 30, 68, 93},
           {106, "BUTTON", "Search this drive", kAutoRadio, kGroup | kTabStop, 0, 82, 30, 97, 12},
           {107, "BUTTON", "Do NOT search this drive", kAutoRadio, kGroup | kTabStop, 0, 82, 42,
            97, 12},
           {104, "BUTTON", "Done", kDefPushButton, 0, 0, 98, 64, 56, 20},
           {105, "BUTTON", "Cancel", kDefPushButton, 0, 0, 98, 93, 56, 20},
           {-1, "STATIC", "", kBlackRect, 0, 0, 5, 14, 174, 13},
           {-1, "STATIC", "", kBlackRect, 0, 0, 80, 30, 99, 24},
       },
       true},
      {"OPTIONS", "Options", kPopup | kVisible | kCaption, kSysMenu, 196, 71,
       {
           {101, "BUTTON", "Search Archives", kAutoCheckBox, kTabStop, 0, 8, 6, 84, 11},
           {102, "BUTTON", "Search Subdirectories", kAutoCheckBox, kTabStop, 0, 8, 19, 84, 11},
           {103, "BUTTON", "Skip Bad Archives", kAutoCheckBox, kTabStop, 0, 8, 32, 84, 11},
           {104, "BUTTON", "Show Quickbuttons", kAutoCheckBox, kTabStop, 0, 104, 7, 84, 11},
           {105, "BUTTON", "Beep When Complete", kAutoCheckBox, kTabStop, 0, 104, 20, 84, 11},
           {106, "BUTTON", "Stop at First File", kAutoCheckBox, kTabStop, 0, 104, 33, 84, 11},
           {1, "BUTTON", "OK", kDefPushButton, 0, 0, 43, 50, 50, 14},
           {2, "BUTTON", "Cancel", kPushButton, 0, 0, 103, 50, 50, 14},
       },
       true},
      {"EXTRACT", "Extract Archive Files", kPopup | kCaption, 0, F, F,
       {
           {104, "STATIC", nullptr, kAny, 0, 0, F, F, F, F},
           {102, "BUTTON", nullptr, kAutoRadio, 0, 0, F, F, F, F},
           {103, "BUTTON", "All files", kAutoRadio, 0, 0, F, F, F, F},
           {105, "BUTTON", "Extract", kDefPushButton, 0, 0, F, F, F, F},
           {106, "BUTTON", "Cancel", kPushButton, 0, 0, F, F, F, F},
       },
       true},
      {"SAVEOPTIONS", "Save Options", kPopup | kCaption, 0, F, F,
       {
           {101, "BUTTON", "Write List Header", kAutoCheckBox, 0, 0, F, F, F, F},
           {102, "BUTTON", "Write File Information", kAutoCheckBox, 0, 0, F, F, F, F},
           {103, "BUTTON", "Write Path on Each File", kAutoCheckBox, 0, 0, F, F, F, F},
           {104, "BUTTON", "Convert to OEM", kAutoCheckBox, 0, 0, F, F, F, F},
           {-1, "STATIC", "Prefix:", kAny, 0, 0, F, F, F, F},
           {201, "EDIT", "", kAny, kAutoHScroll, 0, F, F, F, F},
           {-1, "STATIC", "Suffix:", kAny, 0, 0, F, F, F, F},
           {202, "EDIT", "", kAny, kAutoHScroll, 0, F, F, F, F},
           {1, "BUTTON", "OK", kDefPushButton, 0, 0, F, F, F, F},
           {2, "BUTTON", "Cancel", kPushButton, 0, 0, F, F, F, F},
           {301, "BUTTON", "Save As...", kPushButton, kDisabled, 0, F, F, F, F},
       },
       true},
      {"PRINTERSETUP", nullptr, kPopup | kCaption, 0, F, F,
       {
           {-1, "STATIC", "Printers:", kAny, 0, 0, F, F, F, F},
           {101, "LISTBOX", "", kAny, kListNotify, 0, F, F, F, F},
           {201, "COMBOBOX", "", kComboDropDownList,
            kComboSort | kComboOwnerDrawFixed | kComboHasStrings, 0, F, F, F, F},
           {202, "COMBOBOX", "", kComboDropDownList, 0, kComboSort, F, F, F, F},
           {102, "BUTTON", "OK", kDefPushButton, 0, 0, F, F, F, F},
           {103, "BUTTON", "Cancel", kPushButton, 0, 0, F, F, F, F},
           {104, "BUTTON", "Setup...", kPushButton, 0, 0, F, F, F, F},
           {105, "BUTTON", "Print...", kPushButton, kDisabled, 0, F, F, F, F},
       },
       false},
  };
}

// Returns the first match as a pointer into the dialog's own list, or nullptr. An id of -1 is
// stored as 0xFFFF in the 16-bit field, so it needs its own comparison. STARTDIR has two black
// rectangles with empty text: x = 5 finds one and x = 80 the other. A row with neither id nor text
// matches nothing.
const restest::Control* FindControl(const restest::Dialog& dialog, const ExpectedControl& want) {
  for (const restest::Control& control : dialog.controls) {
    // A static without an id is known by its text, and by its place when texts repeat.
    bool match = want.id >= 0 ? control.id == want.id
                              : control.id == 0xFFFF && want.text != nullptr &&
                                    control.text == want.text && (want.x == kFree || control.x == want.x);
    if (match) {
      return &control;
    }
  }
  return nullptr;
}

// Checks each dialog as a whole first and then control by control. A missing dialog or control
// ends the test at once, because the lines after it use the pointer; other mismatches are reported
// and the checks go on.
TEST(DialogTemplates, EveryDialogHasTheControlsItsProcedureUses) {
  const restest::CompiledResources& resources = restest::Resources();
  for (const ExpectedDialog& want : ExpectedDialogs()) {
    SCOPED_TRACE(want.name);
    const restest::Dialog* dialog = resources.findDialog(want.name);
    ASSERT_NE(dialog, nullptr);
    if (want.caption != nullptr) {
      EXPECT_EQ(dialog->caption, want.caption);
    }
    // Comparing the masked style with the mask demands all the bits, where a nonzero result would
    // accept just one of them. The style is printed in hexadecimal on failure.
    EXPECT_EQ(dialog->style & want.requiredStyle, want.requiredStyle) << std::hex << dialog->style;
    EXPECT_EQ(dialog->style & want.forbiddenStyle, 0u) << std::hex << dialog->style;
    if (want.width != kFree) {
      EXPECT_EQ(dialog->width, want.width);
    }
    if (want.height != kFree) {
      EXPECT_EQ(dialog->height, want.height);
    }
    // Dialog units are derived from the dialog's font, so another face or size would scale all the
    // geometry checked below.
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_EQ(dialog->fontFace, "MS Sans Serif");
    // Catches a control in the template that the list does not name, which the loop below cannot
    // notice.
    if (want.complete) {
      EXPECT_EQ(dialog->controls.size(), want.controls.size());
    }
    for (const ExpectedControl& c : want.controls) {
      // The text may be nullptr, so it is added only when present. A row gives a trace such as
      // "control 107 Done".
      SCOPED_TRACE("control " + std::to_string(c.id) + (c.text ? std::string(" ") + c.text : ""));
      const restest::Control* control = FindControl(*dialog, c);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(control->className, c.className);
      if (c.text != nullptr) {
        EXPECT_EQ(control->text, c.text);
      }
      EXPECT_EQ(control->style & (kChild | kVisible), kChild | kVisible);
      if (c.kind != kAny) {
        // Only the low four bits are compared, so flags above them do not disturb the kind: a
        // combo box with style bits 0x103 still has kind 3.
        EXPECT_EQ(static_cast<int>(control->style & 0xF), c.kind);
      }
      EXPECT_EQ(control->style & c.requiredStyle, c.requiredStyle) << std::hex << control->style;
      EXPECT_EQ(control->style & c.forbiddenStyle, 0u) << std::hex << control->style;
      // The "From" label shows the use of separate checks: x = 199 and y = 34 are compared, its
      // width and height are not.
      if (c.x != kFree) {
        EXPECT_EQ(control->x, c.x);
      }
      if (c.y != kFree) {
        EXPECT_EQ(control->y, c.y);
      }
      if (c.width != kFree) {
        EXPECT_EQ(control->width, c.width);
      }
      if (c.height != kFree) {
        EXPECT_EQ(control->height, c.height);
      }
    }
  }
}

// A control that shows a path or file name must show '&' as itself.
TEST(DialogTemplates, TextsThatShowNamesTakeAmpersandLiterally) {
  // Without this bit a static control takes '&' as the mark for an underlined letter, and a file
  // named "R&D" would be shown as "RD".
  constexpr std::uint32_t kNoPrefix = 0x80;
  const struct {
    const char* dialog;
    int id;
  } kNameTexts[] = {{"SEARCHDLG", 104}, {"SEARCHDLG", 105}, {"SEARCHDLGBIG", 104},
                    {"SEARCHDLGBIG", 105}, {"ABORTDLG", 105}, {"STARTDIR", 102},
                    {"EXTRACT", 104}};
  for (const auto& entry : kNameTexts) {
    SCOPED_TRACE(std::string(entry.dialog) + " " + std::to_string(entry.id));
    const restest::Dialog* dialog = restest::Resources().findDialog(entry.dialog);
    ASSERT_NE(dialog, nullptr);
    // Only the id matters in this search row: with an id of 0 or more, FindControl looks at no
    // other member.
    const restest::Control* control = FindControl(*dialog, {entry.id, "", nullptr, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->style & kNoPrefix, kNoPrefix);
  }
}

// Nothing of the Find panel may be a default push button: Enter reaches the panel only as the
// Search command of the accelerator table.
TEST(DialogTemplates, FindPanelHasNoDefaultButton) {
  const restest::Dialog* dialog = restest::Resources().findDialog("FINDDLG");
  ASSERT_NE(dialog, nullptr);
  for (const restest::Control& control : dialog->controls) {
    // The class is checked first because the same low bits on a static text mean centred, not
    // default.
    if (control.className == "BUTTON") {
      EXPECT_NE(control.style & 0xF, 0x1u) << control.text;
    }
  }
}

}  // namespace
