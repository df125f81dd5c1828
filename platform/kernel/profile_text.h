// The text of a profile (.INI) file as an editable list of lines. Internal to the kernel.
//
// A profile is a list of lines. "[name]" starts a section (text after the closing bracket is
// ignored); "key=value" inside a section is an entry, key and value trimmed of spaces and tabs;
// a line starting with ';' is a comment. Section and key names given to the routines below are
// trimmed the same way. Every other line, and every line before the first
// section, is kept as it is and otherwise ignored. Names match without regard to ASCII case. When
// a section or a key appears twice, the first one counts. Editing keeps every other line, comments
// included, byte for byte, and keeps the file's line ends (CRLF when its first line has one).
#ifndef TRAWL_PLATFORM_KERNEL_PROFILE_TEXT_H
#define TRAWL_PLATFORM_KERNEL_PROFILE_TEXT_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileText {
 public:
  // Reads TEXT, any bytes at all (NUL, binary, lines of any length, no final line end).
  explicit ProfileText(std::string_view text = {});

  // The value of KEY in SECTION, trimmed, with one enclosing pair of apostrophes or quotation
  // marks removed; nullopt when the section or the key is absent.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The key names of SECTION in file order, each once (spelling of its first appearance); nullopt
  // when the section is absent.
  std::optional<std::vector<std::string>> Keys(std::string_view section) const;
  // The section names in file order, each once.
  std::vector<std::string> Sections() const;

  // Sets KEY in SECTION to VALUE: replaces the first entry's value in place, or adds the entry
  // after the section's last entry, or adds the section (after a blank line) at the end.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Removes every entry KEY of the first section SECTION. Nothing happens when it is absent.
  void RemoveKey(std::string_view section, std::string_view key);
  // Removes every section SECTION with all its lines.
  void RemoveSection(std::string_view section);

  // The whole text, every line ended by the file's line end.
  std::string Text() const;

 private:
  // Line index range [begin, end) of the first section SECTION (the header at BEGIN); nullopt
  // when absent.
  struct Range {
    size_t begin;
    size_t end;
  };
  std::optional<Range> FindSection(std::string_view section) const;
  size_t SectionEnd(size_t header) const;

  std::vector<std::string> lines_;
  bool crlf_ = false;
};

// True when A and B are equal without regard to ASCII case.
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace platform

#endif
