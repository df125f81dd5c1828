/*
 * Draws single list items and works out the heights and redraw steps that lists need. DrawListItem
 * either passes an item to the control's parent with WM_DRAWITEM or paints it itself, and
 * SelectionSteps names the items to draw again when the selection moves. No state is kept between
 * calls.
 */
#include "platform/user/list_drawing.h"

#include <cstdint>

#include "platform/user/control.h"
#include "platform/user/window_manager.h"

namespace platform {

int FontLineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  HFONT old = SelectObject(dc, FontOrSystem(font));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  // The old font goes back before the DC is released, so that FONT is no longer selected in it.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return tm.tmHeight;
}

int MeasureOwnerItem(HWND control, UINT type, UINT item, int defaultHeight) {
  Window* window = FindWindowObject(control);
  if (!window || !window->IsChild()) return defaultHeight;
  // The height starts as the default, so a parent that leaves the structure alone, or sets 0,
  // yields the default.
  MEASUREITEMSTRUCT measure{type, window->id, item, 0, static_cast<UINT>(defaultHeight), 0};
  SendMessage(window->parent, WM_MEASUREITEM, window->id, reinterpret_cast<LPARAM>(&measure));
  return measure.itemHeight > 0 ? static_cast<int>(measure.itemHeight) : defaultHeight;
}

void DrawListItem(HDC dc, const ItemList& items, int index, RECT rect, UINT action, ItemLook look,
                  HFONT font, const OwnerDraw& owner) {
  if (owner.enabled) {
    Window* window = FindWindowObject(owner.control);
    if (!window || !window->IsChild()) return;
    DRAWITEMSTRUCT draw{};
    draw.CtlType = owner.type;
    draw.CtlID = window->id;
    draw.itemID = static_cast<UINT>(index);
    draw.itemAction = action;
    draw.itemState = (look.selected ? ODS_SELECTED : 0) | (look.focused ? ODS_FOCUS : 0) |
                     (look.disabled ? ODS_DISABLED | ODS_GRAYED : 0);
    draw.hwndItem = owner.control;
    draw.hDC = dc;
    draw.rcItem = rect;
    // An index of -1 reaches the owner as (UINT)-1 with a value of 0.
    draw.itemData = items.Valid(index) ? items.At(index).data : 0;
    // The owner draws with the control's font, as with the control's own drawing.
    HFONT old = SelectObject(dc, FontOrSystem(font));
    SendMessage(window->parent, WM_DRAWITEM, window->id, reinterpret_cast<LPARAM>(&draw));
    SelectObject(dc, old);
    return;
  }
  FillRect(dc, &rect, SystemColorBrush(look.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (items.Valid(index)) {
    HFONT old = SelectObject(dc, FontOrSystem(font));
    SetBkMode(dc, TRANSPARENT);
    // Disabled is tested first, so a selected item in a disabled control has gray text on the
    // highlight.
    SetTextColor(dc, GetSysColor(look.disabled   ? COLOR_GRAYTEXT
                                 : look.selected ? COLOR_HIGHLIGHTTEXT
                                                 : COLOR_WINDOWTEXT));
    const std::string& text = items.At(index).text;
    TextOut(dc, rect.left + kListTextMargin, rect.top, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, old);
  }
  if (look.focused) DrawFocusRect(dc, &rect);
}

std::vector<ItemStep> SelectionSteps(int from, int to, bool focused) {
  std::vector<ItemStep> steps;
  if (from == to) return steps;
  // FROM is still selected at this step. Moving from 2 to 5 with the focus gives focus 2, select
  // 2, select 5, focus 5; from -1 to 5, only the last two.
  if (from >= 0 && focused) steps.push_back({from, ODA_FOCUS, true, false});
  if (from >= 0) steps.push_back({from, ODA_SELECT, false, false});
  if (to >= 0) steps.push_back({to, ODA_SELECT, true, false});
  if (to >= 0 && focused) steps.push_back({to, ODA_FOCUS, true, true});
  return steps;
}

}  // namespace platform
