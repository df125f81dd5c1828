// Menus: creation, loading from resources, and the calls that read and change items.
#include "platform/user/menu.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/support/handle_table.h"
#include "platform/user/resource_tables.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Menu handles are 0x20000 plus a number from 4 to 0xFFFC, so the low word alone names a menu
// (WM_MENUSELECT carries that number) and is never 0.
HandleTable<Menu>& Menus() {
  // Built on the first call, and shared by all the menu functions here.
  static HandleTable<Menu> table(0x20004, 4, 0x2FFFC);
  return table;
}

HMENU AddMenu(bool isPopup) {
  auto menu = std::make_unique<Menu>();
  menu->isPopup = isPopup;
  // The table owns the menu from here on; callers hold only the handle and look the menu up again
  // in each call.
  return HandleFromKey<HMENU>(Menus().Add(std::move(menu)));
}

// Where an item was found: its menu and index.
struct ItemPlace {
  Menu* menu = nullptr;
  std::size_t index = 0;
  // The pointer goes into the menu's vector, so it is good only until an item is added to or
  // removed from that menu.
  MenuItem* item() const { return menu ? &menu->items[index] : nullptr; }
};

// The item ITEM of MENU: by position with MF_BYPOSITION, else by command, popups searched too.
ItemPlace FindItem(Menu* menu, UINT item, UINT flags) {
  // Accepting null lets callers pass on FindMenu's result unchecked.
  if (!menu) return {};
  if (flags & MF_BYPOSITION) {
    // A position counts in this menu alone; popups are not entered.
    if (item >= menu->items.size()) return {};
    return {menu, item};
  }
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    MenuItem& entry = menu->items[i];
    if (entry.flags & MF_POPUP) {
      // The search goes depth first and the first match wins. The place returned names the inner
      // menu, so callers change the popup that holds the command, not the menu they asked about. A
      // popup whose handle finds no menu is passed over, and a popup entry itself never matches a
      // command.
      if (ItemPlace inner = FindItem(FindMenu(entry.popup), item, flags); inner.menu) return inner;
    } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
      return {menu, i};
    }
  }
  return {};
}

// Fills ENTRY from the arguments of AppendMenu, InsertMenu and ModifyMenu; false when a popup
// handle is bad.
bool MakeItem(UINT flags, UINT_PTR newItem, LPCSTR text, MenuItem& entry) {
  entry = MenuItem{};
  // Flags that say how to find an item, such as MF_BYPOSITION, are dropped here and not stored
  // with it.
  entry.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR |
                         MF_MENUBARBREAK | MF_MENUBREAK | MF_HELP);
  if (flags & MF_SEPARATOR) return true;
  if (text) entry.text = text;
  if (flags & MF_POPUP) {
    entry.popup = reinterpret_cast<HMENU>(newItem);
    // A menu made by CreateMenu becomes a popup once it is attached to an item.
    if (Menu* popup = FindMenu(entry.popup)) popup->isPopup = true;
    else return false;
  } else {
    entry.id = static_cast<UINT>(newItem);
  }
  return true;
}

void DestroyTree(HMENU handle) {
  // The menu leaves the table before its popups are visited, so a handle met twice finds nothing
  // the second time and the recursion ends. The local pointer keeps the items alive for the loop
  // below.
  std::unique_ptr<Menu> menu = Menus().Remove(HandleKey(handle));
  if (!menu) return;
  for (const MenuItem& item : menu->items)
    if (item.flags & MF_POPUP) DestroyTree(item.popup);
}

HMENU BuildMenu(const std::vector<MenuItemTemplate>& items, bool isPopup) {
  HMENU handle = AddMenu(isPopup);
  for (const MenuItemTemplate& item : items) {
    UINT_PTR newItem = item.id;
    // The child menu must exist before the item is appended, since MakeItem refuses a popup handle
    // it cannot find. For a popup, newItem carries that handle in place of a command.
    if (item.flags & MF_POPUP) newItem = reinterpret_cast<UINT_PTR>(BuildMenu(item.children, true));
    AppendMenu(handle, item.flags, newItem, item.text.c_str());
  }
  return handle;
}

// Redraws the menu bars that show MENU.
void RefreshBars() {
  // Marks each top-level window with a menu, whichever menu it is, because a changed popup may
  // hang below any of them.
  for (HWND top : TopLevelWindows())
    if (Window* window = FindWindowObject(top); window && window->menu) window->frameDirty = true;
}

}  // namespace

Menu* FindMenu(HMENU handle) { return handle ? Menus().Find(HandleKey(handle)) : nullptr; }

}  // namespace platform

using namespace platform;

HMENU CreateMenu() { return AddMenu(false); }
HMENU CreatePopupMenu() { return AddMenu(true); }

BOOL DestroyMenu(HMENU menu) {
  // A second call with the same handle returns FALSE, the first having taken the menu out of the
  // table.
  if (!FindMenu(menu)) return FALSE;
  DestroyTree(menu);
  return TRUE;
}

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
  const MenuTemplate* menu = FindMenuTemplate(name);
  return menu ? BuildMenu(menu->items, false) : nullptr;
}

HMENU GetMenu(HWND handle) {
  Window* window = FindWindowObject(handle);
  return window && !window->IsChild() ? window->menu : nullptr;
}

BOOL SetMenu(HWND handle, HMENU menu) {
  Window* window = FindWindowObject(handle);
  // Null is allowed and takes the menu away; a bad handle is refused before the window is changed.
  if (!window || window->IsChild() || (menu && !FindMenu(menu))) return FALSE;
  window->menu = menu;
  window->frameDirty = true;
  RECT client;
  GetClientRect(handle, &client);
  // The client area is measured after the new menu is stored, and the window is told its size so
  // that it can lay itself out again. The previous menu is not destroyed and remains the caller's
  // to reuse or destroy.
  SendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  InvalidateRect(handle, nullptr, TRUE);
  return TRUE;
}

void DrawMenuBar(HWND handle) {
  if (Window* window = FindWindowObject(handle)) window->frameDirty = true;
}

HMENU GetSubMenu(HMENU handle, int position) {
  Menu* menu = FindMenu(handle);
  // Negative positions are ruled out here, before the position is used as an index.
  if (!menu || position < 0 || position >= static_cast<int>(menu->items.size())) return nullptr;
  const MenuItem& item = menu->items[position];
  return (item.flags & MF_POPUP) ? item.popup : nullptr;
}

int GetMenuItemCount(HMENU handle) {
  Menu* menu = FindMenu(handle);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position) {
  Menu* menu = FindMenu(handle);
  if (!menu || position < 0 || position >= static_cast<int>(menu->items.size()))
    return static_cast<UINT>(-1);
  const MenuItem& item = menu->items[position];
  // A popup has no command, so it answers -1 just as a bad position does.
  return (item.flags & MF_POPUP) ? static_cast<UINT>(-1) : item.id;
}

int GetMenuString(HMENU handle, UINT item, LPSTR buffer, int size, UINT flags) {
  MenuItem* entry = FindItem(FindMenu(handle), item, flags).item();
  if (!entry || !buffer || size <= 0) return 0;
  // SIZE includes the NUL: "Open" into a buffer of 3 gives "Op" and returns 2.
  int length = std::min(static_cast<int>(entry->text.size()), size - 1);
  std::memcpy(buffer, entry->text.data(), length);
  buffer[length] = '\0';
  return length;
}

UINT GetMenuState(HMENU handle, UINT item, UINT flags) {
  MenuItem* entry = FindItem(FindMenu(handle), item, flags).item();
  if (!entry) return static_cast<UINT>(-1);
  UINT state = entry->flags;
  if (entry->flags & MF_POPUP) {
    Menu* popup = FindMenu(entry->popup);
    // A popup's state has the flags in the low byte and its item count above them: 3 items with
    // only MF_POPUP (0x10) give 0x310.
    state = (state & 0xFF) | ((popup ? static_cast<UINT>(popup->items.size()) : 0) << 8);
  }
  return state;
}

BOOL AppendMenu(HMENU handle, UINT flags, UINT_PTR newItem, LPCSTR text) {
  Menu* menu = FindMenu(handle);
  MenuItem entry;
  // A bad popup handle fails here, before the menu has been touched.
  if (!menu || !MakeItem(flags, newItem, text, entry)) return FALSE;
  menu->items.push_back(entry);
  RefreshBars();
  return TRUE;
}

BOOL InsertMenu(HMENU handle, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text) {
  Menu* menu = FindMenu(handle);
  MenuItem entry;
  if (!menu || !MakeItem(flags, newItem, text, entry)) return FALSE;
  // Inserting at position -1 (or past the end) appends, as on the original platform.
  if ((flags & MF_BYPOSITION) && item >= menu->items.size()) {
    menu->items.push_back(entry);
  } else {
    // By command, the new item goes in front of the match, in whichever popup that is. An unknown
    // command inserts nothing, whereas a position past the end appends.
    ItemPlace place = FindItem(menu, item, flags);
    if (!place.menu) return FALSE;
    place.menu->items.insert(place.menu->items.begin() + place.index, entry);
  }
  RefreshBars();
  return TRUE;
}

BOOL ModifyMenu(HMENU handle, UINT item, UINT flags, UINT_PTR newItem, LPCSTR text) {
  ItemPlace place = FindItem(FindMenu(handle), item, flags);
  MenuItem entry;
  // The entry is built in full before it replaces the old one, so a failure leaves the item as it
  // was. A success keeps nothing of the old item: a check mark or gray state not passed again is
  // lost.
  if (!place.menu || !MakeItem(flags, newItem, text, entry)) return FALSE;
  *place.item() = entry;
  RefreshBars();
  return TRUE;
}

BOOL RemoveMenu(HMENU handle, UINT item, UINT flags) {
  ItemPlace place = FindItem(FindMenu(handle), item, flags);
  if (!place.menu) return FALSE;
  // Only the entry goes. A popup it held stays in the table, and its handle can be attached again
  // or destroyed by the caller.
  place.menu->items.erase(place.menu->items.begin() + place.index);
  RefreshBars();
  return TRUE;
}

BOOL DeleteMenu(HMENU handle, UINT item, UINT flags) {
  ItemPlace place = FindItem(FindMenu(handle), item, flags);
  if (!place.menu) return FALSE;
  // Read before the erase, which destroys the entry; the popup and everything below it are
  // destroyed afterwards.
  HMENU popup = (place.item()->flags & MF_POPUP) ? place.item()->popup : nullptr;
  place.menu->items.erase(place.menu->items.begin() + place.index);
  if (popup) DestroyTree(popup);
  RefreshBars();
  return TRUE;
}

int CheckMenuItem(HMENU handle, UINT item, UINT flags) {
  MenuItem* entry = FindItem(FindMenu(handle), item, flags).item();
  if (!entry) return -1;
  int previous = entry->flags & MF_CHECKED;
  // Only the check bit is taken from FLAGS, so MF_BYPOSITION does not end up in the item. The
  // answer is the earlier bit, MF_CHECKED or 0, and -1 when there is no such item.
  entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  RefreshBars();
  return previous;
}

int EnableMenuItem(HMENU handle, UINT item, UINT flags) {
  MenuItem* entry = FindItem(FindMenu(handle), item, flags).item();
  if (!entry) return -1;
  int previous = entry->flags & (MF_GRAYED | MF_DISABLED);
  // Both bits are replaced together, and since MF_ENABLED is 0, passing neither enables the item.
  // Enabling a grayed item returns MF_GRAYED, its state before the call.
  entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  RefreshBars();
  return previous;
}
