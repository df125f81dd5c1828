// Read-only views of windows for the display layer.
#include "platform/user/window_view.h"

#include "platform/user/menu.h"
#include "platform/user/window.h"

namespace platform {
namespace {

// The items of MENU; with ITEM_RECTS (a menu bar's items in screen pixels), each item's
// rectangle too.
std::vector<MenuItemDescription> DescribeMenu(HMENU handle,
                                              const std::vector<RECT>& itemRects = {}) {
  std::vector<MenuItemDescription> described;
  const Menu* menu = FindMenu(handle);
  if (!menu) return described;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    // The reference stays good through the recursive call below, which fills a vector of its own.
    MenuItemDescription& entry = described.emplace_back();
    entry.text = item.text;
    entry.id = item.id;
    entry.separator = item.flags & MF_SEPARATOR;
    entry.checked = item.flags & MF_CHECKED;
    entry.grayed = item.flags & (MF_GRAYED | MF_DISABLED);
    // Popup items are described without rectangles. The list is set even when the popup has no
    // items, so an unset list means the item is no popup.
    if (item.flags & MF_POPUP) entry.items = DescribeMenu(item.popup);
    // Rectangles pair with items by index; items past the end of the list keep none.
    if (i < itemRects.size()) entry.rect = itemRects[i];
  }
  return described;
}

}  // namespace

std::optional<WindowView> ViewWindow(HWND handle) {
  const Window* window = FindWindowObject(handle);
  if (!window) return std::nullopt;
  // The values are positional and must follow the field order of WindowView. Visibility here is
  // the window's own bit, whereas DescribeWindow asks IsShown.
  return WindowView{window->surface, window->rect, ClientAreaInFrame(*window), window->text,
                    (window->style & WS_VISIBLE) != 0, window->style};
}

std::vector<HWND> TopLevelWindowList() { return TopLevelWindows(); }

std::vector<HWND> ChildWindowList(HWND handle) {
  std::vector<HWND> children;
  // Handles that no longer lead to a window are skipped; the rest keep their order.
  if (const Window* window = FindWindowObject(handle))
    for (HWND child : window->children)
      if (FindWindowObject(child)) children.push_back(child);
  return children;
}

std::optional<WindowDescription> DescribeWindow(HWND handle) {
  const Window* window = FindWindowObject(handle);
  if (!window) return std::nullopt;
  WindowDescription described;
  described.handle = handle;
  described.className = window->windowClass->name;
  described.id = window->IsChild() ? window->id : 0;
  described.text = window->text;
  described.rect = ScreenRect(*window);
  described.client = ClientAreaInFrame(*window);
  // Moves the client area from frame to screen coordinates, so rect must be set first: a frame at
  // 100,50 with a client corner at 4,20 gives 104,70.
  OffsetRect(&described.client, described.rect.left, described.rect.top);
  described.visible = IsShown(*window);
  described.enabled = !(window->style & WS_DISABLED);
  described.topLevel = !window->IsChild();
  // For a child, owner, menu and painted keep their empty defaults.
  if (described.topLevel) {
    described.owner = window->owner;
    // A menu window that menu tracking has open lists the items of the popup it shows.
    HMENU shown = MenuShownIn(handle);
    // Stays empty when a tracked popup is shown, so its items are listed without rectangles.
    std::vector<RECT> barItems;
    if (!shown) {
      // Each rectangle is taken by value, so the shift to screen pixels touches only the copy.
      for (RECT item : MenuBarItemRects(*window)) {
        OffsetRect(&item, described.rect.left, described.rect.top);
        barItems.push_back(item);
      }
    }
    described.menu = DescribeMenu(shown ? shown : window->menu, barItems);
    for (const PaintedText& painted : window->painted)
      described.painted.push_back({painted.text.x, painted.text.y, painted.text.text});
  }
  // Only handles are stored; describing a whole tree takes a DescribeWindow call for each child.
  described.children = ChildWindowList(handle);
  return described;
}

}  // namespace platform
