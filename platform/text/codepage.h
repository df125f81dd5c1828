// The OEM and ANSI code pages and conversions between them and host (UTF-8) text. Internal to
// the platform.
#ifndef TRAWL_PLATFORM_TEXT_CODEPAGE_H
#define TRAWL_PLATFORM_TEXT_CODEPAGE_H

#include <string>
#include <string_view>

namespace platform {

// Converts a host name (UTF-8) to the OEM code page into OEM. Returns false when some character
// has no OEM form (OEM is then unspecified). With the UTF-8 OEM code page this is the identity.
bool HostToOem(std::string_view host, std::string& oem);
// Converts OEM text to host text (UTF-8).
std::string OemToHost(std::string_view oem);
// Converts ANSI text to host text (UTF-8), as used for the clipboard and for drawing. Bytes that
// are not valid in a UTF-8 ANSI code page are read as code page 437.
std::string AnsiToHost(std::string_view ansi);
// Converts host text (UTF-8) to the ANSI code page; characters without an ANSI form become '?'.
std::string HostToAnsi(std::string_view host);

// Forgets the code page settings (part of ResetPlatformForTests).
void ResetTextState();

}  // namespace platform

#endif
