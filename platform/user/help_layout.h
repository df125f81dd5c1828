// Laying out a help file for the help window: a small subset of Markdown, wrapped to a width.
// Internal to the platform.
//
// The text is read line by line:
//   "# T", "## T", "### T"         headings, levels 1 to 3
//   "- T", "* T", "+ T", "12. T"   list items with a hanging indent, two leading blanks per level
//                                  of nesting; the lines that follow an item (up to a blank line
//                                  or the next item) continue it
//   "| a | b |"                    table rows, columns aligned; a row of only '-', ':', '|' and
//                                  blanks marks the rows above it as the header, drawn bold
//   "```" ... "```"                preformatted lines, fixed pitch, never wrapped
//   a blank line                   ends a paragraph, an item or a table
//   any other line                 paragraph text, joined with the lines next to it
// Within text: **bold**, *italic* or _italic_ (an underscore only at the edge of a word),
// `code` (fixed pitch, taken literally), and \X for a punctuation character X itself. A marker
// without its closing partner stands for itself.
#ifndef TRAWL_PLATFORM_USER_HELP_LAYOUT_H
#define TRAWL_PLATFORM_USER_HELP_LAYOUT_H

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Style bits of a piece of text. A heading's level is in the heading bits.
enum HelpStyle : unsigned {
  kHelpPlain = 0,
  kHelpBold = 1,
  kHelpItalic = 2,
  kHelpCode = 4,
  kHelpHeading1 = 8,
  kHelpHeading2 = 16,
  kHelpHeading3 = 32,
};

// One piece of text on a line: its left edge X (pixels from the left of the text area), its
// style bits and its text (ANSI).
struct HelpRun {
  int x = 0;
  unsigned style = kHelpPlain;
  std::string text;

  bool operator==(const HelpRun&) const = default;
};

// One line of the laid-out text: its height in pixels (the tallest of its styles; half a plain
// line for the space between blocks) and its pieces, left to right.
struct HelpLine {
  int height = 0;
  std::vector<HelpRun> runs;
};

// How the window measures: the width in pixels of TEXT (ANSI) in STYLE, and the height of a line
// in STYLE.
struct HelpMetrics {
  std::function<int(const std::string& text, unsigned style)> width;
  std::function<int(unsigned style)> lineHeight;
};

// Lays out the help text TEXT (host text, UTF-8; converted to ANSI here) to lines no wider than
// WIDTH pixels where that can be done: a word wider than the line is cut between characters, and
// only preformatted lines run past the edge. Returns the lines, first to last; an empty text gives
// no lines.
std::vector<HelpLine> LayoutHelpText(const std::string& text, int width,
                                     const HelpMetrics& metrics);

}  // namespace platform

#endif
