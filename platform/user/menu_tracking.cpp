// Menu tracking: the modal loop that runs while the menu bar is selected or a popup is open,
// and the popup menu window.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/user/control.h"
#include "platform/user/menu.h"
#include "platform/user/window_manager.h"

namespace platform {

HFONT MenuFont();

namespace {

constexpr const char* kPopupClassName = "#32768";
constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 8;

bool Selectable(const MenuItem& item) { return !(item.flags & MF_SEPARATOR); }
bool Enabled(const MenuItem& item) { return !(item.flags & (MF_GRAYED | MF_DISABLED)); }

struct Tracker {
  HWND owner = nullptr;
  HMENU bar = nullptr;
  int barIndex = 0;
  HWND popupWindow = nullptr;
  HMENU popup = nullptr;
  int selected = -1;
  bool done = false;
  UINT chosen = 0;
  bool haveChoice = false;
};

Tracker*& CurrentTracker() {
  static Tracker* tracker = nullptr;
  return tracker;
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
      RECT mark{r.left + 4, r.top, r.left + 18, r.bottom};
      DrawText(dc, "\xD7", 1, &mark, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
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
      return 3;  // MA_NOACTIVATE: the owner stays active
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

void RefreshBar(Tracker& tracker) {
  if (Window* window = FindWindowObject(tracker.owner)) {
    window->menuHighlight = tracker.barIndex;
    window->frameDirty = true;
  }
}

void ClosePopup(Tracker& tracker) {
  if (tracker.popupWindow) DestroyWindow(tracker.popupWindow);
  tracker.popupWindow = nullptr;
  tracker.popup = nullptr;
  tracker.selected = -1;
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
      tracker.selected = at;
      InvalidateRect(tracker.popupWindow, nullptr, TRUE);
      return;
    }
  }
}

void OpenPopup(Tracker& tracker, bool selectFirst) {
  ClosePopup(tracker);
  HMENU popup = GetSubMenu(tracker.bar, tracker.barIndex);
  RefreshBar(tracker);
  if (!popup) return;
  SendMessage(tracker.owner, WM_INITMENUPOPUP, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(popup)),
              MAKELPARAM(tracker.barIndex, FALSE));
  if (!FindMenu(popup)) return;
  tracker.popup = popup;
  Window* owner = FindWindowObject(tracker.owner);
  std::vector<RECT> bar = MenuBarItemRects(*owner);
  if (tracker.barIndex >= static_cast<int>(bar.size())) return;
  SIZE size{0, 0};
  PopupItemRects(popup, &size);
  int x = owner->rect.left + bar[tracker.barIndex].left;
  int y = owner->rect.top + bar[tracker.barIndex].bottom + 1;
  tracker.popupWindow = CreateWindowEx(0, kPopupClassName, "", WS_POPUP | WS_BORDER, x, y, size.cx,
                                       size.cy, tracker.owner, nullptr, nullptr, nullptr);
  ShowWindow(tracker.popupWindow, SW_SHOWNA);
  if (selectFirst) MoveSelection(tracker, 1);
}

void Choose(Tracker& tracker, const MenuItem& item) {
  tracker.done = true;
  if (!Enabled(item) || (item.flags & (MF_POPUP | MF_SEPARATOR))) return;
  tracker.chosen = item.id;
  tracker.haveChoice = true;
}

// Acts on a bar item: a popup opens, a command on the bar itself is chosen.
void ActivateBarItem(Tracker& tracker, int index) {
  Menu* bar = FindMenu(tracker.bar);
  if (!bar || index < 0 || index >= static_cast<int>(bar->items.size())) return;
  tracker.barIndex = index;
  const MenuItem& item = bar->items[index];
  if (item.flags & MF_POPUP) OpenPopup(tracker, true);
  else Choose(tracker, item);
}

void MoveOnBar(Tracker& tracker, int step) {
  Menu* bar = FindMenu(tracker.bar);
  if (!bar || bar->items.empty()) return;
  int count = static_cast<int>(bar->items.size());
  tracker.barIndex = ((tracker.barIndex + step) % count + count) % count;
  if (tracker.popupWindow) OpenPopup(tracker, true);
  else RefreshBar(tracker);
}

void HandleKey(Tracker& tracker, UINT key) {
  Menu* popup = FindMenu(tracker.popup);
  switch (key) {
    case VK_MENU: case VK_F10: tracker.done = true; break;
    case VK_ESCAPE:
      if (tracker.popupWindow) ClosePopup(tracker);
      else tracker.done = true;
      break;
    case VK_LEFT: MoveOnBar(tracker, -1); break;
    case VK_RIGHT: MoveOnBar(tracker, 1); break;
    case VK_DOWN:
      if (tracker.popupWindow) MoveSelection(tracker, 1);
      else OpenPopup(tracker, true);
      break;
    case VK_UP:
      if (tracker.popupWindow) MoveSelection(tracker, -1);
      break;
    case VK_RETURN:
      if (popup && tracker.selected >= 0) Choose(tracker, popup->items[tracker.selected]);
      else if (!tracker.popupWindow) ActivateBarItem(tracker, tracker.barIndex);
      break;
    default: break;
  }
}

void HandleCharacter(Tracker& tracker, int character) {
  if (Menu* popup = FindMenu(tracker.popup)) {
    for (const MenuItem& item : popup->items)
      if (Selectable(item) && MnemonicOf(item.text) == std::tolower(character)) {
        Choose(tracker, item);
        return;
      }
    MessageBeep(0);
    return;
  }
  int index = MenuBarItemForMnemonic(tracker.owner, character);
  if (index >= 0) ActivateBarItem(tracker, index);
  else MessageBeep(0);
}

// A click at POINT (screen): on a popup item chooses it, on a bar item opens it, elsewhere
// leaves the menu.
void HandleClick(Tracker& tracker, POINT point) {
  if (tracker.popupWindow) {
    RECT frame;
    GetWindowRect(tracker.popupWindow, &frame);
    if (PtInRect(&frame, point)) {
      POINT local = point;
      ScreenToClient(tracker.popupWindow, &local);
      std::vector<RECT> rects = PopupItemRects(tracker.popup, nullptr);
      for (std::size_t i = 0; i < rects.size(); ++i)
        if (PtInRect(&rects[i], local) && Selectable(FindMenu(tracker.popup)->items[i]))
          Choose(tracker, FindMenu(tracker.popup)->items[i]);
      return;
    }
  }
  Window* owner = FindWindowObject(tracker.owner);
  std::vector<RECT> bar = MenuBarItemRects(*owner);
  POINT local{point.x - owner->rect.left, point.y - owner->rect.top};
  for (std::size_t i = 0; i < bar.size(); ++i)
    if (PtInRect(&bar[i], local)) {
      if (static_cast<int>(i) == tracker.barIndex && tracker.popupWindow) ClosePopup(tracker), tracker.done = true;
      else ActivateBarItem(tracker, static_cast<int>(i));
      return;
    }
  tracker.done = true;
}

}  // namespace

void RegisterMenuClasses() {
  WNDCLASS info{};
  info.style = CS_SAVEBITS;
  info.lpfnWndProc = PopupProc;
  info.lpszClassName = kPopupClassName;
  RegisterClass(&info);
}

void TrackMenuBar(HWND owner, int start, bool openPopup, bool byMouse) {
  Window* window = FindWindowObject(owner);
  if (!window || !FindMenu(window->menu) || CurrentTracker()) return;
  Tracker tracker;
  tracker.owner = owner;
  tracker.bar = window->menu;
  tracker.barIndex = std::max(start, 0);
  CurrentTracker() = &tracker;
  SendMessage(owner, WM_INITMENU, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(tracker.bar)), 0);
  if (openPopup) ActivateBarItem(tracker, tracker.barIndex);
  else RefreshBar(tracker);
  bool ignoreRelease = byMouse;
  MSG message;
  while (!tracker.done && IsWindow(owner) && FindMenu(tracker.bar)) {
    if (!GetMessage(&message, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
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
      case WM_LBUTTONDOWN: case WM_NCLBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_RBUTTONDOWN: break;
      case WM_LBUTTONUP: case WM_NCLBUTTONUP:
        if (ignoreRelease) ignoreRelease = false;
        else HandleClick(tracker, message.pt);
        break;
      default:
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
  }
  ClosePopup(tracker);
  CurrentTracker() = nullptr;
  if ((window = FindWindowObject(owner))) {
    window->menuHighlight = -1;
    window->frameDirty = true;
  }
  if (tracker.haveChoice) PostMessage(owner, WM_COMMAND, tracker.chosen, 0);
}

}  // namespace platform
