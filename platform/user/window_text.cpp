// Window text, window words and longs, class names and subclassing.
#include <algorithm>
#include <cstring>

#include "platform/user/window_manager.h"

using namespace platform;

// The text goes through WM_SETTEXT, so the window's procedure, subclassed or not, decides what
// happens to it. A null text is sent as an empty string, and any nonzero answer counts as success.
BOOL SetWindowText(HWND handle, LPCSTR text) {
  if (!FindWindowObject(handle)) return FALSE;
  return SendMessage(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

// A null buffer or a size below 1 is refused before sending, so WM_GETTEXT from here always offers
// room for at least one byte.
int GetWindowText(HWND handle, LPSTR buffer, int size) {
  if (!FindWindowObject(handle) || !buffer || size <= 0) return 0;
  return static_cast<int>(SendMessage(handle, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND handle) {
  if (!FindWindowObject(handle)) return 0;
  return static_cast<int>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}

LONG GetWindowLong(HWND handle, int offset) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  switch (offset) {
    case GWL_STYLE: return static_cast<LONG>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG>(window->exStyle);
    default: break;
  }
  // Offsets other than the named ones count bytes into extraBytes, and all four bytes must lie
  // inside: with 6 extra bytes, offset 2 is read and offset 3 gives 0.
  if (offset < 0 || offset + 4 > static_cast<int>(window->extraBytes.size())) return 0;
  LONG value;
  // Copied bytewise because the offset need not be aligned for a LONG.
  std::memcpy(&value, window->extraBytes.data() + offset, 4);
  return value;
}

LONG SetWindowLong(HWND handle, int offset, LONG value) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  // Read before the store, which overwrites it. A returned 0 may be the old value or a failure.
  LONG previous = GetWindowLong(handle, offset);
  switch (offset) {
    // Only the stored bits change: no message is sent and nothing is repainted here.
    case GWL_STYLE: window->style = static_cast<DWORD>(value); return previous;
    case GWL_EXSTYLE: window->exStyle = static_cast<DWORD>(value); return previous;
    default: break;
  }
  if (offset < 0 || offset + 4 > static_cast<int>(window->extraBytes.size())) return 0;
  std::memcpy(window->extraBytes.data() + offset, &value, 4);
  return previous;
}

WORD GetWindowWord(HWND handle, int offset) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  if (offset == GWW_ID) return window->id;
  if (offset < 0 || offset + 2 > static_cast<int>(window->extraBytes.size())) return 0;
  WORD value;
  std::memcpy(&value, window->extraBytes.data() + offset, 2);
  return value;
}

WORD SetWindowWord(HWND handle, int offset, WORD value) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  WORD previous = GetWindowWord(handle, offset);
  // The id lives in the window record, not in extraBytes, so it is handled before the range check.
  if (offset == GWW_ID) {
    window->id = value;
    return previous;
  }
  if (offset < 0 || offset + 2 > static_cast<int>(window->extraBytes.size())) return 0;
  std::memcpy(window->extraBytes.data() + offset, &value, 2);
  return previous;
}

// The caller keeps the returned procedure and hands it to CallWindowProc for messages it passes
// on. A null procedure changes nothing and returns null.
WNDPROC SubclassWindow(HWND handle, WNDPROC procedure) {
  Window* window = FindWindowObject(handle);
  if (!window || !procedure) return nullptr;
  WNDPROC previous = window->procedure;
  window->procedure = procedure;
  return previous;
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                       LPARAM lParam) {
  return procedure ? procedure(window, message, wParam, lParam) : 0;
}

int GetClassName(HWND handle, LPSTR buffer, int size) {
  Window* window = FindWindowObject(handle);
  if (!window || !buffer || size <= 0) return 0;
  const std::string& name = window->windowClass->name;
  // One byte is kept for the terminator: "Button" with size 4 gives "But" and returns 3.
  int length = std::min(static_cast<int>(name.size()), size - 1);
  std::memcpy(buffer, name.data(), length);
  buffer[length] = '\0';
  return length;
}
