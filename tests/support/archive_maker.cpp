/*
 * Fills a temporary folder with source files of fixed content and date, then runs archiver command
 * lines there through the shell and reads back what they wrote. A failed step throws, so no test
 * goes on with missing input.
 */
#include "tests/support/archive_maker.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace trawltest {

namespace {

// TEXT must not be empty unless LENGTH is 0, or the loop never ends. The last copy is cut: 34
// characters for 560 take 17 copies, 578, then lose 18.
std::string Repeat(const std::string& text, size_t length) {
  std::string out;
  while (out.size() < length) out += text;
  out.resize(length);
  return out;
}

}  // namespace

ArchiveMaker::ArchiveMaker() {
  temp_.write("HELLO.TXT", Repeat("Hello from the archive fixtures.\r\n", 560));
  temp_.write("EMPTY.DAT", "");
  temp_.write("lower.txt", "lower-case name\n");
  temp_.write("ABCDEFGHI.TXT", "thirteen (13)");
  temp_.write("ABCDEFGHIJ.TXT", "fourteen (14)");
  temp_.write("SUB/INNER.TXT", Repeat("inner file ", 110));
  // The fixed seed gives the same bytes on every run.
  std::mt19937 random(1994);
  std::string noise(3000, '\0');
  for (char& byte : noise) byte = (char)(random() & 0xFF);
  temp_.write("RANDOM.BIN", noise);
  // Dating comes after all writes, since creating INNER.TXT also changes the time of SUB.
  std::string touch = "cd '" + temp_.path().string() +
                      "' && TZ=UTC touch -d '1994-06-15 13:45:30' HELLO.TXT EMPTY.DAT lower.txt "
                      "ABCDEFGHI.TXT ABCDEFGHIJ.TXT SUB/INNER.TXT SUB RANDOM.BIN";
  if (std::system(touch.c_str()) != 0) throw std::runtime_error("touch failed");
}

int OpenFileCount() {
  // The count includes the descriptor of this listing itself, so only differences between two
  // calls mean anything.
  int count = 0;
  std::filesystem::directory_iterator descriptors("/proc/self/fd");
  for ([[maybe_unused]] const auto& entry : descriptors) ++count;
  return count;
}

std::string ArchivePromptText(const std::string& name, const std::string& reason) {
  return "Error reading archive " + name + ".:\n" + reason + "\nContinue search?";
}

bool ArchiveMaker::Have(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ArchiveMaker::Make(const std::string& command, const std::string& output) const {
  // The parentheses make the redirections cover the whole of COMMAND, even several commands joined
  // together.
  std::string line = "cd '" + temp_.path().string() + "' && export TZ=UTC && (" + command +
                     ") </dev/null >/dev/null 2>&1";
  if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + command);
  std::ifstream in(temp_.path() / output, std::ios::binary);
  if (!in) throw std::runtime_error(command + " made no " + output);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<ArchiveMaker::ToolArchive> ArchiveMaker::MakeInstalled(
    const std::vector<ToolArchive>& archives) const {
  std::vector<ToolArchive> made;
  for (const ToolArchive& archive : archives) {
    if (!Have(archive.tool)) continue;
    Make(archive.command, archive.archive);
    made.push_back(archive);
  }
  return made;
}

}  // namespace trawltest
