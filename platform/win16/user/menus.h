// Menus and accelerators. Part of platform/win16/user.h.
#ifndef TRAWL_PLATFORM_WIN16_USER_MENUS_H
#define TRAWL_PLATFORM_WIN16_USER_MENUS_H

#include "platform/win16/user/messages.h"

// ---------------------------------------------------------------------------------------------
// Menus and accelerators
// ---------------------------------------------------------------------------------------------

TRAWL_DECLARE_HANDLE(HACCEL);
// An unsigned integer wide enough for a handle: a menu command or a popup menu's handle.
typedef std::uintptr_t UINT_PTR;

#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_STRING 0x0000
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_HELP 0x4000
#define MF_SYSMENU 0x2000
#define MF_MOUSESELECT 0x8000

// WM_MENUSELECT, sent to the owner while menu tracking moves the selection: wParam is the item's
// command, or for an item that opens a popup the popup's HMENU; LOWORD(lParam) the item's MF_
// flags, with MF_SYSMENU in the system menu and MF_MOUSESELECT when the mouse moved there;
// HIWORD(lParam) the menu's 16-bit handle number. Menu handles are 0x20000 plus a multiple of 4
// from 4 to 0xFFFC, so that number is the handle's low word (never 0) and MENUFROMNUMBER gives
// the HMENU back. When the menu closes: wParam 0, flags 0xFFFF, number 0.
#define MENUFROMNUMBER(number) ((HMENU)(UINT_PTR)(0x20000u | (WORD)(number)))

// Creates an empty menu bar or popup menu. Returns NULL when no handle is left.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys MENU and its popups. Returns FALSE for a bad handle.
BOOL DestroyMenu(HMENU menu);
// Makes a new menu from the registered MENU resource NAME, or NULL.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
HMENU GetMenu(HWND window);
// Gives WINDOW the menu bar MENU (NULL: none) and redraws the frame. Returns FALSE for a bad
// window or menu.
BOOL SetMenu(HWND window, HMENU menu);
// Redraws WINDOW's menu bar after its items changed.
void DrawMenuBar(HWND window);
// The popup at POSITION of MENU, or NULL when that item is no popup.
HMENU GetSubMenu(HMENU menu, int position);
// The number of items, or -1 for a bad handle.
int GetMenuItemCount(HMENU menu);
// The command of the item at POSITION; -1 for a popup, a separator's 0, or -1 when there is no
// such item.
UINT GetMenuItemID(HMENU menu, int position);
// Copies at most SIZE - 1 characters of the item's text (the item ITEM by command, searched in
// popups too, or with MF_BYPOSITION at that position) and returns how many; 0 when there is no
// such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// The item's flags (MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_SEPARATOR, MF_POPUP, ...; for a popup
// the number of its items in the high byte), or -1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Add, insert (before ITEM), change and delete items. NEW_ITEM is the command, or with MF_POPUP
// the popup menu's handle; TEXT is ignored for separators. DeleteMenu destroys a popup it
// removes, RemoveMenu does not. Each returns FALSE when there is no such item or menu.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL InsertMenu(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);
// Set MF_CHECKED or MF_UNCHECKED, or MF_ENABLED, MF_GRAYED or MF_DISABLED, on an item; return
// its previous state (MF_CHECKED or MF_UNCHECKED; MF_ENABLED, MF_GRAYED or MF_DISABLED), or -1
// when there is no such item.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
int EnableMenuItem(HMENU menu, UINT item, UINT flags);

// WINDOW's own copy of the system menu, made on first use: "&Restore", "&Move", "&Size",
// "Mi&nimize", "Ma&ximize", a separator and "&Close\tAlt+F4", the commands being the SC_ values;
// a window without a sizing frame gets only "&Move", a separator and "&Close\tAlt+F4". The
// program may change the copy. Before the menu opens the window commands are greyed to match
// the window: Minimize and Maximize without their caption box or in that state already, Restore
// unless minimized or maximized, Move when maximized, Size unless sizable and normal. With REVERT
// the copy is destroyed (the next use makes a fresh one) and the result is NULL. NULL as well for
// a bad handle, a child window or a window without WS_SYSMENU.
HMENU GetSystemMenu(HWND window, BOOL revert);

#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
// Opens MENU as a popup at X, Y (screen pixels; the popup's left edge, centre or right edge by
// TPM_*ALIGN, moved as needed to stay on the screen) and tracks it until an item is chosen or
// the menu is left: Up and Down move, Enter or a mnemonic letter chooses, Esc, Alt or a click
// outside the popup and outside RECT (screen pixels; NULL: nothing) leave. A click chooses on the
// left button's release, or with TPM_RIGHTBUTTON on either button's. WM_INITMENUPOPUP goes to
// OWNER before the popup shows, WM_MENUSELECT as the selection moves. After the popup closes a
// chosen item is posted to OWNER as WM_COMMAND (WM_SYSCOMMAND for the system menu). RESERVED is
// ignored. Returns FALSE when MENU or OWNER is bad or another menu is being tracked, else TRUE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* rect);

// Makes an accelerator table from the registered ACCELERATORS resource NAME, or NULL.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// When MESSAGE is a key (WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR, WM_SYSCHAR) that TABLE maps to a
// command, with exactly the Shift, Ctrl and Alt states the entry names, sends WM_COMMAND
// (wParam the command, HIWORD(lParam) 1) to WINDOW and returns TRUE; a command whose item in
// WINDOW's menu is greyed or disabled is swallowed without WM_COMMAND. Otherwise returns FALSE.
int TranslateAccelerator(HWND window, HACCEL table, MSG* message);

#endif
