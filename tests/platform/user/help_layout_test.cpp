// Laying out help text: the Markdown subset and the wrapping, with fixed-width measures (10
// pixels a byte in every style; a line is 15 pixels high, 30 in a first-level heading).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/user/help_layout.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::HelpLine;
using platform::HelpRun;
using platform::kHelpBold;
using platform::kHelpCode;
using platform::kHelpHeading1;
using platform::kHelpHeading2;
using platform::kHelpItalic;
using platform::kHelpPlain;

const std::string kBullet = "\xE2\x80\xA2";  // 3 bytes, 30 pixels

class HelpLayout : public ::testing::Test {
 protected:
  // UTF-8 on both sides, whatever SYSTEM.INI the host has.
  HelpLayout() : windir_("TRAWLER_WINDIR", dir_.path().string()) {
    dir_.write("SYSTEM.INI", "[Codepages]\nOEM=UTF-8\nANSI=UTF-8\n");
    platform::ResetPlatformForTests();
  }
  ~HelpLayout() override { platform::ResetPlatformForTests(); }

  static std::vector<HelpLine> Lay(const std::string& text, int width = 1000) {
    platform::HelpMetrics metrics{
        [](const std::string& piece, unsigned) { return 10 * static_cast<int>(piece.size()); },
        [](unsigned style) { return (style & kHelpHeading1) ? 30 : 15; }};
    return platform::LayoutHelpText(text, width, metrics);
  }
  // Each line's runs, as "X:STYLE:TEXT" joined by " | "; a line without runs gives "-HEIGHT".
  static std::vector<std::string> Describe(const std::vector<HelpLine>& lines) {
    std::vector<std::string> described;
    for (const HelpLine& line : lines) {
      std::string text = line.runs.empty() ? "-" + std::to_string(line.height) : "";
      for (const HelpRun& run : line.runs) {
        if (!text.empty()) text += " | ";
        text += std::to_string(run.x) + ":" + std::to_string(run.style) + ":" + run.text;
      }
      described.push_back(text);
    }
    return described;
  }

  trawltest::TempDir dir_;
  trawltest::ScopedEnv windir_;
};

using Lines = std::vector<std::string>;

TEST_F(HelpLayout, FormatsHeadingsEmphasisAndCode) {
  const unsigned h1 = kHelpBold | kHelpHeading1, h2 = kHelpBold | kHelpHeading2;
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"# Top\n## Sub",
       {"0:" + std::to_string(h1) + ":Top", "-7", "0:" + std::to_string(h2) + ":Sub"}},
      {"a **b** *c* `d*e` \\*f",
       {"0:0:a | 20:1:b | 40:2:c | 60:4:d*e | 100:0:*f"}},
      {"**bold `code` bold**", {"0:1:bold | 50:5:code | 100:1:bold"}},
      // Markers without a partner, and underscores inside words, stand for themselves.
      {"2 * 3 ** 4 and snake_case_name _x", {"0:0:2 * 3 ** 4 and snake_case_name _x"}},
      {"one _two_ three", {"0:0:one | 40:2:two | 80:0:three"}},
      // \r\n line ends; lines of one paragraph are joined.
      {"first\r\nsecond\r\n\r\nthird", {"0:0:first second", "-7", "0:0:third"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(Lay(c.text)), c.lines) << c.text;
}

TEST_F(HelpLayout, WrapsWordsAndCutsWhatIsWiderThanTheLine) {
  struct Case {
    std::string text;
    int width;
    Lines lines;
  } cases[] = {
      {"aaa bbb ccc", 75, {"0:0:aaa bbb", "0:0:ccc"}},
      {"aaa bbb ccc", 70, {"0:0:aaa bbb", "0:0:ccc"}},
      {"abcdefghij", 45, {"0:0:abcd", "0:0:efgh", "0:0:ij"}},
      {"ab abcdefghij", 45, {"0:0:ab", "0:0:abcd", "0:0:efgh", "0:0:ij"}},
      // A multi-byte character is never cut in two (the bullet is 30 pixels wide).
      {kBullet + kBullet, 45, {"0:0:" + kBullet, "0:0:" + kBullet}},
      // So narrow that nothing fits: a character a line, never an endless loop.
      {"abc", 1, {"0:0:a", "0:0:b", "0:0:c"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(Lay(c.text, c.width)), c.lines) << c.text << " in " << c.width;
}

TEST_F(HelpLayout, IndentsListItemsUnderTheirText) {
  EXPECT_EQ(Describe(Lay("Intro\n- one two\n  three\n  - deep\n12. numbered item\n\n- after")),
            (Lines{"0:0:Intro", "-7", "0:0:" + kBullet + " | 40:0:one two three",
                   "40:0:" + kBullet + " | 80:0:deep", "0:0:12. | 40:0:numbered item", "-7",
                   "0:0:" + kBullet + " | 40:0:after"}));
  // Wrapped item text stays right of the marker.
  EXPECT_EQ(Describe(Lay("1. aaa bbb", 100)), (Lines{"0:0:1. | 40:0:aaa", "40:0:bbb"}));
  // Not items: no blank after the marker, or bold at the start of a line.
  EXPECT_EQ(Describe(Lay("-x\n**Bold** text")), (Lines{"0:0:-x | 30:1:Bold | 80:0:text"}));
}

TEST_F(HelpLayout, AlignsTableColumnsAndWrapsTheWideOnes) {
  const std::string table =
      "| Key | Does |\n"
      "|-----|:-----|\n"
      "| F1 | help `a\\|b` |\n"
      "| Home, End | move |\n";
  // The first column is as wide as "Home, End" (90), then a 40-pixel gap.
  EXPECT_EQ(Describe(Lay(table)),
            (Lines{"0:1:Key | 130:1:Does", "0:0:F1 | 130:0:help | 180:4:a|b",
                   "0:0:Home, End | 130:0:move"}));
  // Too narrow for both: the narrow column keeps its width, the wide one wraps.
  EXPECT_EQ(Describe(Lay("| a | bbb ccc ddd |\n| b | x |", 120)),
            (Lines{"0:0:a | 50:0:bbb ccc", "50:0:ddd", "0:0:b | 50:0:x"}));
  // A row with fewer cells, and a table right after a paragraph.
  EXPECT_EQ(Describe(Lay("Text\n| a | b |\n| c |")),
            (Lines{"0:0:Text", "-7", "0:0:a | 50:0:b", "0:0:c"}));
}

TEST_F(HelpLayout, KeepsPreformattedLinesAsTheyStand) {
  EXPECT_EQ(Describe(Lay("```\n  x  **y**\n\n```\nafter", 50)),
            (Lines{"0:4:  x  **y**", "-15", "-7", "0:0:after"}));
}

}  // namespace
