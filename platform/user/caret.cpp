// The caret: one per program, drawn by inverting its rectangle in its window, so hiding it
// restores what was under it. Painting hides it around BeginPaint and EndPaint.
#include "platform/user/caret.h"

#include "platform/user/window_manager.h"

namespace platform {
namespace {

struct CaretState {
  HWND owner = nullptr;
  SIZE size{0, 0};
  POINT position{0, 0};
  int showCount = 0;  // shown while positive
  bool drawn = false;
};

CaretState& Caret() {
  static CaretState caret;
  return caret;
}

// Inverts the caret's rectangle, drawing or removing it.
void Toggle() {
  CaretState& caret = Caret();
  if (!IsWindow(caret.owner)) return;
  HDC dc = GetDC(caret.owner);
  RECT r{caret.position.x, caret.position.y, caret.position.x + caret.size.cx,
         caret.position.y + caret.size.cy};
  InvertRect(dc, &r);
  ReleaseDC(caret.owner, dc);
  caret.drawn = !caret.drawn;
}

void Sync() {
  CaretState& caret = Caret();
  bool wanted = caret.owner && caret.showCount > 0 && IsWindowVisible(caret.owner);
  if (wanted != caret.drawn) Toggle();
}

}  // namespace

void HideCaretForPaint(HWND window) {
  if (Caret().owner == window && Caret().drawn) Toggle();
}

void ShowCaretAfterPaint(HWND window) {
  if (Caret().owner == window) Sync();
}

}  // namespace platform

using namespace platform;

BOOL CreateCaret(HWND window, HBITMAP, int width, int height) {
  if (!IsWindow(window)) return FALSE;
  DestroyCaret();
  CaretState& caret = Caret();
  caret.owner = window;
  caret.size = {width > 0 ? width : GetSystemMetrics(SM_CXBORDER),
                height > 0 ? height : GetSystemMetrics(SM_CYBORDER)};
  caret.position = {0, 0};
  caret.showCount = 0;
  return TRUE;
}

BOOL DestroyCaret() {
  CaretState& caret = Caret();
  if (!caret.owner) return FALSE;
  if (caret.drawn) Toggle();
  caret = CaretState{};
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  CaretState& caret = Caret();
  if (!caret.owner) return FALSE;
  bool drawn = caret.drawn;
  if (drawn) Toggle();
  caret.position = {x, y};
  Sync();
  return TRUE;
}

BOOL GetCaretPos(POINT* point) {
  if (!point) return FALSE;
  *point = Caret().position;
  return TRUE;
}

BOOL ShowCaret(HWND window) {
  CaretState& caret = Caret();
  if (!caret.owner || (window && window != caret.owner)) return FALSE;
  ++caret.showCount;
  Sync();
  return TRUE;
}

BOOL HideCaret(HWND window) {
  CaretState& caret = Caret();
  if (!caret.owner || (window && window != caret.owner)) return FALSE;
  --caret.showCount;
  Sync();
  return TRUE;
}
