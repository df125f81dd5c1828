/*
 * Converts text between the host's UTF-8 and the configured OEM and ANSI pages. Both pages are
 * read from the system settings together, on the first request, and stay cached until
 * ResetTextState drops them, so a changed setting has no effect before that. HostToOem is strict
 * and returns false for text it cannot convert, whereas the other conversions return a string and
 * have no failure result.
 */
#include "platform/text/codepage.h"

#include <strings.h>

#include <optional>

#include "platform/kernel/host_environment.h"
#include "platform/text/page_text.h"
#include "platform/text/utf8.h"

namespace platform {

namespace {

struct CodePageSettings {
  CodePage oem;
  CodePage ansi;
};

std::optional<CodePageSettings> settings;

CodePage ParseCodePage(const std::string& name) {
  const char* text = name.c_str();
  if (strcasecmp(text, "437") == 0) return CodePage::Cp437;
  if (strcasecmp(text, "1252") == 0) return CodePage::Cp1252;
  return CodePage::Utf8;  // "UTF-8", "UTF8", "65001", and anything this platform does not know
}

const CodePageSettings& Settings() {
  if (!settings) {
    settings = CodePageSettings{
        ParseCodePage(SystemSetting("Codepages", "OEM", "UTF-8")),
        ParseCodePage(SystemSetting("Codepages", "ANSI", "UTF-8")),
    };
  }
  return *settings;
}

}  // namespace

CodePage OemCodePage() { return Settings().oem; }

CodePage AnsiCodePage() { return Settings().ansi; }

bool HostToOem(std::string_view host, std::string& oem) {
  return HostToOem(OemCodePage(), host, oem);
}

bool HostToOem(CodePage page, std::string_view host, std::string& oem) {
  if (page == CodePage::Utf8) {
    oem.assign(host);
    return true;
  }
  oem.clear();
  std::size_t position = 0;
  while (position < host.size()) {
    const Utf8Char source = DecodeUtf8(host.data() + position, host.size() - position);
    char bytes[4];
    const int length = source.valid ? EncodePageChar(page, source.codePoint, bytes) : 0;
    // Invalid UTF-8 and a character that cannot be encoded in PAGE both end here, and OEM keeps
    // what was converted before it.
    if (length == 0) return false;
    oem.append(bytes, length);
    // Advances by the UTF-8 length, not the encoded one: é is two bytes in HOST but one in page
    // 437.
    position += source.length;
  }
  return true;
}

std::string OemToHost(std::string_view oem) {
  const CodePage page = OemCodePage();
  // Nothing is decoded in this case, so bytes that are not valid UTF-8 come back unchanged.
  if (page == CodePage::Utf8) return std::string(oem);
  return DecodeToUtf8(page, oem);
}

std::string AnsiToHost(std::string_view ansi) { return DecodeToUtf8(AnsiCodePage(), ansi); }

std::string HostToAnsi(std::string_view host) {
  const CodePage page = AnsiCodePage();
  // UTF-8 to UTF-8 still decodes, so that the ANSI text is valid UTF-8.
  if (page == CodePage::Utf8) return DecodeToUtf8(CodePage::Utf8, host);
  return ConvertText(CodePage::Utf8, page, host, false);
}

std::string AnsiToOemText(std::string_view ansi) {
  return ConvertText(AnsiCodePage(), OemCodePage(), ansi, true);
}

void ResetTextState() { settings.reset(); }

}  // namespace platform
