// The member lists of the archive readers against lsar (The Unarchiver), when it is
// installed: names, sizes, dates, times and CRCs of the archives made at test time (by lha, zip,
// Python's zipfile, tar, 7z, gcab, genisoimage and cpio) and of every fixture. Where the readers and lsar disagree by design, the exception is named below and
// applied to lsar's side before the comparison:
//
//   LZH  a member size of 0 is shown as 1;
//        a level-1 header's directory (kept in an extended header) is not joined to the name;
//        directory entries of level-1 and level-2 headers are passed over;
//        the first member of a method other than -lh... (-lz4-, -lz5-) ends the listing;
//        a level-1 header made on Unix keeps the creator's local time in its fixed part (shown
//        by the reader) and the Unix time in an extended header (shown by lsar): they may differ
//        by whole hours.
//   ZOO  members are listed under the 13-byte short name, upper-cased;
//        lsar stops before an entry whose next position is 0 (nextzero.zoo), the reader lists it;
//        loop.zoo is never given to lsar, which would read its endless chain for ever.
//   LBR  names are upper-cased, and bit 7 of a name byte is cleared (lsar garbles such a name:
//        docfiles.lbr, RCPCLED.DOC);
//        lsar shows no size and no CRC for squeezed and crunched members;
//        lsar shows CP/M dates a year late, so only the time of day is compared;
//        the reader stops at the first free slot (freegap.lbr) and at the first CrLZH or unknown
//        member type (with its box), where lsar reads on.
//   ZIP  directory entries are passed over;
//        lsar cannot read storeddd.zip at all, and stops in z64.zip.
//   tar, 7z, CAB, ISO, cpio (through libarchive)  only regular files are members, and there is no
//        CRC; an ISO image's members come in the order of their data, so they are compared by
//        name; lsar reads no zstd, so a .tar.zst is compared with its plain tar.
//   ARC  lsar cuts a 13-character name to 12;
//        a name without its NUL, with a byte above 0x7E, or a member type above 20 ends the
//        listing (name14.arc, hibyte.arc, type21.arc);
//        the reader passes over up to 32,001 stray bytes before a header, lsar recognises none
//        (stray100.arc, str32001.arc).
//   ARJ  directory entries are passed over;
//        a date field of 0 reads as month 0, day 0 of 1980, which lsar shows as 1979-12-31
//        (longname.arj);
//        a self-extracting archive is not looked into (sfx.arj).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_dispatch.h"
#include "archive/archive_formats.h"
#include "archive/archive_reader.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using trawltest::ReaderRun;

// One member as a list shows it; an empty field is not compared.
struct Member {
  std::string name;
  std::string size;
  std::string dateTime;  // "YYYY-MM-DD HH:MM:SS"
  std::string crc;       // lower-case hexadecimal
};

// One entry of lsar -j: its keys and values (strings unquoted and unescaped).
typedef std::map<std::string, std::string> LsarEntry;

// Decodes the JSON string literal TEXT (without its quotes): \uXXXX below 256 gives that byte
// (lsar writes raw name bytes that way), above it UTF-8.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    const char kind = text[++i];
    if (kind == 'u' && i + 4 < text.size()) {
      const unsigned code = std::stoul(text.substr(i + 1, 4), nullptr, 16);
      i += 4;
      if (code < 0x100) {
        out += static_cast<char>(code);
      } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
      }
    } else {
      out += kind == 'n' ? '\n' : kind == 't' ? '\t' : kind;
    }
  }
  return out;
}

// The entries lsar -j lists for the host file PATH (none when lsar does not recognise it). lsar
// writes one key per line, each entry's keys indented by six spaces.
std::vector<LsarEntry> RunLsar(const std::filesystem::path& path) {
  std::vector<LsarEntry> entries;
  const std::string command = "lsar -j '" + path.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return entries;
  char buffer[4096];
  bool inEntry = false;
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == ',')) line.pop_back();
    if (line == "    {") {
      entries.emplace_back();
      inEntry = true;
    } else if (line == "    }") {
      inEntry = false;
    } else if (inEntry && line.rfind("      \"", 0) == 0) {
      const size_t keyEnd = line.find("\": ", 7);
      if (keyEnd == std::string::npos) continue;
      std::string value = line.substr(keyEnd + 3);
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = Unescape(value.substr(1, value.size() - 2));
      }
      entries.back().emplace(line.substr(7, keyEnd - 7), value);
    }
  }
  pclose(pipe);
  return entries;
}

std::string Field(const LsarEntry& entry, const std::string& key) {
  const auto found = entry.find(key);
  return found == entry.end() ? "" : found->second;
}

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string Slashes(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// The CRC of ENTRY (the key ending in CRC16 or CRC32) in lower-case hexadecimal, 4 or 8 digits,
// or empty.
std::string CrcOf(const LsarEntry& entry) {
  for (const auto& [key, value] : entry) {
    if (key.size() <= 5) continue;
    const std::string width = key.substr(key.size() - 5);
    if (width == "CRC16" || width == "CRC32") {
      char text[16];
      // lsar writes a 32-bit CRC as a signed number
      const unsigned long crc = static_cast<unsigned long>(std::stoll(value)) & 0xFFFFFFFFul;
      std::snprintf(text, sizeof text, width == "CRC16" ? "%04lx" : "%08lx", crc);
      return text;
    }
  }
  return "";
}

// What the reader should list for ENTRY, with the exceptions of the file header applied; false
// when the reader passes the entry over.
bool Expect(const std::string& format, const std::string& fixture, size_t index,
            const LsarEntry& entry, Member* member) {
  member->name = Slashes(Field(entry, "XADFileName"));
  member->size = Field(entry, "XADFileSize");
  member->dateTime = Field(entry, "XADLastModificationDate").substr(0, 19);
  member->crc = CrcOf(entry);
  if (format == "lzh") {
    const std::string level = Field(entry, "LHAHeaderLevel");
    if (level != "0" && Field(entry, "XADIsDirectory") == "1") return false;
    if (level == "1") member->name = Field(entry, "LHAHeaderFileNameData");
    if (member->size == "0") member->size = "1";
  } else if (format == "zoo") {
    member->name = Upper(Field(entry, "ZooShortnameData"));
  } else if (FindArchiveFormat(format.c_str()) != nullptr && FindArchiveFormat(format.c_str())->list == ListZipArchive) {
    if (Field(entry, "XADIsDirectory") == "1") return false;
  } else if (FindArchiveFormat(format.c_str()) != nullptr &&
             FindArchiveFormat(format.c_str())->list == ListLibarchiveArchive) {
    // Only regular files are members; libarchive gives away no CRC.
    if (Field(entry, "XADIsDirectory") == "1" || Field(entry, "XADIsLink") == "1") return false;
    member->crc.clear();
  } else if (format == "arj") {
    if (Field(entry, "XADIsDirectory") == "1") return false;
    if (fixture == "arj/real/longname.arj") member->dateTime.clear();
  } else if (format == "arc" || format == "pak" || format == "pka") {
    if (member->name.size() == 12) member->name += "*";  // may have been cut from 13
  } else if (format == "lbr") {
    while (!member->name.empty() && member->name.back() == ' ') member->name.pop_back();
    member->name = Upper(member->name);
    if (fixture == "lbr/real/docfiles.lbr" && index == 1) member->name.clear();
    if (member->crc.empty()) member->size.clear();
    if (!member->dateTime.empty()) member->dateTime = "* " + member->dateTime.substr(11);
  }
  return true;
}

// Whether lsar reads past the point where the reader ends (the reader's list is then a prefix of
// lsar's), and why.
const std::map<std::string, const char*> kReaderEndsFirst = {
    {"lbr/made/freegap.lbr", "a free slot ends the directory"},
    {"lbr/made/crlzhmid.lbr", "a CrLZH member ends the library"},
    {"lbr/made/vtext.lbr", "an unknown member type ends the library"},
    {"lbr/real/crlzh20.lbr", "a CrLZH member ends the library"},
    {"lzh/made/lz5mid.lzh", "an -lz5- member ends the listing"},
    {"lzh/real/larclz4.lzh", "an -lz4- member ends the listing"},
    {"lzh/real/larclz5.lzh", "an -lz5- member ends the listing"},
    {"lzh/real/atarilz5.lzh", "an -lz5- member ends the listing"},
    {"arc/made/name14.arc", "a name without its NUL ends the listing"},
    {"arc/made/hibyte.arc", "a name byte above 0x7E ends the listing"},
    {"arc/made/type21.arc", "a member type above 20 ends the listing"},
    {"arj/made/sfx.arj", "a self-extracting archive is not looked into"},
};
// Where lsar ends before the reader (lsar's list is then a prefix of the reader's), and why.
const std::map<std::string, const char*> kLsarEndsFirst = {
    {"zoo/made/nextzero.zoo", "lsar stops before the entry whose next position is 0"},
    {"zip/real/storeddd.zip", "lsar fails on this stored member with a data descriptor"},
    {"made/z64.zip", "lsar fails on the second member's ZIP64 fields (unzip and bsdtar list all)"},
    {"arc/made/stray100.arc", "lsar recognises no ARC archive after stray bytes"},
    {"arc/made/str32001.arc", "lsar recognises no ARC archive after stray bytes"},
};

// Seconds since 1970 of "YYYY-MM-DD HH:MM:SS" read as UTC.
long long Seconds(const std::string& text) {
  std::tm parts = {};
  if (sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
             &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
    return 0;
  }
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  return timegm(&parts);
}

// Compares one listed member with what lsar gives for it.
void CompareMember(const std::string& context, const Member& listed, const Member& expected,
                   bool unixLevel1) {
  if (!expected.name.empty() && expected.name.back() == '*') {
    const std::string start = expected.name.substr(0, expected.name.size() - 1);
    EXPECT_EQ(Slashes(listed.name).substr(0, start.size()), start) << context;
  } else if (!expected.name.empty()) {
    EXPECT_EQ(Slashes(listed.name), expected.name) << context;
  }
  if (!expected.size.empty()) {
    EXPECT_EQ(listed.size, expected.size) << context;
  }
  if (!expected.crc.empty()) {
    EXPECT_EQ(listed.crc, expected.crc) << context;
  }
  if (expected.dateTime.empty()) return;
  if (expected.dateTime[0] == '*') {
    EXPECT_EQ(listed.dateTime.substr(10), expected.dateTime.substr(1)) << context;
  } else if (unixLevel1) {
    const long long difference = Seconds(listed.dateTime) - Seconds(expected.dateTime);
    const long long offHour = ((difference % 3600) + 3600) % 3600;
    EXPECT_TRUE(std::llabs(difference) <= 14 * 3600 && (offHour <= 1 || offHour >= 3599))
        << context << ": " << listed.dateTime << " against " << expected.dateTime;
  } else {
    EXPECT_EQ(listed.dateTime, expected.dateTime) << context;
  }
}

// The reader's list as members: "NAME SIZE DATE TIME CRC:xxxx" (or without the CRC, for the
// formats read through libarchive), the name possibly with spaces.
std::vector<Member> ReaderMembers(const ReaderRun& run) {
  std::vector<Member> members;
  for (std::string line : run.Listed()) {
    Member member;
    const size_t crc = line.rfind(" CRC:");
    if (crc != std::string::npos) {
      member.crc = line.substr(crc + 5);
      line.erase(crc);
    }
    std::vector<size_t> spaces;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == ' ') spaces.push_back(i);
    }
    if (spaces.size() < 3) continue;
    const size_t n = spaces.size();
    member.name = line.substr(0, spaces[n - 3]);
    member.size = line.substr(spaces[n - 3] + 1, spaces[n - 2] - spaces[n - 3] - 1);
    member.dateTime = line.substr(spaces[n - 2] + 1);
    members.push_back(member);
  }
  return members;
}

// Runs the reader and lsar over the archive ARCHIVE (a host file) and compares their lists.
void CompareWithLsar(const std::string& fixture, const std::filesystem::path& archive) {
  const char* extension = ArchiveExtensionOf(archive.filename().string().c_str());
  ASSERT_NE(extension, nullptr) << fixture;
  const std::string format = extension;
  ReaderRun run;
  run.AddFile(archive, "ARCHIVE." + format);
  ListArchive(format.c_str(), ("ARCHIVE." + format).c_str(), preparedPattern);
  std::vector<Member> listed = ReaderMembers(run);

  std::vector<Member> expected;
  std::vector<bool> unixLevel1;
  const std::vector<LsarEntry> entries = RunLsar(archive);
  for (size_t i = 0; i < entries.size(); ++i) {
    Member member;
    if (Expect(format, fixture, i, entries[i], &member)) {
      expected.push_back(member);
      unixLevel1.push_back(Field(entries[i], "LHAHeaderLevel") == "1" &&
                           Field(entries[i], "LHAOS") == "85");
    }
  }

  // libarchive gives an ISO image's files in the order of their data on the disc, lsar in the
  // order of the directory records: the lists are compared by name.
  if (format == "iso") {
    auto byName = [](const Member& a, const Member& b) { return a.name < b.name; };
    std::sort(listed.begin(), listed.end(), byName);
    std::sort(expected.begin(), expected.end(), byName);
  }
  size_t compared = expected.size();
  if (kReaderEndsFirst.count(fixture)) {
    EXPECT_LT(listed.size(), expected.size()) << fixture << ": " << kReaderEndsFirst.at(fixture);
    compared = std::min(compared, listed.size());
  } else if (kLsarEndsFirst.count(fixture)) {
    EXPECT_GT(listed.size(), expected.size()) << fixture << ": " << kLsarEndsFirst.at(fixture);
  } else {
    EXPECT_EQ(listed.size(), expected.size()) << fixture;
  }
  for (size_t i = 0; i < compared && i < listed.size(); ++i) {
    CompareMember(fixture + " member " + std::to_string(i), listed[i], expected[i],
                  unixLevel1[i]);
  }
}

// The archive extension of PATH ("arc", "pak", ...), or empty when it names no archive format.
std::string ArchiveExtension(const std::filesystem::path& path) {
  const char* extension = ArchiveExtensionOf(path.filename().string().c_str());
  return extension != nullptr ? extension : "";
}

bool HaveLsar() { return trawltest::ArchiveMaker::Have("lsar"); }

TEST(LsarCompareTest, FixturesListAsLsarListsThem) {
  if (!HaveLsar()) GTEST_SKIP() << "lsar (package unar) is not installed";
  const std::filesystem::path root = std::filesystem::path(TRAWL_FIXTURES_DIR) / "archives";
  std::vector<std::string> fixtures;
  for (const char* format : {"lzh", "zoo", "lbr", "zip", "arc", "arj"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / format)) {
      const std::string relative = std::filesystem::relative(entry.path(), root).string();
      if (entry.is_regular_file() && !ArchiveExtension(entry.path()).empty() &&
          relative != "zoo/made/loop.zoo") {
        fixtures.push_back(relative);
      }
    }
  }
  std::sort(fixtures.begin(), fixtures.end());
  ASSERT_GT(fixtures.size(), 90u);
  for (const std::string& fixture : fixtures) CompareWithLsar(fixture, root / fixture);
}

TEST(LsarCompareTest, LhaArchivesOfEachLevelListAsLsarListsThem) {
  if (!HaveLsar() || !trawltest::ArchiveMaker::Have("lha")) {
    GTEST_SKIP() << "lsar (package unar) or lha (jlha-utils) is not installed";
  }
  trawltest::ArchiveMaker maker;
  for (const char* level : {"a0", "a1", "a2"}) {
    const std::string archive = std::string("made-") + level + ".lzh";
    maker.Make(std::string("lha ") + level + " " + archive +
                   " HELLO.TXT EMPTY.DAT lower.txt ABCDEFGHI.TXT ABCDEFGHIJ.TXT SUB/INNER.TXT "
                   "RANDOM.BIN",
               archive);
    CompareWithLsar("lzh/" + archive, maker.folder() / archive);
  }
}

// Archives as the tools of today write them, each made at test time when its tool is there:
// ZIP written to a file and to a pipe, by zip and by Python's zipfile (stored and deflated, on
// an unseekable stream), tar with every compression, 7z, CAB, ISO 9660 and cpio.
TEST(LsarCompareTest, ArchivesOfTodayListAsLsarListsThem) {
  if (!HaveLsar()) GTEST_SKIP() << "lsar (package unar) is not installed";
  const std::string files = "HELLO.TXT EMPTY.DAT lower.txt ABCDEFGHI.TXT SUB/INNER.TXT RANDOM.BIN";
  const std::string zipFromPython =
      "python3 -c \"import sys, zipfile\n"
      "for method in (zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED):\n"
      "  out = open(sys.argv[1] + str(method) + '.zip', 'wb')\n"
      "  class Pipe:\n"
      "    write = out.write\n"
      "    flush = out.flush\n"
      "  z = zipfile.ZipFile(Pipe(), 'w', method)\n"
      "  for name in sys.argv[2:]:\n"
      "    with open(name, 'rb') as f, z.open(name, 'w') as m: m.write(f.read())\n"
      "  z.close()\n"
      "  out.close()\" py ";
  // ZIP64 records and extra fields for every member, as for archives past 4 GB.
  const std::string zip64FromPython =
      "python3 -c \"import sys, zipfile\n"
      "zipfile.ZIP64_LIMIT = zipfile.ZIP_FILECOUNT_LIMIT = 1\n"
      "with zipfile.ZipFile('z64.zip', 'w') as z:\n"
      "  for name in sys.argv[1:]: z.write(name)\" ";
  trawltest::ArchiveMaker maker;
  const auto made = maker.MakeInstalled({
      {"zip", "zip -q -X seek.zip " + files, "seek.zip"},
      {"zip", "zip -q -X - " + files + " | cat > piped.zip", "piped.zip"},
      {"python3", zipFromPython + files, "py0.zip"},
      {"python3", zipFromPython + files, "py8.zip"},
      {"python3", zip64FromPython + files, "z64.zip"},
      {"tar", "tar cf t.tar " + files, "t.tar"},
      {"gzip", "tar czf t.tar.gz " + files, "t.tar.gz"},
      {"gzip", "tar czf t.tgz " + files, "t.tgz"},
      {"bzip2", "tar cjf t.tar.bz2 " + files, "t.tar.bz2"},
      {"xz", "tar cJf t.txz " + files, "t.txz"},
      {"7z", "7z a -bd -bso0 t.7z " + files, "t.7z"},
      {"gcab", "gcab -c t.cab " + files, "t.cab"},
      {"genisoimage", "genisoimage -quiet -R -o t.iso " + files, "t.iso"},
      {"cpio", "ls " + files + " | cpio -o -H newc --quiet > t.cpio", "t.cpio"},
  });
  for (const auto& c : made)
    CompareWithLsar(std::string("made/") + c.archive, maker.folder() / c.archive);
  if (made.empty()) GTEST_SKIP() << "none of the archivers is installed";
}

// lsar reads no zstd: a tar compressed with it lists what the same tar lists uncompressed.
TEST(LsarCompareTest, ZstdTarListsAsThePlainTar) {
  if (!trawltest::ArchiveMaker::Have("zstd")) GTEST_SKIP() << "zstd is not installed";
  trawltest::ArchiveMaker maker;
  maker.Make("tar cf t.tar HELLO.TXT SUB RANDOM.BIN && zstd -q -k t.tar", "t.tar.zst");
  ReaderRun run;
  run.AddFile(maker.folder() / "t.tar", "T.TAR");
  run.AddFile(maker.folder() / "t.tar.zst", "T.TAR.ZST");
  ListArchive("tar", "T.TAR", preparedPattern);
  const std::vector<std::string> plain = run.Listed();
  ListArchive("tar.zst", "T.TAR.ZST", preparedPattern);
  const std::vector<std::string> both = run.Listed();
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(both.begin() + 3, both.end()), plain);
  EXPECT_THAT(run.boxes(), ::testing::IsEmpty());
}

// More than 65,535 members: zip writes the ZIP64 end records, which hold the true count. (The
// count is the point here; lsar would take half a minute to say the same.)
TEST(LsarCompareTest, Zip64WithMoreThan65535MembersListsEveryMember) {
  if (!trawltest::ArchiveMaker::Have("zip")) GTEST_SKIP() << "zip is not installed";
  trawltest::ArchiveMaker maker;
  maker.Make("mkdir many && cd many && seq -f 'F%05g' 1 65600 | xargs touch && "
             "zip -q -0 -X -r ../many.zip . && cd .. && rm -r many",
             "many.zip");
  ReaderRun run;
  run.AddFile(maker.folder() / "many.zip", "MANY.ZIP");
  ListArchive("zip", "MANY.ZIP", preparedPattern);
  EXPECT_EQ(filesFound, 65600u);
  EXPECT_EQ(run.tested().size(), 65600u);
  EXPECT_THAT(run.boxes(), ::testing::IsEmpty());
}

}  // namespace
