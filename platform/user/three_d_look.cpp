// The 3-D look switch.
#include "platform/user/control.h"
#include "platform/user/window_manager.h"

namespace platform {

// Holds the single 3-D look flag, which registering sets and unregistering clears; both then
// invalidate with a null window, as a colour change does, to have the new look painted.
bool& ThreeDLook() {
  static bool on = false;
  return on;
}

}  // namespace platform

using namespace platform;

BOOL Ctl3dRegister(HINSTANCE) {
  ThreeDLook() = true;
  InvalidateRect(nullptr, nullptr, TRUE);
  return TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE) { return TRUE; }

BOOL Ctl3dColorChange() {
  InvalidateRect(nullptr, nullptr, TRUE);
  return TRUE;
}

BOOL Ctl3dUnregister(HINSTANCE) {
  ThreeDLook() = false;
  InvalidateRect(nullptr, nullptr, TRUE);
  return TRUE;
}
