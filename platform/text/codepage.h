// The OEM and ANSI code pages and conversions between them and host (UTF-8) text. Internal to
// the platform.
//
// The code pages come from SYSTEM.INI [Codepages] OEM= and ANSI=: "UTF-8" (also written "UTF8"
// or "65001"), "437" or "1252", read on first use. A missing or unknown value is UTF-8. With
// UTF-8 on both sides every conversion is the identity and host names round-trip byte for byte;
// 437 and 1252 are the classic pair, converted through Unicode.
#ifndef TRAWL_PLATFORM_TEXT_CODEPAGE_H
#define TRAWL_PLATFORM_TEXT_CODEPAGE_H

#include <string>
#include <string_view>

namespace platform {

enum class CodePage { Utf8, Cp437, Cp1252 };

// The configured OEM and ANSI code pages.
CodePage OemCodePage();
CodePage AnsiCodePage();

// Converts a host name (UTF-8) to the OEM code page into OEM. Returns false when some character
// has no OEM form, or when the name is not valid UTF-8 and the OEM page is not UTF-8 (OEM is then
// unspecified): such a name could not be turned back into the same host name. With the UTF-8 OEM
// code page this is the identity and always succeeds.
bool HostToOem(std::string_view host, std::string& oem);
// The same in the code page PAGE rather than the configured one; uses no setting, so other
// threads may call it.
bool HostToOem(CodePage page, std::string_view host, std::string& oem);
// Converts OEM text to host text (UTF-8). With the UTF-8 OEM code page this is the identity, so
// a name from HostToOem gives back the very same host name.
std::string OemToHost(std::string_view oem);
// Converts ANSI text to host text (UTF-8), as used for the clipboard and for drawing. The result
// is always valid UTF-8: in a UTF-8 ANSI code page, a byte that does not start a well-formed
// sequence is read as code page 437, so old archive member names still show their letters.
std::string AnsiToHost(std::string_view ansi);
// Converts host text (UTF-8; invalid bytes read as code page 437) to the ANSI code page. A
// character without an ANSI form takes its best fit (the letter without its accent, an ASCII line
// for a box-drawing line, ...), else '?'.
std::string HostToAnsi(std::string_view host);

// Converts ANSI text to the OEM code page, as AnsiToOem does: what a DOS path typed or composed
// in ANSI becomes before the DOS layer looks it up.
std::string AnsiToOemText(std::string_view ansi);

// Forgets the code page settings (part of ResetPlatformForTests).
void ResetTextState();

}  // namespace platform

#endif
