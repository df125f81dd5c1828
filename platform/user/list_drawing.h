// Drawing the items of a list box or a combo box's list, as text or through WM_DRAWITEM.
// Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_LIST_DRAWING_H
#define TRAWL_PLATFORM_USER_LIST_DRAWING_H

#include "platform/user/item_list.h"

namespace platform {

// Who draws owner-drawn items: the parent of CONTROL gets WM_DRAWITEM with TYPE (ODT_LISTBOX or
// ODT_COMBOBOX) and CONTROL's id.
struct OwnerDraw {
  bool enabled = false;
  HWND control = nullptr;
  UINT type = ODT_LISTBOX;
};

// Draws item INDEX of ITEMS (-1: an empty field) into RECT of DC, selected or not, with the focus
// rectangle when FOCUSED, in FONT.
void DrawListItem(HDC dc, const ItemList& items, int index, RECT rect, bool selected, bool focused,
                  bool disabled, HFONT font, const OwnerDraw& owner);

// Asks CONTROL's parent for the height of owner-drawn items with WM_MEASUREITEM (ITEM the
// item, (UINT)-1 for a combo box's field); DEFAULT_HEIGHT when it does not answer.
int MeasureOwnerItem(HWND control, UINT type, UINT item, int defaultHeight);

// The height of one line of FONT.
int FontLineHeight(HFONT font);

}  // namespace platform

#endif
