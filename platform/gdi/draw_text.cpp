// DrawText: formatted text in a rectangle, as the controls draw their labels.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/text_output.h"

namespace platform {
namespace {

// One output line: its text with prefixes resolved and the index of its mnemonic (or -1).
struct Line {
  std::string text;
  // Index into text as it stands after the prefixes are gone, not into the raw string: "Sa&ve"
  // gives "Save" with mnemonic 2.
  int mnemonic = -1;
};

// Resolves "&" prefixes of RAW: "&&" is one "&", "&x" marks x.
Line ResolvePrefixes(std::string_view raw, bool prefixes) {
  Line line;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // An "&" at the very end has nothing to mark, so it fails the length test and is kept as an
    // ordinary character.
    if (prefixes && raw[i] == '&' && i + 1 < raw.size()) {
      ++i;
      // Taken before the character is appended, so the current length is the index it is about to
      // get. With several marks in one line the last one wins.
      if (raw[i] != '&') line.mnemonic = static_cast<int>(line.text.size());
    }
    line.text += raw[i];
  }
  return line;
}

// Replaces tabs by spaces up to the next multiple of TAB_WIDTH pixels.
std::string ExpandTabs(std::string_view text, const DeviceFont& font, int tabWidth) {
  std::string expanded;
  for (char c : text) {
    if (c != '\t') {
      expanded += c;
      continue;
    }
    int width = TextWidth(font, expanded);
    // Always moves on to a later stop, even from exactly on one: with tabWidth 56, a width of 60
    // and a width of 56 both give 112. The loop below therefore adds at least one space, and it
    // may pass the stop by part of a space.
    int stop = (width / tabWidth + 1) * tabWidth;
    do expanded += ' ';
    while (TextWidth(font, expanded) < stop);
  }
  return expanded;
}

// Splits TEXT into lines at "\r\n", "\r" and "\n" (all of them one break), and with WRAP also
// between words so that no line is wider than WIDTH unless one word alone is.
std::vector<std::string> BreakLines(std::string_view text, bool singleLine, bool wrap,
                                    const DeviceFont& font, int width) {
  std::vector<std::string> paragraphs;
  if (singleLine) {
    paragraphs.emplace_back(text);
  } else {
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' || text[i] == '\n') {
        paragraphs.push_back(current);
        current.clear();
        // Steps over the "\n" of a "\r\n" pair, which would otherwise add an empty line after each
        // break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        current += text[i];
      }
    }
    // The text after the last break is a line too, so empty text gives one empty line and a
    // trailing break gives an empty last line.
    paragraphs.push_back(current);
  }
  if (!wrap || singleLine) return paragraphs;
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    std::size_t i = 0;
    // The bound is inclusive so that an empty paragraph still makes one pass and a trailing space
    // yields a last empty word. Since i becomes end + 1, the pass that reaches the end of the
    // paragraph is the last.
    while (i <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', i);
      if (end == std::string::npos) end = paragraph.size();
      std::string word = paragraph.substr(i, end - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      // An empty line takes any word, however wide, so a word wider than the rectangle gets a line
      // to itself and the loop still advances.
      if (!line.empty() && TextWidth(font, ResolvePrefixes(candidate, true).text) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = end + 1;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace
}  // namespace platform

using namespace platform;

// Lays the text out in device pixels and turns only the results back into logical units. The
// return value is the height of all lines together, or 0 when the context, the text or the
// rectangle is missing.
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || !rect || !text) return 0;
  std::string_view raw = count < 0 ? std::string_view(text) : std::string_view(text, count);
  const DeviceFont& font = SelectedFont(*device);
  const TEXTMETRIC& tm = font.metrics;
  RECT box = LogicalRectToDevice(*device, *rect);
  bool singleLine = format & DT_SINGLELINE;
  std::string expanded(raw);
  if (format & DT_EXPANDTABS) expanded = ExpandTabs(raw, font, 8 * tm.tmAveCharWidth);
  std::vector<Line> lines;
  // Lines are broken while the "&" marks are still in the text and resolved one by one afterwards,
  // so each mnemonic index counts from the start of its own line.
  for (const std::string& broken : BreakLines(expanded, singleLine, format & DT_WORDBREAK, font,
                                              box.right - box.left))
    lines.push_back(ResolvePrefixes(broken, !(format & DT_NOPREFIX)));
  int lineHeight = tm.tmHeight + tm.tmExternalLeading;
  int height = lineHeight * static_cast<int>(lines.size());
  // Measuring only: right and bottom of the caller's rectangle are moved to fit the text, left and
  // top stay, and nothing is drawn.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max(widest, TextWidth(font, line.text));
    POINT end = DeviceToLogical(*device, {box.left + widest, box.top + height});
    rect->right = end.x;
    rect->bottom = end.y;
    return DeviceHeightToLogical(*device, height);
  }
  int y = box.top;
  // With a box from 10 to 40 and a height of 16, y is 10 + (30 - 16) / 2 = 17. Text taller than
  // the box gets a negative offset and sticks out at both ends.
  if (singleLine && (format & DT_VCENTER)) y = box.top + (box.bottom - box.top - height) / 2;
  else if (singleLine && (format & DT_BOTTOM)) y = box.bottom - height;
  // A copy, so the narrower clip below ends with this call; the surface pointer is shared, so the
  // drawing still lands on the caller's surface.
  DeviceContext drawing = *device;
  if (!(format & DT_NOCLIP)) {
    RECT& clip = drawing.clip;
    bool whole = clip.right <= clip.left || clip.bottom <= clip.top;
    clip = whole ? box
                 : RECT{std::max(clip.left, box.left), std::max(clip.top, box.top),
                        std::min(clip.right, box.right), std::min(clip.bottom, box.bottom)};
    // An empty clip rectangle stands for the whole surface, so passing this one on would draw
    // unclipped instead of drawing nothing.
    if (clip.right <= clip.left || clip.bottom <= clip.top) return DeviceHeightToLogical(*device, height);
  }
  for (const Line& line : lines) {
    int width = TextWidth(font, line.text);
    int x = box.left;
    if (format & DT_CENTER) x = box.left + (box.right - box.left - width) / 2;
    else if (format & DT_RIGHT) x = box.right - width;
    DrawTextRun(drawing, {x, y}, line.text, line.mnemonic, DeviceToLogical(*device, {x, y}));
    y += lineHeight;
  }
  return DeviceHeightToLogical(*device, height);
}
