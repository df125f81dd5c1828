#include "platform/user/help_layout.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "platform/text/codepage.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr int kMaxNesting = 4;

// A run of text in one style, before it is placed.
struct Span {
  unsigned style;
  std::string text;  // ANSI
};
using Spans = std::vector<Span>;

// A block of the help text.
struct Block {
  enum Kind { Paragraph, Heading, Item, Table, Preformatted } kind = Paragraph;
  int level = 0;           // a heading's level (1 to 3), an item's nesting (0 up)
  std::string marker;      // an item's bullet or number, host text
  std::string text;        // a paragraph's, heading's or item's text, host text
  bool afterBlank = true;  // a blank line (or the start) comes before it
  std::vector<std::vector<std::string>> rows;  // a table's cells, host text
  size_t headerRows = 0;                       // a table's rows above its marking row
  std::vector<std::string> lines;              // preformatted lines, host text
};

std::string TrimmedText(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

size_t LeadingBlanks(const std::string& line) {
  size_t blanks = line.find_first_not_of(' ');
  return blanks == std::string::npos ? line.size() : blanks;
}

// The heading level of LINE ("## T" is 2), or 0; TEXT gets the heading's text.
int HeadingLevel(const std::string& line, std::string& text) {
  size_t at = LeadingBlanks(line);
  if (at > 3) return 0;
  size_t hashes = 0;
  while (at + hashes < line.size() && line[at + hashes] == '#') ++hashes;
  if (hashes == 0 || hashes > 3 || at + hashes >= line.size() || line[at + hashes] != ' ') return 0;
  text = TrimmedText(line.substr(at + hashes));
  return static_cast<int>(hashes);
}

// True when LINE starts a list item; MARKER gets "•" or the number with its dot, TEXT the rest,
// LEVEL the nesting.
bool IsItem(const std::string& line, std::string& marker, std::string& text, int& level) {
  size_t at = LeadingBlanks(line);
  size_t end = at;
  if (at < line.size() && (line[at] == '-' || line[at] == '*' || line[at] == '+')) {
    end = at + 1;
    marker = "\xE2\x80\xA2";  // a bullet
  } else {
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
    if (end == at || end - at > 3 || end >= line.size() || line[end] != '.') return false;
    ++end;
    marker = line.substr(at, end - at);
  }
  if (end >= line.size() || line[end] != ' ') return false;
  text = TrimmedText(line.substr(end));
  if (text.empty()) return false;
  level = std::min(static_cast<int>(at / 2), kMaxNesting);
  return true;
}

// True for the row under a table's header: only '-', ':', '|' and blanks, with some '-'.
bool IsHeaderMark(const std::string& row) {
  return row.find('-') != std::string::npos &&
         row.find_first_not_of("-:| \t") == std::string::npos;
}

// The cells of the table row ROW ("| a | b |"): split at each '|' that is neither escaped nor
// inside a code span.
std::vector<std::string> SplitCells(const std::string& row) {
  std::string inner = TrimmedText(row);
  if (!inner.empty() && inner.front() == '|') inner.erase(0, 1);
  if (!inner.empty() && inner.back() == '|' &&
      (inner.size() < 2 || inner[inner.size() - 2] != '\\'))
    inner.pop_back();
  std::vector<std::string> cells(1);
  bool code = false;
  for (size_t i = 0; i < inner.size(); ++i) {
    char c = inner[i];
    if (c == '\\' && i + 1 < inner.size()) {
      // An escaped '|' belongs to the cell; in a code span it stands there without its backslash.
      cells.back() += code && inner[i + 1] == '|' ? "|" : inner.substr(i, 2);
      ++i;
    } else if (c == '|' && !code) {
      cells.emplace_back();
    } else {
      if (c == '`') code = !code;
      cells.back() += c;
    }
  }
  for (std::string& cell : cells) cell = TrimmedText(cell);
  return cells;
}

std::vector<Block> ParseBlocks(const std::string& text) {
  std::vector<Block> blocks;
  bool open = false;  // the last block may take more lines
  bool fenced = false;
  bool blank = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string trimmed = TrimmedText(line);
    if (fenced) {
      if (trimmed.rfind("```", 0) == 0) fenced = false;
      else blocks.back().lines.push_back(line);
      continue;
    }
    Block block;
    block.afterBlank = blank;
    blank = false;
    if (trimmed.empty()) {
      open = false;
      blank = true;
    } else if (trimmed.rfind("```", 0) == 0) {
      block.kind = Block::Preformatted;
      blocks.push_back(block);
      fenced = true;
      open = false;
    } else if ((block.level = HeadingLevel(line, block.text)) > 0) {
      block.kind = Block::Heading;
      blocks.push_back(block);
      open = false;
    } else if (IsItem(line, block.marker, block.text, block.level)) {
      block.kind = Block::Item;
      blocks.push_back(block);
      open = true;
    } else if (trimmed.front() == '|') {
      if (!open || blocks.back().kind != Block::Table) {
        block.kind = Block::Table;
        blocks.push_back(block);
      }
      Block& table = blocks.back();
      if (IsHeaderMark(trimmed)) table.headerRows = table.rows.size();
      else table.rows.push_back(SplitCells(trimmed));
      open = true;
    } else if (open && blocks.back().kind != Block::Table) {
      blocks.back().text += " " + trimmed;
    } else {
      block.text = trimmed;
      blocks.push_back(block);
      open = true;
    }
  }
  return blocks;
}

bool IsWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// The text TEXT with its emphasis and code spans, each piece in BASE plus its own style.
Spans ParseInline(const std::string& text, unsigned base) {
  Spans spans;
  std::string current;
  bool bold = false;
  bool italic = false;
  auto style = [&] { return base | (bold ? kHelpBold : 0u) | (italic ? kHelpItalic : 0u); };
  auto flush = [&] {
    if (!current.empty()) spans.push_back({style(), HostToAnsi(current)});
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '\\' && std::ispunct(static_cast<unsigned char>(next))) {
      current += next;
      i += 2;
      continue;
    }
    if (c == '`') {
      size_t close = text.find('`', i + 1);
      if (close != std::string::npos) {
        flush();
        spans.push_back({style() | kHelpCode, HostToAnsi(text.substr(i + 1, close - i - 1))});
        i = close + 1;
        continue;
      }
    }
    if (c == '*' && next == '*') {
      const char after = i + 2 < text.size() ? text[i + 2] : '\0';
      if (bold || (after != ' ' && after != '\0' && text.find("**", i + 2) != std::string::npos)) {
        flush();
        bold = !bold;
      } else {
        current += "**";
      }
      i += 2;
      continue;
    }
    const bool opensWord = i == 0 || !IsWordCharacter(text[i - 1]);
    if ((c == '*' || (c == '_' && (italic ? !IsWordCharacter(next) : opensWord))) &&
        (italic || (next != ' ' && next != '\0' && text.find(c, i + 1) != std::string::npos))) {
      flush();
      italic = !italic;
      ++i;
      continue;
    }
    current += c;
    ++i;
  }
  flush();
  return spans;
}

// A word: the pieces between two blanks, and whether a blank came before it.
struct Word {
  std::vector<Span> pieces;
  bool blankBefore = false;
};

std::vector<Word> SplitWords(const Spans& spans) {
  std::vector<Word> words;
  bool blank = false;
  bool inWord = false;
  for (const Span& span : spans) {
    for (char c : span.text) {
      if (c == ' ' || c == '\t') {
        blank = true;
        inWord = false;
        continue;
      }
      if (!inWord) {
        words.push_back(Word{{}, blank});
        blank = false;
        inWord = true;
      }
      std::vector<Span>& pieces = words.back().pieces;
      if (pieces.empty() || pieces.back().style != span.style) pieces.push_back({span.style, ""});
      pieces.back().text += c;
    }
  }
  return words;
}

// Places words on lines between LEFT and RIGHT.
class Wrapper {
 public:
  Wrapper(const HelpMetrics& metrics, int left, int right)
      : metrics_(metrics), left_(left), right_(std::max(right, left + 1)), x_(left) {}

  void Place(const std::vector<Word>& words) {
    for (const Word& word : words) {
      int width = 0;
      for (const Span& piece : word.pieces) width += metrics_.width(piece.text, piece.style);
      bool blank = word.blankBefore && !line_.runs.empty();
      int blankWidth = blank ? metrics_.width(" ", word.pieces.front().style) : 0;
      if (!line_.runs.empty() && x_ + blankWidth + width > right_) {
        Break();
        blank = false;
        blankWidth = 0;
      }
      x_ += blankWidth;
      for (const Span& piece : word.pieces) {
        PlaceCutting(piece, blank);
        blank = false;
      }
    }
  }

  // Puts RUN on the current line as it is, however wide.
  void PlaceWhole(const HelpRun& run) {
    line_.runs.push_back(run);
    x_ = std::max(left_, run.x + metrics_.width(run.text, run.style));
    joinable_ = false;
  }

  // Ends the current line and returns every line.
  std::vector<HelpLine> Finish() {
    if (!line_.runs.empty() || lines_.empty()) Break();
    return std::move(lines_);
  }

 private:
  // Places PIECE from the current position, cut between characters where it does not fit.
  void PlaceCutting(const Span& piece, bool blank) {
    std::string rest = piece.text;
    while (!rest.empty()) {
      size_t fits = Fitting(rest, piece.style, right_ - x_);
      if (fits == 0 && !line_.runs.empty() && x_ > left_) {
        Break();
        blank = false;
        continue;
      }
      if (fits == 0) fits = static_cast<size_t>(DecodeUtf8(rest.data(), rest.size()).length);
      Append(piece.style, rest.substr(0, fits), blank);
      blank = false;
      rest.erase(0, fits);
      if (!rest.empty()) Break();
    }
  }

  // The length of the longest prefix of TEXT, cut between characters, at most WIDTH wide.
  size_t Fitting(const std::string& text, unsigned style, int width) const {
    if (metrics_.width(text, style) <= width) return text.size();
    size_t fits = 0;
    for (size_t at = 0; at < text.size();) {
      at += static_cast<size_t>(DecodeUtf8(text.data() + at, text.size() - at).length);
      if (metrics_.width(text.substr(0, at), style) > width) break;
      fits = at;
    }
    return fits;
  }

  // Adds TEXT in STYLE at the current position, joined to the run before it when that has the
  // same style (with its blank when BLANK).
  void Append(unsigned style, const std::string& text, bool blank) {
    if (joinable_ && line_.runs.back().style == style) {
      line_.runs.back().text += (blank ? " " : "") + text;
    } else {
      line_.runs.push_back({x_, style, text});
    }
    x_ += metrics_.width(text, style);
    joinable_ = true;
  }

  void Break() {
    int height = line_.runs.empty() ? metrics_.lineHeight(kHelpPlain) : 0;
    for (const HelpRun& run : line_.runs) height = std::max(height, metrics_.lineHeight(run.style));
    line_.height = height;
    lines_.push_back(std::move(line_));
    line_ = HelpLine{};
    x_ = left_;
    joinable_ = false;
  }

  const HelpMetrics& metrics_;
  int left_;
  int right_;
  int x_;
  HelpLine line_;
  bool joinable_ = false;  // the last run on the line ends where the next text goes
  std::vector<HelpLine> lines_;
};

std::vector<HelpLine> WrapText(const Spans& spans, int left, int right,
                               const HelpMetrics& metrics) {
  Wrapper wrapper(metrics, left, right);
  wrapper.Place(SplitWords(spans));
  return wrapper.Finish();
}

unsigned HeadingStyle(int level) {
  return kHelpBold | (level == 1 ? kHelpHeading1 : level == 2 ? kHelpHeading2 : kHelpHeading3);
}

// The widths of columns whose natural widths are NATURAL within AVAILABLE pixels: all natural
// when they fit; else the narrow columns keep theirs and the wide ones share what is left.
std::vector<int> ColumnWidths(const std::vector<int>& natural, int available) {
  std::vector<int> widths = natural;
  if (std::accumulate(natural.begin(), natural.end(), 0) <= available) return widths;
  std::vector<size_t> order(natural.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return natural[a] < natural[b]; });
  int left = available;
  for (size_t i = 0; i < order.size(); ++i) {
    int share = std::max(1, left / static_cast<int>(order.size() - i));
    widths[order[i]] = std::min(natural[order[i]], share);
    left = std::max(0, left - widths[order[i]]);
  }
  return widths;
}

void LayoutTable(const Block& table, int width, const HelpMetrics& metrics,
                 std::vector<HelpLine>& lines) {
  size_t columns = 0;
  for (const auto& row : table.rows) columns = std::max(columns, row.size());
  std::vector<std::vector<Spans>> cells(table.rows.size());
  std::vector<int> natural(columns, 0);
  for (size_t r = 0; r < table.rows.size(); ++r) {
    unsigned base = r < table.headerRows ? kHelpBold : kHelpPlain;
    for (size_t c = 0; c < columns; ++c) {
      cells[r].push_back(c < table.rows[r].size() ? ParseInline(table.rows[r][c], base) : Spans{});
      for (const HelpLine& line : WrapText(cells[r][c], 0, 1 << 28, metrics))
        for (const HelpRun& run : line.runs)
          natural[c] = std::max(natural[c], run.x + metrics.width(run.text, run.style));
    }
  }
  const int gap = metrics.width("    ", kHelpPlain);
  std::vector<int> widths =
      ColumnWidths(natural, width - gap * static_cast<int>(columns > 0 ? columns - 1 : 0));
  for (const auto& row : cells) {
    std::vector<HelpLine> rowLines;
    int x = 0;
    for (size_t c = 0; c < columns; ++c) {
      std::vector<HelpLine> cellLines = WrapText(row[c], x, x + widths[c], metrics);
      if (rowLines.size() < cellLines.size()) rowLines.resize(cellLines.size());
      for (size_t i = 0; i < cellLines.size(); ++i) {
        HelpLine& into = rowLines[i];
        into.height = std::max(into.height, cellLines[i].height);
        for (HelpRun& run : cellLines[i].runs) into.runs.push_back(std::move(run));
      }
      x += widths[c] + gap;
    }
    for (HelpLine& line : rowLines) lines.push_back(std::move(line));
  }
}

}  // namespace

std::vector<HelpLine> LayoutHelpText(const std::string& text, int width,
                                     const HelpMetrics& metrics) {
  std::vector<HelpLine> lines;
  const Block* previous = nullptr;
  for (const Block& block : ParseBlocks(text)) {
    // Blocks stand apart by half a line; the items of one list follow each other closely.
    bool tight = previous && previous->kind == Block::Item && block.kind == Block::Item &&
                 !block.afterBlank;
    if (previous && !tight) lines.push_back({metrics.lineHeight(kHelpPlain) / 2, {}});
    previous = &block;
    switch (block.kind) {
      case Block::Heading:
      case Block::Paragraph: {
        unsigned base = block.kind == Block::Heading ? HeadingStyle(block.level) : kHelpPlain;
        for (HelpLine& line : WrapText(ParseInline(block.text, base), 0, width, metrics))
          lines.push_back(std::move(line));
        break;
      }
      case Block::Item: {
        const int step = metrics.width("    ", kHelpPlain);
        const int markerX = block.level * step;
        const std::string marker = HostToAnsi(block.marker);
        const int textX =
            markerX + std::max(step, metrics.width(marker + " ", kHelpPlain));
        Wrapper wrapper(metrics, textX, width);
        wrapper.PlaceWhole({markerX, kHelpPlain, marker});
        wrapper.Place(SplitWords(ParseInline(block.text, kHelpPlain)));
        for (HelpLine& line : wrapper.Finish()) lines.push_back(std::move(line));
        break;
      }
      case Block::Table: LayoutTable(block, width, metrics, lines); break;
      case Block::Preformatted:
        for (const std::string& source : block.lines) {
          HelpLine line{metrics.lineHeight(kHelpCode), {}};
          std::string ansi = HostToAnsi(source);
          if (!ansi.empty()) line.runs.push_back({0, kHelpCode, ansi});
          lines.push_back(std::move(line));
        }
        break;
    }
  }
  return lines;
}

}  // namespace platform
