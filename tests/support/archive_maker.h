// Test helper: archives made at test time by the real archivers (zip, arj, arc) from a fixed set
// of source files, so the readers are checked against what the tools write today.
//
//   trawltest::ArchiveMaker maker;
//   if (!maker.Have("zip")) GTEST_SKIP() << "zip is not installed";
//   std::string bytes = maker.Make("zip -X made.zip HELLO.TXT SUB/INNER.TXT", "made.zip");
#ifndef TRAWL_TESTS_SUPPORT_ARCHIVE_MAKER_H
#define TRAWL_TESTS_SUPPORT_ARCHIVE_MAKER_H

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace trawltest {

// A scratch folder holding the source files, every one (and the folder SUB) dated
// 1994-06-15 13:45:30 UTC:
//   HELLO.TXT 560 bytes of text, EMPTY.DAT 0, lower.txt 16, ABCDEFGHI.TXT 13 (a 13-character
//   name), ABCDEFGHIJ.TXT 13 (14 characters), SUB/INNER.TXT 110, RANDOM.BIN 3000 bytes that do
//   not compress.
class ArchiveMaker {
 public:
  ArchiveMaker();

  // Whether the program TOOL can be found on the PATH.
  static bool Have(const std::string& tool);

  // Runs COMMAND (a fixed shell command line of the test) in the source folder with TZ=UTC and
  // stdin from /dev/null, and returns the bytes of the file OUTPUT it made there. Throws when the
  // command fails or makes no such file.
  std::string Make(const std::string& command, const std::string& output) const;

  // An archive that TOOL makes: COMMAND, run by Make, makes the file ARCHIVE.
  struct ToolArchive {
    const char* tool;
    std::string command;
    const char* archive;
  };
  // Makes each of ARCHIVES whose tool Have finds, in order, and returns those it made. Throws as
  // Make does.
  std::vector<ToolArchive> MakeInstalled(const std::vector<ToolArchive>& archives) const;

  const std::filesystem::path& folder() const { return temp_.path(); }

 private:
  TempDir temp_;
};

// The number of files this process has open, to check that a reader closed its archive.
int OpenFileCount();

// The text of the prompt a reader shows for the archive NAME and the reason text REASON.
std::string ArchivePromptText(const std::string& name, const std::string& reason);

}  // namespace trawltest

#endif
