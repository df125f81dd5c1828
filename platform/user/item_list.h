// The items of a list box or combo box: texts with a 32-bit value each, kept sorted when asked
// for, and the searches the controls offer. Internal to the platform.
#ifndef TRAWL_PLATFORM_USER_ITEM_LIST_H
#define TRAWL_PLATFORM_USER_ITEM_LIST_H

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
  explicit ItemList(bool sorted = false) : sorted_(sorted) {}
  void SetSorted(bool sorted) { sorted_ = sorted; }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return items_[index]; }
  ListItem& At(int index) { return items_[index]; }

  // Adds ITEM: in order (case ignored) when sorted, else at the end. Returns its index.
  int Add(ListItem item);
  // Inserts ITEM before INDEX (-1: at the end) whatever the order. Returns its index, or -1
  // when INDEX is beyond the end.
  int Insert(int index, ListItem item);
  // Removes the item at INDEX; returns the number left, or -1 for a bad index.
  int Remove(int index);
  void Clear() { items_.clear(); }

  // The first item after START (-1: from the beginning), wrapping, whose text begins with
  // PREFIX (EXACT: equals it), case ignored; -1 when none does.
  int Find(int start, const std::string& prefix, bool exact) const;

 private:
  bool sorted_;
  std::vector<ListItem> items_;
};

}  // namespace platform

#endif
