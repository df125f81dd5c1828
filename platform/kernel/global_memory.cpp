// The global heap: moveable blocks behind a handle table.
//
// A handle is a slot number (from 1) and the slot's generation, so a freed or invented handle is
// refused rather than dereferenced. Each block keeps hidden slack: growing reuses it, and when it
// runs out the capacity doubles, so growing a block step by step is amortised constant time and
// its address changes only on the rare steps that reallocate.
#include <sys/sysinfo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/host_environment.h"
#include "platform/kernel/kernel_state.h"
#include "platform/win16.h"

namespace {

constexpr std::uint32_t kSlotBits = 20;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr std::uint32_t kGenerationLimit = 1u << (32 - kSlotBits);
constexpr size_t kMinimumCapacity = 16;

struct Block {
  char* data = nullptr;
  size_t size = 0;
  size_t capacity = 0;
  unsigned locks = 0;
  bool live = false;
  std::uint32_t generation = 1;
};

// The table of every block. When the program ends, the blocks still allocated are released
// with it, as a task's global memory is when the task ends.
struct BlockTable : std::vector<Block> {
  BlockTable() = default;
  BlockTable(const BlockTable&) = delete;
  BlockTable& operator=(const BlockTable&) = delete;
  ~BlockTable() {
    for (Block& block : *this) std::free(block.data);
  }
};

BlockTable blocks;
std::vector<std::uint32_t> freeSlots;
std::uint64_t bytesInUse = 0;  // the sizes asked for, over every live block
std::optional<std::uint64_t> cachedLimit;
bool limitRead = false;

// The heap limit of SYSTEM.INI, or nullopt for the machine's memory.
std::optional<std::uint64_t> HeapLimit() {
  if (!limitRead) {
    limitRead = true;
    cachedLimit.reset();
    std::string text = platform::SystemSetting("Platform", "GlobalHeapLimit", "");
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (!text.empty() && text[0] != '-' && end != text.c_str()) cachedLimit = value;
  }
  return cachedLimit;
}

// The bytes still free under the limit; nullopt without a limit.
std::optional<std::uint64_t> BytesLeft() {
  std::optional<std::uint64_t> limit = HeapLimit();
  if (!limit) return std::nullopt;
  return *limit > bytesInUse ? *limit - bytesInUse : 0;
}

// The host's available memory in bytes: MemAvailable of /proc/meminfo (free memory plus what the
// page cache would give back), else the free memory that sysinfo reports.
std::uint64_t ReadAvailableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    if (line.rfind("MemAvailable:", 0) == 0) {
      return std::strtoull(line.c_str() + std::strlen("MemAvailable:"), nullptr, 10) * 1024;
    }
  }
  struct sysinfo info;
  if (sysinfo(&info) != 0) return 0;
  return static_cast<std::uint64_t>(info.freeram + info.bufferram) * info.mem_unit;
}

// The host's available memory as ReadAvailableMemory gives it, read at most every 100 ms: the
// result store asks before every line it appends. Between two readings what this heap has taken
// since the last one is subtracted.
std::uint64_t AvailableMemory() {
  static std::chrono::steady_clock::time_point readAt;
  static std::uint64_t available = 0;
  static std::uint64_t inUseAtRead = 0;
  const auto now = std::chrono::steady_clock::now();
  if (readAt == std::chrono::steady_clock::time_point() ||
      now - readAt > std::chrono::milliseconds(100)) {
    readAt = now;
    available = ReadAvailableMemory();
    inUseAtRead = bytesInUse;
  }
  const std::uint64_t taken = bytesInUse > inUseAtRead ? bytesInUse - inUseAtRead : 0;
  return available > taken ? available - taken : 0;
}

HGLOBAL MakeHandle(std::uint32_t slot, std::uint32_t generation) {
  std::uintptr_t value = (static_cast<std::uintptr_t>(generation) << kSlotBits) | slot;
  return reinterpret_cast<HGLOBAL>(value);
}

Block* Find(HGLOBAL handle) {
  std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle);
  if (value == 0 || value > 0xFFFFFFFFu) return nullptr;
  std::uint32_t slot = static_cast<std::uint32_t>(value & kSlotMask);
  std::uint32_t generation = static_cast<std::uint32_t>(value >> kSlotBits);
  if (slot == 0 || slot > blocks.size()) return nullptr;
  Block& block = blocks[slot - 1];
  return block.live && block.generation == generation ? &block : nullptr;
}

// Gives BLOCK room for BYTES bytes, with slack for later growth (bounded by the heap limit).
// Returns false, the block unchanged, when the memory is not there.
bool Reserve(Block& block, size_t bytes) {
  if (bytes <= block.capacity && block.data != nullptr) return true;
  size_t capacity = std::max({bytes, block.capacity * 2, kMinimumCapacity});
  if (std::optional<std::uint64_t> left = BytesLeft()) {
    // Slack never takes memory that the limit would refuse to a caller.
    std::uint64_t room = block.size + *left;
    capacity = static_cast<size_t>(
        std::max<std::uint64_t>(bytes, std::min<std::uint64_t>(capacity, room)));
    capacity = std::max(capacity, kMinimumCapacity);
  }
  char* data = static_cast<char*>(std::realloc(block.data, capacity));
  if (data == nullptr && capacity > bytes) {
    capacity = std::max(bytes, kMinimumCapacity);
    data = static_cast<char*>(std::realloc(block.data, capacity));
  }
  if (data == nullptr) return false;
  block.data = data;
  block.capacity = capacity;
  return true;
}

// Whether a block may grow from OLD_SIZE to NEW_SIZE bytes: within the heap limit, or without
// one, within the host's available memory (checked only for large steps, which would otherwise
// be zero-filled page by page into the out-of-memory killer).
bool Fits(std::uint64_t oldSize, std::uint64_t newSize) {
  constexpr std::uint64_t kLargeStep = 64u << 20;
  if (newSize <= oldSize) return true;
  std::uint64_t growth = newSize - oldSize;
  if (std::optional<std::uint64_t> left = BytesLeft()) return growth <= *left;
  return growth < kLargeStep || growth <= AvailableMemory();
}

}  // namespace

namespace platform {

void ResetGlobalHeapSettings() {
  limitRead = false;
  cachedLimit.reset();
}

}  // namespace platform

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
  if (!Fits(0, bytes)) return nullptr;
  std::uint32_t slot = freeSlots.empty() ? 0 : freeSlots.back();
  if (slot == 0 && blocks.size() >= kSlotMask) return nullptr;
  Block fresh;
  fresh.generation = slot != 0 ? blocks[slot - 1].generation : 1;
  if (!Reserve(fresh, bytes)) return nullptr;
  // Every block starts zero-filled: GMEM_ZEROINIT is then always honoured, and no block ever
  // shows what a freed one held.
  std::memset(fresh.data, 0, bytes);
  fresh.size = bytes;
  fresh.live = true;
  if (slot != 0) {
    freeSlots.pop_back();
    blocks[slot - 1] = fresh;
  } else {
    blocks.push_back(fresh);
    slot = static_cast<std::uint32_t>(blocks.size());
  }
  bytesInUse += bytes;
  return MakeHandle(slot, fresh.generation);
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, DWORD bytes, UINT flags) {
  Block* block = Find(handle);
  if (block == nullptr) return nullptr;
  if (flags & GMEM_MODIFY) return handle;
  if (!Fits(block->size, bytes)) return nullptr;
  bool moves = bytes > block->capacity;
  // A locked block may move only when the caller allows it.
  if (moves && block->locks > 0 && !(flags & GMEM_MOVEABLE)) return nullptr;
  if (!Reserve(*block, bytes)) return nullptr;
  if (bytes > block->size) std::memset(block->data + block->size, 0, bytes - block->size);
  bytesInUse = bytesInUse - block->size + bytes;
  block->size = bytes;
  return handle;
}

void* GlobalLock(HGLOBAL handle) {
  Block* block = Find(handle);
  if (block == nullptr) return nullptr;
  ++block->locks;
  return block->data;
}

BOOL GlobalUnlock(HGLOBAL handle) {
  Block* block = Find(handle);
  if (block == nullptr || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  Block* block = Find(handle);
  if (block == nullptr) return handle;
  std::free(block->data);
  bytesInUse -= block->size;
  std::uint32_t generation = block->generation + 1;
  *block = Block();
  block->generation = generation < kGenerationLimit ? generation : 1;
  std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle);
  freeSlots.push_back(static_cast<std::uint32_t>(value & kSlotMask));
  return nullptr;
}

DWORD GlobalSize(HGLOBAL handle) {
  Block* block = Find(handle);
  return block != nullptr ? static_cast<DWORD>(block->size) : 0;
}

DWORD GlobalCompact(DWORD minFree) {
  std::uint64_t free;
  if (std::optional<std::uint64_t> left = BytesLeft()) {
    free = *left;
  } else {
    free = AvailableMemory();
  }
  return static_cast<DWORD>(std::min<std::uint64_t>(free, 0xFFFFFFFFu));
}
