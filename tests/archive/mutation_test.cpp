// Every archive fixture, damaged a thousand times: 1% of its bytes (at least one) replaced by
// random values, with a fixed seed so that a failure can be replayed. The dispatch must hand each
// damaged copy to its reader and come back: no crash, no hang, no leak (the sanitizers watch
// memory, the open file count watches the archive handles).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "archive/archive_dispatch.h"
#include "results/result_store.h"
#include "archive/archive_formats.h"
#include "tests/support/archive_maker.h"
#include "tests/support/reader_run.h"

namespace {

using trawltest::ReaderRun;

const char* const kFixtures = TRAWL_FIXTURES_DIR "/archives";
const int kRounds = 1000;

// The format table's extension of PATH when it names an archive format, else empty.
std::string ArchiveExtension(const std::filesystem::path& path) {
  const char* extension = ArchiveExtensionOf(path.filename().string().c_str());
  return extension != nullptr ? extension : "";
}

// Every archive fixture that has bytes to damage, as a path relative to tests/fixtures/archives,
// in a stable order.
std::vector<std::string> ArchiveFixtures() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kFixtures)) {
    if (entry.is_regular_file() && entry.file_size() > 0 &&
        !ArchiveExtension(entry.path()).empty()) {
      found.push_back(std::filesystem::relative(entry.path(), kFixtures).string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// A seed for FIXTURE that stays the same from build to build (FNV-1a of its path).
std::uint32_t SeedFor(const std::string& fixture) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : fixture) hash = (hash ^ c) * 16777619u;
  return hash;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class MutationTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MutationTest, DamagedCopiesEndSoundly) {
  const std::string fixture = GetParam();
  const std::string extension = ArchiveExtension(fixture);
  const std::string original = ReadAll(std::filesystem::path(kFixtures) / fixture);
  ASSERT_FALSE(original.empty()) << fixture;
  const std::string name = "DAMAGED." + extension;

  ReaderRun run;
  run.AddBytes(name, original);
  std::fstream file(run.root() / name, std::ios::binary | std::ios::in | std::ios::out);
  ASSERT_TRUE(file.is_open());
  std::mt19937 random(SeedFor(fixture));
  const size_t damaged = std::max<size_t>(1, original.size() / 100);
  const int openFiles = trawltest::OpenFileCount();

  for (int round = 0; round < kRounds; ++round) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < damaged; ++i) {
      const size_t at = random() % original.size();
      positions.push_back(at);
      file.seekp(static_cast<std::streamoff>(at));
      file.put(static_cast<char>(random() & 0xFF));
    }
    file.flush();
    searchCriteria.options.skipBadArchives = static_cast<WORD>(round & 1);
    ClearStore();
    const ArchiveResult result = ListArchive(extension.c_str(), name.c_str(), preparedPattern);
    ASSERT_TRUE(result == WalkContinue || result == WalkStop || result == WalkAbort)
        << fixture << " round " << round;
    for (size_t at : positions) {
      file.seekp(static_cast<std::streamoff>(at));
      file.put(original[at]);
    }
  }
  file.flush();
  EXPECT_EQ(trawltest::OpenFileCount(), openFiles) << fixture;
}

// The fixture's path as a test name: letters and digits, the rest as '_'.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MutationTest, ::testing::ValuesIn(ArchiveFixtures()), TestName);

}  // namespace
