// Feeds arbitrary bytes to the profile parser as a private profile file: reads the section list,
// every key list and value, writes a key, and checks that it reads back.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/win16.h"

namespace {

// A list of NUL-terminated names ended by a second NUL, as the profile routines return it.
std::vector<std::string> SplitList(const char* list, int count) {
  std::vector<std::string> names;
  for (int at = 0; at < count;) {
    std::string name(list + at);
    at += static_cast<int>(name.size()) + 1;
    names.push_back(std::move(name));
  }
  return names;
}

const std::string& WindowsDirectory() {
  static const std::string folder = [] {
    // Every write flushes the file to disk; in memory (/dev/shm) that costs nothing.
    std::string made = "/tmp";
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string pattern = std::string(base) + "/trawl-profile-fuzz-XXXXXX";
      if (mkdtemp(pattern.data()) != nullptr) {
        made = pattern;
        break;
      }
    }
    setenv("TRAWLER_WINDIR", made.c_str(), 1);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(std::getenv("TRAWLER_WINDIR"), ignored);
    });
    platform::ResetPlatformForTests();
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WindowsDirectory() + "/fuzz.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  static char buffer[8192];
  int count = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof(buffer), "fuzz.ini");
  if (count < 0 || count > static_cast<int>(sizeof(buffer)) - 1) std::abort();
  std::vector<std::string> sections = SplitList(buffer, count);
  // Each read parses the whole file again: a few sections and keys show every path.
  constexpr size_t kSectionsRead = 8;
  constexpr size_t kKeysRead = 16;
  if (sections.size() > kSectionsRead) sections.resize(kSectionsRead);
  for (const std::string& section : sections) {
    count = GetPrivateProfileString(section.c_str(), nullptr, "", buffer, sizeof(buffer),
                                    "fuzz.ini");
    std::vector<std::string> keys = SplitList(buffer, count);
    if (keys.size() > kKeysRead) keys.resize(kKeysRead);
    for (const std::string& key : keys) {
      char value[64];
      int length = GetPrivateProfileString(section.c_str(), key.c_str(), "", value,
                                           sizeof(value), "fuzz.ini");
      if (length < 0 || length > 63 || value[length] != '\0') std::abort();
      GetPrivateProfileInt(section.c_str(), key.c_str(), 0, "fuzz.ini");
    }
  }

  const char* section = sections.empty() ? "Fuzz" : sections.front().c_str();
  std::string sectionName = section;
  if (WritePrivateProfileString(sectionName.c_str(), "FuzzKey", "fuzz value", "fuzz.ini")) {
    char value[32];
    GetPrivateProfileString(sectionName.c_str(), "FuzzKey", "", value, sizeof(value), "fuzz.ini");
    // The section's name may hold bytes a write refuses; otherwise the key must read back.
    if (std::strcmp(value, "fuzz value") != 0) std::abort();
  }
  return 0;
}
