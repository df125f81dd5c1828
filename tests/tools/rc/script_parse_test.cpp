// Menus, accelerator tables, the preprocessor, strings, images and the error messages of the
// resource compiler.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/tools/rc/rc_test_support.h"

namespace {

// Covers nesting as well as options: a popup owns its items as children, so the top level holds
// three entries and not eight. The second popup also mixes separators between options, with a
// comma before GRAYED and only a space before MENUBREAK.
TEST(MenuParse, PopupsItemsSeparatorsAndOptions) {
  rc::ResourceScript script = rctest::Compile(
      "M MENU\n"
      "BEGIN\n"
      "  POPUP \"&File\"\n"
      "  BEGIN\n"
      "    MENUITEM \"&Copy to Clipboard\", 402, GRAYED\n"
      "    MENUITEM SEPARATOR\n"
      "    MENUITEM \"E&xit\", 404\n"
      "  END\n"
      "  MENUITEM \"&Options\", 411\n"
      "  POPUP \"&Directories\", HELP\n"
      "  BEGIN\n"
      "    MENUITEM \"A:\", 101, CHECKED, GRAYED MENUBREAK\n"
      "    MENUITEM \"B:\", 102, INACTIVE, MENUBARBREAK\n"
      "  END\n"
      "END\n");
  // The script names the menu M; looking it up as "m" shows that the search ignores case.
  const rc::Menu* menu = script.findMenu("m");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items.size(), 3u);
  const rc::MenuItem& file = menu->items[0];
  EXPECT_EQ(file.text, "&File");
  EXPECT_EQ(file.flags, rc::kMenuPopup);
  ASSERT_EQ(file.children.size(), 3u);
  EXPECT_EQ(file.children[0].text, "&Copy to Clipboard");
  EXPECT_EQ(file.children[0].id, 402);
  EXPECT_EQ(file.children[0].flags, rc::kMenuGrayed);
  // A separator is an item of its own that carries the flag and an empty text, so it counts among
  // the three children.
  EXPECT_EQ(file.children[1].flags, rc::kMenuSeparator);
  EXPECT_EQ(file.children[1].text, "");
  EXPECT_EQ(file.children[2].flags, 0);
  EXPECT_EQ(menu->items[1].id, 411);
  EXPECT_TRUE(menu->items[1].children.empty());
  const rc::MenuItem& drives = menu->items[2];
  // HELP is combined with the popup flag and does not replace it.
  EXPECT_EQ(drives.flags, rc::kMenuPopup | rc::kMenuHelp);
  EXPECT_EQ(drives.children[0].flags, rc::kMenuChecked | rc::kMenuGrayed | rc::kMenuBreak);
  // INACTIVE is stored as kMenuDisabled, while GRAYED has its own flag, kMenuGrayed.
  EXPECT_EQ(drives.children[1].flags, rc::kMenuDisabled | rc::kMenuBarBreak);
}

// One accelerator entry and what it compiles to. The key is a virtual key code when flags contain
// kAccelVirtKey, and a character code otherwise.
struct AcceleratorCase {
  const char* entry;
  std::uint16_t key;
  std::uint8_t flags;
  std::uint16_t command;
};

// A letter is upper-cased only for VIRTKEY, where "s" and "S" must give the same key. In "^C" the
// caret selects the control code, 'C' 0x43 minus 0x40 = 3. The key written as four quotes is a
// string holding one doubled quote, so it yields a single '"'. An entry without a type gets flags
// 0, the same as ASCII.
const AcceleratorCase kAcceleratorCases[] = {
    {"VK_F1, 400, VIRTKEY", 0x70, rc::kAccelVirtKey, 400},
    {"\"S\", 202, VIRTKEY, ALT", 'S', rc::kAccelVirtKey | rc::kAccelAlt, 202},
    {"\"s\", 202, VIRTKEY, ALT", 'S', rc::kAccelVirtKey | rc::kAccelAlt, 202},  // upper-cased
    {"VK_HOME, 152, VIRTKEY, CONTROL", 0x24, rc::kAccelVirtKey | rc::kAccelControl, 152},
    {"VK_TAB, 604, VIRTKEY, CONTROL, SHIFT, NOINVERT", 0x09,
     rc::kAccelVirtKey | rc::kAccelControl | rc::kAccelShift | rc::kAccelNoInvert, 604},
    {"\"a\", 7", 'a', 0, 7},  // a character, case kept
    {"\"a\", 7, ASCII, ALT", 'a', rc::kAccelAlt, 7},
    {"\"^C\", 8", 3, 0, 8},  // a control character
    {"\"\"\"\", 9", '"', 0, 9},
    {"27, 10, ASCII", 27, 0, 10},
};

TEST(AcceleratorParse, KeysTypesAndOptions) {
  for (const AcceleratorCase& c : kAcceleratorCases) {
    SCOPED_TRACE(c.entry);
    rc::ResourceScript script = rctest::Compile(
        std::string("#include <rc_shared_styles.h>\nACCEL ACCELERATORS\nBEGIN\n  ") + c.entry + "\nEND\n");
    const rc::AcceleratorTable* table = script.findAccelerators("ACCEL");
    ASSERT_NE(table, nullptr);
    // Exactly one entry must come out, since the checks below read only element 0.
    ASSERT_EQ(table->entries.size(), 1u);
    EXPECT_EQ(table->entries[0].key, c.key);
    EXPECT_EQ(table->entries[0].flags, c.flags);
    EXPECT_EQ(table->entries[0].command, c.command);
  }
}

// The id is the observable result: macros and conditionals leave no other trace in the parsed
// script, so each case is built to give a different id if the wrong branch or definition is taken.
struct PreprocessCase {
  const char* script;  // defines the id of a one-item menu
  std::uint16_t id;
};

// In the second case B expands to (2 * 3), so B + 1 is 7. The #if 0 case holds a nested #if whose
// #endif must close only the inner block; otherwise the #else would pair wrongly and ID would not
// be 4. An undefined name in #if counts as 0. The SELF case must finish although the macro names
// itself, and the last one starts with a UTF-8 byte order mark and uses CRLF line ends.
const PreprocessCase kPreprocessCases[] = {
    {"#define ID 5\nM MENU BEGIN MENUITEM \"x\", ID END", 5},
    {"#define A 2\n#define B (A * 3)\nM MENU BEGIN MENUITEM \"x\", B + 1 END", 7},
    {"#define ID 5\n#undef ID\n#define ID 6\nM MENU BEGIN MENUITEM \"x\", ID END", 6},
    {"#ifdef NOPE\n#define ID 1\n#else\n#define ID 2\n#endif\nM MENU BEGIN MENUITEM \"x\", ID END",
     2},
    {"#ifndef NOPE\n#define ID 1\n#endif\nM MENU BEGIN MENUITEM \"x\", ID END", 1},
    {"#define V 3\n#if V == 1\n#define ID 1\n#elif defined(V) && V > 2\n#define ID 2\n#else\n"
     "#define ID 3\n#endif\nM MENU BEGIN MENUITEM \"x\", ID END",
     2},
    {"#if 0\n#if 1\n#define ID 1\n#endif\n#else\n#define ID 4\n#endif\n"
     "M MENU BEGIN MENUITEM \"x\", ID END",
     4},
    {"#if UNDEFINED_NAME\n#define ID 1\n#else\n#define ID 8\n#endif\n"
     "M MENU BEGIN MENUITEM \"x\", ID END",
     8},
    {"#define ID 9 /* a comment */ // and another\n#pragma once\n"
     "M MENU BEGIN MENUITEM \"x\", \\\n ID END",
     9},
    {"#define ID 10\n#define SELF SELF\nM MENU BEGIN MENUITEM \"x\", ID END", 10},
    {"\xEF\xBB\xBF#define ID 11\r\nM MENU\r\nBEGIN MENUITEM \"x\", ID END\r\n", 11},
};

TEST(Preprocess, DefinesConditionalsAndComments) {
  for (const PreprocessCase& c : kPreprocessCases) {
    SCOPED_TRACE(c.script);
    rc::ResourceScript script = rctest::Compile(c.script);
    ASSERT_EQ(script.menus.size(), 1u);
    EXPECT_EQ(script.menus[0].items.at(0).id, c.id);
  }
}

TEST(Preprocess, IncludeSharesIdsAndIsRecordedAsDependency) {
  trawltest::TempDir dir;
  dir.write("ids.h", "#ifndef IDS_H\n#define IDS_H\n#define IDM_EXIT 404\n#endif\n");
  // The nested include is relative to the folder of more.h, not to the include directory. It
  // reaches ids.h by a second spelling, sub/../ids.h, which must still count as the same file in
  // the dependency list.
  dir.write("sub/more.h", "#include \"../ids.h\"\n#define IDM_TWICE (IDM_EXIT * 2)\n");
  rc::ResourceScript script = rctest::Compile(
      "#include \"ids.h\"\n#include \"sub/more.h\"\n#include \"ids.h\"\n"
      "M MENU BEGIN MENUITEM \"E&xit\", IDM_EXIT MENUITEM \"x\", IDM_TWICE END\n",
      {dir.path().string()});
  EXPECT_EQ(script.menus.at(0).items.at(0).id, 404);
  // IDM_TWICE is defined in one header from a macro of another: 404 * 2 = 808.
  EXPECT_EQ(script.menus.at(0).items.at(1).id, 808);
  ASSERT_EQ(script.dependencies.size(), 2u);  // each file once
  // Dependencies are listed in the order in which the files are first included.
  EXPECT_NE(script.dependencies[0].find("ids.h"), std::string::npos);
  EXPECT_NE(script.dependencies[1].find("more.h"), std::string::npos);
}

TEST(StringLiterals, EscapesAndDoubledQuotes) {
  // After C++ unescaping, the script holds backslash escapes and doubled quotes. Both \x41
  // (hexadecimal) and \101 (octal) are 65, the letter A, and each "" inside the string becomes one
  // quote instead of ending it.
  rc::ResourceScript script = rctest::Compile(
      "M MENU BEGIN MENUITEM \"a\\tb\\\\c\\x41\\101\\n\"\"q\"\"\", 1 END\n");
  EXPECT_EQ(script.menus.at(0).items.at(0).text, "a\tb\\cAA\n\"q\"");
}

// Writes a BMP of WIDTH x HEIGHT at BITS per pixel; CUT_BYTES are dropped from its end.
std::vector<std::uint8_t> MakeBmp(int width, int height, int bits, std::size_t cutBytes = 0) {
  // Up to 8 bits per pixel a colour table precedes the pixels, at four bytes a colour: 8 bytes for
  // 1 bit, 64 for 4 bits. Deeper images have none.
  std::size_t palette = bits <= 8 ? (std::size_t{1} << bits) * 4 : 0;
  // BMP rows are padded to a multiple of four bytes. A row of 156 pixels at 1 bit is (156 + 31) /
  // 32 = 5 words, or 20 bytes.
  std::size_t row = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  // The pixels follow the 14-byte file header, the 40-byte info header and the palette. For the
  // 156 x 169 image that is 14 + 40 + 8 = 62, and the file is 62 + 20 * 169 = 3442 bytes long.
  std::size_t offset = 14 + 40 + palette;
  std::vector<std::uint8_t> bytes(offset + row * static_cast<std::size_t>(height), 0);
  // Stores the low SIZE bytes of VALUE at AT, lowest byte first, as BMP headers require whatever
  // the host's byte order is.
  auto put = [&](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<std::uint32_t>(bytes.size()), 4);
  put(10, static_cast<std::uint32_t>(offset), 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bits), 2);
  // The cut comes after the header is filled in, so a shortened file still announces its full size
  // and pixel rows.
  bytes.resize(bytes.size() - cutBytes);
  return bytes;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Binary mode keeps bytes equal to a newline from being translated on platforms that do so. The
  // stream closes on return, so the file is complete before a script refers to it.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Images are found by kind and name together, which is why THING1 can be both a bitmap and an icon
// here without a duplicate error.
TEST(ImageParse, IconsAndBitmapsCarryTheirFileBytes) {
  trawltest::TempDir dir;
  std::vector<std::uint8_t> thing = MakeBmp(156, 169, 1);
  WriteBytes(dir.path() / "thing.bmp", thing);
  WriteBytes(dir.path() / "icon.bmp", MakeBmp(32, 32, 4));
  rc::ResourceScript script = rctest::Compile(
      "THING1 BITMAP \"thing.bmp\"\nFINDICON ICON PRELOAD \"icon.bmp\"\n"
      "// an icon and a bitmap may share a name\nTHING1 ICON \"icon.bmp\"\n",
      {dir.path().string()});
  const rc::ImageResource* bitmap = script.findImage(rc::ImageKind::Bitmap, "thing1");
  ASSERT_NE(bitmap, nullptr);
  // The resource holds the whole file, headers included, not just the pixels.
  EXPECT_EQ(bitmap->bytes, thing);
  EXPECT_EQ(bitmap->width, 156);
  EXPECT_EQ(bitmap->height, 169);
  EXPECT_EQ(bitmap->bitsPerPixel, 1);
  const rc::ImageResource* icon = script.findImage(rc::ImageKind::Icon, "FINDICON");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->bitsPerPixel, 4);
  // One entry is expected for each of the three image statements, although two of them name
  // icon.bmp; the headers in the include test are expected once each.
  EXPECT_EQ(script.dependencies.size(), 3u);
}

// A script with one fault and the complete message it must raise, with file and line as prefix.
struct ErrorCase {
  const char* script;
  const char* message;
};

const ErrorCase kErrorCases[] = {
    {"D DIALOG 0, 0, 10\nBEGIN END", "t.rc:2: error: expected ',' after width, found 'BEGIN'"},
    {"D DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"x\" 1, 2, 3, 4, 5\nEND",
     "t.rc:3: error: expected ',' after text, found '1'"},
    {"D DIALOG 0, 0, 10, 10\nBEGIN\n  BUTTON \"x\", 1, 2, 3, 4, 5\nEND",
     "t.rc:3: error: unknown control 'BUTTON'"},
    {"D DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"x\", 1, 2, 3, 4, 5\n",
     "t.rc:4: error: missing END of DIALOG D"},
    {"D DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"x\", 1, 2, 3, 4, WS_NOSUCH\nEND",
     "t.rc:3: error: 'WS_NOSUCH' is not defined"},
    {"D DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"x\", 70000, 2, 3, 4, 5\nEND",
     "t.rc:3: error: control id 70000 is out of range -32768 to 65535"},
    {"D DIALOG 0, 0, 40000, 10\nBEGIN END",
     "t.rc:1: error: dialog width 40000 is out of range -32768 to 32767"},
    {"D DIALOG 0, 0, 10, 10\nCAPTON \"x\"\nBEGIN END",
     "t.rc:2: error: unexpected 'CAPTON' in DIALOG D before BEGIN"},
    {"D DIALOG 0, 0, 10, 10\nBEGIN END\nd DIALOG 0, 0, 1, 1\nBEGIN END",
     "t.rc:3: error: DIALOG D is defined twice (first at t.rc:1)"},
    {"X WIDGET BEGIN END", "t.rc:1: error: unknown resource type 'WIDGET' for X"},
    {"STRINGTABLE BEGIN 1, \"x\" END", "t.rc:1: error: STRINGTABLE is not supported"},
    {"M MENU\nBEGIN\n  MENUITEM \"x\", 1, BOLD\nEND",
     "t.rc:3: error: unknown menu option 'BOLD'"},
    {"M MENU\nBEGIN\n  ITEM \"x\", 1\nEND",
     "t.rc:3: error: expected MENUITEM or POPUP in MENU M, found 'ITEM'"},
    {"M MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"x\", 1\n",
     "t.rc:6: error: missing END of POPUP \"&File\""},
    {"A ACCELERATORS\nBEGIN\n  \"ab\", 1\nEND",
     "t.rc:3: error: accelerator key \"ab\" must be one character or \"^X\""},
    {"A ACCELERATORS\nBEGIN\n  \"a\", 1, SHIFT\nEND",
     "t.rc:3: error: SHIFT and CONTROL need a VIRTKEY accelerator"},
    {"A ACCELERATORS\nBEGIN\n  \"^a\", 1, VIRTKEY\nEND",
     "t.rc:3: error: a \"^X\" control key cannot be VIRTKEY"},
    {"A ACCELERATORS\nBEGIN\n  \"a\", 1, ASCII, VIRTKEY\nEND",
     "t.rc:3: error: accelerator is both ASCII and VIRTKEY"},
    {"A ACCELERATORS\nBEGIN\n  65, 1, VIRTKEY, HOTKEY\nEND",
     "t.rc:3: error: unknown accelerator option 'HOTKEY'"},
    {"M MENU BEGIN MENUITEM \"abc, 1 END", "t.rc:1: error: unterminated string"},
    {"M MENU BEGIN MENUITEM \"a\\qb\", 1 END", "t.rc:1: error: unknown escape '\\q' in string"},
    {"\n/* never closed", "t.rc:2: error: unterminated comment"},
    {"M MENU BEGIN MENUITEM \"x\", 12ab END", "t.rc:1: error: malformed number '12ab'"},
    {"M MENU BEGIN MENUITEM \"x\", 0x100000000 END",
     "t.rc:1: error: number '0x100000000' does not fit in 32 bits"},
    {"M MENU BEGIN MENUITEM \"x\", 4 / (2 - 2) END", "t.rc:1: error: division by zero"},
    {"M MENU BEGIN MENUITEM \"x\", (1 + 2 END", "t.rc:1: error: expected ')'"},
    {"M MENU BEGIN MENUITEM \"x\", 1 @ END", "t.rc:1: error: unexpected character '@'"},
    {"#if 1\n#define X 1\n", "t.rc:1: error: #if without #endif"},
    {"#endif\n", "t.rc:1: error: #endif without #if"},
    {"#if 1\n#else\n#else\n#endif\n", "t.rc:3: error: #else after #else"},
    {"#define F(x) x\n", "t.rc:1: error: function-like macro 'F' is not supported"},
    {"#include \"nowhere.h\"\n", "t.rc:1: error: cannot find include file 'nowhere.h'"},
    {"#warning hi\n", "t.rc:1: error: unknown directive '#warning'"},
    {"#error stop here\n", "t.rc:1: error: #error stop here"},
    {"\n\nB BITMAP \"missing.bmp\"", "t.rc:3: error: cannot find BITMAP file 'missing.bmp'"},
    {"B BITMAP \"short.bmp\"",
     "t.rc:1: error: 'short.bmp' is not a usable BMP file: pixel rows run past the end of the "
     "file"},
    {"B BITMAP \"text.bmp\"", "t.rc:1: error: 'text.bmp' is not a usable BMP file: truncated header"},
    {"B BITMAP \"ok.bmp\"\nB BITMAP \"ok.bmp\"",
     "t.rc:2: error: BITMAP B is defined twice (first at t.rc:1)"},
};

// Scripts name short.bmp, ok.bmp and text.bmp, which are made here first. missing.bmp and
// nowhere.h must not be created, since their cases need the lookup to fail.
TEST(CompileErrors, NameTheFileLineAndFault) {
  trawltest::TempDir dir;
  // An 8 x 8 image at 24 bits has rows of 24 bytes, so the full file is 54 + 8 * 24 = 246 bytes.
  // Dropping one leaves the header intact and the last row a byte short, which is the fault
  // expected.
  WriteBytes(dir.path() / "short.bmp", MakeBmp(8, 8, 24, 1));
  WriteBytes(dir.path() / "ok.bmp", MakeBmp(8, 8, 24));
  // These 13 bytes are fewer than the 14 of a BMP file header, hence the truncated header message.
  dir.write("text.bmp", "not a picture");
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.script);
    // A script that compiles after all yields "no error" and fails the comparison. EXPECT lets the
    // remaining cases run.
    EXPECT_EQ(rctest::CompileError(c.script, {dir.path().string()}), c.message);
  }
}

TEST(CompileErrors, IncludedFileIsNamedAndSelfIncludeStops) {
  trawltest::TempDir dir;
  // The fault is on the second line, so the expected position tells the header's own line count
  // from that of t.rc.
  dir.write("bad.h", "#define OK 1\n#define\n");
  dir.write("loop.h", "#include \"loop.h\"\n");
  // The file is named by the path under which it was found in the include directory, not by the
  // spelling in the #include.
  EXPECT_EQ(rctest::CompileError("#include \"bad.h\"\n", {dir.path().string()}),
            (dir.path() / "bad.h").string() + ":2: error: #define expects a name");
  // loop.h has no include guard, so only the nesting limit ends the recursion. The check looks for
  // just that part of the message and leaves the file and line before it open.
  EXPECT_NE(rctest::CompileError("#include \"loop.h\"\n", {dir.path().string()})
                .find("#include nested more than 32 deep"),
            std::string::npos);
}

}  // namespace
