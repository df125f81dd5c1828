// A DOS layer on a fresh temporary tree: the Windows directory in windows/, drive C: on c/, and
// helpers that build fixture trees and run find passes.
#ifndef TRAWL_TESTS_PLATFORM_DOS_DOS_FIXTURE_H
#define TRAWL_TESTS_PLATFORM_DOS_DOS_FIXTURE_H

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win16.h"
#include "tests/support/temp_dir.h"

namespace trawltest {

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root() / "windows");
    std::filesystem::create_directories(root() / "c");
    windir_.emplace("TRAWLER_WINDIR", (root() / "windows").string());
    UseDrives("C=" + Host("c"));
  }
  void TearDown() override { platform::ResetPlatformForTests(); }

  const std::filesystem::path& root() const { return temp_.path(); }
  // The host path of NAME below the temporary tree.
  std::string Host(const std::string& name) const { return (root() / name).string(); }

  // Sets $TRAWLER_DRIVES (std::nullopt unsets it) and starts the platform afresh.
  void UseDrives(std::optional<std::string> drives) {
    drives_.reset();
    drives_.emplace("TRAWLER_DRIVES", std::move(drives));
    platform::ResetPlatformForTests();
  }
  // Writes SYSTEM.INI and starts the platform afresh.
  void WriteSystemIni(const std::string& text) {
    temp_.write("windows/SYSTEM.INI", text);
    platform::ResetPlatformForTests();
  }

  // Makes the file NAME (with parents) holding SIZE bytes.
  void MakeFile(const std::string& name, size_t size = 0) const {
    temp_.write(name, std::string(size, 'x'));
  }
  void MakeDirectory(const std::string& name) const {
    std::filesystem::create_directories(root() / name);
  }
  void SetModified(const std::string& name, time_t seconds) const {
    const utimbuf times{seconds, seconds};
    ASSERT_EQ(utime(Host(name).c_str(), &times), 0) << name;
  }

  // The names that a whole find pass of PATTERN with MASK returns, in order; "error N" when find
  // first fails with N.
  static std::vector<std::string> FindAll(const char* pattern, unsigned mask) {
    std::vector<std::string> names;
    find_t find{};
    unsigned result = _dos_findfirst(pattern, mask, &find);
    if (result != 0) return {"error " + std::to_string(result)};
    for (; result == 0; result = _dos_findnext(&find)) names.push_back(find.name);
    EXPECT_EQ(result, 18u) << pattern;
    return names;
  }

  static std::string CurrentDirectory(int drive = 0) {
    char buffer[DOS_PATH_BUFFER];
    return _getdcwd(drive, buffer, sizeof buffer) != nullptr ? buffer : "(none)";
  }

 private:
  TempDir temp_;
  std::optional<ScopedEnv> windir_;
  std::optional<ScopedEnv> drives_;
};

}  // namespace trawltest

#endif
