// Drawing the items of a list box or a combo box's list, as text or through WM_DRAWITEM.
// Internal to the platform.
//
// An owner-drawn list has its owner draw each item with WM_DRAWITEM: ODA_DRAWENTIRE for every
// item in view when the list is painted whole, ODA_SELECT for an item whose selection alone
// changed, and ODA_FOCUS for an item that gained or lost the focus rectangle alone. The other
// lists draw their items themselves, each whole, at the same moments.
#ifndef TRAWL_PLATFORM_USER_LIST_DRAWING_H
#define TRAWL_PLATFORM_USER_LIST_DRAWING_H

#include <vector>

#include "platform/user/item_list.h"

namespace platform {

// Who draws owner-drawn items: the parent of CONTROL gets WM_DRAWITEM with TYPE (ODT_LISTBOX or
// ODT_COMBOBOX) and CONTROL's id.
struct OwnerDraw {
  bool enabled = false;
  HWND control = nullptr;
  UINT type = ODT_LISTBOX;
};

// The pixels left free before the text of an item drawn as text.
constexpr int kListTextMargin = 2;

// How one item looks when it is drawn.
struct ItemLook {
  bool selected = false;
  bool focused = false;   // the focus rectangle is on it
  bool disabled = false;  // the control is disabled
};

// Draws item INDEX of ITEMS (-1: an empty field) into RECT of DC for ACTION (ODA_*) with LOOK, in
// FONT. An owner-drawn item goes to the owner with ACTION, the ODS_ state of LOOK and the item's
// value; any other is drawn whole, whatever ACTION.
void DrawListItem(HDC dc, const ItemList& items, int index, RECT rect, UINT action, ItemLook look,
                  HFONT font, const OwnerDraw& owner);

// One item to draw again alone: its index, ODA_SELECT or ODA_FOCUS, and its look afterwards.
struct ItemStep {
  int index;
  UINT action;
  bool selected;
  bool focused;
};

// The items to draw again when the selection of a one-selection list moves from FROM to TO
// (either may be -1, none), in order. With FOCUSED (the list has the focus, which stands on the
// selection) the focus rectangle leaves FROM first, then FROM loses and TO gains the selection,
// and the focus rectangle comes to TO last; without it only the two selection steps. Nothing
// when FROM equals TO.
std::vector<ItemStep> SelectionSteps(int from, int to, bool focused);

// Asks CONTROL's parent for the height of owner-drawn items with WM_MEASUREITEM (ITEM the
// item, (UINT)-1 for a combo box's field); DEFAULT_HEIGHT when it does not answer.
int MeasureOwnerItem(HWND control, UINT type, UINT item, int defaultHeight);

// The height of one line of FONT.
int FontLineHeight(HFONT font);

}  // namespace platform

#endif
