// The driver in use and the headless driver's clipboard.
#include "platform/user/display_driver.h"

namespace platform {
namespace {

std::string& HeadlessClipboard() {
  static std::string text;
  return text;
}

struct DriverSlot {
  const DisplayDriver* installed = nullptr;
  DisplayChooser chooser = nullptr;
};

DriverSlot& Slot() {
  static DriverSlot slot;
  return slot;
}

}  // namespace

std::string ReadHeadlessClipboard() { return HeadlessClipboard(); }

void WriteHeadlessClipboard(const std::string& text) { HeadlessClipboard() = text; }

const DisplayDriver& HeadlessDisplay() {
  static const DisplayDriver driver{};
  return driver;
}

const DisplayDriver& ActiveDisplay() {
  DriverSlot& slot = Slot();
  if (!slot.installed) {
    if (!slot.chooser) return HeadlessDisplay();
    // The chooser may install a driver itself (or end the program); what it returns is used.
    const DisplayDriver& chosen = slot.chooser();
    slot.installed = &chosen;
  }
  return *slot.installed;
}

void InstallDisplayDriver(const DisplayDriver* driver) { Slot().installed = driver; }

void SetDisplayChooser(DisplayChooser chooser) { Slot().chooser = chooser; }

}  // namespace platform
