// The list box control: one selection, sorted or not, with a vertical scroll bar, keyboard and
// mouse selection, notifications and owner-drawn items. Made with WS_HSCROLL, a list of texts
// also scrolls sideways when its widest item is wider than the list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/ansi_characters.h"
#include "platform/user/control.h"
#include "platform/user/list_drawing.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

struct ListBoxState : ControlState {
  ListContent content;
  int top = 0;
  int itemHeight = 0;  // 0 until measured
  bool focused = false;
  bool scrollBar = false;  // made with WS_VSCROLL: the bar shows when the items overflow
  bool sideways = false;   // made with WS_HSCROLL: the bar shows when an item is too wide
  int left = 0;            // pixels scrolled sideways
  int widest = 0;          // the width of the widest item's text, in pixels
  HFONT font = nullptr;
  TypedCharacter typed;  // the bytes of a character typed to find an item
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

int TextWidth(HWND handle, const ListBoxState& s, const std::string& text) {
  HDC dc = GetDC(handle);
  HFONT old = SelectObject(dc, FontOrSystem(s.font));
  int width = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
  SelectObject(dc, old);
  ReleaseDC(handle, dc);
  return width;
}

// Measures the widest item again, for a list that scrolls sideways.
void MeasureWidest(HWND handle, ListBoxState& s) {
  s.widest = 0;
  if (!s.sideways) return;
  for (int i = 0; i < s.content.items.Count(); ++i)
    s.widest = std::max(s.widest, TextWidth(handle, s, s.content.items.At(i).text));
}

int VisibleRows(HWND handle, ListBoxState& s) {
  RECT r;
  GetClientRect(handle, &r);
  return std::max(1, static_cast<int>(r.bottom) / ItemHeight(handle, s));
}

// Keeps the top index and the scroll bar in step with the items, and paints the list again.
void UpdateScrolling(HWND handle, ListBoxState& s) {
  int rows = VisibleRows(handle, s);
  int last = std::max(0, s.content.items.Count() - rows);
  s.top = std::clamp(s.top, 0, last);
  if (s.scrollBar) {
    bool keep = FindWindowObject(handle)->style & LBS_DISABLENOSCROLL;
    SetScrollRange(handle, SB_VERT, 0, last > 0 || keep ? std::max(last, 1) : 0, TRUE);
    SetScrollPos(handle, SB_VERT, s.top, TRUE);
  }
  if (s.sideways) {
    RECT client;
    GetClientRect(handle, &client);
    int beyond = std::max(0, s.widest + 2 * kListTextMargin - static_cast<int>(client.right));
    s.left = std::clamp(s.left, 0, beyond);
    SetScrollRange(handle, SB_HORZ, 0, beyond, TRUE);  // a range of 0 hides the bar
    SetScrollPos(handle, SB_HORZ, s.left, TRUE);
  }
  InvalidateRect(handle, nullptr, TRUE);
}

// Scrolls item INDEX into view; returns true when the list had to move (it is then painted
// again whole).
bool ScrollIntoView(HWND handle, ListBoxState& s, int index) {
  int rows = VisibleRows(handle, s);
  int top = s.top;
  if (index < top) top = index;
  else if (index >= top + rows) top = index - rows + 1;
  if (top == s.top) return false;
  s.top = top;
  UpdateScrolling(handle, s);
  return true;
}

// Draws the items of STEPS again at once, those in view.
void DrawSteps(HWND handle, ListBoxState& s, const std::vector<ItemStep>& steps) {
  Window& window = *FindWindowObject(handle);
  if (steps.empty() || !IsWindowVisible(handle)) return;
  RECT client;
  GetClientRect(handle, &client);
  int height = ItemHeight(handle, s);
  OwnerDraw owner{OwnerDrawn(window), handle, ODT_LISTBOX};
  bool disabled = window.style & WS_DISABLED;
  HDC dc = GetDC(handle);
  for (const ItemStep& step : steps) {
    int y = (step.index - s.top) * height;
    if (step.index < s.top || y >= client.bottom) continue;
    DrawListItem(dc, s.content.items, step.index, {-s.left, y, client.right, y + height}, step.action,
                 {step.selected, step.focused, disabled}, s.font, owner);
  }
  ReleaseDC(handle, dc);
}

// Shows that the selection moved from FROM to the item now selected: scrolls it into view and
// draws the two items again; tells the parent when BY_USER and the list notifies.
void SelectionMoved(HWND handle, ListBoxState& s, int from, bool byUser) {
  int to = s.content.selected;
  if (to < 0 || !ScrollIntoView(handle, s, to)) DrawSteps(handle, s, SelectionSteps(from, to, s.focused));
  if (byUser && from != to && Notifies(*FindWindowObject(handle))) NotifyParent(handle, LBN_SELCHANGE);
}

// Selects INDEX (-1 or a bad index: nothing).
void Select(HWND handle, ListBoxState& s, int index, bool byUser) {
  int from = s.content.selected;
  s.content.selected = s.content.items.Valid(index) ? index : -1;
  SelectionMoved(handle, s, from, byUser);
}

int IndexAt(HWND handle, ListBoxState& s, int y) {
  int index = s.top + y / ItemHeight(handle, s);
  return s.content.items.Valid(index) ? index : -1;
}

void Paint(HWND handle, HDC dc) {
  Window& window = *FindWindowObject(handle);
  ListBoxState& s = ControlStateOf<ListBoxState>(handle);
  RECT client;
  GetClientRect(handle, &client);
  FillRect(dc, &client, ControlColors(handle, dc, CTLCOLOR_LISTBOX));
  int height = ItemHeight(handle, s);
  OwnerDraw owner{OwnerDrawn(window), handle, ODT_LISTBOX};
  int selected = s.content.selected;
  for (int i = s.top, y = 0; i < s.content.items.Count() && y < client.bottom; ++i, y += height)
    DrawListItem(dc, s.content.items, i, {-s.left, y, client.right, y + height}, ODA_DRAWENTIRE,
                 {i == selected, s.focused && i == selected, (window.style & WS_DISABLED) != 0}, s.font,
                 owner);
}

LRESULT CALLBACK ListBoxWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  ListBoxState& s = ControlStateOf<ListBoxState>(handle);
  s.content.items.SetSorted(window->style & LBS_SORT);
  if (ItemMessage item = kListBoxItemMessages.Meaning(message); item != ItemMessage::None) {
    ItemReply reply = HandleItemMessage(kListBoxItemMessages, item, s.content, wParam, lParam, KeepsStrings(*window));
    if (reply.itemsChanged && s.sideways) {
      if (item == ItemMessage::Add || item == ItemMessage::Insert)
        s.widest = std::max(s.widest, TextWidth(handle, s, s.content.items.At(static_cast<int>(reply.result)).text));
      else
        MeasureWidest(handle, s);
    }
    if (reply.itemsChanged) UpdateScrolling(handle, s);
    else if (reply.selectionSet) SelectionMoved(handle, s, reply.previousSelection, false);
    return reply.result;
  }
  switch (message) {
    case WM_CREATE:
      s.scrollBar = window->style & WS_VSCROLL;
      s.sideways = (window->style & WS_HSCROLL) && KeepsStrings(*window) && !OwnerDrawn(*window);
      if (window->style & WS_HSCROLL) SetScrollRange(handle, SB_HORZ, 0, 0, FALSE);
      UpdateScrolling(handle, s);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT:
      return PaintControl(handle, Paint);
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s.font = FontOfMessage(wParam);
      if (!OwnerDrawn(*window)) s.itemHeight = 0;
      MeasureWidest(handle, s);
      UpdateScrolling(handle, s);
      return 0;
    case WM_GETFONT:
      return FontAnswer(s.font);
    case WM_SIZE:
      UpdateScrolling(handle, s);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      s.typed.Reset();
      if (s.content.selected >= 0) DrawSteps(handle, s, {{s.content.selected, ODA_FOCUS, true, s.focused}});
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
        case SB_BOTTOM: s.top = s.content.items.Count(); break;
        case SB_THUMBPOSITION: case SB_THUMBTRACK: s.top = static_cast<short>(LOWORD(lParam)); break;
        default: return 0;
      }
      UpdateScrolling(handle, s);
      return 0;
    }
    case WM_HSCROLL: {
      if (!s.sideways) return 0;
      RECT client;
      GetClientRect(handle, &client);
      int step = std::max(1, FontLineHeight(s.font) / 2);
      switch (wParam) {
        case SB_LINEUP: s.left -= step; break;
        case SB_LINEDOWN: s.left += step; break;
        case SB_PAGEUP: s.left -= client.right; break;
        case SB_PAGEDOWN: s.left += client.right; break;
        case SB_TOP: s.left = 0; break;
        case SB_BOTTOM: s.left = s.widest; break;
        case SB_THUMBPOSITION: case SB_THUMBTRACK: s.left = static_cast<short>(LOWORD(lParam)); break;
        default: return 0;
      }
      UpdateScrolling(handle, s);
      return 0;
    }
    case WM_KEYDOWN: {
      int rows = VisibleRows(handle, s);
      int last = s.content.items.Count() - 1;
      int at = s.content.selected;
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
      // A typed character selects the next item that begins with it.
      std::string typed = wParam <= 0xFF ? s.typed.Take(static_cast<unsigned char>(wParam)) : "";
      if (typed.empty() || static_cast<unsigned char>(typed[0]) < ' ' || !KeepsStrings(*window)) return 0;
      int found = s.content.items.Find(s.content.selected, typed, false);
      if (found >= 0) Select(handle, s, found, true);
      return 0;
    }
    case LB_GETTOPINDEX:
      return s.top;
    case LB_SETTOPINDEX:
      if (!s.content.items.Valid(static_cast<short>(wParam))) return LB_ERR;
      s.top = static_cast<short>(wParam);
      UpdateScrolling(handle, s);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

const SystemClass kListBoxClass{"ListBox", ListBoxWindowProc, CS_DBLCLKS, true};

}  // namespace platform
