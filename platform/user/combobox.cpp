// The combo box, drop-down list kind: a selection field with a button that drops a list of
// items below it; items may be owner-drawn.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/user/control.h"
#include "platform/user/list_drawing.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

constexpr const char* kDropListClassName = "ComboLBox";
constexpr int kVisibleItems = 8;

struct ComboState : ControlState {
  ItemList items;
  int selected = -1;
  int itemHeight = 0;
  int fieldHeight = 0;
  bool focused = false;
  HWND dropped = nullptr;  // the list window while the list is down
  int highlight = -1;      // the item marked in the dropped list
  HFONT font = nullptr;
};

bool OwnerDrawn(const Window& window) { return window.style & CBS_OWNERDRAWFIXED; }
bool KeepsStrings(const Window& window) { return !OwnerDrawn(window) || (window.style & CBS_HASSTRINGS); }

void Measure(HWND handle, ComboState& s) {
  if (s.itemHeight > 0) return;
  int height = FontLineHeight(s.font);
  bool owner = OwnerDrawn(*FindWindowObject(handle));
  s.fieldHeight = owner ? MeasureOwnerItem(handle, ODT_COMBOBOX, static_cast<UINT>(-1), height) : height;
  s.itemHeight = owner ? MeasureOwnerItem(handle, ODT_COMBOBOX, 0, height) : height;
}

void Select(HWND handle, ComboState& s, int index, bool byUser) {
  if (!s.items.Valid(index)) index = -1;
  bool changed = index != s.selected;
  s.selected = index;
  InvalidateRect(handle, nullptr, TRUE);
  if (byUser && changed) NotifyParent(handle, CBN_SELCHANGE);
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
  int rows = std::clamp(s.items.Count(), 1, kVisibleItems);
  s.highlight = s.selected;
  s.dropped = CreateWindowEx(0, kDropListClassName, "", WS_POPUP | WS_BORDER, frame.left, frame.bottom,
                             frame.right - frame.left, rows * s.itemHeight + 2, handle, nullptr,
                             nullptr, nullptr);
  // The list belongs to this combo box: its painting and clicks come back here.
  SetWindowWord(s.dropped, GWW_ID, 0);
  FindWindowObject(s.dropped)->owner = handle;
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
  OwnerDraw owner{OwnerDrawn(window), handle, ODT_COMBOBOX};
  DrawListItem(dc, s.items, s.selected, field, s.focused, s.focused, window.style & WS_DISABLED,
               s.font, owner);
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
      for (int i = 0, y = 0; i < s.items.Count() && y < client.bottom; ++i, y += s.itemHeight)
        DrawListItem(dc, s.items, i, {0, y, client.right, y + s.itemHeight}, i == s.highlight,
                     false, false, s.font, owner);
      EndPaint(list, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return 3;  // MA_NOACTIVATE
    case WM_LBUTTONUP: {
      int index = static_cast<short>(HIWORD(lParam)) / std::max(s.itemHeight, 1);
      if (s.items.Valid(index)) Select(combo, s, index, true);
      CloseList(combo, s);
      return 0;
    }
    default:
      return DefWindowProc(list, message, wParam, lParam);
  }
}

ListItem ItemFrom(const Window& window, LPARAM lParam) {
  if (KeepsStrings(window)) return {lParam ? reinterpret_cast<LPCSTR>(lParam) : "", 0};
  return {"", static_cast<DWORD>(lParam)};
}

}  // namespace

void RegisterComboClasses() {
  WNDCLASS info{};
  info.style = CS_SAVEBITS;
  info.lpfnWndProc = DropListProc;
  info.lpszClassName = kDropListClassName;
  RegisterClass(&info);
}

LRESULT CALLBACK ComboBoxWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  ComboState& s = ControlStateOf<ComboState>(handle);
  s.items.SetSorted(window->style & CBS_SORT);
  switch (message) {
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
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(handle, &paint);
      PaintField(handle, dc);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(wParam));
      if (!OwnerDrawn(*window)) {
        s.itemHeight = 0;
        Measure(handle, s);
        SetWindowPos(handle, nullptr, 0, 0, window->rect.right - window->rect.left, s.fieldHeight + 4,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return static_cast<LRESULT>(reinterpret_cast<std::uintptr_t>(s.font));
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      s.focused = message == WM_SETFOCUS;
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
      int last = s.items.Count() - 1;
      int at = s.dropped ? s.highlight : s.selected;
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
      if (s.dropped) {
        s.highlight = at;
        InvalidateRect(s.dropped, nullptr, TRUE);
      } else {
        Select(handle, s, at, true);
      }
      return 0;
    }
    case WM_CHAR: {
      if (wParam < ' ' || !KeepsStrings(*window)) return 0;
      int found = s.items.Find(s.selected, std::string(1, static_cast<char>(wParam)), false);
      if (found >= 0) Select(handle, s, found, true);
      return 0;
    }
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      int index = message == CB_ADDSTRING ? s.items.Add(ItemFrom(*window, lParam))
                                          : s.items.Insert(static_cast<short>(wParam), ItemFrom(*window, lParam));
      if (index >= 0 && s.selected >= index) ++s.selected;
      InvalidateRect(handle, nullptr, TRUE);
      return index < 0 ? CB_ERR : index;
    }
    case CB_DELETESTRING: {
      int index = static_cast<short>(wParam);
      int left = s.items.Remove(index);
      if (left < 0) return CB_ERR;
      if (s.selected == index) s.selected = -1;
      else if (s.selected > index) --s.selected;
      InvalidateRect(handle, nullptr, TRUE);
      return left;
    }
    case CB_RESETCONTENT:
      CloseList(handle, s);
      s.items.Clear();
      s.selected = -1;
      InvalidateRect(handle, nullptr, TRUE);
      return 0;
    case CB_SETCURSEL: {
      int index = static_cast<short>(wParam);
      Select(handle, s, index, false);
      return s.items.Valid(index) ? index : CB_ERR;
    }
    case CB_GETCURSEL:
      return s.selected;
    case CB_GETCOUNT:
      return s.items.Count();
    case CB_GETLBTEXT: {
      int index = static_cast<short>(wParam);
      if (!s.items.Valid(index) || !lParam) return CB_ERR;
      if (!KeepsStrings(*window)) {
        std::memcpy(reinterpret_cast<void*>(lParam), &s.items.At(index).data, sizeof(DWORD));
        return sizeof(DWORD);
      }
      const std::string& text = s.items.At(index).text;
      std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
      return static_cast<LRESULT>(text.size());
    }
    case CB_GETLBTEXTLEN: {
      int index = static_cast<short>(wParam);
      if (!s.items.Valid(index)) return CB_ERR;
      return KeepsStrings(*window) ? static_cast<LRESULT>(s.items.At(index).text.size()) : sizeof(DWORD);
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
    case CB_SELECTSTRING: {
      if (!lParam || !KeepsStrings(*window)) return CB_ERR;
      int found = s.items.Find(static_cast<short>(wParam), reinterpret_cast<LPCSTR>(lParam),
                               message == CB_FINDSTRINGEXACT);
      if (found >= 0 && message == CB_SELECTSTRING) Select(handle, s, found, false);
      return found < 0 ? CB_ERR : found;
    }
    case CB_GETITEMDATA: {
      int index = static_cast<short>(wParam);
      return s.items.Valid(index) ? static_cast<LRESULT>(s.items.At(index).data) : CB_ERR;
    }
    case CB_SETITEMDATA: {
      int index = static_cast<short>(wParam);
      if (!s.items.Valid(index)) return CB_ERR;
      s.items.At(index).data = static_cast<DWORD>(lParam);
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

}  // namespace platform
