// The combo box, drop-down list kind: a selection field with a button that drops a list of
// items below it, scrolled when the items are more than it shows; items may be owner-drawn.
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

constexpr const char* kDropListClassName = "ComboLBox";
constexpr int kVisibleItems = 8;

struct ComboState : ControlState {
  ListContent content;
  int itemHeight = 0;
  int fieldHeight = 0;
  bool focused = false;
  HWND dropped = nullptr;  // the list window while the list is down
  int highlight = -1;      // the item marked in the dropped list
  int dropTop = 0;         // the first item the dropped list shows
  int dropRows = 1;        // how many items the dropped list shows
  HFONT font = nullptr;
  TypedCharacter typed;    // the bytes of a character typed to find an item
};

bool OwnerDrawn(const Window& window) { return window.style & CBS_OWNERDRAWFIXED; }
bool KeepsStrings(const Window& window) { return !OwnerDrawn(window) || (window.style & CBS_HASSTRINGS); }
bool Disabled(const Window& window) { return window.style & WS_DISABLED; }

// Measures the field and the items once; an owner-drawn combo box asks its owner for each.
void Measure(HWND handle, ComboState& s) {
  if (s.itemHeight > 0) return;
  int height = FontLineHeight(s.font);
  bool owner = OwnerDrawn(*FindWindowObject(handle));
  s.fieldHeight = owner ? MeasureOwnerItem(handle, ODT_COMBOBOX, static_cast<UINT>(-1), height) : height;
  s.itemHeight = owner ? MeasureOwnerItem(handle, ODT_COMBOBOX, 0, height) : height;
}

void Select(HWND handle, ComboState& s, int index, bool byUser) {
  if (!s.content.items.Valid(index)) index = -1;
  bool changed = index != s.content.selected;
  s.content.selected = index;
  InvalidateRect(handle, nullptr, TRUE);
  if (byUser && changed) NotifyParent(handle, CBN_SELCHANGE);
}

// Scrolls the dropped list to show TOP first (kept within the items) and paints it again.
void ScrollDropList(ComboState& s, int top) {
  s.dropTop = std::clamp(top, 0, std::max(0, s.content.items.Count() - s.dropRows));
  SetScrollPos(s.dropped, SB_VERT, s.dropTop, TRUE);
  InvalidateRect(s.dropped, nullptr, TRUE);
}

// Marks item TO in the dropped list: scrolls it into view, or draws the two items that changed.
void MoveHighlight(HWND handle, ComboState& s, int to) {
  int from = s.highlight;
  s.highlight = to;
  if (to >= 0 && (to < s.dropTop || to >= s.dropTop + s.dropRows)) {
    ScrollDropList(s, to < s.dropTop ? to : to - s.dropRows + 1);
    return;
  }
  std::vector<ItemStep> steps = SelectionSteps(from, to, false);
  if (steps.empty()) return;
  RECT client;
  GetClientRect(s.dropped, &client);
  OwnerDraw owner{OwnerDrawn(*FindWindowObject(handle)), handle, ODT_COMBOBOX};
  HDC dc = GetDC(s.dropped);
  for (const ItemStep& step : steps) {
    int y = (step.index - s.dropTop) * s.itemHeight;
    if (step.index < s.dropTop || y >= client.bottom) continue;
    DrawListItem(dc, s.content.items, step.index, {0, y, client.right, y + s.itemHeight}, step.action,
                 {step.selected, step.focused, false}, s.font, owner);
  }
  ReleaseDC(s.dropped, dc);
}

void CloseList(HWND handle, ComboState& s) {
  if (!s.dropped) return;
  HWND list = s.dropped;
  s.dropped = nullptr;
  DestroyWindow(list);
  NotifyParent(handle, CBN_CLOSEUP);
}

void OpenList(HWND handle, ComboState& s) {
  if (s.dropped) return;
  NotifyParent(handle, CBN_DROPDOWN);
  Measure(handle, s);
  RECT frame;
  GetWindowRect(handle, &frame);
  int count = s.content.items.Count();
  s.dropRows = std::clamp(count, 1, kVisibleItems);
  bool scrolled = count > s.dropRows;
  s.highlight = s.content.selected;
  s.dropped = CreateWindowEx(0, kDropListClassName, "", WS_POPUP | WS_BORDER | (scrolled ? WS_VSCROLL : 0),
                             frame.left, frame.bottom, frame.right - frame.left,
                             s.dropRows * s.itemHeight + 2, handle, nullptr, nullptr, nullptr);
  // The list belongs to this combo box: its painting and clicks come back here.
  SetWindowWord(s.dropped, GWW_ID, 0);
  FindWindowObject(s.dropped)->owner = handle;
  if (scrolled) SetScrollRange(s.dropped, SB_VERT, 0, count - s.dropRows, FALSE);
  // The selection shows in the middle of the list when it can.
  ScrollDropList(s, s.highlight - s.dropRows / 2);
  ShowWindow(s.dropped, SW_SHOWNA);
}

void PaintField(HWND handle, HDC dc) {
  Window& window = *FindWindowObject(handle);
  ComboState& s = ControlStateOf<ComboState>(handle);
  Measure(handle, s);
  RECT r;
  GetClientRect(handle, &r);
  FillRect(dc, &r, ControlColors(handle, dc, CTLCOLOR_EDIT));
  int button = GetSystemMetrics(SM_CXVSCROLL);
  RECT field{1, 1, r.right - button - 1, r.bottom - 1};
  FrameRect(dc, &r, SystemColorBrush(COLOR_WINDOWFRAME));
  // The field shows the selection, marked while the combo box has the focus. An owner-drawn
  // field with nothing selected is asked only for the focus rectangle, as item -1.
  OwnerDraw owner{OwnerDrawn(window), handle, ODT_COMBOBOX};
  ItemLook look{s.focused, s.focused, Disabled(window)};
  if (s.content.selected >= 0 || !owner.enabled)
    DrawListItem(dc, s.content.items, s.content.selected, field, ODA_DRAWENTIRE, look, s.font, owner);
  else if (s.focused)
    DrawListItem(dc, s.content.items, -1, field, ODA_FOCUS, {false, true, look.disabled}, s.font, owner);
  RECT box{r.right - button, 0, r.right, r.bottom};
  FillRect(dc, &box, SystemColorBrush(COLOR_BTNFACE));
  FrameRect(dc, &box, SystemColorBrush(COLOR_WINDOWFRAME));
  int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  for (int i = 0; i < 4; ++i) {
    RECT row{cx - 3 + i, cy - 2 + i, cx + 4 - i, cy - 1 + i};
    FillRect(dc, &row, SystemColorBrush(COLOR_BTNTEXT));
  }
}

LRESULT CALLBACK DropListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(list);
  HWND combo = window ? window->owner : nullptr;
  if (!FindWindowObject(combo)) return DefWindowProc(list, message, wParam, lParam);
  ComboState& s = ControlStateOf<ComboState>(combo);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(list, &paint);
      RECT client;
      GetClientRect(list, &client);
      FillRect(dc, &client, SystemColorBrush(COLOR_WINDOW));
      OwnerDraw owner{OwnerDrawn(*FindWindowObject(combo)), combo, ODT_COMBOBOX};
      for (int i = s.dropTop, y = 0; i < s.content.items.Count() && y < client.bottom; ++i, y += s.itemHeight)
        DrawListItem(dc, s.content.items, i, {0, y, client.right, y + s.itemHeight}, ODA_DRAWENTIRE,
                     {i == s.highlight, false, false}, s.font, owner);
      EndPaint(list, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_VSCROLL:
      switch (wParam) {
        case SB_LINEUP: ScrollDropList(s, s.dropTop - 1); break;
        case SB_LINEDOWN: ScrollDropList(s, s.dropTop + 1); break;
        case SB_PAGEUP: ScrollDropList(s, s.dropTop - s.dropRows); break;
        case SB_PAGEDOWN: ScrollDropList(s, s.dropTop + s.dropRows); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: ScrollDropList(s, static_cast<short>(LOWORD(lParam))); break;
        default: break;
      }
      return 0;
    case WM_MOUSEMOVE: {
      // The mark follows the pointer over the list.
      int index = s.dropTop + static_cast<short>(HIWORD(lParam)) / std::max(s.itemHeight, 1);
      if (s.content.items.Valid(index) && index != s.highlight) MoveHighlight(combo, s, index);
      return 0;
    }
    case WM_LBUTTONUP: {
      int index = s.dropTop + static_cast<short>(HIWORD(lParam)) / std::max(s.itemHeight, 1);
      if (s.content.items.Valid(index)) Select(combo, s, index, true);
      CloseList(combo, s);
      return 0;
    }
    default:
      return DefWindowProc(list, message, wParam, lParam);
  }
}

LRESULT CALLBACK ComboBoxWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  ComboState& s = ControlStateOf<ComboState>(handle);
  s.content.items.SetSorted(window->style & CBS_SORT);
  if (ItemMessage item = kComboBoxItemMessages.Meaning(message); item != ItemMessage::None) {
    if (item == ItemMessage::Reset) CloseList(handle, s);
    ItemReply reply = HandleItemMessage(kComboBoxItemMessages, item, s.content, wParam, lParam, KeepsStrings(*window));
    if (reply.itemsChanged || (reply.selectionSet && reply.previousSelection != s.content.selected))
      InvalidateRect(handle, nullptr, TRUE);
    return reply.result;
  }
  switch (message) {
    case WM_NCCREATE:
      // The scroll bar styles are meant for the dropped list, which takes a bar when its items
      // do not fit; the closed field never shows one.
      window->style &= ~(WS_VSCROLL | WS_HSCROLL);
      return DefWindowProc(handle, message, wParam, lParam);
    case WM_CREATE: {
      // The control is as high as its selection field; the template's height is for the list.
      Measure(handle, s);
      RECT frame = window->rect;
      SetWindowPos(handle, nullptr, 0, 0, frame.right - frame.left, s.fieldHeight + 4,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_PAINT:
      return PaintControl(handle, PaintField);
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s.font = FontOfMessage(wParam);
      if (!OwnerDrawn(*window)) {
        s.itemHeight = 0;
        Measure(handle, s);
        SetWindowPos(handle, nullptr, 0, 0, window->rect.right - window->rect.left, s.fieldHeight + 4,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return FontAnswer(s.font);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      // The text of a drop-down list is the selected item's.
      const ItemList& items = s.content.items;
      std::string text = KeepsStrings(*window) && items.Valid(s.content.selected) ? items.At(s.content.selected).text : "";
      if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
      if (!lParam || wParam == 0) return 0;
      LPSTR buffer = reinterpret_cast<LPSTR>(lParam);
      lstrcpyn(buffer, text.c_str(), static_cast<int>(std::min<WPARAM>(wParam, 0x7FFF)));
      return lstrlen(buffer);
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
      s.typed.Reset();
      if (!s.focused) CloseList(handle, s);
      InvalidateRect(handle, nullptr, TRUE);
      NotifyParent(handle, s.focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(handle);
      if (!IsWindow(handle)) return 0;
      if (s.dropped) CloseList(handle, s);
      else OpenList(handle, s);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_DOWN || wParam == VK_UP) {
        if (s.dropped) CloseList(handle, s);
        else OpenList(handle, s);
        return 0;
      }
      return DefWindowProc(handle, message, wParam, lParam);
    case WM_KEYDOWN: {
      int last = s.content.items.Count() - 1;
      int at = s.dropped ? s.highlight : s.content.selected;
      switch (wParam) {
        case VK_F4:
          if (s.dropped) CloseList(handle, s);
          else OpenList(handle, s);
          return 0;
        case VK_RETURN: case VK_ESCAPE:
          if (s.dropped) {
            if (wParam == VK_RETURN) Select(handle, s, s.highlight, true);
            CloseList(handle, s);
          }
          return 0;
        case VK_UP: at = std::max(at - 1, 0); break;
        case VK_DOWN: at = std::min(at + 1, last); break;
        case VK_HOME: at = 0; break;
        case VK_END: at = last; break;
        case VK_PRIOR: at = std::max(at - kVisibleItems + 1, 0); break;
        case VK_NEXT: at = std::min(at + kVisibleItems - 1, last); break;
        default: return 0;
      }
      if (last < 0) return 0;
      if (s.dropped) MoveHighlight(handle, s, at);
      else Select(handle, s, at, true);
      return 0;
    }
    case WM_CHAR: {
      // A typed character selects the next item that begins with it.
      std::string typed = wParam <= 0xFF ? s.typed.Take(static_cast<unsigned char>(wParam)) : "";
      if (typed.empty() || static_cast<unsigned char>(typed[0]) < ' ' || !KeepsStrings(*window)) return 0;
      int found = s.content.items.Find(s.dropped ? s.highlight : s.content.selected, typed, false);
      if (found < 0) return 0;
      if (s.dropped) MoveHighlight(handle, s, found);
      else Select(handle, s, found, true);
      return 0;
    }
    case CB_SHOWDROPDOWN:
      if (wParam) OpenList(handle, s);
      else CloseList(handle, s);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s.dropped != nullptr;
    case WM_DESTROY:
      CloseList(handle, s);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

const SystemClass kComboBoxClass{"ComboBox", ComboBoxWindowProc, CS_DBLCLKS, true};
const SystemClass kComboDropListClass{kDropListClassName, DropListProc, CS_SAVEBITS, false};

}  // namespace platform
