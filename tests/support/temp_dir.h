// Test helpers: a temporary folder that is removed with everything in it, and a scoped
// environment variable.
#ifndef TRAWL_TESTS_SUPPORT_TEMP_DIR_H
#define TRAWL_TESTS_SUPPORT_TEMP_DIR_H

#include <filesystem>
#include <optional>
#include <string>

namespace trawltest {

// A fresh folder under the system's temporary directory; removed, contents and all, on
// destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes CONTENT to the file NAME (relative to the folder, parents created); returns its path.
  std::filesystem::path write(const std::string& name, const std::string& content) const;
  // Reads the whole file NAME (relative to the folder); empty when it cannot be read.
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Sets (or, with std::nullopt, unsets) an environment variable for the lifetime of the object and
// restores the previous value afterwards.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace trawltest

#endif
