/*
 * Turns the preprocessed token list of a resource script into a ResourceScript by recursive
 * descent. resource() reads a name and a type word, then hands over to the method for that type,
 * which takes its tokens from the one shared cursor and appends a finished entry to script_. The
 * first fault ends the run, because fail() throws and nothing here catches it. Image files are
 * located through the same Preprocessor that produced the tokens, so it has to run first and stay
 * alive until parse() returns.
 */
#include "tools/rc/parser.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "tools/rc/bmp_info.h"
#include "tools/rc/diagnostics.h"
#include "tools/rc/expression.h"
#include "tools/rc/preprocessor.h"
#include "tools/rc/token.h"

namespace rc {

namespace {

// Style bits the parser itself applies (the values of platform/win16/rc_shared_styles.h).
constexpr std::uint32_t kPopup = 0x80000000u;
constexpr std::uint32_t kChild = 0x40000000u;
constexpr std::uint32_t kVisible = 0x10000000u;
constexpr std::uint32_t kCaption = 0x00C00000u;
constexpr std::uint32_t kBorder = 0x00800000u;
constexpr std::uint32_t kSysMenu = 0x00080000u;
constexpr std::uint32_t kGroup = 0x00020000u;
constexpr std::uint32_t kTabStop = 0x00010000u;
constexpr std::uint32_t kSetFont = 0x40u;

// The short forms of controls: class, default style, and whether a text comes first.
struct ControlForm {
  const char* keyword;
  const char* className;
  // control() adds kChild and kVisible to this, so the table leaves them out.
  std::uint32_t defaultStyle;
  // When false, the id follows the keyword directly and no text is read.
  bool hasText;
};

// The low number selects the variant within the window class and the named bits are added to it:
// AUTOCHECKBOX is 0x3 | 0x00010000 = 0x00010003, which control() turns into 0x50010003.
const ControlForm kControlForms[] = {
    {"LTEXT", "STATIC", 0x0 | kGroup, true},
    {"RTEXT", "STATIC", 0x2 | kGroup, true},
    {"CTEXT", "STATIC", 0x1 | kGroup, true},
    {"PUSHBUTTON", "BUTTON", 0x0 | kTabStop, true},
    {"DEFPUSHBUTTON", "BUTTON", 0x1 | kTabStop, true},
    {"CHECKBOX", "BUTTON", 0x2 | kTabStop, true},
    {"AUTOCHECKBOX", "BUTTON", 0x3 | kTabStop, true},
    {"RADIOBUTTON", "BUTTON", 0x4 | kTabStop, true},
    {"AUTORADIOBUTTON", "BUTTON", 0x9 | kTabStop, true},
    {"GROUPBOX", "BUTTON", 0x7, true},
    {"EDITTEXT", "EDIT", 0x0 | kBorder | kTabStop, false},
    {"LISTBOX", "LISTBOX", 0x1 | kBorder, false},
    {"COMBOBOX", "COMBOBOX", 0x1 | kTabStop, false},
    {"SCROLLBAR", "SCROLLBAR", 0x0, false},
};

constexpr std::uint32_t kIconStyle = 0x3;  // SS_ICON

// control() compares class names with these in upper case and stores the spelling given here, so
// "Button" and "BUTTON" produce the same item. Other quoted class names keep the case they were
// written in.
const char* const kPredefinedClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX",
                                          "SCROLLBAR"};

// These words are accepted and dropped; nothing about them reaches the model.
const char* const kLoadOptions[] = {"MOVEABLE", "FIXED",      "PURE",       "IMPURE",
                                    "PRELOAD",  "LOADONCALL", "DISCARDABLE"};

struct MenuOption {
  const char* keyword;
  std::uint16_t flag;
};
const MenuOption kMenuOptions[] = {
    {"CHECKED", kMenuChecked},     {"GRAYED", kMenuGrayed},
    {"INACTIVE", kMenuDisabled},   {"MENUBREAK", kMenuBreak},
    {"MENUBARBREAK", kMenuBarBreak}, {"HELP", kMenuHelp},
};

struct AccelOption {
  const char* keyword;
  std::uint8_t flag;
};
// Must not share a bit with the real accelerator flags, because accelerator() clears it before it
// stores them.
constexpr std::uint8_t kAccelAscii = 0x80;  // parser-only marker: ASCII written explicitly
const AccelOption kAccelOptions[] = {
    {"VIRTKEY", kAccelVirtKey}, {"ASCII", kAccelAscii}, {"NOINVERT", kAccelNoInvert},
    {"ALT", kAccelAlt},         {"SHIFT", kAccelShift}, {"CONTROL", kAccelControl},
};

// resource() looks for these both as the first word, since a STRINGTABLE has no name in front of
// it, and as the second, where a type normally stands. None of them can therefore serve as a plain
// resource name.
const char* const kUnsupportedTypes[] = {"DIALOGEX", "MENUEX",      "RCDATA",       "CURSOR",
                                         "FONT",     "VERSIONINFO", "MESSAGETABLE", "STRINGTABLE"};

std::string UpperCase(std::string text) {
  // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
  // plain char holds for bytes above 127 where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Describe(const Token& token) {
  switch (token.kind) {
    case TokenKind::End: return "end of input";
    case TokenKind::String: return "string \"" + token.text + "\"";
    default: return "'" + token.text + "'";
  }
}

// Good for a single parse(), which moves script_ out to the caller. The methods share cursor_, and
// each leaves it just past the construct it has read, so the caller can go on from there.
class Parser {
 public:
  Parser(const std::vector<Token>& tokens, Preprocessor& preprocessor)
      : cursor_(tokens), preprocessor_(preprocessor) {}

  ResourceScript parse() {
    while (!cursor_.atEnd()) resource();
    // The files the preprocessor read come first, then the images in script order. An image file
    // used by two resources is listed twice. This has to happen before script_ is moved away.
    script_.dependencies = preprocessor_.filesRead();
    for (const ImageResource& image : script_.images) script_.dependencies.push_back(image.path);
    return std::move(script_);
  }

 private:
  // Being [[noreturn]] lets control() end in a call to fail() without a return value after it.
  [[noreturn]] void fail(const Token& at, const std::string& message) {
    throw RcError(at.where, message);
  }

  void expectComma(const char* after) {
    const Token& token = cursor_.take();
    if (!token.isPunct(",")) fail(token, std::string("expected ',' after ") + after + ", found " +
                                             Describe(token));
  }

  // Consumes the token only if it is a comma. Callers use the answer to decide whether an optional
  // part follows, so after a true result that part is required.
  bool takeIfComma() {
    if (!cursor_.peek().isPunct(",")) return false;
    cursor_.take();
    return true;
  }

  bool isBegin(const Token& t) { return t.isKeyword("BEGIN") || t.isPunct("{"); }
  bool isEnd(const Token& t) { return t.isKeyword("END") || t.isPunct("}"); }

  void expectBegin(const std::string& what) {
    const Token& token = cursor_.take();
    if (!isBegin(token)) fail(token, "expected BEGIN of " + what + ", found " + Describe(token));
  }

  // Both bounds are inclusive. The check is made on the 64-bit result, before callers narrow it,
  // so a value such as 65536 is reported rather than wrapped to 0. The first token is noted before
  // evaluation so that the message points at the start of the expression.
  std::int64_t number(const char* what, std::int64_t low, std::int64_t high) {
    const Token& first = cursor_.peek();
    std::int64_t value = EvaluateExpression(cursor_);
    if (value < low || value > high) {
      fail(first, std::string(what) + " " + std::to_string(value) + " is out of range " +
                      std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
  }

  // The bounds are those of a signed 16-bit integer, and sizes use them as well as positions.
  int coordinate(const std::string& what) { return static_cast<int>(number(what.c_str(), -32768, 32767)); }

  // An id: 0 to 65535, or a negative number that wraps as on the original platform (-1 is
  // the usual id of a static text).
  std::uint16_t id(const char* what) {
    // The mask maps -1 to 65535 and -32768 to 32768, so afterwards a negative id cannot be told
    // from its unsigned equal.
    return static_cast<std::uint16_t>(number(what, -32768, 65535) & 0xFFFF);
  }

  std::string text(const char* what) {
    const Token& token = cursor_.take();
    if (token.kind != TokenKind::String) {
      fail(token, std::string("expected ") + what + " in quotes, found " + Describe(token));
    }
    // Adjacent strings are joined as in C: "Save " "as" becomes "Save as". A forgotten comma
    // between two strings therefore merges them here, and the fault shows up at the next expected
    // comma.
    std::string result = token.text;
    while (cursor_.peek().kind == TokenKind::String) result += cursor_.take().text;
    return result;
  }

  // Takes exactly one token, so an expression such as 1+2 is not a name. Words and quoted names
  // are stored in upper case, which makes later comparisons case-blind. A quoted "7" stays a text
  // name and differs from the number 7.
  ResourceName name(const char* what) {
    const Token& token = cursor_.take();
    ResourceName result;
    if (token.kind == TokenKind::Number) {
      if (token.value > 0xFFFF) fail(token, std::string(what) + " number out of range");
      result.isNumber = true;
      result.number = static_cast<std::uint16_t>(token.value);
    } else if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String) {
      if (token.text.empty()) fail(token, std::string("empty ") + what);
      result.text = UpperCase(token.text);
    } else {
      fail(token, std::string("expected ") + what + ", found " + Describe(token));
    }
    return result;
  }

  // Accepts the options in any order and number, including none and repeats.
  void skipLoadOptions() {
    for (;;) {
      bool found = false;
      for (const char* option : kLoadOptions) found = found || cursor_.peek().isKeyword(option);
      if (!found) return;
      cursor_.take();
    }
  }

  // A style expression applied to START (see parser.h).
  std::uint32_t style(std::uint32_t start) {
    // Terms are applied strictly left to right, so order matters: from 0, "0x3 | NOT 0x1" gives
    // 0x2, while "NOT 0x1 | 0x3" gives 0x3.
    std::uint32_t value = start;
    for (;;) {
      if (cursor_.peek().isKeyword("NOT")) {
        cursor_.take();
        // Evaluation at the kBitXor level leaves a '|' unread for this loop, which has to see each
        // one to know whether NOT applies to the next term. The value is narrowed to 32 bits
        // before it is inverted.
        value &= ~static_cast<std::uint32_t>(EvaluateExpression(cursor_, kBitXor));
      } else {
        value |= static_cast<std::uint32_t>(EvaluateExpression(cursor_, kBitXor));
      }
      if (!cursor_.peek().isPunct("|")) return value;
      cursor_.take();
    }
  }

  // Works for any list whose entries have a name and a location. Names need to be unique only
  // within one type, so a MENU and a DIALOG may share one. Images do not use this, because icons
  // and bitmaps sit in a single list.
  template <typename Resource>
  void checkUnique(const std::vector<Resource>& list, const ResourceName& name, const Token& at,
                   const char* type) {
    for (const Resource& earlier : list) {
      if (earlier.name == name) {
        fail(at, std::string(type) + " " + name.display() + " is defined twice (first at " +
                     earlier.where.file + ":" + std::to_string(earlier.where.line) + ")");
      }
    }
  }

  // Reads one whole resource. The name token is kept after name() has consumed it, because its
  // location becomes the resource's own and is where a duplicate is reported.
  void resource() {
    const Token nameToken = cursor_.peek();
    for (const char* type : kUnsupportedTypes) {
      if (nameToken.isKeyword(type)) fail(nameToken, std::string(type) + " is not supported");
    }
    ResourceName resourceName = name("resource name");
    const Token typeToken = cursor_.take();
    if (typeToken.isKeyword("DIALOG")) {
      checkUnique(script_.dialogs, resourceName, nameToken, "DIALOG");
      dialog(resourceName, nameToken);
    } else if (typeToken.isKeyword("MENU")) {
      checkUnique(script_.menus, resourceName, nameToken, "MENU");
      menu(resourceName, nameToken);
    } else if (typeToken.isKeyword("ACCELERATORS")) {
      checkUnique(script_.acceleratorTables, resourceName, nameToken, "ACCELERATORS");
      accelerators(resourceName, nameToken);
    } else if (typeToken.isKeyword("ICON") || typeToken.isKeyword("BITMAP")) {
      image(resourceName, nameToken,
            typeToken.isKeyword("ICON") ? ImageKind::Icon : ImageKind::Bitmap);
    } else {
      // Gives a known but unsupported type a clearer message than the "unknown resource type"
      // below.
      for (const char* type : kUnsupportedTypes) {
        if (typeToken.isKeyword(type)) fail(typeToken, std::string(type) + " is not supported");
      }
      fail(typeToken, "unknown resource type " + Describe(typeToken) + " for " +
                          resourceName.display());
    }
  }

  // The clauses before BEGIN may come in any order, and a repeated one replaces the earlier value.
  // The style is completed only after the last clause, since STYLE overwrites the whole value and
  // would otherwise erase bits that an earlier CAPTION or FONT had added.
  void dialog(const ResourceName& dialogName, const Token& at) {
    DialogTemplate dialog;
    dialog.name = dialogName;
    dialog.where = at.where;
    skipLoadOptions();
    geometry(dialog, "dialog");
    // A flag is needed because STYLE 0 is a valid choice that must not bring in the default style.
    bool hasStyle = false, hasCaption = false;
    // At the end of the input the loop does not spin: the End token matches no clause and goes to
    // the fail() below.
    while (!isBegin(cursor_.peek())) {
      const Token option = cursor_.take();
      if (option.isKeyword("STYLE")) {
        dialog.style = style(0);
        hasStyle = true;
      } else if (option.isKeyword("CAPTION")) {
        dialog.caption = text("caption");
        hasCaption = true;
      } else if (option.isKeyword("FONT")) {
        // The lower bound of 1 keeps 0 free to mean that no FONT was given, which is tested after
        // the loop.
        dialog.fontSize = static_cast<std::uint16_t>(number("font size", 1, 32767));
        expectComma("font size");
        dialog.fontFace = text("font face");
      } else if (option.isKeyword("MENU")) {
        dialog.menu = name("menu name");
      } else if (option.isKeyword("CLASS")) {
        dialog.className = cursor_.peek().kind == TokenKind::String ? text("class name")
                                                                     : name("class name").display();
      } else {
        fail(option, "unexpected " + Describe(option) + " in DIALOG " + dialogName.display() +
                         " before BEGIN");
      }
    }
    // Without STYLE this gives 0x80880000. A caption raises it to 0x80C80000 and a font to
    // 0x80C80040. With STYLE, the caption and font bits are still added to whatever was written.
    if (!hasStyle) dialog.style = kPopup | kBorder | kSysMenu;
    if (hasCaption) dialog.style |= kCaption;
    if (dialog.fontSize != 0) dialog.style |= kSetFont;
    expectBegin("DIALOG " + dialogName.display());
    while (!isEnd(cursor_.peek())) {
      // Names the unfinished dialog; otherwise control() would report the end of the input as an
      // unknown control.
      if (cursor_.atEnd()) fail(cursor_.peek(), "missing END of DIALOG " + dialogName.display());
      dialog.items.push_back(control());
    }
    cursor_.take();
    script_.dialogs.push_back(std::move(dialog));
  }

  // Reads "x, y, width, height" into SHAPE (a dialog or a control); WHAT names it in messages.
  template <typename Shape>
  void geometry(Shape& shape, const std::string& what) {
    shape.x = coordinate(what + " x");
    expectComma("x");
    shape.y = coordinate(what + " y");
    expectComma("y");
    shape.width = coordinate(what + " width");
    expectComma("width");
    shape.height = coordinate(what + " height");
  }

  // Handles three layouts. CONTROL spells out class and style, both required, ahead of the
  // geometry. ICON may stop after its position. The short forms take their class and default style
  // from kControlForms and allow extra style terms at the end.
  DialogItem control() {
    const Token keyword = cursor_.take();
    DialogItem item;
    item.where = keyword.where;
    if (keyword.isKeyword("CONTROL")) {
      const Token& label = cursor_.peek();
      // A name or number stands for an icon: "#7" for a numbered one, as the registry keys it.
      item.text = label.kind == TokenKind::String ? text("control text")
                                                  : name("control text").display();
      expectComma("text");
      item.id = id("control id");
      expectComma("id");
      const Token& classToken = cursor_.peek();
      item.className = classToken.kind == TokenKind::String ? text("class name")
                                                             : name("class name").text;
      for (const char* predefined : kPredefinedClasses) {
        if (UpperCase(item.className) == predefined) item.className = predefined;
      }
      expectComma("class");
      // Starting from these two bits lets the script remove them: "NOT 0x10000000 | 0x3" yields
      // 0x40000003, a control that is created hidden.
      item.style = style(kChild | kVisible);
      expectComma("style");
      geometry(item, "control");
      return item;
    }
    // Kept out of kControlForms because its first field is a resource name rather than a quoted
    // label, and its size is optional.
    if (keyword.isKeyword("ICON")) {
      item.className = "STATIC";
      item.text = name("icon name").display();
      expectComma("icon name");
      item.id = id("control id");
      expectComma("id");
      item.x = coordinate("control x");
      expectComma("x");
      item.y = coordinate("control y");
      item.style = kChild | kVisible | kIconStyle;
      // A comma here commits the script to both width and height. A style can follow only after
      // them; without the comma the item keeps its initial size.
      if (takeIfComma()) {
        item.width = coordinate("control width");
        expectComma("width");
        item.height = coordinate("control height");
        if (takeIfComma()) item.style = style(item.style);
      }
      return item;
    }
    for (const ControlForm& form : kControlForms) {
      if (!keyword.isKeyword(form.keyword)) continue;
      item.className = form.className;
      if (form.hasText) {
        item.text = text("control text");
        expectComma("text");
      }
      item.id = id("control id");
      expectComma("id");
      geometry(item, "control");
      item.style = kChild | kVisible | form.defaultStyle;
      // Written terms modify the defaults instead of replacing them: an LTEXT starts at
      // 0x50020000, and "NOT 0x20000" brings it to 0x50000000.
      if (takeIfComma()) item.style = style(item.style);
      return item;
    }
    fail(keyword, "unknown control " + Describe(keyword));
  }

  // Commas between options are optional, so "GRAYED, CHECKED" and "GRAYED CHECKED" give the same
  // flags. A word that is not an option ends the list and stays unread when no comma came before
  // it, as with the next MENUITEM or a BEGIN. After a comma it is a fault, so a trailing comma is
  // rejected.
  std::uint16_t menuOptions() {
    std::uint16_t flags = 0;
    for (;;) {
      bool comma = takeIfComma();
      const Token& token = cursor_.peek();
      const MenuOption* found = nullptr;
      for (const MenuOption& option : kMenuOptions) {
        if (token.isKeyword(option.keyword)) found = &option;
      }
      if (found == nullptr) {
        if (comma) fail(token, "unknown menu option " + Describe(token));
        return flags;
      }
      flags |= found->flag;
      cursor_.take();
    }
  }

  // Reads everything from BEGIN to the matching END, calling itself for each POPUP. OWNER only
  // names the menu or popup in messages.
  void menuItems(std::vector<MenuItem>& items, const std::string& owner) {
    expectBegin(owner);
    while (!isEnd(cursor_.peek())) {
      const Token keyword = cursor_.take();
      MenuItem item;
      if (keyword.isKeyword("MENUITEM")) {
        // A separator takes neither an id nor options; the next token must start another item or
        // close the block.
        if (cursor_.peek().isKeyword("SEPARATOR")) {
          cursor_.take();
          item.flags = kMenuSeparator;
        } else {
          item.text = text("menu item text");
          expectComma("menu item text");
          item.id = id("menu item id");
          item.flags = menuOptions();
        }
      } else if (keyword.isKeyword("POPUP")) {
        item.text = text("popup text");
        item.flags = static_cast<std::uint16_t>(kMenuPopup | menuOptions());
        // The children are filled in while the item is still a local variable, and only then is it
        // moved into ITEMS, so growth of that list cannot disturb the nested call.
        menuItems(item.children, "POPUP \"" + item.text + "\"");
      } else if (keyword.kind == TokenKind::End) {
        fail(keyword, "missing END of " + owner);
      } else {
        fail(keyword, "expected MENUITEM or POPUP in " + owner + ", found " + Describe(keyword));
      }
      items.push_back(std::move(item));
    }
    cursor_.take();
  }

  void menu(const ResourceName& menuName, const Token& at) {
    Menu menu;
    menu.name = menuName;
    menu.where = at.where;
    skipLoadOptions();
    menuItems(menu.items, "MENU " + menuName.display());
    script_.menus.push_back(std::move(menu));
  }

  // The options that follow the id decide what a quoted key means, so its text is held back and
  // turned into a key code only after all flags are known. A numeric key is used as written, with
  // or without VIRTKEY.
  Accelerator accelerator() {
    const Token event = cursor_.peek();
    Accelerator entry;
    std::string keyText;
    bool fromString = event.kind == TokenKind::String;
    std::uint16_t key = 0;
    if (fromString) {
      // Takes a single string; unlike text(), it does not join adjacent ones.
      keyText = cursor_.take().text;
    } else {
      key = static_cast<std::uint16_t>(number("accelerator key", 0, 0xFFFF));
    }
    expectComma("accelerator key");
    entry.command = id("accelerator command");
    std::uint8_t flags = 0;
    // Here each option needs its own comma, unlike the options of a menu item.
    while (takeIfComma()) {
      const Token& token = cursor_.take();
      const AccelOption* found = nullptr;
      for (const AccelOption& option : kAccelOptions) {
        if (token.isKeyword(option.keyword)) found = &option;
      }
      if (found == nullptr) fail(token, "unknown accelerator option " + Describe(token));
      flags |= found->flag;
    }
    bool virtKey = (flags & kAccelVirtKey) != 0;
    if (virtKey && (flags & kAccelAscii) != 0) fail(event, "accelerator is both ASCII and VIRTKEY");
    // ALT is allowed without VIRTKEY; SHIFT and CONTROL are not. A control character is written as
    // "^X" instead.
    if (!virtKey && (flags & (kAccelShift | kAccelControl)) != 0) {
      fail(event, "SHIFT and CONTROL need a VIRTKEY accelerator");
    }
    if (fromString) {
      // The letter's place in the alphabet is the key code, in either case: "^C" and "^c" both
      // give 'C' - 'A' + 1 = 3.
      if (keyText.size() == 2 && keyText[0] == '^') {
        if (virtKey) fail(event, "a \"^X\" control key cannot be VIRTKEY");
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(keyText[1])));
        if (letter < 'A' || letter > 'Z') fail(event, "\"^\" must be followed by a letter");
        key = static_cast<std::uint16_t>(letter - 'A' + 1);
      } else if (keyText.size() == 1) {
        unsigned char c = static_cast<unsigned char>(keyText[0]);
        // A virtual key takes the upper-case letter, so "a" gives 65 with VIRTKEY and 97 without
        // it.
        key = virtKey ? static_cast<std::uint16_t>(std::toupper(c)) : c;
      } else {
        fail(event, "accelerator key \"" + keyText + "\" must be one character or \"^X\"");
      }
    }
    entry.key = key;
    entry.flags = static_cast<std::uint8_t>(flags & ~kAccelAscii);
    return entry;
  }

  void accelerators(const ResourceName& tableName, const Token& at) {
    AcceleratorTable table;
    table.name = tableName;
    table.where = at.where;
    skipLoadOptions();
    expectBegin("ACCELERATORS " + tableName.display());
    while (!isEnd(cursor_.peek())) {
      if (cursor_.atEnd()) fail(cursor_.peek(), "missing END of ACCELERATORS " + tableName.display());
      table.entries.push_back(accelerator());
    }
    cursor_.take();
    script_.acceleratorTables.push_back(std::move(table));
  }

  void image(const ResourceName& imageName, const Token& at, ImageKind kind) {
    const char* type = kind == ImageKind::Icon ? "ICON" : "BITMAP";
    // Icons and bitmaps share script_.images, so the kind is compared too; ICON 1 and BITMAP 1 may
    // exist side by side.
    for (const ImageResource& earlier : script_.images) {
      if (earlier.kind == kind && earlier.name == imageName) {
        fail(at, std::string(type) + " " + imageName.display() + " is defined twice (first at " +
                     earlier.where.file + ":" + std::to_string(earlier.where.line) + ")");
      }
    }
    skipLoadOptions();
    // Copied before text() moves the cursor on. Its location gives both the line for messages and
    // the folder searched first, so an image named in an included script is looked up next to that
    // script, not next to the main one.
    const Token fileToken = cursor_.peek();
    std::string fileName = text("file name");
    ImageResource image;
    image.name = imageName;
    image.kind = kind;
    image.where = at.where;
    image.path = preprocessor_.findFile(fileName, fileToken.where.file, false);
    if (image.path.empty()) fail(fileToken, "cannot find " + std::string(type) + " file '" + fileName + "'");
    std::ifstream in(image.path, std::ios::binary);
    image.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) fail(fileToken, "cannot read '" + image.path + "'");
    BmpInfo info;
    // An empty result means success; otherwise it holds the reason. The file's bytes are kept
    // whole, and the header values are stored beside them.
    std::string problem = ReadBmpInfo(image.bytes, info);
    if (!problem.empty()) fail(fileToken, "'" + fileName + "' is not a usable BMP file: " + problem);
    image.width = info.width;
    image.height = info.height;
    image.bitsPerPixel = info.bitsPerPixel;
    script_.images.push_back(std::move(image));
  }

  TokenCursor cursor_;
  // Used for findFile() and filesRead() only; owned by the Compile function that created the
  // parser.
  Preprocessor& preprocessor_;
  ResourceScript script_;
};

}  // namespace

// Each call gets a fresh Preprocessor, so macros from one script cannot leak into the next. The
// tokens and the preprocessor are locals that live until parse() has returned.
ResourceScript CompileScriptFile(const std::string& path,
                                 const std::vector<std::string>& includeDirs) {
  Preprocessor preprocessor(includeDirs);
  std::vector<Token> tokens = preprocessor.runFile(path);
  return Parser(tokens, preprocessor).parse();
}

// The text itself is not recorded as a file read, so the dependencies hold only its includes and
// images.
ResourceScript CompileScriptText(const std::string& text, const std::string& fileName,
                                 const std::vector<std::string>& includeDirs) {
  Preprocessor preprocessor(includeDirs);
  std::vector<Token> tokens = preprocessor.runText(text, fileName);
  return Parser(tokens, preprocessor).parse();
}

}  // namespace rc
