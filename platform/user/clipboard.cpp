// The clipboard: CF_TEXT in the ANSI code page, mirrored to the host clipboard as UTF-8.
#include <cstring>
#include <string>

#include "platform/text/codepage.h"
#include "platform/user/display_driver.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

struct ClipboardState {
  bool open = false;
  HWND opener = nullptr;
  HGLOBAL text = nullptr;  // owned by the clipboard
};

ClipboardState& Clipboard() {
  static ClipboardState state;
  return state;
}

void FreeHeld() {
  if (Clipboard().text) GlobalFree(Clipboard().text);
  Clipboard().text = nullptr;
}

// A block holding TEXT and its terminator, or NULL when memory runs out.
HGLOBAL BlockWith(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
  if (!block) return nullptr;
  auto* bytes = static_cast<char*>(GlobalLock(block));
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  return block;
}

}  // namespace

void ResetClipboardForTests() {
  FreeHeld();
  Clipboard() = ClipboardState{};
}

}  // namespace platform

using namespace platform;

BOOL OpenClipboard(HWND window) {
  if (Clipboard().open) return FALSE;
  Clipboard().open = true;
  Clipboard().opener = window;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!Clipboard().open) return FALSE;
  Clipboard().open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!Clipboard().open) return FALSE;
  FreeHeld();
  ActiveDisplay().writeClipboard("");
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE block) {
  if (!Clipboard().open || format != CF_TEXT || !block) return nullptr;
  auto* bytes = static_cast<const char*>(GlobalLock(block));
  if (!bytes) return nullptr;
  // The text ends at its terminator or at the end of the block, whichever comes first.
  std::string text(bytes, strnlen(bytes, GlobalSize(block)));
  GlobalUnlock(block);
  if (Clipboard().text != block) FreeHeld();
  Clipboard().text = block;
  ActiveDisplay().writeClipboard(AnsiToHost(text));
  return block;
}

HANDLE GetClipboardData(UINT format) {
  if (!Clipboard().open || format != CF_TEXT) return nullptr;
  // The host clipboard is the truth: another program may have replaced our text.
  std::string text = HostToAnsi(ActiveDisplay().readClipboard());
  if (text.empty()) return nullptr;
  if (Clipboard().text) {
    auto* held = static_cast<const char*>(GlobalLock(Clipboard().text));
    bool same = held && text == std::string(held, strnlen(held, GlobalSize(Clipboard().text)));
    GlobalUnlock(Clipboard().text);
    if (same) return Clipboard().text;
    FreeHeld();
  }
  Clipboard().text = BlockWith(text);
  return Clipboard().text;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  return format == CF_TEXT && !ActiveDisplay().readClipboard().empty();
}
