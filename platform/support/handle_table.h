// A table of live objects behind opaque handles. Internal to the platform.
//
// Handles are numbers dressed as pointers, handed out in steps from FIRST up to LAST and then
// from FIRST again, skipping live ones; a handle is reused only after the whole range has been
// handed out, so a stale handle is refused like an invented one instead of reaching a newer
// object. Window handles use a range that fits 16 bits, as the program packs them into LOWORD.
#ifndef TRAWL_PLATFORM_SUPPORT_HANDLE_TABLE_H
#define TRAWL_PLATFORM_SUPPORT_HANDLE_TABLE_H

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace platform {

template <typename Object>
class HandleTable {
 public:
  HandleTable(std::uintptr_t first, std::uintptr_t step, std::uintptr_t last)
      : first_(first), step_(step), last_(last), next_(first) {}

  // Takes OBJECT and returns its new handle, never 0; 0 when every handle of the range is live.
  std::uintptr_t Add(std::unique_ptr<Object> object) {
    std::uintptr_t capacity = (last_ - first_) / step_ + 1;
    for (std::uintptr_t tries = 0; tries < capacity; ++tries) {
      std::uintptr_t handle = next_;
      next_ = next_ + step_ > last_ ? first_ : next_ + step_;
      if (objects_.count(handle)) continue;
      objects_.emplace(handle, std::move(object));
      return handle;
    }
    return 0;
  }
  // The object behind HANDLE, or nullptr when HANDLE is unknown.
  Object* Find(std::uintptr_t handle) const {
    Recent& recent = recent_[RecentSlot(handle)];
    if (recent.handle == handle && handle != 0) return recent.object;
    auto found = objects_.find(handle);
    if (found == objects_.end()) return nullptr;
    recent = {handle, found->second.get()};
    return recent.object;
  }
  // Removes and returns the object behind HANDLE (nullptr when unknown).
  std::unique_ptr<Object> Remove(std::uintptr_t handle) {
    auto found = objects_.find(handle);
    if (found == objects_.end()) return nullptr;
    Recent& recent = recent_[RecentSlot(handle)];
    if (recent.handle == handle) recent = {};
    std::unique_ptr<Object> object = std::move(found->second);
    objects_.erase(found);
    return object;
  }
  // Live objects in the order they were added.
  const std::map<std::uintptr_t, std::unique_ptr<Object>>& Objects() const { return objects_; }

 private:
  // Handles found lately, by their place in the range: windows look each other up all the time
  // (painting, hit testing, focus), and a hit here spares a walk down the map. Only live handles
  // are kept: Remove drops its handle's entry.
  struct Recent {
    std::uintptr_t handle = 0;
    Object* object = nullptr;
  };
  static constexpr std::size_t kRecentSlots = 256;
  std::size_t RecentSlot(std::uintptr_t handle) const {
    return static_cast<std::size_t>(handle / step_) % kRecentSlots;
  }

  std::uintptr_t first_, step_, last_, next_;
  std::map<std::uintptr_t, std::unique_ptr<Object>> objects_;
  mutable std::array<Recent, kRecentSlots> recent_{};
};

// Converts between typed opaque handles and table keys.
template <typename Handle>
std::uintptr_t HandleKey(Handle handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}
template <typename Handle>
Handle HandleFromKey(std::uintptr_t key) {
  return reinterpret_cast<Handle>(key);
}

}  // namespace platform

#endif
