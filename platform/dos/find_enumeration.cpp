#include "platform/dos/find_enumeration.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/dos/directory_cache.h"
#include "platform/dos/dos_state.h"
#include "platform/dos/path_resolver.h"
#include "platform/dos/wildcard.h"
#include "platform/win16/dos.h"

namespace platform {
namespace {

struct FindSlot {
  DWORD generation = 0;
  bool inUse = false;
  std::uint64_t lastUse = 0;
  std::shared_ptr<Listing> listing;
  std::vector<std::uint32_t> matches;  // the entries the pattern and the mask admit, in order
  unsigned mask = 0;
};

struct Slots {
  std::array<FindSlot, kFindSlots> slots;
  std::uint64_t clock = 0;
  size_t freeHint = 0;  // where the search for a free slot starts
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

constexpr BYTE kRestrictedBits = _A_HIDDEN | _A_SYSTEM | _A_SUBDIR;

// The must-have attributes of a search mask (its high byte).
BYTE MustHave(unsigned mask) { return static_cast<BYTE>(mask >> 8); }

// Hidden, system and directory entries only when the mask asks for them (a must-have bit asks
// too), and only entries that carry every must-have bit.
bool MaskAdmits(unsigned mask, BYTE attributes) {
  const unsigned allowed = mask | MustHave(mask);
  return (attributes & kRestrictedBits & ~allowed) == 0 &&
         (attributes & MustHave(mask)) == MustHave(mask);
}

// As MaskAdmits, judged by the bits a directory read tells (directory, hidden, system) before
// an entry's metadata is fetched: a must-have bit outside those cannot be judged yet.
bool MaskMayAdmit(unsigned mask, BYTE knownAttributes) {
  return MaskAdmits(mask & ~_A_MUSTHAVE(~kRestrictedBits & 0xFF), knownAttributes);
}

void Forget(find_t* find) { find->reserved[0] = find->reserved[1] = find->reserved[2] = 0; }

// The positions of the entries of LISTING that PATTERN matches and MASK admits by the attributes
// the directory read tells.
std::vector<std::uint32_t> Candidates(const Listing& listing, const WildcardPattern& pattern,
                                      unsigned mask) {
  std::vector<std::uint32_t> matches;
  for (size_t i = 0; i < listing.entries.size(); ++i) {
    const ListingEntry& entry = listing.entries[i];
    if (MaskMayAdmit(mask, entry.knownAttributes) && pattern.Matches(entry.prepared))
      matches.push_back(static_cast<std::uint32_t>(i));
  }
  return matches;
}

// Fetches ENTRY's metadata and fills FIND's attributes, date, time and size from it. False when
// the entry went away since the directory was read, or changed its kind so that MASK no longer
// admits it.
bool FillDetails(const Listing& listing, ListingEntry& entry, unsigned mask, find_t* find) {
  FetchMetadata(listing, entry);
  if (entry.metadata != MetadataState::kKnown || !MaskAdmits(mask, entry.attributes)) return false;
  find->attrib = entry.attributes;
  find->wr_date = entry.date;
  find->wr_time = entry.time;
  find->size = entry.size;
  return true;
}

// Looks for the next of the candidates MATCHES of LISTING from POSITION on that still exists and
// that MASK admits; fills FIND and returns the position after it, or returns 0 when none is left.
// A names-only MASK takes every candidate as the directory read found it.
size_t NextMatch(Listing& listing, const std::vector<std::uint32_t>& matches, unsigned mask,
                 size_t position, find_t* find) {
  for (; position < matches.size(); ++position) {
    ListingEntry& entry = listing.entries[matches[position]];
    if (mask & _A_NAMES_ONLY) {
      find->attrib = entry.knownAttributes;
      find->wr_date = find->wr_time = 0;
      find->size = 0;
    } else if (!FillDetails(listing, entry, mask, find)) {
      continue;
    }
    const size_t length = std::min(entry.dosName.size(), sizeof(find->name) - 1);
    std::memcpy(find->name, entry.dosName.data(), length);
    find->name[length] = '\0';
    return position + 1;
  }
  return 0;
}

// The slot of the live enumeration that FIND holds, or null (FIND is then forgotten when it
// named a slot that has moved on).
FindSlot* SlotOf(find_t* find) {
  const DWORD index = find->reserved[0];
  if (index == 0 || index > kFindSlots) return nullptr;
  FindSlot& slot = TheSlots().slots[index - 1];
  if (!slot.inUse || slot.generation != find->reserved[1]) {
    Forget(find);
    return nullptr;
  }
  return &slot;
}

// A free slot, or the one used longest ago when none is free.
size_t TakeSlot() {
  Slots& all = TheSlots();
  for (size_t n = 0; n < kFindSlots; ++n) {
    const size_t i = (all.freeHint + n) % kFindSlots;
    if (!all.slots[i].inUse) {
      all.freeHint = (i + 1) % kFindSlots;
      return i;
    }
  }
  size_t chosen = 0;
  for (size_t i = 1; i < kFindSlots; ++i)
    if (all.slots[i].lastUse < all.slots[chosen].lastUse) chosen = i;
  return chosen;
}

void FreeSlot(FindSlot& slot) {
  slot.inUse = false;
  slot.listing.reset();
  slot.matches.clear();
  ++slot.generation;
  TheSlots().freeHint = static_cast<size_t>(&slot - TheSlots().slots.data());
}

}  // namespace

size_t FindSlotsInUse() {
  size_t count = 0;
  for (const FindSlot& slot : TheSlots().slots) count += slot.inUse ? 1 : 0;
  return count;
}

void ResetFindSlots() {
  for (FindSlot& slot : TheSlots().slots) FreeSlot(slot);
}

}  // namespace platform

using platform::FindSlot;

unsigned _dos_findfirst(const char* pattern, unsigned attributes, struct find_t* find) {
  if (find == nullptr) return 3;
  platform::Forget(find);
  if (pattern == nullptr) return 3;
  const std::string_view text = pattern;
  size_t split = text.find_last_of("\\/");
  if (split == std::string_view::npos && text.size() >= 2 && text[1] == ':') split = 1;
  const std::string_view directory =
      split == std::string_view::npos ? "" : text.substr(0, split + 1);
  const std::string_view names = split == std::string_view::npos ? text : text.substr(split + 1);
  if (names.empty()) return 2;

  // The walk's passes name no directory: they read the current one, which needs no resolving.
  const platform::DosState& dos = platform::Dos();
  const platform::CurrentDirectory* current = &dos.directories[dos.currentDrive];
  platform::ResolvedPath place;
  if (!directory.empty()) {
    const int error = platform::ResolveDosPath(directory, platform::PathTarget::kDirectory, &place);
    if (error != 0) return error == 5 ? 5 : 3;
    current = &place.place;
  }
  if (current->hostPath.empty()) return 3;
  int readError = 0;
  std::shared_ptr<platform::Listing> listing =
      platform::ListingForFind(current->hostPath, current->names.empty(), &readError);
  if (!listing) return static_cast<unsigned>(readError);

  std::vector<std::uint32_t> matches =
      platform::Candidates(*listing, platform::WildcardPattern(names), attributes);
  const size_t next = platform::NextMatch(*listing, matches, attributes, 0, find);
  if (next == 0) return 2;

  platform::Slots& all = platform::TheSlots();
  const size_t index = platform::TakeSlot();
  FindSlot& slot = all.slots[index];
  if (slot.inUse) platform::FreeSlot(slot);
  slot.inUse = true;
  slot.lastUse = ++all.clock;
  slot.listing = std::move(listing);
  slot.matches = std::move(matches);
  slot.mask = attributes;
  find->reserved[0] = static_cast<DWORD>(index + 1);
  find->reserved[1] = slot.generation;
  find->reserved[2] = static_cast<DWORD>(next);
  return 0;
}

unsigned _dos_findnext(struct find_t* find) {
  if (find == nullptr) return 18;
  FindSlot* const found = platform::SlotOf(find);
  if (found == nullptr) return 18;
  FindSlot& slot = *found;
  slot.lastUse = ++platform::TheSlots().clock;
  const size_t next =
      platform::NextMatch(*slot.listing, slot.matches, slot.mask, find->reserved[2], find);
  if (next == 0) {
    platform::FreeSlot(slot);
    platform::Forget(find);
    return 18;
  }
  find->reserved[2] = static_cast<DWORD>(next);
  return 0;
}

unsigned DosFindDetails(struct find_t* find) {
  if (find == nullptr) return 18;
  FindSlot* const slot = platform::SlotOf(find);
  const DWORD position = find->reserved[2];
  if (slot == nullptr || position == 0 || position > slot->matches.size()) return 18;
  slot->lastUse = ++platform::TheSlots().clock;
  platform::ListingEntry& entry = slot->listing->entries[slot->matches[position - 1]];
  return platform::FillDetails(*slot->listing, entry, slot->mask, find) ? 0 : 2;
}
