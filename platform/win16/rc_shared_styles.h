/* Numeric values of the window, dialog and control styles and the dialog commands, with the
   virtual keys (virtual_keys.h): facts of the 16-bit Windows API, shared by the platform's API
   and the resource compiler. The platform's header user.h includes this file, and the resource
   compiler finds it on its include path, so a resource script takes the very same values with
   #include <rc_shared_styles.h>. Only #define lines of plain numbers or of names defined above
   them belong here, in C comments, so that the file is read alike by C, C++ and the resource
   compiler. */
#ifndef TRAWL_PLATFORM_WIN16_RC_SHARED_STYLES_H
#define TRAWL_PLATFORM_WIN16_RC_SHARED_STYLES_H

/* Beside this file for both readers: the resource compiler's include path is this folder only. */
#include "virtual_keys.h"

/* Window styles */
#define WS_OVERLAPPED 0x00000000
#define WS_POPUP 0x80000000
#define WS_CHILD 0x40000000
#define WS_MINIMIZE 0x20000000
#define WS_VISIBLE 0x10000000
#define WS_DISABLED 0x08000000
#define WS_CLIPSIBLINGS 0x04000000
#define WS_CLIPCHILDREN 0x02000000
#define WS_MAXIMIZE 0x01000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_DLGFRAME 0x00400000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_GROUP 0x00020000
#define WS_TABSTOP 0x00010000
#define WS_MINIMIZEBOX 0x00020000
#define WS_MAXIMIZEBOX 0x00010000
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_CHILDWINDOW WS_CHILD
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)

/* Dialog styles */
#define DS_ABSALIGN 0x01
#define DS_SYSMODAL 0x02
#define DS_LOCALEDIT 0x20
#define DS_SETFONT 0x40
#define DS_MODALFRAME 0x80
#define DS_NOIDLEMSG 0x100

/* Button styles */
#define BS_PUSHBUTTON 0x00
#define BS_DEFPUSHBUTTON 0x01
#define BS_CHECKBOX 0x02
#define BS_AUTOCHECKBOX 0x03
#define BS_RADIOBUTTON 0x04
#define BS_3STATE 0x05
#define BS_AUTO3STATE 0x06
#define BS_GROUPBOX 0x07
#define BS_USERBUTTON 0x08
#define BS_AUTORADIOBUTTON 0x09
#define BS_OWNERDRAW 0x0B
#define BS_LEFTTEXT 0x20

/* Edit styles */
#define ES_LEFT 0x0000
#define ES_CENTER 0x0001
#define ES_RIGHT 0x0002
#define ES_MULTILINE 0x0004
#define ES_UPPERCASE 0x0008
#define ES_LOWERCASE 0x0010
#define ES_PASSWORD 0x0020
#define ES_AUTOVSCROLL 0x0040
#define ES_AUTOHSCROLL 0x0080
#define ES_NOHIDESEL 0x0100
#define ES_OEMCONVERT 0x0400
#define ES_READONLY 0x0800
#define ES_WANTRETURN 0x1000

/* Static styles */
#define SS_LEFT 0x00
#define SS_CENTER 0x01
#define SS_RIGHT 0x02
#define SS_ICON 0x03
#define SS_BLACKRECT 0x04
#define SS_GRAYRECT 0x05
#define SS_WHITERECT 0x06
#define SS_BLACKFRAME 0x07
#define SS_GRAYFRAME 0x08
#define SS_WHITEFRAME 0x09
#define SS_SIMPLE 0x0B
#define SS_LEFTNOWORDWRAP 0x0C
#define SS_NOPREFIX 0x80

/* List box styles */
#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_NOREDRAW 0x0004
#define LBS_MULTIPLESEL 0x0008
#define LBS_OWNERDRAWFIXED 0x0010
#define LBS_OWNERDRAWVARIABLE 0x0020
#define LBS_HASSTRINGS 0x0040
#define LBS_USETABSTOPS 0x0080
#define LBS_NOINTEGRALHEIGHT 0x0100
#define LBS_MULTICOLUMN 0x0200
#define LBS_WANTKEYBOARDINPUT 0x0400
#define LBS_EXTENDEDSEL 0x0800
#define LBS_DISABLENOSCROLL 0x1000
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

/* Combo box styles */
#define CBS_SIMPLE 0x0001
#define CBS_DROPDOWN 0x0002
#define CBS_DROPDOWNLIST 0x0003
#define CBS_OWNERDRAWFIXED 0x0010
#define CBS_OWNERDRAWVARIABLE 0x0020
#define CBS_AUTOHSCROLL 0x0040
#define CBS_OEMCONVERT 0x0080
#define CBS_SORT 0x0100
#define CBS_HASSTRINGS 0x0200
#define CBS_NOINTEGRALHEIGHT 0x0400
#define CBS_DISABLENOSCROLL 0x0800

/* Scroll bar styles */
#define SBS_HORZ 0x0000
#define SBS_VERT 0x0001
#define SBS_TOPALIGN 0x0002
#define SBS_LEFTALIGN 0x0002
#define SBS_BOTTOMALIGN 0x0004
#define SBS_RIGHTALIGN 0x0004
#define SBS_SIZEBOX 0x0008

/* Commands of the dialog manager's Enter and Esc */
#define IDOK 1
#define IDCANCEL 2

#endif
