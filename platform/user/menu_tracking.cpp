// Menu tracking: the modal loop that runs while the menu bar or the system menu box is selected
// or a popup is open, the same loop behind TrackPopupMenu, and the popup menu window.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/user/control.h"
#include "platform/user/menu.h"
#include "platform/user/system_menu.h"
#include "platform/user/window_manager.h"
#include "platform/user/message_queue.h"

namespace platform {

namespace {

constexpr const char* kPopupClassName = "#32768";
constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 8;
// Two presses on the system menu box at most this far apart (milliseconds) are a double click.
constexpr DWORD kDoubleClickTime = 500;

bool Selectable(const MenuItem& item) { return !(item.flags & MF_SEPARATOR); }
bool Enabled(const MenuItem& item) { return !(item.flags & (MF_GRAYED | MF_DISABLED)); }

// The state of one tracking. A popup opened by TrackPopupMenu stands alone (no bar, no system
// box); otherwise the bar items and the system menu box (position kSystemMenuPosition) form one
// row that Left and Right walk round.
struct Tracker {
  HWND owner = nullptr;
  HMENU bar = nullptr;     // the owner's menu bar, or null
  HMENU system = nullptr;  // the owner's system menu, or null
  int barIndex = 0;
  bool barAnnounced = false;  // WM_MENUSELECT told the owner of barIndex
  bool standalone = false;  // TrackPopupMenu: HMENU popup is the whole menu
  UINT standaloneFlags = 0;
  const RECT* keepOpen = nullptr;  // clicks here leave a standalone popup open
  HWND popupWindow = nullptr;
  HMENU popup = nullptr;
  int selected = -1;
  bool barInitialized = false;     // WM_INITMENU sent for the bar
  bool systemInitialized = false;  // ... and for the system menu
  DWORD systemPressTime = 0;       // when the press that opened the system menu came
  bool systemPressed = false;
  bool done = false;
  UINT chosen = 0;
  bool haveChoice = false;
  bool chosenSystem = false;
};

Tracker*& CurrentTracker() {
  static Tracker* tracker = nullptr;
  return tracker;
}

WPARAM MenuParam(HMENU menu) { return static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(menu)); }
WORD MenuNumber(HMENU menu) { return LOWORD(reinterpret_cast<std::uintptr_t>(menu)); }

void SendMenuSelect(Tracker& tracker, WPARAM item, UINT flags, HMENU menu) {
  SendMessage(tracker.owner, WM_MENUSELECT, item, MAKELPARAM(flags, MenuNumber(menu)));
}

// WM_INITMENU, once per tracking for each of the bar and the system menu, before it is first
// selected.
void InitializeTopMenu(Tracker& tracker, bool system) {
  bool& sent = system ? tracker.systemInitialized : tracker.barInitialized;
  if (sent || tracker.standalone) return;
  sent = true;
  if (system) PrepareSystemMenu(tracker.owner);
  SendMessage(tracker.owner, WM_INITMENU, MenuParam(system ? tracker.system : tracker.bar), 0);
}

// The rectangles of POPUP's items in the popup window's client area, and the window's size.
std::vector<RECT> PopupItemRects(HMENU popup, SIZE* size) {
  std::vector<RECT> rects;
  Menu* menu = FindMenu(popup);
  if (!menu) return rects;
  HDC dc = GetDC(nullptr);
  HFONT old = SelectObject(dc, MenuFont());
  int width = 80, y = 0;
  for (const MenuItem& item : menu->items) {
    RECT measure{0, 0, 0, 0};
    DrawText(dc, item.text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    width = std::max(width, static_cast<int>(measure.right) + 48);
    int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
    rects.push_back({0, y, 0, y + height});
    y += height;
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  for (RECT& r : rects) r.right = width;
  if (size) *size = {width + 2, y + 2};
  return rects;
}

// The check mark of a checked item: a tick kCheckMarkSize pixels square with its top-left corner
// at AT, each column a stroke three pixels high, in BRUSH. A shape, not a character, so that it
// looks the same in every code page and font.
constexpr int kCheckMarkSize = 7;
void PaintMenuCheckMark(HDC dc, POINT at, HBRUSH brush) {
  for (int column = 0; column < kCheckMarkSize; ++column) {
    int top = column <= 2 ? 2 + column : kCheckMarkSize - 1 - column;  // down, then up
    RECT stroke{at.x + column, at.y + top, at.x + column + 1, at.y + top + 3};
    FillRect(dc, &stroke, brush);
  }
}

void PaintPopup(HWND handle, HDC dc) {
  Tracker* tracker = CurrentTracker();
  if (!tracker) return;
  Menu* menu = FindMenu(tracker->popup);
  if (!menu) return;
  RECT client;
  GetClientRect(handle, &client);
  FillRect(dc, &client, SystemColorBrush(COLOR_MENU));
  std::vector<RECT> rects = PopupItemRects(tracker->popup, nullptr);
  HFONT old = SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const MenuItem& item = menu->items[i];
    RECT r = rects[i];
    if (item.flags & MF_SEPARATOR) {
      RECT line{r.left + 1, (r.top + r.bottom) / 2, r.right - 1, (r.top + r.bottom) / 2 + 1};
      FillRect(dc, &line, SystemColorBrush(COLOR_MENUTEXT));
      continue;
    }
    bool selected = static_cast<int>(i) == tracker->selected;
    if (selected) FillRect(dc, &r, SystemColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(!Enabled(item) ? COLOR_GRAYTEXT
                                 : selected     ? COLOR_HIGHLIGHTTEXT
                                                : COLOR_MENUTEXT));
    if (item.flags & MF_CHECKED) {
      int color = !Enabled(item) ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
      PaintMenuCheckMark(dc, {r.left + 7, (r.top + r.bottom) / 2 - kCheckMarkSize / 2},
                         SystemColorBrush(color));
    }
    // The text, and after a tab the name of its accelerator, right-aligned.
    std::string text = item.text;
    std::string keys;
    if (std::size_t tab = text.find('\t'); tab != std::string::npos) {
      keys = text.substr(tab + 1);
      text.resize(tab);
    }
    RECT label{r.left + 18, r.top, r.right - 8, r.bottom};
    DrawText(dc, text.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (!keys.empty()) DrawText(dc, keys.c_str(), -1, &label, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
  }
  SelectObject(dc, old);
}

LRESULT CALLBACK PopupProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      PaintPopup(handle, dc);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // the owner stays active
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

bool OnSystemBox(const Tracker& tracker) { return tracker.barIndex == kSystemMenuPosition; }

// Shows the bar item or the system box selected in the owner's frame.
void RefreshBar(Tracker& tracker) {
  if (tracker.standalone) return;
  if (Window* window = FindWindowObject(tracker.owner)) {
    window->menuHighlight = OnSystemBox(tracker) ? -1 : tracker.barIndex;
    window->systemBoxHighlight = OnSystemBox(tracker);
    window->frameDirty = true;
  }
}

// Tells the owner which bar item or system box is selected now.
void AnnounceBarSelection(Tracker& tracker, bool byMouse) {
  tracker.barAnnounced = true;
  UINT mouse = byMouse ? MF_MOUSESELECT : 0;
  if (OnSystemBox(tracker)) {
    SendMenuSelect(tracker, MenuParam(tracker.system), MF_POPUP | MF_SYSMENU | mouse, tracker.system);
    return;
  }
  Menu* bar = FindMenu(tracker.bar);
  if (!bar || tracker.barIndex >= static_cast<int>(bar->items.size())) return;
  const MenuItem& item = bar->items[tracker.barIndex];
  WPARAM id = (item.flags & MF_POPUP) ? MenuParam(item.popup) : item.id;
  SendMenuSelect(tracker, id, item.flags | mouse, tracker.bar);
}

void ClosePopup(Tracker& tracker) {
  if (tracker.popupWindow) DestroyWindow(tracker.popupWindow);
  tracker.popupWindow = nullptr;
  tracker.popup = nullptr;
  tracker.selected = -1;
}

// Selects item AT of the open popup, telling the owner.
void SelectItem(Tracker& tracker, int at, bool byMouse) {
  Menu* menu = FindMenu(tracker.popup);
  if (!menu || at == tracker.selected || at < 0 || at >= static_cast<int>(menu->items.size())) return;
  tracker.selected = at;
  InvalidateRect(tracker.popupWindow, nullptr, TRUE);
  const MenuItem& item = menu->items[at];
  WPARAM id = (item.flags & MF_POPUP) ? MenuParam(item.popup) : item.id;
  UINT flags = item.flags | (menu->isSystem ? MF_SYSMENU : 0) | (byMouse ? MF_MOUSESELECT : 0);
  SendMenuSelect(tracker, id, flags, tracker.popup);
}

// Moves the selection in the open popup by STEP (1 or -1) to the next selectable item.
void MoveSelection(Tracker& tracker, int step) {
  Menu* menu = FindMenu(tracker.popup);
  if (!menu || menu->items.empty()) return;
  int count = static_cast<int>(menu->items.size());
  int at = tracker.selected < 0 ? (step > 0 ? -1 : count) : tracker.selected;
  for (int n = 0; n < count; ++n) {
    at = ((at + step) % count + count) % count;
    if (Selectable(menu->items[at])) {
      SelectItem(tracker, at, false);
      return;
    }
  }
}

// Where the popup of the current bar item (or the system box) opens, in screen pixels.
POINT PopupPosition(const Tracker& tracker, const Window& owner) {
  if (OnSystemBox(tracker)) {
    RECT box = SystemBoxRect(owner);
    if (IsRectEmpty(&box)) return ClientOriginOnScreen(owner);  // no caption: at the client area
    return {owner.rect.left + box.left, owner.rect.top + box.bottom + 1};
  }
  std::vector<RECT> bar = MenuBarItemRects(owner);
  const RECT& item = bar[tracker.barIndex];
  return {owner.rect.left + item.left, owner.rect.top + item.bottom + 1};
}

// Opens POPUP at AT (screen pixels), kept on the screen: shifted left at the right edge, and
// above AT when there is no room below.
void ShowPopup(Tracker& tracker, HMENU popup, POINT at, bool selectFirst) {
  tracker.popup = popup;
  SIZE size{0, 0};
  PopupItemRects(popup, &size);
  int width = size.cx, height = size.cy;
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int x = std::clamp(static_cast<int>(at.x), 0, std::max(0, screenWidth - width));
  int y = at.y + height > screenHeight ? at.y - height : at.y;
  y = std::clamp(y, 0, std::max(0, screenHeight - height));
  tracker.popupWindow = CreateWindowEx(0, kPopupClassName, "", WS_POPUP | WS_BORDER, x, y, size.cx,
                                       size.cy, tracker.owner, nullptr, nullptr, nullptr);
  ShowWindow(tracker.popupWindow, SW_SHOWNA);
  if (selectFirst) MoveSelection(tracker, 1);
}

// Opens the popup of the selected bar item or of the system box.
void OpenPopup(Tracker& tracker, bool selectFirst) {
  ClosePopup(tracker);
  RefreshBar(tracker);
  bool system = OnSystemBox(tracker);
  HMENU popup = system ? tracker.system : GetSubMenu(tracker.bar, tracker.barIndex);
  if (!popup) return;
  if (system) PrepareSystemMenu(tracker.owner);
  SendMessage(tracker.owner, WM_INITMENUPOPUP, MenuParam(popup),
              MAKELPARAM(system ? 0 : tracker.barIndex, system));
  Window* owner = FindWindowObject(tracker.owner);
  if (!FindMenu(popup) || !owner) return;
  if (!system && tracker.barIndex >= static_cast<int>(MenuBarItemRects(*owner).size())) return;
  ShowPopup(tracker, popup, PopupPosition(tracker, *owner), selectFirst);
}

void Choose(Tracker& tracker, const MenuItem& item, bool fromSystemMenu) {
  tracker.done = true;
  if (!Enabled(item) || (item.flags & (MF_POPUP | MF_SEPARATOR))) return;
  tracker.chosen = item.id;
  tracker.haveChoice = true;
  tracker.chosenSystem = fromSystemMenu;
}

void ChooseInPopup(Tracker& tracker, int index) {
  Menu* menu = FindMenu(tracker.popup);
  if (menu && index >= 0 && index < static_cast<int>(menu->items.size()))
    Choose(tracker, menu->items[index], menu->isSystem);
}

// Selects bar position INDEX (an item or the system box) and acts on it: a popup opens, a
// command on the bar itself is chosen.
void ActivateBarItem(Tracker& tracker, int index, bool byMouse) {
  Menu* bar = FindMenu(tracker.bar);
  bool system = index == kSystemMenuPosition;
  if (system ? !tracker.system : (!bar || index < 0 || index >= static_cast<int>(bar->items.size())))
    return;
  InitializeTopMenu(tracker, system);
  if (index != tracker.barIndex || !tracker.barAnnounced) {
    tracker.barIndex = index;
    AnnounceBarSelection(tracker, byMouse);
  }
  if (system) {
    OpenPopup(tracker, true);
    return;
  }
  const MenuItem& item = bar->items[index];
  if (item.flags & MF_POPUP) OpenPopup(tracker, true);
  else Choose(tracker, item, false);
}

// Moves along the row of bar items and the system box by STEP, keeping a popup open if one is.
void MoveOnBar(Tracker& tracker, int step) {
  if (tracker.standalone) return;
  Menu* bar = FindMenu(tracker.bar);
  int count = bar ? static_cast<int>(bar->items.size()) : 0;
  // Positions 0 .. count - 1 are the bar items; with a system menu, position count is its box.
  int positions = count + (tracker.system ? 1 : 0);
  if (positions < 2) return;
  int at = OnSystemBox(tracker) ? count : tracker.barIndex;
  at = ((at + step) % positions + positions) % positions;
  tracker.barIndex = at == count ? kSystemMenuPosition : at;
  InitializeTopMenu(tracker, OnSystemBox(tracker));
  AnnounceBarSelection(tracker, false);
  if (tracker.popupWindow) OpenPopup(tracker, true);
  else RefreshBar(tracker);
}

void HandleKey(Tracker& tracker, UINT key) {
  switch (key) {
    case VK_MENU: case VK_F10: tracker.done = true; break;
    case VK_ESCAPE:
      if (tracker.popupWindow && !tracker.standalone) ClosePopup(tracker);
      else tracker.done = true;
      break;
    case VK_LEFT: MoveOnBar(tracker, -1); break;
    case VK_RIGHT: MoveOnBar(tracker, 1); break;
    case VK_DOWN:
      if (tracker.popupWindow) MoveSelection(tracker, 1);
      else ActivateBarItem(tracker, tracker.barIndex, false);
      break;
    case VK_UP:
      if (tracker.popupWindow) MoveSelection(tracker, -1);
      break;
    case VK_RETURN:
      if (tracker.popupWindow) {
        if (tracker.selected >= 0) ChooseInPopup(tracker, tracker.selected);
      } else {
        ActivateBarItem(tracker, tracker.barIndex, false);
      }
      break;
    default: break;
  }
}

void HandleCharacter(Tracker& tracker, int character) {
  // Alt+Space, or Space while the bar is selected, opens the system menu.
  if (character == ' ' && tracker.system && !tracker.standalone) {
    ActivateBarItem(tracker, kSystemMenuPosition, false);
    return;
  }
  if (Menu* popup = FindMenu(tracker.popup)) {
    for (std::size_t i = 0; i < popup->items.size(); ++i)
      if (Selectable(popup->items[i]) && MnemonicOf(popup->items[i].text) == std::tolower(character)) {
        ChooseInPopup(tracker, static_cast<int>(i));
        return;
      }
    MessageBeep(0);
    return;
  }
  int index = MenuBarItemForMnemonic(tracker.owner, character);
  if (index >= 0) ActivateBarItem(tracker, index, false);
  else MessageBeep(0);
}

// The index of the open popup's item at POINT (screen pixels), or -1.
int PopupItemAt(const Tracker& tracker, POINT point) {
  if (!tracker.popupWindow) return -1;
  POINT local = point;
  ScreenToClient(tracker.popupWindow, &local);
  std::vector<RECT> rects = PopupItemRects(tracker.popup, nullptr);
  for (std::size_t i = 0; i < rects.size(); ++i)
    if (PtInRect(&rects[i], local)) return static_cast<int>(i);
  return -1;
}

bool InPopupWindow(const Tracker& tracker, POINT point) {
  if (!tracker.popupWindow) return false;
  RECT frame;
  GetWindowRect(tracker.popupWindow, &frame);
  return PtInRect(&frame, point);
}

// True when POINT (screen pixels) is on the owner's system menu box.
bool OnOwnersSystemBox(const Tracker& tracker, POINT point) {
  Window* owner = FindWindowObject(tracker.owner);
  if (tracker.standalone || !owner || !tracker.system) return false;
  return CaptionBoxAt(*owner, {point.x - owner->rect.left, point.y - owner->rect.top}) == HTSYSMENU;
}

// A press on the system box: soon after an earlier press there it is a double click and chooses
// Close; else it closes the system menu when that is open, and opens it when not. Returns true
// when the press was on the box.
bool HandleSystemBoxPress(Tracker& tracker, const MSG& message) {
  if (!OnOwnersSystemBox(tracker, message.pt)) return false;
  bool doubleClick = message.message == WM_NCLBUTTONDBLCLK ||
                     (tracker.systemPressed && message.time - tracker.systemPressTime <= kDoubleClickTime);
  tracker.systemPressed = true;
  tracker.systemPressTime = message.time;
  if (doubleClick) {
    tracker.done = true;
    tracker.chosen = SC_CLOSE;
    tracker.haveChoice = true;
    tracker.chosenSystem = true;
  } else if (OnSystemBox(tracker) && tracker.popupWindow) {
    tracker.done = true;
  } else {
    ActivateBarItem(tracker, kSystemMenuPosition, true);
  }
  return true;
}

// A click released at POINT (screen): on a popup item chooses it, on a bar item opens it, elsewhere
// leaves the menu (but not inside a standalone popup's keep-open rectangle).
void HandleClick(Tracker& tracker, POINT point) {
  if (InPopupWindow(tracker, point)) {
    int index = PopupItemAt(tracker, point);
    Menu* menu = FindMenu(tracker.popup);
    if (menu && index >= 0 && Selectable(menu->items[index])) ChooseInPopup(tracker, index);
    return;
  }
  if (tracker.standalone) {
    if (!tracker.keepOpen || !PtInRect(tracker.keepOpen, point)) tracker.done = true;
    return;
  }
  Window* owner = FindWindowObject(tracker.owner);
  std::vector<RECT> bar = MenuBarItemRects(*owner);
  POINT local{point.x - owner->rect.left, point.y - owner->rect.top};
  for (std::size_t i = 0; i < bar.size(); ++i)
    if (PtInRect(&bar[i], local)) {
      if (static_cast<int>(i) == tracker.barIndex && tracker.popupWindow) ClosePopup(tracker), tracker.done = true;
      else ActivateBarItem(tracker, static_cast<int>(i), true);
      return;
    }
  tracker.done = true;
}

// The mouse over the open popup selects the item under it.
void HandleMouseMove(Tracker& tracker, POINT point) {
  if (!InPopupWindow(tracker, point)) return;
  int index = PopupItemAt(tracker, point);
  Menu* menu = FindMenu(tracker.popup);
  if (menu && index >= 0 && Selectable(menu->items[index])) SelectItem(tracker, index, true);
}

// The modal loop shared by every kind of tracking; then the menu closes and the choice is posted.
void RunTracking(Tracker& tracker, bool ignoreRelease) {
  CurrentTracker() = &tracker;
  bool rightButton = tracker.standalone && (tracker.standaloneFlags & TPM_RIGHTBUTTON);
  MSG message;
  while (!tracker.done && IsWindow(tracker.owner) &&
         (tracker.standalone ? FindMenu(tracker.popup) != nullptr
                             : (FindMenu(tracker.bar) || FindMenu(tracker.system)))) {
    if (!GetModalMessage(&message)) break;
    switch (message.message) {
      case WM_KEYDOWN: case WM_SYSKEYDOWN:
        switch (message.wParam) {
          case VK_MENU: case VK_F10: case VK_ESCAPE: case VK_LEFT: case VK_RIGHT: case VK_UP:
          case VK_DOWN: case VK_RETURN:
            HandleKey(tracker, message.wParam);
            break;
          default:
            TranslateMessage(&message);  // letters come back as characters: mnemonics
        }
        break;
      case WM_CHAR: case WM_SYSCHAR: HandleCharacter(tracker, static_cast<int>(message.wParam)); break;
      case WM_KEYUP: case WM_SYSKEYUP: break;
      case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK: case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
        if (HandleSystemBoxPress(tracker, message)) ignoreRelease = true;
        break;
      case WM_RBUTTONDOWN: break;
      case WM_LBUTTONUP: case WM_NCLBUTTONUP: case WM_RBUTTONUP:
        if (message.message == WM_RBUTTONUP && !rightButton) break;
        if (ignoreRelease) ignoreRelease = false;
        else HandleClick(tracker, message.pt);
        break;
      case WM_MOUSEMOVE: HandleMouseMove(tracker, message.pt); break;
      default:
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
  }
  ClosePopup(tracker);
  CurrentTracker() = nullptr;
  if (Window* window = FindWindowObject(tracker.owner); window && !tracker.standalone) {
    window->menuHighlight = -1;
    window->systemBoxHighlight = false;
    window->frameDirty = true;
  }
  if (!IsWindow(tracker.owner)) return;
  SendMessage(tracker.owner, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
  if (tracker.haveChoice)
    PostMessage(tracker.owner, tracker.chosenSystem ? WM_SYSCOMMAND : WM_COMMAND, tracker.chosen, 0);
}

}  // namespace

HMENU MenuShownIn(HWND window) {
  const Tracker* tracker = CurrentTracker();
  return tracker && window && tracker->popupWindow == window ? tracker->popup : nullptr;
}

const SystemClass kPopupMenuClass{kPopupClassName, PopupProc, CS_SAVEBITS, false};

void TrackWindowMenu(HWND owner, int start, bool openPopup, bool byMouse) {
  Window* window = FindWindowObject(owner);
  if (!window || window->IsChild() || CurrentTracker()) return;
  Tracker tracker;
  tracker.owner = owner;
  tracker.bar = FindMenu(window->menu) ? window->menu : nullptr;
  tracker.system = HasSystemMenu(*window) ? GetSystemMenu(owner, FALSE) : nullptr;
  if (!tracker.bar && !tracker.system) return;
  // Without a system menu the bar's first item stands in for its box; without a bar, the box.
  if (start == kSystemMenuPosition && !tracker.system) start = 0;
  if (start != kSystemMenuPosition && !tracker.bar) start = kSystemMenuPosition;
  tracker.barIndex = std::max(start, kSystemMenuPosition);
  bool system = tracker.barIndex == kSystemMenuPosition;
  if (byMouse && system) {
    tracker.systemPressed = true;
    tracker.systemPressTime = static_cast<DWORD>(GetMessageTime());
  }
  CurrentTracker() = &tracker;
  if (openPopup) {
    ActivateBarItem(tracker, tracker.barIndex, byMouse);
  } else {
    InitializeTopMenu(tracker, system);
    AnnounceBarSelection(tracker, byMouse);
    RefreshBar(tracker);
  }
  RunTracking(tracker, byMouse);
}

}  // namespace platform

using namespace platform;

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT* rect) {
  Window* window = FindWindowObject(owner);
  if (!window || !FindMenu(menu) || CurrentTracker()) return FALSE;
  Tracker tracker;
  tracker.owner = owner;
  tracker.standalone = true;
  tracker.standaloneFlags = flags;
  tracker.keepOpen = rect;
  CurrentTracker() = &tracker;
  SendMessage(owner, WM_INITMENUPOPUP, MenuParam(menu), MAKELPARAM(0, IsSystemMenu(menu)));
  if (!FindMenu(menu) || !IsWindow(owner)) {
    CurrentTracker() = nullptr;
    return FALSE;
  }
  SIZE size{0, 0};
  PopupItemRects(menu, &size);
  if (flags & TPM_CENTERALIGN) x -= size.cx / 2;
  else if (flags & TPM_RIGHTALIGN) x -= size.cx;
  ShowPopup(tracker, menu, {x, y}, false);
  RunTracking(tracker, false);
  return TRUE;
}
