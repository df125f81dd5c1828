// The menu bar: its layout in a window's frame and its drawing.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/user/control.h"
#include "platform/user/menu.h"
#include "platform/user/window_manager.h"

namespace platform {

// Lays out and paints a window's menu bar in frame coordinates. The bar's rectangle is derived
// from the client area, the item rectangles from the bar and the measured text, and drawing uses
// both. Menu tracking places popups and tests clicks with the same item rectangles, so what is
// painted and what responds stay aligned. Only the font is kept between calls; the layout is
// worked out afresh each time.
HFONT MenuFont() {
  static HFONT font = [] {
    LOGFONT logfont{};
    logfont.lfHeight = -11;
    logfont.lfWeight = FW_NORMAL;
    std::strcpy(logfont.lfFaceName, "MS Sans Serif");
    return CreateFontIndirect(&logfont);
  }();
  return font;
}

RECT MenuBarRect(const Window& window) {
  if (window.IsChild() || !FindMenu(window.menu)) return {0, 0, 0, 0};
  RECT client = ClientAreaInFrame(window);
  // Adds the vertical scroll bar's width back, so the menu bar extends above it.
  if (window.style & WS_VSCROLL) client.right += GetSystemMetrics(SM_CXVSCROLL);
  return {client.left, client.top - GetSystemMetrics(SM_CYMENU), client.right, client.top};
}

std::vector<RECT> MenuBarItemRects(const Window& window) {
  std::vector<RECT> rects;
  Menu* menu = FindMenu(window.menu);
  if (!menu) return rects;
  RECT bar = MenuBarRect(window);
  HDC dc = GetDC(nullptr);
  HFONT old = SelectObject(dc, MenuFont());
  int x = bar.left;
  for (const MenuItem& item : menu->items) {
    RECT measure{0, 0, 0, 0};
    DrawText(dc, item.text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
    // Text 30 pixels wide gives an item of 46; centred drawing leaves 8 on each side.
    int width = (item.flags & MF_SEPARATOR) ? 8 : measure.right + 16;
    // Separators get a rectangle too, keeping indexes equal to item positions. The bar's last
    // pixel row is left out for the dividing line.
    rects.push_back({x, bar.top, x + width, bar.bottom - 1});
    x += width;
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return rects;
}

void DrawMenuBarInto(const Window& window, HDC dc, int highlight) {
  Menu* menu = FindMenu(window.menu);
  if (!menu) return;
  RECT bar = MenuBarRect(window);
  FillRect(dc, &bar, SystemColorBrush(COLOR_MENU));
  RECT line{bar.left, bar.bottom - 1, bar.right, bar.bottom};
  FillRect(dc, &line, SystemColorBrush(COLOR_WINDOWFRAME));
  std::vector<RECT> rects = MenuBarItemRects(window);
  HFONT old = SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const MenuItem& item = menu->items[i];
    if (item.flags & MF_SEPARATOR) continue;
    bool selected = static_cast<int>(i) == highlight;
    if (selected) FillRect(dc, &rects[i], SystemColorBrush(COLOR_HIGHLIGHT));
    // Grayed text takes precedence over the selected colour, though the highlight is still filled
    // behind it.
    SetTextColor(dc, GetSysColor((item.flags & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT
                                 : selected                               ? COLOR_HIGHLIGHTTEXT
                                                                          : COLOR_MENUTEXT));
    RECT text = rects[i];
    DrawText(dc, item.text.c_str(), -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  }
  SelectObject(dc, old);
}

int MenuBarItemForMnemonic(HWND owner, int character) {
  Window* window = FindWindowObject(owner);
  Menu* menu = window ? FindMenu(window->menu) : nullptr;
  if (!menu) return -1;
  int wanted = std::tolower(character);
  // With duplicate mnemonics the leftmost item wins; disabled items match too.
  for (std::size_t i = 0; i < menu->items.size(); ++i)
    if (MnemonicOf(menu->items[i].text) == wanted) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
