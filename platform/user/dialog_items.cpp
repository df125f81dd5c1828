// Dialog item helpers: finding controls by identifier and reading and setting their text,
// numbers and check marks.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/user/window_manager.h"

using namespace platform;

// Searches only the direct children, in list order, so the first of several controls with the same
// id wins.
HWND GetDlgItem(HWND dialog, int id) {
  Window* window = FindWindowObject(dialog);
  if (!window) return nullptr;
  // The id is compared as its low 16 bits: asking for -1 finds a control numbered 65535.
  for (HWND handle : window->children)
    if (Window* child = FindWindowObject(handle); child && child->id == static_cast<WORD>(id))
      return handle;
  return nullptr;
}

int GetDlgCtrlID(HWND control) {
  Window* window = FindWindowObject(control);
  return window && window->IsChild() ? window->id : 0;
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) { SetWindowText(GetDlgItem(dialog, id), text); }

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) {
    // Leaves an empty string rather than stale bytes when there is no such control.
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(control, buffer, size);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // Large enough for the longest 32-bit result, "-2147483648", with its terminator.
  char text[16];
  if (isSigned) std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  else std::snprintf(text, sizeof text, "%u", value);
  SetDlgItemText(dialog, id, text);
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Failure is reported first, so the early returns below need not set it. The flag is the one way
  // to tell a real 0 from a failure.
  if (translated) *translated = FALSE;
  char text[32];
  if (!GetDlgItemText(dialog, id, text, sizeof text)) return 0;
  // Blanks around the number are allowed; anything else, or a value out of range, is not.
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  while (*end == ' ') ++end;
  if (end == text || *end) return 0;
  // The accepted range is 16 bits wide: 40000 passes as unsigned but fails as signed. Digits too
  // long for strtoll saturate, so they fail here too.
  if (isSigned ? (value < -32768 || value > 32767) : (value < 0 || value > 65535)) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(value);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessage(control, message, wParam, lParam) : 0;
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

void CheckRadioButton(HWND dialog, int first, int last, int check) {
  // A check outside first to last clears the whole range; ids without a control are passed over.
  for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == check);
}
