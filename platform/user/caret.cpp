// The caret: one per program, drawn by inverting its rectangle in its window, so hiding it
// restores what was under it. Painting hides it around BeginPaint and EndPaint. A live screen
// blinks it (see BlinkCaret): every blink time the rectangle is inverted again and only that
// rectangle is presented, with no message and no repainting.
#include "platform/user/caret.h"

#include <algorithm>
#include <cstdint>

#include "platform/user/display_driver.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

constexpr UINT kDefaultBlinkTime = 530;

struct CaretState {
  HWND owner = nullptr;
  SIZE size{0, 0};
  POINT position{0, 0};
  int showCount = 0;  // shown while positive
  bool drawn = false;
  DWORD nextBlink = 0;  // tick count of the next blink while shown
};

CaretState& Caret() {
  static CaretState caret;
  return caret;
}

UINT& BlinkTime() {
  static UINT milliseconds = kDefaultBlinkTime;
  return milliseconds;
}

// Inverts the caret's rectangle, drawing or removing it, and presents just that rectangle.
void Toggle() {
  CaretState& caret = Caret();
  Window* window = FindWindowObject(caret.owner);
  if (!window) return;
  HDC dc = GetDC(caret.owner);
  RECT r{caret.position.x, caret.position.y, caret.position.x + caret.size.cx,
         caret.position.y + caret.size.cy};
  InvertRect(dc, &r);
  DeleteDC(dc);
  caret.drawn = !caret.drawn;
  Window* top = TopLevelOf(window);
  if (!top || !(top->style & WS_VISIBLE)) return;
  POINT origin = ClientOriginInSurface(*window);
  OffsetRect(&r, origin.x, origin.y);
  ActiveDisplay().presentArea(top->handle, r);
}

bool Wanted() {
  const CaretState& caret = Caret();
  return caret.owner && caret.showCount > 0 && IsWindowVisible(caret.owner);
}

// Brings the drawing in line with the show count; a caret that is shown starts its blink over.
void Sync() {
  CaretState& caret = Caret();
  bool wanted = Wanted();
  if (wanted && !caret.drawn) caret.nextBlink = CurrentTickCount() + BlinkTime();
  if (wanted != caret.drawn) Toggle();
}

}  // namespace

void HideCaretForPaint(HWND window) {
  if (Caret().owner == window && Caret().drawn) Toggle();
}

void ShowCaretAfterPaint(HWND window) {
  if (Caret().owner == window) Sync();
}

DWORD CaretBlinkDelay() {
  if (!Wanted()) return kCaretNotBlinking;
  // Signed difference, so that the tick count wrapping round does not stall the blink.
  auto remaining = static_cast<std::int32_t>(Caret().nextBlink - CurrentTickCount());
  return static_cast<DWORD>(std::max<std::int32_t>(remaining, 0));
}

bool BlinkCaret() {
  if (CaretBlinkDelay() != 0) return false;
  Toggle();
  // A late blink (the program was busy) starts a whole period from now rather than catching up.
  Caret().nextBlink = CurrentTickCount() + BlinkTime();
  return true;
}

void ResetCaretForTests() {
  Caret() = CaretState{};
  BlinkTime() = kDefaultBlinkTime;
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
  if (caret.drawn) Toggle();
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

UINT GetCaretBlinkTime() { return BlinkTime(); }

void SetCaretBlinkTime(UINT milliseconds) {
  if (milliseconds == 0) return;
  BlinkTime() = milliseconds;
  // The new time counts from now for a caret that is blinking.
  if (Wanted()) Caret().nextBlink = CurrentTickCount() + milliseconds;
}
