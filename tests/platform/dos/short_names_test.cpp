// Aliases of short-name mode: their form, collisions, and stability.
#include "platform/dos/short_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The aliases of NAMES (their own OEM form), in the order of NAMES.
std::vector<std::string> Aliases(const std::vector<std::string>& names, bool singleByte = false) {
  std::vector<platform::AliasSource> sources;
  for (const std::string& name : names) sources.push_back({name, name});
  return platform::AssignShortNames(sources, singleByte);
}

TEST(ShortNames, NamesGetTheirClassicAliases) {
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> aliases;
  } cases[] = {
      {{"readme.txt", "DATA"}, {"README.TXT", "DATA"}},
      {{"Long Name.text"}, {"LONGNA~1.TEX"}},
      {{"longname1.txt", "longname2.txt"}, {"LONGNA~1.TXT", "LONGNA~2.TXT"}},
      {{"readme.txt", "README.TXT"}, {"README~1.TXT", "README.TXT"}},  // byte order keeps it
      {{"long name.txt", "LONGNA~1.TXT"}, {"LONGNA~2.TXT", "LONGNA~1.TXT"}},
      {{".bashrc", ".x"}, {"BASHRC~1", "X~1"}},
      {{"a+b=c.txt", "my.file.name.c"}, {"A_B_C~1.TXT", "MYFILE~1.C"}},
      {{"..."}, {"_~1"}},
      {{"caf\xE9.txt"}, {"CAF_~1.TXT"}},  // a byte of a UTF-8 sequence
  };
  for (const auto& c : cases) EXPECT_EQ(Aliases(c.names), c.aliases) << c.names[0];
  // In a single-byte OEM code page, bytes from 0x80 up are letters of their own.
  EXPECT_EQ(Aliases({"caf\x82.txt"}, true), std::vector<std::string>{"CAF\x82.TXT"});
}

TEST(ShortNames, AliasesDoNotDependOnTheOrderOfTheDirectoryRead) {
  std::vector<std::string> names;
  for (int i = 0; i < 12; ++i) names.push_back("document number " + std::to_string(i) + ".txt");
  const std::vector<std::string> first = Aliases(names);
  std::vector<std::string> reversed(names.rbegin(), names.rend());
  std::vector<std::string> second = Aliases(reversed);
  std::reverse(second.begin(), second.end());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[0], "DOCUME~1.TXT");
  // Numbers follow the byte order of the names: 0, 1, 10, 11, 2, ... 9.
  EXPECT_EQ(first[10], "DOCUME~3.TXT");
  EXPECT_EQ(first[2], "DOCUME~5.TXT");
  EXPECT_EQ(first[9], "DOCUM~12.TXT");
}

TEST(ShortNames, GroupsThatShareAShorterStemShareItsNumbers) {
  // Ten names of stem DOCUME and ten of stem DOCUMX: both fill ~1 to ~9 with six letters of
  // their own, then meet at five letters, where DOCUME's names come first in byte order.
  std::vector<std::string> names;
  for (const char* stem : {"document ", "documx "})
    for (int i = 0; i < 10; ++i) names.push_back(stem + std::to_string(i) + ".txt");
  const std::vector<std::string> aliases = Aliases(names);
  EXPECT_EQ(aliases[0], "DOCUME~1.TXT");
  EXPECT_EQ(aliases[9], "DOCUM~10.TXT");
  EXPECT_EQ(aliases[10], "DOCUMX~1.TXT");
  EXPECT_EQ(aliases[19], "DOCUM~11.TXT");
}

TEST(ShortNames, NamesThatCouldSplitALineAreNotRepresentable) {
  EXPECT_TRUE(platform::IsRepresentableName("Long Name (1).txt"));
  EXPECT_FALSE(platform::IsRepresentableName("two\nlines"));
  EXPECT_FALSE(platform::IsRepresentableName("tab\there"));
  EXPECT_FALSE(platform::IsRepresentableName("back\\slash"));
  EXPECT_FALSE(platform::IsRepresentableName("del\x7F"));
}

}  // namespace
