// The archive pass over a tree that holds an archive of every format made by today's tools: each
// archive is read by its row of the format table, in the table's order, and lists the members
// lsar lists, with the same Archive and File lines as the classic formats.
#include <stdio.h>

#include <algorithm>
#include <map>

#include "tests/search/search_fixture.h"
#include "tests/support/archive_maker.h"

namespace searchtest {
namespace {

using LineList = std::vector<std::string>;

// The names of the regular files lsar lists in ARCHIVE, their last component only, in lsar's
// order ("*" when lsar does not run).
LineList LsarFileNames(const std::filesystem::path& archive) {
  LineList names;
  FILE* pipe = popen(("lsar '" + archive.string() + "' 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return {"*"};
  char line[1024];
  bool first = true;
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::string name = line;
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    if (first) {  // "ARCHIVE: Format"
      first = false;
      continue;
    }
    if (name.empty() || name.back() == '/') continue;
    names.push_back(name.substr(name.find_last_of("/\\") + 1));
  }
  pclose(pipe);
  return names;
}

class ArchiveFormatsWalkTest : public SearchTest {};

TEST_F(ArchiveFormatsWalkTest, EachFormatListsWhatLsarLists) {
  if (!trawltest::ArchiveMaker::Have("lsar")) GTEST_SKIP() << "lsar (package unar) is missing";
  const std::string files = "HELLO.TXT lower.txt SUB/INNER.TXT RANDOM.BIN";
  trawltest::ArchiveMaker maker;
  // Named so that the file system's order is not the table's.
  const auto made = maker.MakeInstalled({
      {"cpio", "ls " + files + " | cpio -o -H newc --quiet > a.cpio", "a.cpio"},
      {"genisoimage", "genisoimage -quiet -R -o b.iso " + files, "b.iso"},
      {"gcab", "gcab -c c.cab " + files, "c.cab"},
      {"7z", "7z a -bd -bso0 d.7z " + files, "d.7z"},
      {"xz", "tar cJf e.tar.xz " + files, "e.tar.xz"},
      {"gzip", "tar czf f.tgz " + files, "f.tgz"},
      {"tar", "tar cf g.tar " + files, "g.tar"},
      {"zip", "zip -q -X - " + files + " | cat > h.jar", "h.jar"},
      {"zip", "zip -q -X - " + files + " | cat > i.zip", "i.zip"},
  });
  std::map<std::string, LineList> expected;  // archive heading -> member names
  LineList order;
  for (const auto& c : made) {
    std::filesystem::copy_file(maker.folder() / c.archive, temp_.path() / "c" / c.archive);
    const std::string heading = std::string("3|C:\\(") + c.archive + ")";
    expected[heading] = LsarFileNames(maker.folder() / c.archive);
    order.insert(order.begin(), heading);  // the table's order is the cases' reversed
  }
  if (order.empty()) GTEST_SKIP() << "none of the archivers is installed";
  searchCriteria.options.searchArchives = 1;
  AddDrive("C:\\");
  Pattern("*.*");
  ASSERT_EQ(RunSearch(), 0);

  // Each archive's lines: its heading, a heading for its SUB directory, the File lines.
  std::map<std::string, LineList> listed;
  LineList headings;
  std::string current;
  for (const std::string& line : Lines(true)) {
    if (line.rfind("3|", 0) == 0) {
      const std::string archive = line.substr(0, line.find('(')) +
                                  line.substr(line.find('('), line.find_first_of("/\\)",
                                                                                 line.find('(')) -
                                                                  line.find('('));
      current = archive + ")";
      if (headings.empty() || headings.back() != current) headings.push_back(current);
      continue;
    }
    if (line.rfind("1|", 0) != 0) continue;
    char name[256];
    sscanf(line.c_str() + 2, "%255s", name);
    listed[current].push_back(name);
  }
  EXPECT_EQ(headings, order);
  for (const std::string& heading : order) {
    LineList want = expected[heading];
    LineList got = listed[heading];
    if (heading.find(".iso") != std::string::npos) {  // libarchive: the order of the data
      std::sort(want.begin(), want.end());
      std::sort(got.begin(), got.end());
    }
    EXPECT_EQ(got, want) << heading;
  }
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
}  // namespace searchtest
