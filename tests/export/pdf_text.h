// Reading printed PDFs back with poppler's pdfinfo and pdftotext.
#ifndef TRAWL_TESTS_EXPORT_PDF_TEXT_H
#define TRAWL_TESTS_EXPORT_PDF_TEXT_H

#include <array>
#include <cstdio>
#include <regex>
#include <string>

namespace pdftext {

// The standard output of the shell command COMMAND; empty when it cannot run.
inline std::string CommandOutput(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  std::array<char, 4096> buffer;
  std::size_t got;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) text.append(buffer.data(), got);
  pclose(pipe);
  return text;
}

// The number of pages of the PDF at PATH as pdfinfo counts them; -1 when it is no readable PDF.
inline int PageCount(const std::string& path) {
  const std::string info = CommandOutput("pdfinfo '" + path + "' 2>/dev/null");
  std::smatch pages;
  if (!std::regex_search(info, pages, std::regex("Pages: +([0-9]+)\n"))) return -1;
  return std::stoi(pages[1]);
}

// The text of page PAGE (from 1) of the PDF at PATH, laid out as printed (pdftotext -layout).
inline std::string PageText(const std::string& path, int page) {
  const std::string number = std::to_string(page);
  return CommandOutput("pdftotext -layout -f " + number + " -l " + number + " '" + path +
                       "' - 2>/dev/null");
}

}  // namespace pdftext

#endif
