// The items of a list box or combo box: texts with a 32-bit value each, kept sorted when asked
// for, the searches the controls offer, and the item messages the two controls share.
// Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_ITEM_LIST_H
#define TRAWL_PLATFORM_USER_ITEM_LIST_H

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win16.h"

namespace platform {

struct ListItem {
  std::string text;
  DWORD data = 0;
};

class ItemList {
 public:
  // The most items a list holds: item indexes travel as 16-bit signed numbers.
  static constexpr int kMaximumCount = 32767;

  explicit ItemList(bool sorted = false) : sorted_(sorted) {}
  void SetSorted(bool sorted) { sorted_ = sorted; }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return items_[index]; }
  ListItem& At(int index) { return items_[index]; }

  // Adds ITEM: in order (case ignored, after equal texts) when sorted, else at the end. Returns
  // its index. May throw std::bad_alloc.
  int Add(ListItem item);
  // Inserts ITEM before INDEX (-1: at the end) whatever the order. Returns its index, or -1
  // when INDEX is beyond the end. May throw std::bad_alloc.
  int Insert(int index, ListItem item);
  // Removes the item at INDEX; returns the number left, or -1 for a bad index.
  int Remove(int index);
  void Clear() { items_.clear(); }

  // The first item after START (-1 or any bad index: from the beginning), wrapping round once,
  // whose text begins with PREFIX (EXACT: equals it), case ignored; -1 when none does.
  int Find(int start, const std::string& prefix, bool exact) const;
  // As Find, for the first item whose value equals DATA.
  int FindData(int start, DWORD data) const;

 private:
  bool sorted_;
  std::vector<ListItem> items_;
};

// The item messages the list box and the combo box share, whatever their numbers in each.
enum class ItemMessage {
  None,           // not an item message
  Add,            // LB_ADDSTRING, CB_ADDSTRING
  Insert,         // LB_INSERTSTRING, CB_INSERTSTRING
  Delete,         // LB_DELETESTRING, CB_DELETESTRING
  Reset,          // LB_RESETCONTENT, CB_RESETCONTENT
  SetSelection,   // LB_SETCURSEL, CB_SETCURSEL
  GetSelection,   // LB_GETCURSEL, CB_GETCURSEL
  Count,          // LB_GETCOUNT, CB_GETCOUNT
  GetText,        // LB_GETTEXT, CB_GETLBTEXT
  GetTextLength,  // LB_GETTEXTLEN, CB_GETLBTEXTLEN
  Find,           // LB_FINDSTRING, CB_FINDSTRING
  FindExact,      // LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT
  SelectString,   // LB_SELECTSTRING, CB_SELECTSTRING
  GetData,        // LB_GETITEMDATA, CB_GETITEMDATA
  SetData,        // LB_SETITEMDATA, CB_SETITEMDATA
};

// One control's numbers for the shared item messages and its two error answers.
struct ItemMessageTable {
  struct Entry {
    UINT message;
    ItemMessage meaning;
  };
  const Entry* entries;
  std::size_t count;
  LRESULT error;       // a bad index, a failed search, no selection (LB_ERR, CB_ERR)
  LRESULT errorSpace;  // no room for another item (LB_ERRSPACE, CB_ERRSPACE)

  // What MESSAGE is in this control; ItemMessage::None when it is no item message.
  ItemMessage Meaning(UINT message) const;
};

extern const ItemMessageTable kListBoxItemMessages;
extern const ItemMessageTable kComboBoxItemMessages;

// The items of one control and its selection (-1: none).
struct ListContent {
  ItemList items;
  int selected = -1;
};

// What a shared item message did, for the control to show it.
struct ItemReply {
  LRESULT result;
  bool itemsChanged = false;   // items were added, removed or all taken away
  bool selectionSet = false;   // the message set the selection (it may be the same item)
  int previousSelection = -1;  // the selection before the message
};

// Carries out the shared item message MESSAGE (wParam and lParam as the control got them) on
// CONTENT, with TABLE's error answers. KEEPS_STRINGS: the items are texts (lParam of Add,
// Insert and the searches points to a text; a null one adds an empty text); otherwise each item
// is only its 32-bit value, lParam itself, searches compare values and GetText copies the
// value's four bytes. Indexes are read as 16-bit signed numbers. The selection follows its item through insertions and
// deletions and is dropped with its item.
// Results: Add and Insert the new item's index; Delete the number of items left; Reset 0;
// SetSelection the index, or the error for a bad one (which also clears the selection);
// GetSelection the index or the error; Count the count; GetText the text's length after
// copying it with its NUL into the buffer at lParam (which must hold GetTextLength + 1 bytes);
// GetTextLength the length; the searches the index found; GetData the value; SetData 0. A bad
// index, a failed search, a search for a null text or a GetText without a buffer answer the
// error; a full list (kMaximumCount items) or no memory the space error.
ItemReply HandleItemMessage(const ItemMessageTable& table, ItemMessage message, ListContent& content,
                            WPARAM wParam, LPARAM lParam, bool keepsStrings);

}  // namespace platform

#endif
