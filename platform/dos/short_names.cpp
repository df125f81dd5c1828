#include "platform/dos/short_names.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "platform/dos/wildcard.h"

namespace platform {
namespace {

// A character that DOS allows in a short name (after upper-casing).
bool IsShortNameChar(unsigned char ch, bool singleByteOem) {
  if (ch >= 0x80) return singleByteOem;
  if (ch >= 'A' && ch <= 'Z') return true;
  if (ch >= '0' && ch <= '9') return true;
  return ch != 0 && std::strchr("!#$%&'()-@^_`{}~", ch) != nullptr;
}

// The upper-cased name itself when it is a valid 8.3 name; empty otherwise.
std::string PlainAlias(std::string_view oemName, bool singleByteOem) {
  if (oemName.empty() || oemName[0] == '.' || !FitsShortForm(oemName)) return {};
  std::string alias = FoldCase(oemName);
  for (char ch : alias)
    if (ch != '.' && !IsShortNameChar(static_cast<unsigned char>(ch), singleByteOem)) return {};
  return alias;
}

// Upper-cases TEXT, drops spaces and dots, turns other characters DOS does not allow into '_'.
std::string ShortNameCharacters(std::string_view text, bool singleByteOem) {
  std::string out;
  for (char ch : text) {
    if (ch == ' ' || ch == '.') continue;
    const char folded = FoldCase(ch);
    out += IsShortNameChar(static_cast<unsigned char>(folded), singleByteOem) ? folded : '_';
  }
  return out;
}

struct Basis {
  std::string name;       // never empty; an alias keeps as much of it as its number leaves room for
  std::string extension;  // up to 3 characters
};

Basis MakeBasis(std::string_view oemName, bool singleByteOem) {
  const size_t start = oemName.find_first_not_of('.');
  const std::string_view body = start == std::string_view::npos ? "" : oemName.substr(start);
  const size_t dot = body.rfind('.');
  Basis basis;
  basis.name = ShortNameCharacters(body.substr(0, dot), singleByteOem);
  if (dot != std::string_view::npos)
    basis.extension = ShortNameCharacters(body.substr(dot + 1), singleByteOem).substr(0, 3);
  if (basis.name.empty()) basis.name = "_";
  return basis;
}

std::string NumberedAlias(const Basis& basis, unsigned number) {
  const std::string tail = "~" + std::to_string(number);
  std::string alias = basis.name.substr(0, 8 - std::min<size_t>(tail.size(), 7)) + tail;
  if (!basis.extension.empty()) alias += "." + basis.extension;
  return alias;
}

}  // namespace

bool IsRepresentableName(std::string_view hostName) {
  return std::none_of(hostName.begin(), hostName.end(), [](char ch) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    return byte < 0x20 || byte == 0x7F || ch == '\\';
  });
}

std::vector<std::string> AssignShortNames(const std::vector<AliasSource>& sources,
                                          bool singleByteOem) {
  std::vector<size_t> byHostName(sources.size());
  std::iota(byHostName.begin(), byHostName.end(), 0);
  std::sort(byHostName.begin(), byHostName.end(),
            [&](size_t a, size_t b) { return sources[a].hostName < sources[b].hostName; });

  std::vector<std::string> aliases(sources.size());
  std::unordered_set<std::string> taken;
  for (size_t index : byHostName) {
    if (!sources[index].exactOem) continue;
    std::string plain = PlainAlias(sources[index].oemName, singleByteOem);
    if (!plain.empty() && taken.insert(plain).second) aliases[index] = std::move(plain);
  }
  // Names whose bases agree in their first six characters and their extension get the same
  // alias for every number, and the numbers handed out to them only grow: each such group
  // remembers where its search ended, so a folder of many names alike costs no more than one
  // look per name.
  std::unordered_map<std::string, unsigned> lastNumber;
  for (size_t index : byHostName) {
    if (!aliases[index].empty()) continue;
    const Basis basis = MakeBasis(sources[index].oemName, singleByteOem);
    unsigned& number = lastNumber[basis.name.substr(0, 6) + "." + basis.extension];
    for (;;) {
      std::string alias = NumberedAlias(basis, ++number);
      if (taken.insert(alias).second) {
        aliases[index] = std::move(alias);
        break;
      }
    }
  }
  return aliases;
}

}  // namespace platform
