// DOS wildcard matching: the classic 12-position template for names of the 8.3 form, and its
// generalisation for longer names. Internal to the DOS layer; the program reaches it through
// DosMatchWildcard.
#ifndef TRAWL_PLATFORM_DOS_WILDCARD_H
#define TRAWL_PLATFORM_DOS_WILDCARD_H

#include <string>
#include <string_view>

namespace platform {

// The case-folded form of 'a' to 'z'; every other byte unchanged.
inline char FoldCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; }
// TEXT with 'a' to 'z' folded to upper case.
std::string FoldCase(std::string_view text);

// A name prepared once for any number of matches.
struct PreparedName {
  std::string folded;                  // the name, case-folded
  bool fitsShort = false;              // the name has the 8.3 form (or is "." or "..")
  char shortForm[12] = {};             // the 12-position form of the folded name when it fits
  size_t lastDot = std::string::npos;  // position of the last '.' in FOLDED
};

// TRUE for "." and "..", and for names of at most 8 characters with at most one dot followed by
// at most 3 characters (at least one character before the dot).
bool FitsShortForm(std::string_view name);

// Prepares NAME (one path component, OEM).
PreparedName PrepareName(std::string_view name);

// A wildcard pattern compiled once for any number of matches.
class WildcardPattern {
 public:
  WildcardPattern() = default;
  explicit WildcardPattern(std::string_view pattern);

  // TRUE when NAME matches (see DosMatchWildcard in platform/win16/dos.h for the rule).
  bool Matches(const PreparedName& name) const;
  // The 12-position template ("*.TXT" gives "????????.TXT"), case-folded.
  std::string_view Template() const { return std::string_view(template_, 12); }

 private:
  char template_[12] = {};
  std::string namePart_;  // the folded pattern before its last dot (all of it without a dot)
  std::string extPart_;   // the folded pattern after its last dot (empty without a dot)
  bool anyName_ = false;  // the name part is stars only ("*.ZIP"): every name part matches
};

}  // namespace platform

#endif
