// The result store: record layout, navigation across blocks, the block and memory limits, and
// emptying.
#include "results/result_store.h"

#include <gtest/gtest.h>

#include <cstring>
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
      char text[LineSize];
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
  char text[LineSize];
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
  // 7 + 6, 0 + 6, 10 + 6 bytes, one after the other; the block is exactly that big.
  EXPECT_EQ(storeBlocks[0].size, 35);
  EXPECT_EQ(storeBlocks[0].lastOffset, 19);
  EXPECT_EQ(GlobalSize(storeBlocks[0].handle), 35u);
  const BYTE* bytes = (const BYTE*)GlobalLock(storeBlocks[0].handle);
  ASSERT_NE(bytes, nullptr);
  const BYTE expected[] = {0xFF, 0xFF, 7, 0, 2, 'C', ':', '\\', 'D', 'O', 'C', 'S', 0,
                           0x00, 0x00, 0, 0, 0, 0,
                           0x0D, 0x00, 10, 0, 1};
  for (size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
  EXPECT_EQ(bytes[34], 0);
  GlobalUnlock(storeBlocks[0].handle);

  std::vector<LineCursor> cursors;
  EXPECT_EQ(ReadForwards(&cursors),
            (std::vector<std::string>{"2:C:\\DOCS", "0:", "1:     A.TXT"}));
  EXPECT_EQ(cursors, (std::vector<LineCursor>{0, 13, 19}));
  EXPECT_EQ(PrevLine(19), 13u);
  EXPECT_EQ(PrevLine(13), 0u);
  EXPECT_EQ(PrevLine(0), NoLine);
  EXPECT_EQ(PrevLine(MakeLineCursor(1, 0)), 19u);  // beyond the blocks: the last line
  EXPECT_EQ(PrevLine(MakeLineCursor(400, 9)), 19u);
}

// Lengths on both sides of the old one-byte limit are kept whole (the length field's high byte
// counts), up to 4,095; a longer text is cut there.
TEST_F(ResultStoreTest, LinesUpTo4095CharactersAreKeptWholeAndLongerOnesCut) {
  const struct {
    size_t given, kept;
  } cases[] = {{255, 255}, {256, 256}, {4095, 4095}, {4096, 4095}, {10000, 4095}};
  for (const auto& c : cases) {
    ClearStore();
    std::string given;
    for (size_t i = 0; i < c.given; ++i) given += static_cast<char>('a' + i % 26);
    ASSERT_EQ(AppendLine(given.c_str(), File), 0);
    ASSERT_EQ(AppendLine("next", Info), 0);  // found only by a correct length field
    char text[LineSize + 8];
    std::memset(text, '#', sizeof text);
    WORD length = 0;
    ASSERT_EQ(ReadLine(text, &length, NULL, 0), 0);
    EXPECT_EQ(length, c.kept) << c.given;
    EXPECT_EQ(std::string(text), given.substr(0, c.kept)) << c.given;
    EXPECT_EQ(text[c.kept + 1], '#') << "read past the line, " << c.given;
    EXPECT_EQ(ReadForwards().back(), "0:next") << c.given;
    EXPECT_EQ(storeBlocks[0].size, c.kept + 6 + 4 + 6) << c.given;
  }
}

// 15 records of 4,095 characters (4,101 bytes) fill 61,515 bytes of a block; a record of 4,020
// bytes still fits (65,535 exactly), the next one starts block 1.
TEST_F(ResultStoreTest, ARecordThatWouldOverfillItsBlockStartsTheNext) {
  std::string text(4095, 'a');
  for (int i = 0; i < 15; ++i) ASSERT_EQ(AppendLine(text.c_str(), File), 0);
  ASSERT_EQ(AppendLine(std::string(4014, 'z').c_str(), File), 0);
  EXPECT_EQ(blockCount, 1);
  EXPECT_EQ(storeBlocks[0].size, 65535);
  ASSERT_EQ(AppendLine("x", File), 0);
  ASSERT_EQ(AppendLine("after", Info), 0);
  EXPECT_EQ(blockCount, 2);
  EXPECT_EQ(storeBlocks[1].size, 7 + 11);
  EXPECT_EQ(lineCount, 18u);

  LineCursor lastOfFirst = MakeLineCursor(0, 61515);
  EXPECT_EQ(storeBlocks[0].lastOffset, 61515);
  EXPECT_EQ(NextLine(MakeLineCursor(0, 61515 - 4101)), lastOfFirst);
  EXPECT_EQ(NextLine(lastOfFirst), MakeLineCursor(1, 0));
  EXPECT_EQ(PrevLine(MakeLineCursor(1, 0)), lastOfFirst);
  EXPECT_EQ(PrevLine(lastOfFirst), MakeLineCursor(0, 61515 - 4101));
  EXPECT_EQ(PrevLine(MakeLineCursor(1, 7)), MakeLineCursor(1, 0));
  EXPECT_EQ(PrevLine(MakeLineCursor(2, 0)), MakeLineCursor(1, 7));
  EXPECT_EQ(NextLine(MakeLineCursor(1, 7)), NoLine);
  // The first record of the new block names no previous line.
  const BYTE* bytes = (const BYTE*)GlobalLock(storeBlocks[1].handle);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xFF);
  GlobalUnlock(storeBlocks[1].handle);

  std::vector<std::string> lines = ReadForwards();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[14], "1:" + text);
  EXPECT_EQ(lines[15], "1:" + std::string(4014, 'z'));
  EXPECT_EQ(lines[16], "1:x");
  EXPECT_EQ(lines[17], "0:after");

  // And backwards from the end, every line once.
  int count = 0;
  for (LineCursor at = PrevLine(MakeLineCursor(blockCount, 0)); at != NoLine; at = PrevLine(at))
    ++count;
  EXPECT_EQ(count, 18);
}

TEST_F(ResultStoreTest, The501stBlockIsRefusedAndEarlierLinesStayReadable) {
  std::string text(4095, 'b');
  // 15 records of 4,101 bytes and one of 4,020 fill a block exactly, so even a short line needs
  // a 501st.
  const std::string filler(4014, 'f');
  for (int block = 0; block < 500; ++block) {
    for (int i = 0; i < 15; ++i) ASSERT_EQ(AppendLine(text.c_str(), File), 0) << block;
    ASSERT_EQ(AppendLine(filler.c_str(), File), 0) << block;
  }
  EXPECT_EQ(blockCount, 500);
  EXPECT_EQ(AppendLine("one too many", File), 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(AppendResultLine("one too many", File), 1);
  EXPECT_EQ(boxes_, (std::vector<std::string>{
                        "Low Memory. File list will be incomplete.||" + std::to_string(MB_OK)}));
  EXPECT_EQ(blockCount, 500);
  EXPECT_EQ(lineCount, 8000u);
  char read[LineSize];
  LineCursor last = PrevLine(MakeLineCursor(500, 0));
  ASSERT_EQ(ReadLine(read, NULL, NULL, last), 0);
  EXPECT_EQ(std::string(read), filler);
  ASSERT_EQ(ReadLine(read, NULL, NULL, PrevLine(last)), 0);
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
  while (AppendLine("0123456789", Info) == 0) ++stored;  // 16 bytes a line
  EXPECT_EQ(stored, 3);                                // 40 bytes of room above 128 KB
  EXPECT_LT(GlobalCompact(0), (DWORD)StoreReserve);
  EXPECT_GT(GlobalCompact(0), 6u);                     // an empty line would still fit
  EXPECT_EQ(AppendLine("", Info), 1);
  EXPECT_TRUE(boxes_.empty());

  EXPECT_EQ(AppendResultLine("x", File), 1);
  EXPECT_EQ(AppendResultLine("y", File), 1);
  EXPECT_EQ(boxes_.size(), 2u);  // once per refused line
  EXPECT_EQ(boxes_[0], "Low Memory. File list will be incomplete.||" + std::to_string(MB_OK));
  // Nothing of the refused lines is left behind.
  EXPECT_EQ(lineCount, 3u);
  EXPECT_EQ(blockCount, 1);
  EXPECT_EQ(storeBlocks[0].size, 48);
  EXPECT_EQ(ReadForwards().size(), 3u);

  ClearStore();  // the memory comes back
  EXPECT_EQ(AppendResultLine("again", Info), 0);
}

}  // namespace
