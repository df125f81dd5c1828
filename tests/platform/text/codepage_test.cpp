#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/win16.h"
#include "tests/platform/text/code_page_setup.h"

namespace {

enum class Path { AnsiToOem, OemToAnsi, HostToOem, OemToHost, AnsiToHost, HostToAnsi };

const char* PathName(Path path) {
  static const char* const names[] = {"AnsiToOem",  "OemToAnsi",  "HostToOem",
                                      "OemToHost",  "AnsiToHost", "HostToAnsi"};
  return names[static_cast<int>(path)];
}

// Converts INPUT along PATH; AnsiToOem and OemToAnsi convert in place. A failed HostToOem gives
// "<fails>".
std::string Convert(Path path, const std::string& input) {
  std::vector<char> buffer(input.begin(), input.end());
  buffer.push_back('\0');
  std::string oem;
  switch (path) {
    case Path::AnsiToOem:
      AnsiToOem(buffer.data(), buffer.data());
      return buffer.data();
    case Path::OemToAnsi:
      OemToAnsi(buffer.data(), buffer.data());
      return buffer.data();
    case Path::HostToOem:
      return platform::HostToOem(input, oem) ? oem : "<fails>";
    case Path::OemToHost:
      return platform::OemToHost(input);
    case Path::AnsiToHost:
      return platform::AnsiToHost(input);
    case Path::HostToAnsi:
      return platform::HostToAnsi(input);
  }
  return {};
}

struct ConversionCase {
  const char* oemPage;
  const char* ansiPage;
  Path path;
  std::string input;
  std::string expected;
};

const ConversionCase kConversionCases[] = {
    // The classic pair: 437 as OEM, 1252 as ANSI.
    {"437", "1252", Path::AnsiToOem, "caf\xE9 \xDF \xA0!", "caf\x82 \xE1 \xFF!"},
    {"437", "1252", Path::AnsiToOem, "\xC0la \xD8re \xFD", "Ala Ore y"},   // best fit: no accent
    {"437", "1252", Path::AnsiToOem, "\x93q\x94 \x96 \x85", "\"q\" - ."},  // typographic marks
    {"437", "1252", Path::AnsiToOem, "\x80 \xBE", "? ?"},                  // no stand-in
    {"437", "1252", Path::OemToAnsi, "caf\x82 \x9A \xE1", "caf\xE9 \xDC \xDF"},
    {"437", "1252", Path::OemToAnsi, "\xB3\xC4\xCD\xC5\xDA\xB0\xDB", "|-=++##"},  // box lines
    {"437", "1252", Path::OemToAnsi, "\xE0\xE3\xE4 \xA9 \xE6 \xF8", "apS \xAC \xB5 \xB0"},
    {"437", "1252", Path::OemToAnsi, "\x9E \xF7 \xFB", "P ~ v"},
    {"437", "1252", Path::HostToOem, "caf\xC3\xA9 \xE2\x94\x80", "caf\x82 \xC4"},
    {"437", "1252", Path::HostToOem, "price \xE2\x82\xAC", "<fails>"},  // € has no 437 form
    {"437", "1252", Path::HostToOem, "caf\xE9", "<fails>"},             // not UTF-8
    {"437", "1252", Path::OemToHost, "caf\x82 \xB3 \xFF", "caf\xC3\xA9 \xE2\x94\x82 \xC2\xA0"},
    {"437", "1252", Path::AnsiToHost, "\x80\x9F\x81", "\xE2\x82\xAC\xC5\xB8\xC2\x81"},
    {"437", "1252", Path::HostToAnsi, "\xE2\x82\xAC \xE2\x94\x80 \xCE\xB1", "\x80 - a"},
    {"437", "1252", Path::HostToAnsi, "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
    // UTF-8 on both sides: OEM and ANSI are the same text, host names round-trip as they are.
    {"", "", Path::AnsiToOem, "caf\xC3\xA9 caf\x82", "caf\xC3\xA9 caf\x82"},
    {"", "", Path::OemToAnsi, "caf\xC3\xA9 caf\x82", "caf\xC3\xA9 caf\x82"},
    {"", "", Path::HostToOem, "caf\x82", "caf\x82"},
    {"", "", Path::OemToHost, "caf\x82", "caf\x82"},
    // ... but text that is not UTF-8 is read as 437 wherever it reaches the host.
    {"", "", Path::AnsiToHost, "caf\x82 \xC3", "caf\xC3\xA9 \xE2\x94\x9C"},
    {"", "", Path::AnsiToHost, "\xED\xA0\x80", "\xCF\x86\xC3\xA1\xC3\x87"},  // a surrogate
    {"", "", Path::HostToAnsi, "caf\x82", "caf\xC3\xA9"},
    {"UTF-8", "UTF8", Path::AnsiToHost, "caf\xC3\xA9", "caf\xC3\xA9"},
    // Mixed pages: no character grows in place, so a longer form takes its one-byte stand-in.
    {"437", "UTF-8", Path::AnsiToOem, "caf\xC3\xA9 \xE2\x94\x80", "caf\x82 \xC4"},
    {"437", "UTF-8", Path::OemToAnsi, "caf\x82 \xC4 \xE3", "cafe - p"},
    {"UTF-8", "1252", Path::AnsiToOem, "caf\xE9 \x80", "cafe ?"},
    {"UTF-8", "1252", Path::OemToAnsi, "caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},
    // A code page this platform does not know is UTF-8.
    {"850", "1250", Path::AnsiToOem, "caf\xC3\xA9", "caf\xC3\xA9"},
};

TEST(CodePageTest, ConvertsAlongEveryPath) {
  for (const ConversionCase& test : kConversionCases) {
    trawltest::CodePageSetup pages(test.oemPage, test.ansiPage);
    EXPECT_EQ(Convert(test.path, test.input), test.expected)
        << PathName(test.path) << " OEM=" << test.oemPage << " ANSI=" << test.ansiPage
        << " input \"" << test.input << "\"";
  }
}

TEST(CodePageTest, ConvertsIntoASeparateBuffer) {
  trawltest::CodePageSetup pages("437", "1252");
  const char source[] = "\xC9t\xE9";
  char dest[sizeof source];
  EXPECT_TRUE(AnsiToOem(source, dest));
  EXPECT_STREQ(dest, "\x90t\x82");
  EXPECT_STREQ(source, "\xC9t\xE9");
  EXPECT_TRUE(OemToAnsi(dest, dest));
  EXPECT_STREQ(dest, source);
}

// Every byte of each single-byte page has its own character: to the host and back gives it again.
TEST(CodePageTest, EverySingleByteRoundTripsThroughTheHost) {
  trawltest::CodePageSetup pages("437", "1252");
  for (int byte = 1; byte < 256; ++byte) {
    const std::string original(1, static_cast<char>(byte));
    std::string oem;
    EXPECT_TRUE(platform::HostToOem(platform::OemToHost(original), oem)) << "437 byte " << byte;
    EXPECT_EQ(oem, original) << "437 byte " << byte;
    EXPECT_EQ(platform::HostToAnsi(platform::AnsiToHost(original)), original)
        << "1252 byte " << byte;
  }
}

TEST(CodePageTest, ReadsTheSettingsAgainAfterAReset) {
  trawltest::CodePageSetup utf8("", "");
  EXPECT_EQ(platform::OemCodePage(), platform::CodePage::Utf8);
  EXPECT_EQ(platform::AnsiCodePage(), platform::CodePage::Utf8);
  trawltest::CodePageSetup classic("437", "1252");
  EXPECT_EQ(platform::OemCodePage(), platform::CodePage::Cp437);
  EXPECT_EQ(platform::AnsiCodePage(), platform::CodePage::Cp1252);
}

}  // namespace
