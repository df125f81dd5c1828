// The enumerations behind _dos_findfirst and _dos_findnext. Internal to the DOS layer.
//
// An enumeration lives in one of a fixed number of slots; a find block names its slot, the slot's
// generation and its own position, so copies of a block continue independently. A slot is freed
// when its enumeration runs out; when every slot is taken, the one used longest ago is reclaimed
// (its blocks then report "no more files"). The walk keeps one enumeration per directory level,
// and a DOS path of at most 4,095 characters has fewer than 2,048 levels (each takes a name and a
// backslash), so a live walk never loses one, with room left for enumerations abandoned early.
#ifndef TRAWL_PLATFORM_DOS_FIND_ENUMERATION_H
#define TRAWL_PLATFORM_DOS_FIND_ENUMERATION_H

#include <cstddef>

namespace platform {

// The number of enumeration slots.
constexpr size_t kFindSlots = 2048 + 256;

// The number of slots in use (for tests).
size_t FindSlotsInUse();

// Ends every enumeration.
void ResetFindSlots();

}  // namespace platform

#endif
