/*
 * Compiles a DOS wildcard pattern into two forms, a 12-position template and a pair of folded name
 * and extension parts, and matches prepared names against one of them. PrepareName settles which:
 * a name of the 8.3 form is compared with the template position by position, while a longer one is
 * split at its last dot and goes through MatchPart. Pattern and name are both case-folded
 * beforehand, so matching compares plain bytes. DosMatchWildcard does all of this for a single
 * pair; a WildcardPattern can be kept for many names.
 */
#include "platform/dos/wildcard.h"

#include "platform/win16/dos.h"

namespace platform {
namespace {

constexpr int kTemplateLength = 12;
constexpr int kExtensionDot = 8;

// Fills TEMPLATE from PATTERN: positions 0-7 the name part, 8 the dot, 9-11 the extension part.
void BuildTemplate(std::string_view pattern, char (&out)[kTemplateLength]) {
  size_t next = 0;
  int w = 0;
  while (w < kTemplateLength) {
    if (next < pattern.size() && pattern[next] == '.')
      while (w < kExtensionDot) out[w++] = ' ';
    // A pattern without a dot still gets one, with a blank extension: "*" becomes eight '?', the
    // dot and three spaces, so it matches README but not README.TXT.
    if (next == pattern.size()) {
      for (; w < kTemplateLength; ++w) out[w] = w == kExtensionDot ? '.' : ' ';
      break;
    }
    if (pattern[next] == '*') {
      ++next;
      // At position 8 the name part is already full, so the star adds nothing and the pattern goes
      // on: "ABCDEFGH*.TXT" still puts its dot at 8.
      if (w <= kExtensionDot) {
        while (w < kExtensionDot) out[w++] = '?';
        continue;
      }
      while (w < kTemplateLength) out[w++] = '?';
      break;
    }
    out[w++] = FoldCase(pattern[next++]);
  }
}

// The 12-position form of a name that fits 8.3: the name part padded with spaces, the dot at
// position 8, the extension padded with spaces.
void NormaliseShortName(std::string_view name, char (&out)[kTemplateLength]) {
  int w = 0;
  for (char ch : name) {
    if (ch == '.')
      while (w < kExtensionDot) out[w++] = ' ';
    if (w < kTemplateLength) out[w++] = ch;
  }
  for (; w < kTemplateLength; ++w) out[w] = w == kExtensionDot ? '.' : ' ';
}

// One part of a long name against one part of a pattern: '*' any run, '?' one character, and
// trailing '?' (with '*') also nothing.
bool MatchPart(std::string_view pattern, std::string_view text) {
  // On a mismatch only the latest star is retried, taking one more character: "*AB" against "AAB"
  // first fails at the second A, then matches with the star holding one A.
  size_t p = 0, t = 0, star = std::string_view::npos, starText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      starText = t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
  return p == pattern.size();
}

std::string_view LastComponent(std::string_view name) {
  const size_t separator = name.find_last_of("/\\");
  return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

}  // namespace

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (char& ch : folded) ch = FoldCase(ch);
  return folded;
}

bool FitsShortForm(std::string_view name) {
  if (name == "." || name == "..") return true;
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return !name.empty() && name.size() <= 8;
  // A leading dot rules out ".profile", while an empty extension is allowed, so "README." fits and
  // normalises like "README".
  return dot >= 1 && dot <= 8 && name.find('.', dot + 1) == std::string_view::npos &&
         name.size() - dot - 1 <= 3;
}

PreparedName PrepareName(std::string_view name) {
  PreparedName prepared;
  prepared.folded = FoldCase(name);
  prepared.fitsShort = FitsShortForm(name);
  if (prepared.fitsShort) NormaliseShortName(prepared.folded, prepared.shortForm);
  prepared.lastDot = prepared.folded.rfind('.');
  return prepared;
}

WildcardPattern::WildcardPattern(std::string_view pattern) {
  BuildTemplate(pattern, template_);
  const std::string folded = FoldCase(pattern);
  const size_t dot = folded.rfind('.');
  namePart_ = folded.substr(0, dot);
  if (dot != std::string::npos) extPart_ = folded.substr(dot + 1);
  anyName_ = !namePart_.empty() && namePart_.find_first_not_of('*') == std::string::npos;
}

bool WildcardPattern::Matches(const PreparedName& name) const {
  if (name.fitsShort) {
    // '?' also accepts the padding spaces, which is how "A?.TXT" matches A.TXT and "*.*" matches
    // README.
    for (int i = 0; i < kTemplateLength; ++i)
      if (template_[i] != '?' && template_[i] != name.shortForm[i]) return false;
    return true;
  }
  const std::string_view folded = name.folded;
  // The extension first: it is short, and it rules out most names.
  if (name.lastDot == std::string::npos)
    return MatchPart(extPart_, {}) && (anyName_ || MatchPart(namePart_, folded));
  return MatchPart(extPart_, folded.substr(name.lastDot + 1)) &&
         (anyName_ || MatchPart(namePart_, folded.substr(0, name.lastDot)));
}

}  // namespace platform

BOOL DosMatchWildcard(const char* pattern, const char* name) {
  if (pattern == nullptr || name == nullptr) return FALSE;
  const platform::WildcardPattern compiled(pattern);
  return compiled.Matches(platform::PrepareName(platform::LastComponent(name))) ? TRUE : FALSE;
}
