// MatchExpression: what compiled patterns match, as a table of (pattern, text, expected).
#include <gtest/gtest.h>

#include <string>

#include "search/regex/regex.h"

namespace {

struct MatchCase {
  const char* pattern;
  const char* text;
  int expected;
};

const MatchCase kMatchCases[] = {
    // Unanchored patterns match anywhere; anchors pin them.
    {"AD", "README", 1},
    {"^AD", "README", 0},
    {"^RE", "README", 1},
    {"E$", "README", 1},
    {"D$", "README", 0},
    {"^README$", "README", 1},
    {"^README$", "README.TXT", 0},
    // ^ alone matches every name; $ alone none: no start is tried at the end of the text.
    {"^", "README", 1},
    {"$", "README", 0},
    {"A*$", "README", 0},
    {"E*$", "README", 1},
    {"^.*$", "", 1},
    // ^ and $ elsewhere are ordinary characters.
    {"A^B", "A^B", 1},
    {"A$B", "A$B", 1},
    {"^^", "^A", 1},
    {"$$", "A$", 1},
    // The dot needs a character.
    {"README.", "README", 0},
    {"READ.E", "README", 1},
    // Classes, ranges, negation; a negated class never matches the end of the text.
    {"README[^.]*", "README", 1},
    {"README[^.]", "README", 0},
    {"README[^.]", "README.TXT", 0},
    {"README[^.]", "READMEX", 1},
    {"[]A]", "]", 1},
    {"[]A]", "A", 1},
    {"[]A]", "B", 0},
    {"[A-]", "-", 1},
    {"[A-]", "A", 1},
    {"[A-]", "B", 0},
    {"[-A]", "-", 1},
    {"[-A]", "A", 1},
    {"[-]]", "]", 1},
    {"[Z-A]", "Z", 1},
    {"[Z-A]", "A", 0},
    {"[Z-A]", "M", 0},
    {"^[A-C]+$", "ABCCBA", 1},
    {"^[A-C]+$", "ABCD", 0},
    {"[^A-Z]", "ABC", 0},
    {"[^A-Z]", "AB1", 1},
    {"[\\]", "\\", 1},
    {"[.]", "A", 0},
    // Repetition is greedy and gives back one character at a time.
    {"^A*AB$", "AAAB", 1},
    {"^A*B*C*$", "AACC", 1},
    {"X.*Y.*Z", "XAYBZ", 1},
    {"X.*Y.*Z", "XAZBY", 0},
    {"A+", "A", 1},
    {"^A+$", "AAA", 1},
    {"XA+Y", "XY", 0},
    {"XA+Y", "XAAY", 1},
    {"XA*Y", "XY", 1},
    {"X[AB]+Y", "XABBAY", 1},
    {"AB**", "ABBB", 1},
    // Groups and back references.
    {"\\(AB\\)\\1", "ABAB", 1},
    {"\\(AB\\)\\1", "ABAC", 0},
    {"^\\(A*\\)B\\1$", "AABAA", 1},
    {"^\\(A*\\)B\\1$", "AABA", 0},
    {"\\(.\\)\\(.\\)\\2\\1", "XABBAY", 1},
    {"\\(A\\(B\\)\\)\\2\\1", "ABBAB", 1},
    {"^\\(.*\\)\\.\\1$", "ABC.ABC", 1},
    {"^\\(.*\\)\\.\\1$", "ABC.ABD", 0},
    // Word anchors.
    {"\\<READ", "READ.ME", 1},
    {"\\<READ", "UNREAD.ME", 0},
    {"ME\\>", "READ.ME", 1},
    {"ME\\>", "MEMO.TXT", 0},
    {"\\<ME\\>", "READ.ME", 1},
    {"\\<ME\\>", "READ_ME", 0},
    {"\\<1", "A.1", 1},
    // An escaped ordinary character stands for itself.
    {"\\.TXT", "READ.TXT", 1},
    {"\\.TXT", "READTXT", 0},
    {"\\0", "A0", 1},
    {"\\*", "A*", 1},
    // Characters from 128 up: classes and word tests use the low seven bits; literal characters
    // and back references compare the full byte.
    {"[\xC1]", "A", 1},
    {"[A]", "\xC1", 1},
    {"\xC1", "A", 0},
    {"\xC1", "\xC1", 1},
    {"[^.]", "\xAE", 0},
    {"\\(.\\)\\1", "A\xC1", 0},
    {"\\(.\\)\\1", "\xC1\xC1", 1},
    {"\\<B", "\xC1" "B", 0},
    {"\\<B", "\xAE" "B", 1},
    {"X\\>", "X\xC1", 0},
};

TEST(MatchExpressionTest, MatchesTable) {
  for (const MatchCase& c : kMatchCases) {
    ASSERT_EQ(CompileExpression(c.pattern), nullptr) << "pattern " << c.pattern;
    EXPECT_EQ(MatchExpression(c.text), c.expected)
        << "pattern \"" << c.pattern << "\" text \"" << c.text << "\"";
  }
}

// The whole match is recorded as group 0: the leftmost start, the longest repetition.
TEST(MatchExpressionTest, RecordsLeftmostGreedyMatch) {
  struct {
    const char* pattern;
    const char* text;
    int start, end, group1Start, group1End;
  } cases[] = {
      {"E", "README", 1, 2, -1, -1},
      {"A.*E", "READMEAE", 2, 8, -1, -1},
      {"\\(D*\\)M", "READDMDM", 3, 6, 3, 5},
      {"^.", "XY", 0, 1, -1, -1},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(CompileExpression(c.pattern), nullptr);
    ASSERT_EQ(MatchExpression(c.text), 1) << c.pattern;
    EXPECT_EQ(groupStart[0] - c.text, c.start) << c.pattern;
    EXPECT_EQ(groupEnd[0] - c.text, c.end) << c.pattern;
    if (c.group1Start < 0) {
      EXPECT_EQ(groupStart[1], nullptr) << c.pattern;
    } else {
      EXPECT_EQ(groupStart[1] - c.text, c.group1Start) << c.pattern;
      EXPECT_EQ(groupEnd[1] - c.text, c.group1End) << c.pattern;
    }
  }
}

// Rows of repeats against long names: the failures already seen are not tried again, and the
// results stay those of plain backtracking (including around back references).
TEST(MatchExpressionTest, LongNamesWithManyRepeats) {
  std::string as(100, 'A');
  struct {
    const char* pattern;
    std::string text;
    int expected;
  } cases[] = {
      {"A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*B", as, 0},
      {"A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*A*B", as + "B", 1},
      {".*.*.*.*.*.*.*.*.*.*.*.*X", as, 0},
      {"A*A*A*A*A*A*A*A*A*A*\\(A\\)\\1B", as, 0},
      {"^\\(A*\\)A*A*A*\\1C$", "AAAAC", 1},
      {"^\\(A*\\)A*A*A*A*A*A*A*A*\\1C$", as + "C", 1},
      {"^\\(A*\\)A*A*A*A*A*A*A*A*\\1C$", as + "AC", 1},
      {"^\\(A*\\)B\\1\\1C$", "AABAAAC", 0},
      {"^\\(A*\\)B\\1\\1C$", "AABAAAAC", 1},
      {"\\(A*.*.*.*.*.*.*\\)\\1X", as.substr(0, 60), 0},
      {"\\(A*.*.*.*.*.*.*\\)\\1X", as.substr(0, 60) + "X", 1},
      {"\\(.*\\)\\(.*\\).*\\2\\1X", as.substr(0, 40), 0},
      {"\\(.*\\)\\(.*\\).*\\2\\1X", "ABCDBCAX", 1},
      {"^\\(A*\\)B*\\1C$", "AABBAC", 0},
      {"^\\(A*\\)B*\\1C$", "AABBAAC", 1},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(CompileExpression(c.pattern), nullptr) << c.pattern;
    EXPECT_EQ(MatchExpression(c.text.c_str()), c.expected) << c.pattern;
  }
}

}  // namespace
