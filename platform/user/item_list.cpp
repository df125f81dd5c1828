#include "platform/user/item_list.h"

#include <algorithm>

namespace platform {
namespace {

std::string Folded(const std::string& text) {
  std::string folded = text;
  AnsiUpper(folded.data());
  return folded;
}

}  // namespace

int ItemList::Add(ListItem item) {
  if (!sorted_) {
    items_.push_back(std::move(item));
    return Count() - 1;
  }
  std::string key = Folded(item.text);
  auto at = std::upper_bound(items_.begin(), items_.end(), key, [](const std::string& k, const ListItem& other) {
    return k < Folded(other.text);
  });
  int index = static_cast<int>(at - items_.begin());
  items_.insert(at, std::move(item));
  return index;
}

int ItemList::Insert(int index, ListItem item) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, std::move(item));
  return index;
}

int ItemList::Remove(int index) {
  if (!Valid(index)) return -1;
  items_.erase(items_.begin() + index);
  return Count();
}

int ItemList::Find(int start, const std::string& prefix, bool exact) const {
  std::string key = Folded(prefix);
  int count = Count();
  if (start < -1 || start >= count) start = -1;
  for (int n = 1; n <= count; ++n) {
    int i = (start + n) % count;
    std::string text = Folded(items_[i].text);
    if (exact ? text == key : text.compare(0, key.size(), key) == 0) return i;
  }
  return -1;
}

}  // namespace platform
