/*
 * Carries out the item messages of list boxes and combo boxes on one shared kind of item store. A
 * control's message number is first turned into an ItemMessage through that control's table;
 * HandleItemMessage then reads or changes the given ListContent, keeps the selection in step with
 * the items, and reports the result and what changed so that the control can redraw. Texts are
 * compared, for sorting and for searching alike, as upper-case copies. Searches by text and by
 * value run through the same wrapping loop.
 */
#include "platform/user/item_list.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {
namespace {

std::string Folded(const std::string& text) {
  std::string folded = text;
  // AnsiUpper changes the bytes in place, which is why it gets a copy: the stored text keeps the
  // case it was added with.
  AnsiUpper(folded.data());
  return folded;
}

// Visits the items after START (a bad START: from the first), wrapping round once, until TEST
// holds for one; returns its index or -1.
template <typename Test>
int Search(int count, int start, Test test) {
  // -1 makes the first index visited (-1 + 1) % count = 0.
  if (start < -1 || start >= count) start = -1;
  // With 5 items and a start of 3 the visits go 4, 0, 1, 2, 3, so the start item comes last and is
  // found again when it is the only match. With no items the body never runs, and the modulo never
  // divides by zero.
  for (int n = 1; n <= count; ++n) {
    int i = (start + n) % count;
    if (test(i)) return i;
  }
  return -1;
}

// Messages without an entry, such as LB_GETTOPINDEX, come out as ItemMessage::None and are left to
// the list box's own procedure.
constexpr ItemMessageTable::Entry kListBoxEntries[] = {
    {LB_ADDSTRING, ItemMessage::Add},
    {LB_INSERTSTRING, ItemMessage::Insert},
    {LB_DELETESTRING, ItemMessage::Delete},
    {LB_RESETCONTENT, ItemMessage::Reset},
    {LB_SETCURSEL, ItemMessage::SetSelection},
    {LB_GETCURSEL, ItemMessage::GetSelection},
    {LB_GETCOUNT, ItemMessage::Count},
    {LB_GETTEXT, ItemMessage::GetText},
    {LB_GETTEXTLEN, ItemMessage::GetTextLength},
    {LB_FINDSTRING, ItemMessage::Find},
    {LB_FINDSTRINGEXACT, ItemMessage::FindExact},
    {LB_SELECTSTRING, ItemMessage::SelectString},
    {LB_GETITEMDATA, ItemMessage::GetData},
    {LB_SETITEMDATA, ItemMessage::SetData},
};

// The meanings are those of the list box table; a message both controls share needs an entry in
// each.
constexpr ItemMessageTable::Entry kComboBoxEntries[] = {
    {CB_ADDSTRING, ItemMessage::Add},
    {CB_INSERTSTRING, ItemMessage::Insert},
    {CB_DELETESTRING, ItemMessage::Delete},
    {CB_RESETCONTENT, ItemMessage::Reset},
    {CB_SETCURSEL, ItemMessage::SetSelection},
    {CB_GETCURSEL, ItemMessage::GetSelection},
    {CB_GETCOUNT, ItemMessage::Count},
    {CB_GETLBTEXT, ItemMessage::GetText},
    {CB_GETLBTEXTLEN, ItemMessage::GetTextLength},
    {CB_FINDSTRING, ItemMessage::Find},
    {CB_FINDSTRINGEXACT, ItemMessage::FindExact},
    {CB_SELECTSTRING, ItemMessage::SelectString},
    {CB_GETITEMDATA, ItemMessage::GetData},
    {CB_SETITEMDATA, ItemMessage::SetData},
};

}  // namespace

// The table only points at its entries, so they must live as long as it does; std::size keeps the
// count right when an entry is added.
const ItemMessageTable kListBoxItemMessages{kListBoxEntries, std::size(kListBoxEntries), LB_ERR, LB_ERRSPACE};
const ItemMessageTable kComboBoxItemMessages{kComboBoxEntries, std::size(kComboBoxEntries), CB_ERR,
                                             CB_ERRSPACE};

ItemMessage ItemMessageTable::Meaning(UINT message) const {
  for (std::size_t i = 0; i < count; ++i)
    if (entries[i].message == message) return entries[i].meaning;
  return ItemMessage::None;
}

int ItemList::Add(ListItem item) {
  if (!sorted_) {
    items_.push_back(std::move(item));
    return Count() - 1;
  }
  std::string key = Folded(item.text);
  // The binary search needs the items to be in folded order already. Adding "APPLE" to "apple",
  // "Pear" gives index 1, behind its equal.
  auto at = std::upper_bound(items_.begin(), items_.end(), key, [](const std::string& k, const ListItem& other) {
    return k < Folded(other.text);
  });
  // The index is taken before the insertion, which may move the storage and leave the iterator
  // invalid.
  int index = static_cast<int>(at - items_.begin());
  items_.insert(at, std::move(item));
  return index;
}

int ItemList::Insert(int index, ListItem item) {
  if (index == -1) index = Count();
  // An index equal to the count is good here, unlike in Valid: it inserts at the end.
  if (index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

int ItemList::Remove(int index) {
  if (!Valid(index)) return -1;
  items_.erase(items_.begin() + index);
  // 0 is a success, the last item having gone; only a negative answer means failure.
  return Count();
}

int ItemList::Find(int start, const std::string& prefix, bool exact) const {
  std::string key = Folded(prefix);
  return Search(Count(), start, [&](int i) {
    std::string text = Folded(items_[i].text);
    // A text shorter than the key never matches, as "AB" differs from "ABC"; an empty key matches
    // every item unless EXACT is set.
    return exact ? text == key : text.compare(0, key.size(), key) == 0;
  });
}

int ItemList::FindData(int start, DWORD data) const {
  return Search(Count(), start, [&](int i) { return items_[i].data == data; });
}

ItemReply HandleItemMessage(const ItemMessageTable& table, ItemMessage message, ListContent& content,
                            WPARAM wParam, LPARAM lParam, bool keepsStrings) {
  ItemList& items = content.items;
  // A wParam of 0xFFFF becomes -1: the end for Insert, the beginning for the searches, a bad index
  // for the rest.
  int index = static_cast<short>(wParam);
  // The reply starts as the error, so each failing case can return it as it stands.
  ItemReply reply{table.error};
  reply.previousSelection = content.selected;
  auto text = [&]() { return reinterpret_cast<LPCSTR>(lParam); };
  switch (message) {
    case ItemMessage::Add:
    case ItemMessage::Insert: {
      // Checked before adding, so the highest index is 32766 and still fits the signed 16 bits.
      if (items.Count() >= ItemList::kMaximumCount) return {table.errorSpace};
      // Without strings every text is empty, so a sorted list sees only equals and keeps the items
      // in the order they were added.
      ListItem item = keepsStrings ? ListItem{lParam ? text() : "", 0} : ListItem{"", static_cast<DWORD>(lParam)};
      int at;
      try {
        at = message == ItemMessage::Add ? items.Add(std::move(item)) : items.Insert(index, std::move(item));
      } catch (const std::bad_alloc&) {
        return {table.errorSpace};
      }
      if (at < 0) return reply;
      // An insertion at or before the selected item pushes it down: selected 2, inserted at 2,
      // gives 3. With no selection, -1 is below every index and stays.
      if (content.selected >= at) ++content.selected;
      reply.result = at;
      reply.itemsChanged = true;
      return reply;
    }
    case ItemMessage::Delete: {
      int left = items.Remove(index);
      if (left < 0) return reply;
      // With 4 selected, deleting 1 gives 3, deleting 4 gives -1, and deleting 6 changes nothing.
      if (content.selected == index) content.selected = -1;
      else if (content.selected > index) --content.selected;
      reply.result = left;
      reply.itemsChanged = true;
      return reply;
    }
    case ItemMessage::Reset:
      items.Clear();
      content.selected = -1;
      reply.result = 0;
      reply.itemsChanged = true;
      return reply;
    case ItemMessage::SetSelection:
      content.selected = items.Valid(index) ? index : -1;
      // Set for a bad index too, because the old selection has been cleared and has to be drawn
      // again.
      reply.selectionSet = true;
      reply.result = items.Valid(index) ? index : table.error;
      return reply;
    case ItemMessage::GetSelection:
      reply.result = content.selected >= 0 ? content.selected : table.error;
      return reply;
    case ItemMessage::Count:
      reply.result = items.Count();
      return reply;
    case ItemMessage::GetText:
      if (!items.Valid(index) || !lParam) return reply;
      if (!keepsStrings) {
        // Copied as bytes, so the caller's buffer need not be aligned for a DWORD.
        std::memcpy(reinterpret_cast<void*>(lParam), &items.At(index).data, sizeof(DWORD));
        reply.result = sizeof(DWORD);
      } else {
        const std::string& item = items.At(index).text;
        std::memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
        reply.result = static_cast<LRESULT>(item.size());
      }
      return reply;
    case ItemMessage::GetTextLength:
      if (!items.Valid(index)) return reply;
      reply.result = keepsStrings ? static_cast<LRESULT>(items.At(index).text.size()) : sizeof(DWORD);
      return reply;
    case ItemMessage::Find:
    case ItemMessage::FindExact:
    case ItemMessage::SelectString: {
      // Only a search for text needs a pointer; in a list of values 0 is a value like any other.
      if (keepsStrings && !lParam) return reply;
      // SelectString searches by prefix, as Find does, and a failed search leaves the selection
      // alone.
      int found = keepsStrings ? items.Find(index, text(), message == ItemMessage::FindExact)
                               : items.FindData(index, static_cast<DWORD>(lParam));
      if (found < 0) return reply;
      if (message == ItemMessage::SelectString) {
        content.selected = found;
        reply.selectionSet = true;
      }
      reply.result = found;
      return reply;
    }
    case ItemMessage::GetData:
      if (items.Valid(index)) reply.result = static_cast<LRESULT>(items.At(index).data);
      return reply;
    case ItemMessage::SetData:
      if (!items.Valid(index)) return reply;
      items.At(index).data = static_cast<DWORD>(lParam);
      reply.result = 0;
      return reply;
    case ItemMessage::None:
      break;
  }
  return reply;
}

}  // namespace platform
