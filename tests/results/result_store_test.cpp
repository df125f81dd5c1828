// The result store: record layout, navigation across blocks, the block and memory limits, and
// emptying.
#include "results/result_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "results/view_position.h"
#include "tests/support/temp_dir.h"

namespace {

using trawltest::ScopedEnv;
using trawltest::TempDir;

// A private Windows directory (with SYSTEM.INI holding EXTRA), an empty store, and every message
// box recorded and answered OK.
class ResultStoreTest : public ::testing::Test {
 protected:
  explicit ResultStoreTest(const std::string& systemIni = "")
      : windir_("TRAWLER_WINDIR", temp_.path().string()) {
    if (!systemIni.empty()) temp_.write("SYSTEM.INI", systemIni);
    platform::ResetPlatformForTests();
    platform::SetMessageBoxHookForTests([this](HWND, LPCSTR text, LPCSTR caption, UINT type) {
      boxes_.push_back(std::string(text) + "|" + (caption ? caption : "") + "|" +
                       std::to_string(type));
      return IDOK;
    });
    ClearStore();
  }
  ~ResultStoreTest() override {
    ClearStore();
    platform::SetMessageBoxHookForTests({});
    platform::ResetPlatformForTests();
  }

  // Every line from the first onwards as "KIND:TEXT", with the cursor of each.
  std::vector<std::string> ReadForwards(std::vector<LineCursor>* cursors = nullptr) {
    std::vector<std::string> lines;
    if (blockCount == 0) return lines;
    for (LineCursor at = MakeLineCursor(0, 0); at != NoLine; at = NextLine(at)) {
      char text[256];
      WORD length = 0xFFFF, kind = 0xFFFF;
      if (ReadLine(text, &length, &kind, at) != 0) break;
      EXPECT_EQ(length, std::string(text).size());
      lines.push_back(std::to_string(kind) + ":" + text);
      if (cursors) cursors->push_back(at);
    }
    return lines;
  }

  TempDir temp_;
  ScopedEnv windir_;
  std::vector<std::string> boxes_;
};

TEST_F(ResultStoreTest, EmptyStoreHasNoLinesAndReadsNothingSilently) {
  char text[256];
  EXPECT_EQ(NextLine(MakeLineCursor(0, 0)), NoLine);
  EXPECT_EQ(PrevLine(MakeLineCursor(0, 0)), NoLine);
  EXPECT_EQ(PrevLine(MakeLineCursor(7, 0)), NoLine);
  EXPECT_EQ(ReadLine(text, NULL, NULL, MakeLineCursor(0, 0)), 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(ResultStoreTest, RecordsArePackedAsDocumentedAndWalkBothWays) {
  ASSERT_EQ(AppendLine("C:\\DOCS", Directory), 0);
  ASSERT_EQ(AppendLine("", Info), 0);
  ASSERT_EQ(AppendLine("     A.TXT", File), 0);
  EXPECT_EQ(lineCount, 3u);
  EXPECT_EQ(blockCount, 1);
  // 7 + 5, 0 + 5, 10 + 5 bytes, one after the other; the block is exactly that big.
  EXPECT_EQ(storeBlocks[0].size, 32);
  EXPECT_EQ(storeBlocks[0].lastOffset, 17);
  EXPECT_EQ(GlobalSize(storeBlocks[0].handle), 32u);
  const BYTE* bytes = (const BYTE*)GlobalLock(storeBlocks[0].handle);
  ASSERT_NE(bytes, nullptr);
  const BYTE expected[] = {0xFF, 0xFF, 7, 2, 'C', ':', '\\', 'D', 'O', 'C', 'S', 0,
                           0x00, 0x00, 0, 0, 0,
                           0x0C, 0x00, 10, 1};
  for (size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
  EXPECT_EQ(bytes[31], 0);
  GlobalUnlock(storeBlocks[0].handle);

  std::vector<LineCursor> cursors;
  EXPECT_EQ(ReadForwards(&cursors),
            (std::vector<std::string>{"2:C:\\DOCS", "0:", "1:     A.TXT"}));
  EXPECT_EQ(cursors, (std::vector<LineCursor>{0, 12, 17}));
  EXPECT_EQ(PrevLine(17), 12u);
  EXPECT_EQ(PrevLine(12), 0u);
  EXPECT_EQ(PrevLine(0), NoLine);
  EXPECT_EQ(PrevLine(MakeLineCursor(1, 0)), 17u);  // beyond the blocks: the last line
  EXPECT_EQ(PrevLine(MakeLineCursor(400, 9)), 17u);
}

TEST_F(ResultStoreTest, TextLongerThanARecordHoldsIsCutTo255) {
  ASSERT_EQ(AppendLine(std::string(300, 'x').c_str(), Info), 0);
  char text[256];
  WORD length = 0;
  ASSERT_EQ(ReadLine(text, &length, NULL, 0), 0);
  EXPECT_EQ(length, 255);
  EXPECT_EQ(std::string(text), std::string(255, 'x'));
}

// 252 records of 255 characters (260 bytes) fill 65,520 bytes of a block; a record of 15 bytes
// still fits (65,535 exactly), the next one starts block 1.
TEST_F(ResultStoreTest, ARecordThatWouldOverfillItsBlockStartsTheNext) {
  std::string text(255, 'a');
  for (int i = 0; i < 252; ++i) ASSERT_EQ(AppendLine(text.c_str(), File), 0);
  ASSERT_EQ(AppendLine("0123456789", File), 0);
  EXPECT_EQ(blockCount, 1);
  EXPECT_EQ(storeBlocks[0].size, 65535);
  ASSERT_EQ(AppendLine("x", File), 0);
  ASSERT_EQ(AppendLine("after", Info), 0);
  EXPECT_EQ(blockCount, 2);
  EXPECT_EQ(storeBlocks[1].size, 6 + 10);
  EXPECT_EQ(lineCount, 255u);

  LineCursor lastOfFirst = MakeLineCursor(0, 65520);
  EXPECT_EQ(storeBlocks[0].lastOffset, 65520);
  EXPECT_EQ(NextLine(MakeLineCursor(0, 65260)), lastOfFirst);
  EXPECT_EQ(NextLine(lastOfFirst), MakeLineCursor(1, 0));
  EXPECT_EQ(PrevLine(MakeLineCursor(1, 0)), lastOfFirst);
  EXPECT_EQ(PrevLine(lastOfFirst), MakeLineCursor(0, 65260));
  EXPECT_EQ(PrevLine(MakeLineCursor(1, 6)), MakeLineCursor(1, 0));
  EXPECT_EQ(PrevLine(MakeLineCursor(2, 0)), MakeLineCursor(1, 6));
  EXPECT_EQ(NextLine(MakeLineCursor(1, 6)), NoLine);
  // The first record of the new block names no previous line.
  const BYTE* bytes = (const BYTE*)GlobalLock(storeBlocks[1].handle);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFF);
  GlobalUnlock(storeBlocks[1].handle);

  std::vector<std::string> lines = ReadForwards();
  ASSERT_EQ(lines.size(), 255u);
  EXPECT_EQ(lines[252], "1:0123456789");
  EXPECT_EQ(lines[253], "1:x");
  EXPECT_EQ(lines[254], "0:after");

  // And backwards from the end, every line once.
  int count = 0;
  for (LineCursor at = PrevLine(MakeLineCursor(blockCount, 0)); at != NoLine; at = PrevLine(at))
    ++count;
  EXPECT_EQ(count, 255);
}

TEST_F(ResultStoreTest, The501stBlockIsRefusedAndEarlierLinesStayReadable) {
  std::string text(255, 'b');
  // 252 records fill a block, so 500 blocks hold 126,000 of them and even a short line would
  // need a 501st.
  for (int i = 0; i < 500 * 252; ++i) ASSERT_EQ(AppendLine(text.c_str(), File), 0) << i;
  EXPECT_EQ(blockCount, 500);
  EXPECT_EQ(AppendLine("one too many", File), 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(AppendResultLine("one too many", File), 1);
  EXPECT_EQ(boxes_, (std::vector<std::string>{
                        "Low Memory. File list will be incomplete.||" + std::to_string(MB_OK)}));
  EXPECT_EQ(blockCount, 500);
  EXPECT_EQ(lineCount, 126000u);
  char read[256];
  LineCursor last = PrevLine(MakeLineCursor(500, 0));
  ASSERT_EQ(ReadLine(read, NULL, NULL, last), 0);
  EXPECT_EQ(std::string(read), text);
}

TEST_F(ResultStoreTest, ClearingFreesEveryBlockAndResetsTheViewPosition) {
  ASSERT_EQ(AppendLine("one", Info), 0);
  ASSERT_EQ(AppendLine("two", Info), 0);
  HGLOBAL handle = storeBlocks[0].handle;
  viewTop = MakeLineCursor(0, 8);
  viewTopIndex = 1;
  ClearStore();
  EXPECT_EQ(blockCount, 0);
  EXPECT_EQ(lineCount, 0u);
  EXPECT_EQ(storeBlocks[0].handle, nullptr);
  EXPECT_EQ(GlobalSize(handle), 0u);  // freed
  EXPECT_EQ(viewTop, MakeLineCursor(0, 0));
  EXPECT_EQ(viewTopIndex, 0u);

  ASSERT_EQ(AppendLine("three", Info), 0);
  viewTop = MakeLineCursor(0, 0);
  viewTopIndex = 5;
  InitStore();
  EXPECT_EQ(blockCount, 0);
  EXPECT_EQ(lineCount, 0u);
  EXPECT_EQ(viewTopIndex, 0u);
}

// A heap of 128 KB and 40 bytes: the first appends find enough, then the largest free block
// drops below 128 KB and every append is refused, however small.
class LowMemoryStoreTest : public ResultStoreTest {
 protected:
  LowMemoryStoreTest() : ResultStoreTest("[Platform]\nGlobalHeapLimit=131112\n") {}
};

TEST_F(LowMemoryStoreTest, AppendsAreRefusedOnceLessThan128KBIsFree) {
  int stored = 0;
  while (AppendLine("0123456789", Info) == 0) ++stored;  // 15 bytes a line
  EXPECT_EQ(stored, 3);                                // 40 bytes of room above 128 KB
  EXPECT_LT(GlobalCompact(0), (DWORD)StoreReserve);
  EXPECT_GT(GlobalCompact(0), 5u);                     // an empty line would still fit
  EXPECT_EQ(AppendLine("", Info), 1);
  EXPECT_TRUE(boxes_.empty());

  EXPECT_EQ(AppendResultLine("x", File), 1);
  EXPECT_EQ(AppendResultLine("y", File), 1);
  EXPECT_EQ(boxes_.size(), 2u);  // once per refused line
  EXPECT_EQ(boxes_[0], "Low Memory. File list will be incomplete.||" + std::to_string(MB_OK));
  // Nothing of the refused lines is left behind.
  EXPECT_EQ(lineCount, 3u);
  EXPECT_EQ(blockCount, 1);
  EXPECT_EQ(storeBlocks[0].size, 45);
  EXPECT_EQ(ReadForwards().size(), 3u);

  ClearStore();  // the memory comes back
  EXPECT_EQ(AppendResultLine("again", Info), 0);
}

}  // namespace
