/*
 * Holds a profile as plain lines without their line ends and parses them afresh on every query, so
 * an edit has no index to keep in step. Lookups first find the section's line range, then scan the
 * entries inside it; edits change the line list directly, and Text joins it again. The views that
 * parsing yields point into the stored lines, so they must be copied or dropped before a line is
 * changed.
 */
#include "platform/kernel/profile_text.h"

#include <algorithm>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds A to Z only, whatever the locale; bytes above 127 compare exactly.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// What one line of a profile is.
struct ParsedLine {
  enum Kind { Other, Header, Entry } kind = Other;
  std::string_view name;   // the section name of a header, the key of an entry
  std::string_view value;  // the value of an entry
};

// The order of the tests matters: a header is recognised before '=' is looked for, so "[a=b]" is a
// section. A header with no closing bracket takes the rest of the line as its name.
ParsedLine Parse(std::string_view line) {
  std::string_view text = Trim(line);
  ParsedLine parsed;
  if (text.empty() || text.front() == ';') return parsed;
  if (text.front() == '[') {
    text.remove_prefix(1);
    parsed.kind = ParsedLine::Header;
    parsed.name = Trim(text.substr(0, text.find(']')));
    return parsed;
  }
  // The first '=' splits the line, so "a=b=c" has the value "b=c". A ';' further on is part of the
  // value, not a comment.
  size_t equals = text.find('=');
  if (equals == std::string_view::npos) return parsed;
  parsed.kind = ParsedLine::Entry;
  parsed.name = Trim(text.substr(0, equals));
  parsed.value = Trim(text.substr(equals + 1));
  return parsed;
}

// The length test keeps a lone quotation mark from counting as both ends of a pair.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal is given no end for B and would read past a
  // shorter one.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(x) == FoldCase(y);
         });
}

// "a\r\nb" becomes the lines "a" and "b". A final line end adds no empty line after it, and empty
// text gives no lines at all.
ProfileText::ProfileText(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t newline = text.find('\n', start);
    size_t stop = newline == std::string_view::npos ? text.size() : newline;
    std::string_view line = text.substr(start, stop - start);
    bool endsInReturn = !line.empty() && line.back() == '\r';
    if (endsInReturn) line.remove_suffix(1);
    // The first line alone decides; Text then ends all lines that way, even where the input mixed
    // both kinds.
    if (lines_.empty()) crlf_ = endsInReturn;
    lines_.emplace_back(line);
    start = stop + 1;
  }
}

// Stops at the next header or at the line count, so the result is always a valid end, even for a
// header on the last line.
size_t ProfileText::SectionEnd(size_t header) const {
  size_t end = header + 1;
  while (end < lines_.size() && Parse(lines_[end]).kind != ParsedLine::Header) ++end;
  return end;
}

std::optional<ProfileText::Range> ProfileText::FindSection(std::string_view section) const {
  section = Trim(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    ParsedLine parsed = Parse(lines_[i]);
    if (parsed.kind == ParsedLine::Header && EqualNoCase(parsed.name, section)) {
      return Range{i, SectionEnd(i)};
    }
  }
  return std::nullopt;
}

// "key=" yields an empty string, not nullopt, so a caller can tell an empty value from an absent
// key and use its default only for the latter.
std::optional<std::string> ProfileText::Value(std::string_view section,
                                               std::string_view key) const {
  key = Trim(key);
  std::optional<Range> range = FindSection(section);
  if (!range) return std::nullopt;
  for (size_t i = range->begin + 1; i < range->end; ++i) {
    ParsedLine parsed = Parse(lines_[i]);
    if (parsed.kind == ParsedLine::Entry && EqualNoCase(parsed.name, key)) {
      return std::string(Unquote(parsed.value));
    }
  }
  return std::nullopt;
}

// A section without entries gives an empty list, which callers can tell from the nullopt of an
// absent one.
std::optional<std::vector<std::string>> ProfileText::Keys(std::string_view section) const {
  std::optional<Range> range = FindSection(section);
  if (!range) return std::nullopt;
  std::vector<std::string> keys;
  for (size_t i = range->begin + 1; i < range->end; ++i) {
    ParsedLine parsed = Parse(lines_[i]);
    if (parsed.kind != ParsedLine::Entry) continue;
    bool seen = std::any_of(keys.begin(), keys.end(),
                            [&](const std::string& key) { return EqualNoCase(key, parsed.name); });
    if (!seen) keys.emplace_back(parsed.name);
  }
  return keys;
}

std::vector<std::string> ProfileText::Sections() const {
  std::vector<std::string> sections;
  for (const std::string& line : lines_) {
    ParsedLine parsed = Parse(line);
    if (parsed.kind != ParsedLine::Header) continue;
    bool seen = std::any_of(sections.begin(), sections.end(), [&](const std::string& name) {
      return EqualNoCase(name, parsed.name);
    });
    if (!seen) sections.emplace_back(parsed.name);
  }
  return sections;
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  // VALUE is stored as given; trimming and unquoting happen on reading, so a value set as "'x'"
  // with its apostrophes reads back as x.
  std::string entry = std::string(key) + "=" + std::string(value);
  std::optional<Range> range = FindSection(section);
  if (!range) {
    // The separating blank line is skipped when the file is empty or already ends in a blank line.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(entry));
    return;
  }
  // Moves past each entry seen, so a new key goes before comments and blank lines that trail the
  // section. With the header at 4, an entry at 5 and a blank line at 6, it is inserted at 6. A
  // section with no entries takes it right below the header.
  size_t insertAt = range->begin + 1;
  for (size_t i = range->begin + 1; i < range->end; ++i) {
    ParsedLine parsed = Parse(lines_[i]);
    if (parsed.kind != ParsedLine::Entry) continue;
    if (EqualNoCase(parsed.name, key)) {
      // Keep the key's own spelling and the text around it; replace only the value.
      std::string& line = lines_[i];
      // Parse has called this line an entry, so '=' is present. Spaces after it go with the old
      // value: "Port = 1" set to 2 becomes "Port =2".
      size_t valueStart = line.find('=') + 1;
      lines_[i] = line.substr(0, valueStart) + std::string(value);
      return;
    }
    insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
}

void ProfileText::RemoveKey(std::string_view section, std::string_view key) {
  key = Trim(key);
  std::optional<Range> range = FindSection(section);
  if (!range) return;
  // Starting below the header keeps the section itself, even when its last entry goes. Duplicates
  // of the key must go too, or Value would then find the next one.
  auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->begin + 1);
  auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->end);
  lines_.erase(std::remove_if(first, last,
                              [&](const std::string& line) {
                                ParsedLine parsed = Parse(line);
                                return parsed.kind == ParsedLine::Entry &&
                                       EqualNoCase(parsed.name, key);
                              }),
               last);
}

void ProfileText::RemoveSection(std::string_view section) {
  // The range is looked up again on each pass because erasing shifts the lines behind it. Each
  // pass removes at least a header, so the loop ends.
  while (std::optional<Range> range = FindSection(section)) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range->begin),
                 lines_.begin() + static_cast<std::ptrdiff_t>(range->end));
  }
}

// The last line gets a line end even if the input had none; a profile without lines gives an empty
// string.
std::string ProfileText::Text() const {
  const char* lineEnd = crlf_ ? "\r\n" : "\n";
  std::string text;
  for (const std::string& line : lines_) {
    text += line;
    text += lineEnd;
  }
  return text;
}

}  // namespace platform
