// The list box control: one selection, sorted or not, with a vertical scroll bar, keyboard and
// mouse selection, notifications and owner-drawn items.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/user/control.h"
#include "platform/user/list_drawing.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

struct ListBoxState : ControlState {
  ItemList items;
  int selected = -1;
  int top = 0;
  int itemHeight = 0;  // 0 until measured
  bool focused = false;
  bool scrollBar = false;  // made with WS_VSCROLL: the bar shows when the items overflow
  HFONT font = nullptr;
};

bool Notifies(const Window& window) { return window.style & LBS_NOTIFY; }
bool OwnerDrawn(const Window& window) { return window.style & LBS_OWNERDRAWFIXED; }
bool KeepsStrings(const Window& window) { return !OwnerDrawn(window) || (window.style & LBS_HASSTRINGS); }

int ItemHeight(HWND handle, ListBoxState& s) {
  if (s.itemHeight <= 0) {
    int height = FontLineHeight(s.font);
    s.itemHeight = OwnerDrawn(*FindWindowObject(handle)) ? MeasureOwnerItem(handle, ODT_LISTBOX, 0, height) : height;
  }
  return s.itemHeight;
}

int VisibleRows(HWND handle, ListBoxState& s) {
  RECT r;
  GetClientRect(handle, &r);
  return std::max(1, static_cast<int>(r.bottom) / ItemHeight(handle, s));
}

// Keeps the top index and the scroll bar in step with the items.
void UpdateScrolling(HWND handle, ListBoxState& s) {
  int rows = VisibleRows(handle, s);
  int last = std::max(0, s.items.Count() - rows);
  s.top = std::clamp(s.top, 0, last);
  if (s.scrollBar) {
    bool keep = FindWindowObject(handle)->style & LBS_DISABLENOSCROLL;
    SetScrollRange(handle, SB_VERT, 0, last > 0 || keep ? std::max(last, 1) : 0, TRUE);
    SetScrollPos(handle, SB_VERT, s.top, TRUE);
  }
  InvalidateRect(handle, nullptr, TRUE);
}

void ShowItem(HWND handle, ListBoxState& s, int index) {
  int rows = VisibleRows(handle, s);
  if (index < s.top) s.top = index;
  else if (index >= s.top + rows) s.top = index - rows + 1;
  UpdateScrolling(handle, s);
}

// Selects INDEX (-1: nothing); tells the parent when USER chose it and the list notifies.
void Select(HWND handle, ListBoxState& s, int index, bool byUser) {
  if (!s.items.Valid(index)) index = -1;
  bool changed = index != s.selected;
  s.selected = index;
  if (index >= 0) ShowItem(handle, s, index);
  InvalidateRect(handle, nullptr, TRUE);
  if (byUser && changed && Notifies(*FindWindowObject(handle))) NotifyParent(handle, LBN_SELCHANGE);
}

int IndexAt(HWND handle, ListBoxState& s, int y) {
  int index = s.top + y / ItemHeight(handle, s);
  return s.items.Valid(index) ? index : -1;
}

void Paint(HWND handle, HDC dc) {
  Window& window = *FindWindowObject(handle);
  ListBoxState& s = ControlStateOf<ListBoxState>(handle);
  RECT client;
  GetClientRect(handle, &client);
  FillRect(dc, &client, ControlColors(handle, dc, CTLCOLOR_LISTBOX));
  int height = ItemHeight(handle, s);
  OwnerDraw owner{OwnerDrawn(window), handle, ODT_LISTBOX};
  for (int i = s.top, y = 0; i < s.items.Count() && y < client.bottom; ++i, y += height)
    DrawListItem(dc, s.items, i, {0, y, client.right, y + height}, i == s.selected,
                 s.focused && i == s.selected, window.style & WS_DISABLED, s.font, owner);
}

ListItem ItemFrom(const Window& window, LPARAM lParam) {
  if (KeepsStrings(window)) return {lParam ? reinterpret_cast<LPCSTR>(lParam) : "", 0};
  return {"", static_cast<DWORD>(lParam)};
}

LRESULT CopyText(const Window& window, const ListBoxState& s, int index, LPARAM buffer) {
  if (!s.items.Valid(index) || !buffer) return LB_ERR;
  if (!KeepsStrings(window)) {
    std::memcpy(reinterpret_cast<void*>(buffer), &s.items.At(index).data, sizeof(DWORD));
    return sizeof(DWORD);
  }
  const std::string& text = s.items.At(index).text;
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

}  // namespace

LRESULT CALLBACK ListBoxWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  ListBoxState& s = ControlStateOf<ListBoxState>(handle);
  s.items.SetSorted(window->style & LBS_SORT);
  switch (message) {
    case WM_CREATE:
      s.scrollBar = window->style & WS_VSCROLL;
      UpdateScrolling(handle, s);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      Paint(handle, dc);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(wParam));
      if (!OwnerDrawn(*window)) s.itemHeight = 0;
      UpdateScrolling(handle, s);
      return 0;
    case WM_GETFONT:
      return static_cast<LRESULT>(reinterpret_cast<std::uintptr_t>(s.font));
    case WM_SIZE:
      UpdateScrolling(handle, s);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      InvalidateRect(handle, nullptr, TRUE);
      if (Notifies(*window)) NotifyParent(handle, s.focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(handle);
      if (!IsWindow(handle)) return 0;
      int index = IndexAt(handle, s, static_cast<short>(HIWORD(lParam)));
      if (index >= 0) Select(handle, s, index, true);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      int index = IndexAt(handle, s, static_cast<short>(HIWORD(lParam)));
      if (index >= 0) {
        Select(handle, s, index, true);
        if (Notifies(*window)) NotifyParent(handle, LBN_DBLCLK);
      }
      return 0;
    }
    case WM_VSCROLL: {
      int rows = VisibleRows(handle, s);
      switch (wParam) {
        case SB_LINEUP: s.top -= 1; break;
        case SB_LINEDOWN: s.top += 1; break;
        case SB_PAGEUP: s.top -= rows; break;
        case SB_PAGEDOWN: s.top += rows; break;
        case SB_TOP: s.top = 0; break;
        case SB_BOTTOM: s.top = s.items.Count(); break;
        case SB_THUMBPOSITION: case SB_THUMBTRACK: s.top = static_cast<short>(LOWORD(lParam)); break;
        default: return 0;
      }
      UpdateScrolling(handle, s);
      return 0;
    }
    case WM_KEYDOWN: {
      int rows = VisibleRows(handle, s);
      int last = s.items.Count() - 1;
      int at = s.selected;
      switch (wParam) {
        case VK_UP: at = std::max(at - 1, 0); break;
        case VK_DOWN: at = std::min(at + 1, last); break;
        case VK_PRIOR: at = std::max(at - rows + 1, 0); break;
        case VK_NEXT: at = std::min(at + rows - 1, last); break;
        case VK_HOME: at = 0; break;
        case VK_END: at = last; break;
        default: return 0;
      }
      if (last >= 0) Select(handle, s, at, true);
      return 0;
    }
    case WM_CHAR: {
      if (wParam < ' ' || !KeepsStrings(*window)) return 0;
      int found = s.items.Find(s.selected, std::string(1, static_cast<char>(wParam)), false);
      if (found >= 0) Select(handle, s, found, true);
      return 0;
    }
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      int index = message == LB_ADDSTRING ? s.items.Add(ItemFrom(*window, lParam))
                                          : s.items.Insert(static_cast<int>(static_cast<short>(wParam)), ItemFrom(*window, lParam));
      if (index >= 0 && s.selected >= index) ++s.selected;
      UpdateScrolling(handle, s);
      return index < 0 ? LB_ERR : index;
    }
    case LB_DELETESTRING: {
      int index = static_cast<short>(wParam);
      int left = s.items.Remove(index);
      if (left < 0) return LB_ERR;
      if (s.selected == index) s.selected = -1;
      else if (s.selected > index) --s.selected;
      UpdateScrolling(handle, s);
      return left;
    }
    case LB_RESETCONTENT:
      s.items.Clear();
      s.selected = -1;
      s.top = 0;
      UpdateScrolling(handle, s);
      return 0;
    case LB_SETCURSEL: {
      int index = static_cast<short>(wParam);
      Select(handle, s, index, false);
      return s.items.Valid(index) ? index : LB_ERR;
    }
    case LB_GETCURSEL:
      return s.selected;
    case LB_GETCOUNT:
      return s.items.Count();
    case LB_GETTEXT:
      return CopyText(*window, s, static_cast<short>(wParam), lParam);
    case LB_GETTEXTLEN: {
      int index = static_cast<short>(wParam);
      if (!s.items.Valid(index)) return LB_ERR;
      return KeepsStrings(*window) ? static_cast<LRESULT>(s.items.At(index).text.size()) : sizeof(DWORD);
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING: {
      if (!lParam) return LB_ERR;
      int found = s.items.Find(static_cast<short>(wParam), reinterpret_cast<LPCSTR>(lParam),
                               message == LB_FINDSTRINGEXACT);
      if (found >= 0 && message == LB_SELECTSTRING) Select(handle, s, found, false);
      return found < 0 ? LB_ERR : found;
    }
    case LB_GETITEMDATA: {
      int index = static_cast<short>(wParam);
      return s.items.Valid(index) ? static_cast<LRESULT>(s.items.At(index).data) : LB_ERR;
    }
    case LB_SETITEMDATA: {
      int index = static_cast<short>(wParam);
      if (!s.items.Valid(index)) return LB_ERR;
      s.items.At(index).data = static_cast<DWORD>(lParam);
      return 0;
    }
    case LB_GETTOPINDEX:
      return s.top;
    case LB_SETTOPINDEX:
      if (!s.items.Valid(static_cast<short>(wParam))) return LB_ERR;
      s.top = static_cast<short>(wParam);
      UpdateScrolling(handle, s);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform
