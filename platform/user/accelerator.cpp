// Accelerator tables: loading them from resources and translating keys into commands.
#include <cctype>
#include <memory>

#include "platform/support/handle_table.h"
#include "platform/user/menu.h"
#include "platform/user/resource_tables.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

constexpr BYTE kVirtKey = 0x01;
constexpr BYTE kShift = 0x04;
constexpr BYTE kControl = 0x08;
constexpr BYTE kAlt = 0x10;

HandleTable<AcceleratorTemplate>& Tables() {
  static HandleTable<AcceleratorTemplate> tables(0x30000, 4, 0x3FFFC);
  return tables;
}

bool Down(int key) { return GetKeyState(key) < 0; }

// True when ENTRY matches MESSAGE with the modifier state HELD (kShift | kControl | kAlt bits).
bool Matches(const AcceleratorEntry& entry, const MSG& message, BYTE held) {
  bool isKey = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  bool isChar = message.message == WM_CHAR || message.message == WM_SYSCHAR;
  if (entry.flags & kVirtKey) {
    return isKey && entry.key == message.wParam &&
           (entry.flags & (kShift | kControl | kAlt)) == held;
  }
  // A character entry: Alt must match (WM_SYSCHAR comes with Alt), Shift and Ctrl are in the
  // character itself.
  bool alt = message.message == WM_SYSCHAR;
  return isChar && entry.key == message.wParam && ((entry.flags & kAlt) != 0) == alt;
}

}  // namespace
}  // namespace platform

using namespace platform;

HACCEL LoadAccelerators(HINSTANCE, LPCSTR name) {
  const AcceleratorTemplate* table = FindAcceleratorTemplate(name);
  if (!table) return nullptr;
  return HandleFromKey<HACCEL>(Tables().Add(std::make_unique<AcceleratorTemplate>(*table)));
}

int TranslateAccelerator(HWND window, HACCEL handle, MSG* message) {
  AcceleratorTemplate* table = Tables().Find(HandleKey(handle));
  if (!table || !message || !IsWindow(window)) return FALSE;
  BYTE held = static_cast<BYTE>((Down(VK_SHIFT) ? kShift : 0) | (Down(VK_CONTROL) ? kControl : 0) |
                                (Down(VK_MENU) ? kAlt : 0));
  for (const AcceleratorEntry& entry : table->entries) {
    if (!Matches(entry, *message, held)) continue;
    // A command whose menu item is greyed or disabled is swallowed, as is any command for a
    // disabled window.
    UINT state = GetMenuState(GetMenu(window), entry.command, MF_BYCOMMAND);
    bool inactive = state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED));
    if (!inactive && IsWindowEnabled(window))
      SendMessage(window, WM_COMMAND, entry.command, MAKELPARAM(0, 1));
    return TRUE;
  }
  return FALSE;
}
