// CompileExpression: the programs it builds and every refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/regex/regex.h"

namespace {

// The compiled program up to and including its final OpEnd (items are walked by their sizes).
std::vector<BYTE> Program() {
  std::vector<BYTE> bytes;
  int p = 0;
  for (;;) {
    BYTE op = compiledExpression[p];
    // Items vary in length, so each opcode decides how many bytes to step over. A class is its
    // opcode plus 16 bytes of bits, 17 in all. A repeat adds its own opcode before the item and an
    // OpEnd after it: 1 + 17 + 1 = 19 for a class, 1 + 2 + 1 = 4 for a character, 3 for the dot.
    int size = op == OpChar || op == OpGroupStart || op == OpGroupEnd || op == OpBackRef ? 2
               : op == OpClass                                                     ? 17
               : op == OpRepeat ? (compiledExpression[p + 1] == OpClass  ? 19
                                   : compiledExpression[p + 1] == OpChar ? 4
                                                                         : 3)
                                : 1;
    bytes.insert(bytes.end(), compiledExpression + p, compiledExpression + p + size);
    // Only an OpEnd met at an item boundary ends the walk; the one that closes a repeat was
    // already stepped over as part of that repeat.
    if (op == OpEnd) return bytes;
    p += size;
  }
}

std::vector<BYTE> Compiled(const char* pattern) {
  // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function that returns a
  // value.
  EXPECT_EQ(CompileExpression(pattern), nullptr) << pattern;
  return Program();
}

TEST(CompileExpressionTest, BuildsPrograms) {
  struct {
    const char* pattern;
    // A plus has no opcode of its own: the item is written once, then again as a repeat. ^ and $
    // become anchors at the two ends of the pattern and plain characters elsewhere.
    std::vector<BYTE> program;
  } cases[] = {
      {"A.", {OpChar, 'A', OpAny, OpEnd}},
      {"^A$", {OpTextStart, OpChar, 'A', OpTextEnd, OpEnd}},
      {"A^$B", {OpChar, 'A', OpChar, '^', OpChar, '$', OpChar, 'B', OpEnd}},
      {"A*", {OpRepeat, OpChar, 'A', OpEnd, OpEnd}},
      {"A+", {OpChar, 'A', OpRepeat, OpChar, 'A', OpEnd, OpEnd}},
      {".+", {OpAny, OpRepeat, OpAny, OpEnd, OpEnd}},
      {"\\(A\\)\\1", {OpGroupStart, 1, OpChar, 'A', OpGroupEnd, 1, OpBackRef, 1, OpEnd}},
      {"\\<A\\>", {OpWordStart, OpChar, 'A', OpWordEnd, OpEnd}},
      {"\\0\\\\", {OpChar, '0', OpChar, '\\', OpEnd}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Compiled(c.pattern), c.program) << c.pattern;
  }
}

TEST(CompileExpressionTest, ClassesHoldTheirMembers) {
  auto set_of = [](const char* pattern) {
    std::vector<BYTE> program = Compiled(pattern);
    EXPECT_EQ(program[0], OpClass) << pattern;
    std::string members;
    for (int ch = 1; ch < 128; ++ch) {
      // Character ch is bit ch & 7 of set byte ch >> 3, one further on because the opcode comes
      // first. 'A' is 65, so its bit is number 1 of program[9]. Members come out in code order,
      // whatever their order in the pattern.
      if (program[1 + (ch >> 3)] & BitMasks[ch & 7]) members += static_cast<char>(ch);
    }
    return members;
  };
  EXPECT_EQ(set_of("[]A]"), "A]");
  EXPECT_EQ(set_of("[A-]"), "-A");
  EXPECT_EQ(set_of("[-A]"), "-A");
  EXPECT_EQ(set_of("[-]]"), "-]");
  // A reversed range adds nothing beyond its first character.
  EXPECT_EQ(set_of("[Z-A]"), "Z");
  EXPECT_EQ(set_of("[A-D]"), "ABCD");
  // The end of one range can start the next: A-C, then C-E.
  EXPECT_EQ(set_of("[A-C-E]"), "ABCDE");
  EXPECT_EQ(set_of("[\\*.^]"), "*.\\^");
  EXPECT_EQ(set_of("[\xC1\xE2]"), "Ab");
  // The range runs over full bytes, 0x7E to 0x81, and each is then cut to seven bits: 0x7E, 0x7F,
  // 0 and 1. The loop above starts at 1, so the 0 does not show.
  EXPECT_EQ(set_of("[~-\x81]"), std::string("\x01~\x7f"));
  // A negated class inverts all 16 bytes (so also holds the NUL bit, which never matches).
  std::vector<BYTE> negated = Compiled("[^A]");
  EXPECT_EQ(negated[1 + ('A' >> 3)], static_cast<BYTE>(~BitMasks['A' & 7]));
  EXPECT_EQ(negated[1], 0xFF);
  // The set under construction is left empty.
  for (BYTE bits : classSet) EXPECT_EQ(bits, 0);
}

TEST(CompileExpressionTest, RepeatedClosuresCollapse) {
  EXPECT_EQ(Compiled("AB**"), Compiled("AB*"));
  EXPECT_EQ(Compiled("AB*+"), Compiled("AB*"));
  EXPECT_EQ(Compiled("[AB]+*"), Compiled("[AB]+"));
}

TEST(CompileExpressionTest, RefusesBadPatterns) {
  struct {
    const char* pattern;
    // A closure is "Empty" with nothing before it and "Illegal" after an anchor, a group or a back
    // reference. A reference is "Cyclical" while its group is still open and "Undetermined" when
    // no such group has been opened.
    const char* error;
  } cases[] = {
      {"[A", "Missing ]"},
      {"[]", "Missing ]"},
      {"[-]", "Missing ]"},
      {"[^", "Missing ]"},
      {"*A", "Empty closure"},
      {"+A", "Empty closure"},
      {"^*", "Illegal closure"},
      {"\\(*A\\)", "Illegal closure"},
      {"\\(A\\)*", "Illegal closure"},
      {"\\<*", "Illegal closure"},
      {"A\\>+", "Illegal closure"},
      {"\\(A\\)\\1*", "Illegal closure"},
      {"\\(1\\)\\(2\\)\\(3\\)\\(4\\)\\(5\\)\\(6\\)\\(7\\)\\(8\\)\\(9\\)\\(X\\)",
       "Too many \\(\\) pairs"},
      {"\\(\\)", "Null pattern inside \\(\\)"},
      {"A\\)", "Unmatched \\)"},
      {"\\)", "Unmatched \\)"},
      {"\\<\\>", "Null pattern inside \\<\\>"},
      {"\\(A\\1\\)", "Cyclical reference"},
      {"\\(A\\(B\\1\\)\\)", "Cyclical reference"},
      {"\\1", "Undetermined reference"},
      {"\\(A\\)\\2", "Undetermined reference"},
      {"\\(A", "Unmatched \\("},
      {"\\(A\\(B\\)", "Unmatched \\("},
      {"AB\\", "Trailing \\"},
      {"\\", "Trailing \\"},
  };
  for (const auto& c : cases) {
    // A good program goes in first, so the checks below show that the refusal itself cleared it;
    // the old one would still match "A".
    ASSERT_EQ(CompileExpression("A"), nullptr);
    LPCSTR error = CompileExpression(c.pattern);
    ASSERT_NE(error, nullptr) << c.pattern;
    EXPECT_STREQ(error, c.error) << c.pattern;
    // A refused pattern leaves an empty program that matches nothing.
    EXPECT_EQ(expressionValid, 0) << c.pattern;
    EXPECT_EQ(compiledExpression[0], OpEnd) << c.pattern;
    EXPECT_EQ(MatchExpression("A"), 0) << c.pattern;
  }
  // Nine groups are allowed.
  EXPECT_EQ(CompileExpression("\\(1\\)\\(2\\)\\(3\\)\\(4\\)\\(5\\)\\(6\\)\\(7\\)\\(8\\)\\(9\\)\\9"),
            nullptr);
  // The second 9 is what \9 repeats from group 9.
  EXPECT_EQ(MatchExpression("1234567899"), 1);
}

TEST(CompileExpressionTest, EmptyPatternReusesTheLastGoodExpression) {
  // A refusal drops whatever expression an earlier test left, so the result does not depend on
  // test order.
  ASSERT_NE(CompileExpression("["), nullptr);
  EXPECT_STREQ(CompileExpression(""), "No previous regular expression");
  EXPECT_STREQ(CompileExpression(nullptr), "No previous regular expression");
  EXPECT_EQ(MatchExpression("A"), 0);

  ASSERT_EQ(CompileExpression("^AB"), nullptr);
  EXPECT_EQ(CompileExpression(""), nullptr);
  EXPECT_EQ(expressionValid, 1);
  EXPECT_EQ(MatchExpression("ABC"), 1);
  // CAB fails because the reused program still has its ^.
  EXPECT_EQ(MatchExpression("CAB"), 0);
}

// The program never grows past its 1024 bytes, however long the pattern: the last pattern that
// fits compiles and works, the next longer one is refused.
TEST(CompileExpressionTest, RefusesPatternsBeyondTheProgramSize) {
  struct {
    std::string unit;   // repeated to make the pattern
    // Units times bytes per unit, plus 1 for OpEnd. "A+" takes 2 + 4 = 6 bytes: 170 units give
    // 1021, one more gives 1027. "[AB]+" takes 17 + 19 = 36: 28 units give 1009, 29 give 1045.
    int fitting_units;  // the most units whose program, with its OpEnd, fits in 1024 bytes
  } cases[] = {
      {"A", 511},      {"A*", 255},   {"A+", 170}, {".", 1023},
      {".+", 255},     {"[AB]", 60},  {"[AB]+", 28}, {"\\<", 1023},
  };
  for (const auto& c : cases) {
    std::string fits;
    for (int i = 0; i < c.fitting_units; ++i) fits += c.unit;
    EXPECT_EQ(CompileExpression(fits.c_str()), nullptr) << c.unit << " x " << c.fitting_units;
    std::string too_long = fits + c.unit;
    EXPECT_STREQ(CompileExpression(too_long.c_str()), "Pattern too long") << c.unit;
    EXPECT_EQ(compiledExpression[0], OpEnd);
  }
  std::string huge(100000, 'A');
  EXPECT_STREQ(CompileExpression(huge.c_str()), "Pattern too long");
}

}  // namespace
