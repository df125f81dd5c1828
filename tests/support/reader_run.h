// Test helper for the archive readers: runs a reader over an archive in a scratch drive C: and
// records what it did (the members it put through the name test, the lines it appended, the
// message boxes it showed).
//
//   trawltest::ReaderRun run;
//   run.AddFixture("archives/zoo/made/plain.zoo", "PLAIN.ZOO");
//   EXPECT_EQ(run.List(ListZooArchive, "PLAIN.ZOO"), WalkContinue);
//   EXPECT_THAT(run.Listed(), ElementsAre("HELLO.TXT 560 1994-06-15 13:45:30 CRC:7df6", ...));
#ifndef TRAWL_TESTS_SUPPORT_READER_RUN_H
#define TRAWL_TESTS_SUPPORT_READER_RUN_H

#include <string>
#include <vector>

#include "common/globals.h"
#include "tests/support/temp_dir.h"

namespace trawltest {

// The reader routines' shape: ListZooArchive and the others.
typedef ArchiveResult (*ArchiveLister)(LPCSTR archiveName, LPCSTR pattern);

// One member as the reader handed it to the name test.
struct TestedMember {
  std::string name;
  DosDate date;
  DosTime time;
  DWORD size;
};

// A message box the reader showed: its text, caption (empty for the default) and type.
struct ShownBox {
  std::string text;
  std::string caption;
  UINT type;
};

// A scratch Windows directory and drive C: (its root is the current directory of the walk), the
// time zone UTC (so Unix times in archives read the same everywhere), an empty result store, filesFound 0, every option off, archiveDirText "C:\", and a name test that
// records every member and takes all of them. Message boxes are recorded and answered with Answer (IDYES unless changed). Restores the name test and
// the options when it ends.
class ReaderRun {
 public:
  ReaderRun();
  ~ReaderRun();
  ReaderRun(const ReaderRun&) = delete;
  ReaderRun& operator=(const ReaderRun&) = delete;

  // Copies the fixture RELATIVE_PATH (under the repository's tests/fixtures) into the drive root
  // as NAME.
  void AddFixture(const std::string& relativePath, const std::string& name) const;
  // Copies the host file SOURCE into the drive root as NAME.
  void AddFile(const std::filesystem::path& source, const std::string& name) const;
  // Writes BYTES into the drive root as NAME.
  void AddBytes(const std::string& name, const std::string& bytes) const;
  // The host folder of the drive root.
  const std::filesystem::path& root() const { return root_; }

  // Runs LISTER over NAME with the current options; returns its result.
  ArchiveResult List(ArchiveLister lister, const std::string& name);

  // Every member the name test saw, in order.
  const std::vector<TestedMember>& tested() const { return tested_; }
  // The same members as "NAME SIZE YYYY-MM-DD HH:MM:SS".
  std::vector<std::string> TestedNames() const;
  // Every message box shown, in order.
  const std::vector<ShownBox>& boxes() const { return boxes_; }
  // The answer given to every message box (IDYES, IDNO, IDOK).
  int answer = 6;

  // Every line of the store as "KIND text", KIND one of Info, File, Directory, Archive.
  std::vector<std::string> Lines() const;
  // The listed members, one per File line: "NAME SIZE YYYY-MM-DD HH:MM:SS CRC:xxxx", with the
  // full member name, date and time the name test saw, and the size and CRC of the File line
  // (the size without its thousands separators). Needs every tested member to be a hit.
  std::vector<std::string> Listed() const;

 private:
  TempDir temp_;
  std::filesystem::path root_;
  ScopedEnv windir_;
  ScopedEnv drives_;
  ScopedEnv timeZone_;
  NameTest savedTest_;
  SearchOptions savedOptions_;
  std::vector<TestedMember> tested_;
  std::vector<ShownBox> boxes_;
};

// DOS date and time as "YYYY-MM-DD HH:MM:SS".
std::string FormatDosDateTime(DosDate date, DosTime time);

}  // namespace trawltest

#endif
