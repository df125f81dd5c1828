// EnumFonts: the printer's own faces and the installed outline families, listed by fontconfig.
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/gdi/device_context.h"
#include "platform/support/printer_driver.h"

namespace platform {

// Incomplete here, so a job is only passed by reference and its driver is reached through
// DriverOfJob.
struct PrinterJob;
// The driver of a printer job (printer_dc.cpp).
const PrinterDriver* DriverOfJob(const PrinterJob& job);

namespace {

// What the two sources know of one face. A printer face that is also installed has both device and
// trueType set.
struct FaceEntry {
  bool fixedPitch = true;
  bool device = false;
  bool trueType = false;
};

// Makes names that differ only in case one key. The spelling inserted first stays, which for a
// printer face is the printer's own.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};

// The installed outline families, each fixed pitch when every face of it is monospaced.
void AddInstalledFamilies(std::map<std::string, FaceEntry, NoCase>& faces) {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_OUTLINE, FcTypeBool, FcTrue, nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  // The same family can come up several times, with different spacings, so entries are merged by
  // name below.
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    // Stands when the pattern carries no spacing, so such a face counts as proportional.
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing);
    std::string name(reinterpret_cast<const char*>(family));
    // A name of LF_FACESIZE characters or more would not fit into lfFaceName with its terminator.
    if (name.empty() || name.size() >= LF_FACESIZE) continue;
    FaceEntry& entry = faces[name];
    // Traced for a family with one monospaced and one proportional face: the first sets fixedPitch
    // to true, the second makes it true && false, and it stays false from then on.
    bool mono = spacing >= FC_MONO;
    // A printer's own face keeps its own pitch; an installed family is fixed when all are.
    if (!entry.device) entry.fixedPitch = entry.trueType ? entry.fixedPitch && mono : mono;
    // Set after the pitch is worked out, because there it tells whether an earlier face of the
    // family was already seen.
    entry.trueType = true;
  }
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
}

}  // namespace
}  // namespace platform

using namespace platform;

// Returns what the last call of proc returned, or 0 when no face was reported. A null face lists
// everything; a name matches at most one entry, since the keys are unique without regard to case.
int EnumFonts(HDC dc, LPCSTR face, FONTENUMPROC proc, LPARAM data) {
  DeviceContext* device = FindDeviceContext(dc);
  if (!device || !proc) return 0;
  std::map<std::string, FaceEntry, NoCase> faces;
  // The printer's faces go in first, because AddInstalledFamilies looks at the device flag to
  // leave their pitch alone.
  if (device->printer) {
    for (const DeviceFontFace& own : DriverOfJob(*device->printer)->deviceFonts())
      faces[own.name] = FaceEntry{own.fixedPitch, true, false};
  }
  AddInstalledFamilies(faces);
  int result = 0;
  for (const auto& [name, entry] : faces) {
    if (face && strcasecmp(face, name.c_str()) != 0) continue;
    LOGFONT logfont{};
    logfont.lfHeight = device->caps.pixelsPerInchY / 6;  // 12 points
    logfont.lfWeight = FW_NORMAL;
    logfont.lfCharSet = ANSI_CHARSET;
    logfont.lfPitchAndFamily = entry.fixedPitch ? (FIXED_PITCH | FF_MODERN) : VARIABLE_PITCH;
    std::strncpy(logfont.lfFaceName, name.c_str(), LF_FACESIZE - 1);
    TEXTMETRIC metrics{};
    metrics.tmHeight = logfont.lfHeight;
    metrics.tmAscent = logfont.lfHeight * 4 / 5;
    // The remainder rather than a fraction of its own, so ascent and descent add up: at 96 pixels
    // per inch the height is 16, the ascent 12 and the descent 4.
    metrics.tmDescent = logfont.lfHeight - metrics.tmAscent;
    metrics.tmAveCharWidth = metrics.tmMaxCharWidth = logfont.lfHeight * 3 / 5;
    metrics.tmWeight = FW_NORMAL;
    metrics.tmCharSet = ANSI_CHARSET;
    // TMPF_FIXED_PITCH works in reverse: the bit set means variable pitch.
    metrics.tmPitchAndFamily = static_cast<BYTE>((entry.fixedPitch ? 0 : TMPF_FIXED_PITCH) |
                                                 (entry.device ? TMPF_DEVICE : 0) |
                                                 (entry.trueType ? TMPF_TRUETYPE : 0) |
                                                 (entry.fixedPitch ? FF_MODERN : FF_DONTCARE));
    int type = (entry.device ? DEVICE_FONTTYPE : 0) | (entry.trueType ? TRUETYPE_FONTTYPE : 0);
    // Both structures are locals of this pass, so proc has to copy what it wants to keep.
    result = proc(&logfont, &metrics, type, data);
    if (result == 0) break;
  }
  return result;
}
