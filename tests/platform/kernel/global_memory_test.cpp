// The global heap: handles, contents, growth in place, and the heap limit.
#include <cstring>
#include <vector>

#include "platform/win16.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

class GlobalMemoryTest : public KernelTest {
 protected:
  // The reset follows the write so that the next heap call works from the new limit and not from a
  // setting read before.
  void Limit(const char* bytes) {
    root_.write("windows/SYSTEM.INI", std::string("[Platform]\nGlobalHeapLimit=") + bytes + "\n");
    platform::ResetPlatformForTests();
  }
};

TEST_F(GlobalMemoryTest, BlocksKeepContentsAndSizes) {
  HGLOBAL block = GlobalAlloc(GHND, 100000);  // above 64 KB is allowed
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 100000u);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(bytes[i], 0) << i;
  std::memset(bytes, 0xAB, 100000);
  EXPECT_FALSE(GlobalUnlock(block));

  // Shrinking and growing again keeps what stays and zero-fills what is new.
  ASSERT_EQ(GlobalReAlloc(block, 10, GMEM_MOVEABLE), block);
  ASSERT_EQ(GlobalReAlloc(block, 300000, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
  EXPECT_EQ(GlobalSize(block), 300000u);
  bytes = static_cast<unsigned char*>(GlobalLock(block));
  // Byte 9 is the last of the ten kept. Byte 10 held 0xAB before the shrink, so the zero there
  // shows that growing clears bytes the block once used.
  EXPECT_EQ(bytes[9], 0xAB);
  EXPECT_EQ(bytes[10], 0);
  EXPECT_EQ(bytes[299999], 0);
  EXPECT_TRUE(GlobalLock(block) != nullptr);
  EXPECT_TRUE(GlobalUnlock(block));  // still locked once
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block));  // not locked at all
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(GlobalMemoryTest, RefusesInvalidAndFreedHandles) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  ASSERT_EQ(GlobalFree(block), nullptr);
  HGLOBAL reused = GlobalAlloc(GMEM_MOVEABLE, 16);  // takes the freed slot, a new generation
  ASSERT_NE(reused, nullptr);
  EXPECT_NE(reused, block);
  for (HGLOBAL bad : {block, static_cast<HGLOBAL>(nullptr), reinterpret_cast<HGLOBAL>(0x7777777),
                      reinterpret_cast<HGLOBAL>(~std::uintptr_t{0})}) {
    SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(bad));
    EXPECT_EQ(GlobalLock(bad), nullptr);
    EXPECT_FALSE(GlobalUnlock(bad));
    EXPECT_EQ(GlobalSize(bad), 0u);
    EXPECT_EQ(GlobalReAlloc(bad, 32, GMEM_MOVEABLE), nullptr);
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(bad), bad);
  }
  // The calls through the stale handle must not have touched the block now in its slot.
  EXPECT_EQ(GlobalSize(reused), 16u);
  GlobalFree(reused);
}

TEST_F(GlobalMemoryTest, GrowsInPlaceMostOfTheTime) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(block, nullptr);
  void* last = GlobalLock(block);
  GlobalUnlock(block);
  int moves = 0;
  constexpr int kSteps = 20000;
  for (int step = 1; step <= kSteps; ++step) {
    ASSERT_EQ(GlobalReAlloc(block, static_cast<DWORD>(step * 50), GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), static_cast<DWORD>(step * 50));
    void* now = GlobalLock(block);
    // Writes the last byte of the new size, index 49 at step 1 and 999,999 at the end, so the
    // whole block has to be usable.
    static_cast<char*>(now)[step * 50 - 1] = 1;
    GlobalUnlock(block);
    moves += now != last;
    last = now;
  }
  EXPECT_LT(moves, 40);  // doubling: about log2(1,000,000 / 16) moves
  GlobalFree(block);
}

TEST_F(GlobalMemoryTest, LockedBlocksMoveOnlyWhenAllowed) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  void* address = GlobalLock(block);
  // Without GMEM_MOVEABLE a locked block may not move. The same call succeeds below once two
  // unlocks have matched the two locks.
  EXPECT_EQ(GlobalReAlloc(block, 1 << 20, 0), nullptr);
  EXPECT_EQ(GlobalSize(block), 16u);
  EXPECT_EQ(GlobalLock(block), address);
  GlobalUnlock(block);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalReAlloc(block, 1 << 20, 0), block);
  GlobalFree(block);
}

TEST_F(GlobalMemoryTest, HeapLimitCapsAllocations) {
  Limit("200000");
  EXPECT_EQ(GlobalCompact(0), 200000u);
  HGLOBAL first = GlobalAlloc(GMEM_MOVEABLE, 150000);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GlobalCompact(0), 50000u);
  // One byte more than the 50,000 left.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 50001), nullptr);
  EXPECT_EQ(GlobalReAlloc(first, 200001, GMEM_MOVEABLE), nullptr);
  EXPECT_EQ(GlobalSize(first), 150000u);  // a refused resize leaves the block as it was
  HGLOBAL second = GlobalAlloc(GMEM_MOVEABLE, 50000);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GlobalCompact(0), 0u);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 1), nullptr);
  GlobalFree(second);
  // The old 150,000 bytes are not counted beside the new 200,000, or this resize would break the
  // limit.
  EXPECT_EQ(GlobalReAlloc(first, 200000, GMEM_MOVEABLE), first);
  EXPECT_EQ(GlobalCompact(0), 0u);
  GlobalFree(first);
  EXPECT_EQ(GlobalCompact(0), 200000u);
}

TEST_F(GlobalMemoryTest, WithoutALimitReportsTheMachinesMemory) {
  DWORD available = GlobalCompact(0);
  EXPECT_GT(available, 1u << 20);
  // More than the machine has is refused rather than left to the out-of-memory killer.
  if (available < 0xC0000000u) {
    // The guard keeps the sum from wrapping: at most 0xBFFFFFFF + 0x30000000 = 0xEFFFFFFF, which
    // still fits a DWORD.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, available + 0x30000000u), nullptr);
  }
}

}  // namespace
}  // namespace trawltest
