// The system menu: GetSystemMenu, the states of its window commands, and the caption's boxes.
#include "platform/user/system_menu.h"

#include <algorithm>

#include "platform/user/control.h"
#include "platform/user/menu.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Builds each window's system menu and lays out, draws and hit-tests the boxes in its caption. The
// box rectangles all derive from CaptionBarRect and are empty when the window lacks the box, so
// drawing, hit-testing and the title area follow the same layout. GetSystemMenu creates the menu
// on demand and stores it in the window; PrepareSystemMenu then matches its items to the window's
// current state.
bool HasCaption(const Window& window) {
  return !window.IsChild() && (window.style & WS_CAPTION) == WS_CAPTION;
}

// Makes the system menu for WINDOW: every window command for a sizable window, Move and Close
// for a fixed frame.
HMENU MakeSystemMenu(const Window& window) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  if (window.style & WS_THICKFRAME) {
    AppendMenu(menu, MF_STRING, SC_RESTORE, "&Restore");
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
    AppendMenu(menu, MF_STRING, SC_SIZE, "&Size");
    AppendMenu(menu, MF_STRING, SC_MINIMIZE, "Mi&nimize");
    AppendMenu(menu, MF_STRING, SC_MAXIMIZE, "Ma&ximize");
  } else {
    AppendMenu(menu, MF_STRING, SC_MOVE, "&Move");
  }
  AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenu(menu, MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  // The mark IsSystemMenu looks for; without it this menu would pass for an ordinary popup.
  FindMenu(menu)->isSystem = true;
  return menu;
}

// Fills a triangle pointing up (UP) or down whose widest row, WIDTH pixels (odd), is centred on
// CENTER_X, its rows running from TOP downwards.
void FillArrow(HDC dc, int centerX, int top, int width, bool up, HBRUSH brush) {
  // Each row is two pixels wider than its narrower neighbour, so a width of 7 takes 4 rows of 1,
  // 3, 5 and 7 pixels.
  int rows = (width + 1) / 2;
  for (int row = 0; row < rows; ++row) {
    int half = up ? row : rows - 1 - row;
    RECT line{centerX - half, top + row, centerX + half + 1, top + row + 1};
    FillRect(dc, &line, brush);
  }
}

}  // namespace

bool HasSystemMenu(const Window& window) { return !window.IsChild() && (window.style & WS_SYSMENU); }

RECT CaptionBarRect(const Window& window) {
  // HasCaption compares against the whole of WS_CAPTION because it combines two style bits; a
  // window with only a border has just one of them and gets no caption.
  if (!HasCaption(window)) return {0, 0, 0, 0};
  // The client area's left edge gives the frame thickness, which is applied to the top and right
  // as well. The result is in frame coordinates, not screen coordinates.
  int inset = ClientAreaInFrame(window).left;
  int width = window.rect.right - window.rect.left;
  return {inset, inset, width - inset, inset + GetSystemMetrics(SM_CYCAPTION) - 2};
}

RECT SystemBoxRect(const Window& window) {
  RECT caption = CaptionBarRect(window);
  if (IsRectEmpty(&caption) || !(window.style & WS_SYSMENU)) return {0, 0, 0, 0};
  return {caption.left, caption.top, caption.left + GetSystemMetrics(SM_CXSIZE), caption.bottom};
}

RECT MaximizeBoxRect(const Window& window) {
  RECT caption = CaptionBarRect(window);
  if (IsRectEmpty(&caption) || !(window.style & WS_MAXIMIZEBOX)) return {0, 0, 0, 0};
  return {caption.right - GetSystemMetrics(SM_CXSIZE), caption.top, caption.right, caption.bottom};
}

RECT MinimizeBoxRect(const Window& window) {
  RECT caption = CaptionBarRect(window);
  if (IsRectEmpty(&caption) || !(window.style & WS_MINIMIZEBOX)) return {0, 0, 0, 0};
  RECT maximize = MaximizeBoxRect(window);
  // The minimize box sits left of the maximize box, or takes the corner when there is none. With
  // the caption ending at 300 and boxes 18 wide, it spans 264..282 beside a maximize box and
  // 282..300 alone.
  int right = IsRectEmpty(&maximize) ? caption.right : maximize.left;
  return {right - GetSystemMetrics(SM_CXSIZE), caption.top, right, caption.bottom};
}

RECT CaptionTitleRect(const Window& window) {
  RECT title = CaptionBarRect(window);
  RECT system = SystemBoxRect(window);
  RECT minimize = MinimizeBoxRect(window);
  RECT maximize = MaximizeBoxRect(window);
  if (!IsRectEmpty(&system)) title.left = system.right;
  // The minimize box is tested first because it is the leftmost of the two; the maximize box
  // bounds the title only when it stands alone.
  if (!IsRectEmpty(&minimize)) title.right = minimize.left;
  else if (!IsRectEmpty(&maximize)) title.right = maximize.left;
  // In a very narrow window the boxes can overlap; this keeps the title's width at zero rather
  // than negative.
  title.right = std::max(title.right, title.left);
  return title;
}

void DrawCaptionBoxes(const Window& window, HDC dc) {
  HBRUSH face = SystemColorBrush(COLOR_BTNFACE);
  HBRUSH line = SystemColorBrush(COLOR_WINDOWFRAME);
  HBRUSH ink = SystemColorBrush(COLOR_BTNTEXT);
  RECT system = SystemBoxRect(window);
  if (!IsRectEmpty(&system)) {
    FillRect(dc, &system, SystemColorBrush(window.systemBoxHighlight ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    // A one-pixel line separates the box from the title. The boxes on the right carry theirs on
    // the left edge instead.
    RECT edge{system.right - 1, system.top, system.right, system.bottom};
    FillRect(dc, &edge, line);
    // The classic mark: a short bar like a space bar, with a shadow.
    int middle = (system.top + system.bottom) / 2;
    RECT shadow{system.left + 4, middle - 1, system.right - 4, middle + 2};
    FillRect(dc, &shadow, SystemColorBrush(COLOR_BTNSHADOW));
    // Drawn over the shadow but one pixel up and to the left, so the shadow shows only along the
    // bottom and right.
    RECT bar{system.left + 3, middle - 2, system.right - 5, middle + 1};
    FillRect(dc, &bar, SystemColorBrush(COLOR_BTNHIGHLIGHT));
  }
  for (RECT box : {MinimizeBoxRect(window), MaximizeBoxRect(window)}) {
    if (IsRectEmpty(&box)) continue;
    FillRect(dc, &box, face);
    RECT edge{box.left, box.top, box.left + 1, box.bottom};
    FillRect(dc, &edge, line);
  }
  RECT minimize = MinimizeBoxRect(window);
  if (!IsRectEmpty(&minimize))
    FillArrow(dc, (minimize.left + minimize.right) / 2, (minimize.top + minimize.bottom) / 2 - 2, 7,
              false, ink);
  RECT maximize = MaximizeBoxRect(window);
  if (!IsRectEmpty(&maximize)) {
    int centerX = (maximize.left + maximize.right) / 2;
    int middle = (maximize.top + maximize.bottom) / 2;
    // A maximized window shows the restore mark, an up and a down arrow. Each is 4 rows high, so
    // starting at middle - 5 and middle + 1 leaves a two-row gap. A minimized window gets the
    // single arrow even if zoomed is still set.
    if (window.zoomed && !window.iconic) {
      FillArrow(dc, centerX, middle - 5, 7, true, ink);
      FillArrow(dc, centerX, middle + 1, 7, false, ink);
    } else {
      FillArrow(dc, centerX, middle - 2, 7, true, ink);
    }
  }
}

// POINT must be in frame coordinates, like the rectangles. A missing box is empty and can contain
// no point, so no style checks are needed here.
int CaptionBoxAt(const Window& window, POINT point) {
  RECT system = SystemBoxRect(window);
  RECT minimize = MinimizeBoxRect(window);
  RECT maximize = MaximizeBoxRect(window);
  if (PtInRect(&system, point)) return HTSYSMENU;
  if (PtInRect(&minimize, point)) return HTMINBUTTON;
  if (PtInRect(&maximize, point)) return HTMAXBUTTON;
  return HTNOWHERE;
}

HMENU PrepareSystemMenu(HWND handle) {
  HMENU menu = GetSystemMenu(handle, FALSE);
  Window* window = FindWindowObject(handle);
  if (!menu || !window) return nullptr;
  // Minimized takes precedence over zoomed, as both flags can be set together. Such a window is
  // neither zoomed nor normal here: Restore and Move are enabled, Size and Minimize are greyed,
  // and Maximize depends on its style bit.
  bool zoomed = window->zoomed && !window->iconic;
  bool normal = !zoomed && !window->iconic;
  struct Rule {
    UINT command;
    bool enabled;
  } rules[] = {
      {SC_RESTORE, !normal},
      {SC_MOVE, !zoomed},
      {SC_SIZE, (window->style & WS_THICKFRAME) && normal},
      {SC_MINIMIZE, (window->style & WS_MINIMIZEBOX) && !window->iconic},
      {SC_MAXIMIZE, (window->style & WS_MAXIMIZEBOX) && !zoomed},
  };
  // The states are recomputed on each call, so call this before showing the menu; a menu taken
  // straight from GetSystemMenu may carry old ones.
  for (const Rule& rule : rules)
    EnableMenuItem(menu, rule.command, MF_BYCOMMAND | (rule.enabled ? MF_ENABLED : MF_GRAYED));
  return menu;
}

bool IsSystemMenu(HMENU handle) {
  Menu* menu = FindMenu(handle);
  return menu && menu->isSystem;
}

}  // namespace platform

using namespace platform;

HMENU GetSystemMenu(HWND handle, BOOL revert) {
  Window* window = FindWindowObject(handle);
  if (!window || !HasSystemMenu(*window)) return nullptr;
  if (revert) {
    if (window->systemMenu) DestroyMenu(window->systemMenu);
    // Clearing the handle makes the next call without REVERT build a fresh default menu. The
    // reverting call itself returns null even when it succeeds.
    window->systemMenu = nullptr;
    return nullptr;
  }
  // A copy the program destroyed itself is made again.
  if (!FindMenu(window->systemMenu)) window->systemMenu = MakeSystemMenu(*window);
  // The window keeps this handle, so changes a program makes to the menu last until it is reverted
  // or destroyed.
  return window->systemMenu;
}
