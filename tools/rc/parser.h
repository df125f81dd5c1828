// Parses a preprocessed resource script into the model.
//
// Statements understood (keywords are case-blind; BEGIN/END and { } are the same):
//   NAME DIALOG [load options] x, y, width, height
//     [STYLE style] [CAPTION "text"] [FONT size, "face"] [MENU name] [CLASS name]
//   BEGIN controls END
//   NAME MENU [load options] BEGIN MENUITEM "text", id [, options] | MENUITEM SEPARATOR |
//     POPUP "text" [, options] BEGIN ... END  END
//   NAME ACCELERATORS [load options] BEGIN "k" | "^K" | number, id [, type and options] END
//   NAME ICON [load options] "file.bmp"      NAME BITMAP [load options] "file.bmp"
// Controls: CONTROL "text", id, class, style, x, y, width, height; LTEXT, RTEXT, CTEXT,
// PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX, AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON and GROUPBOX
// "text", id, x, y, width, height [, style]; EDITTEXT, LISTBOX, COMBOBOX and SCROLLBAR id, x,
// y, width, height [, style]; ICON name, id, x, y [, width, height [, style]].
//
// A style is a list of terms joined by '|': a term ORs its value into the control's default
// style, a term written NOT value clears those bits, left to right. Every control also has
// WS_CHILD | WS_VISIBLE. A dialog without STYLE is WS_POPUP | WS_BORDER | WS_SYSMENU; CAPTION
// adds WS_CAPTION and FONT adds DS_SETFONT.
#ifndef TRAWL_TOOLS_RC_PARSER_H
#define TRAWL_TOOLS_RC_PARSER_H

#include <string>
#include <vector>

#include "tools/rc/resource_model.h"

namespace rc {

// Compiles the script at PATH: preprocesses it (INCLUDE_DIRS as for Preprocessor), parses it
// and reads its image files (searched from the script's folder, then INCLUDE_DIRS). Throws
// RcError, naming the file and line, at the first fault: a syntax error, a value out of range,
// a resource defined twice, a missing or malformed image file.
ResourceScript CompileScriptFile(const std::string& path,
                                 const std::vector<std::string>& includeDirs);

// The same for a script held in memory; FILE_NAME names it in messages and, like a path, gives
// the folder searched first for "FILE" includes and images.
ResourceScript CompileScriptText(const std::string& text, const std::string& fileName,
                                 const std::vector<std::string>& includeDirs);

}  // namespace rc

#endif
