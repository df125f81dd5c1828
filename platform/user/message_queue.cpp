// The message queue: posted messages, synthesized WM_PAINT, and the calls that fetch, send and
// dispatch messages.
#include "platform/user/message_queue.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>

#include "platform/kernel/end_program.h"
#include "platform/user/display_driver.h"
#include "platform/user/help_window.h"
#include "platform/user/host_quit.h"
#include "platform/user/input.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Paint pacing. A program busy in a PeekMessage pump, as a search walking folders is, may
// invalidate a window thousands of times a second, and painting each time would cost it more
// than its own work; a screen shows a new picture only once a frame. So once a PeekMessage pump
// has painted a round (handed out paints until none was left), it hands out WM_PAINT again only
// when a frame has passed since that round ended; until then the paint stays pending and
// PeekMessage reports only other messages. Paints outside such a rhythm are not held: a window
// shown while the pump is idle, or after a frame, is drawn at the first look. GetMessage, the
// modal loops and UpdateWindow paint at once, so a program that waits is fully drawn; the
// automation runs a command when the queue looks empty as the pump finds it (HasDuePaint).
constexpr auto kPaintFrame = std::chrono::microseconds(16'667);

struct QueueState {
  std::deque<MSG> posted;
  std::optional<int> quitCode;
  LONG lastMessageTime = 0;
  DWORD advanced = 0;
  std::chrono::microseconds paintFrame = kPaintFrame;  // 0: paints are not paced
  bool pacedRound = false;  // a PeekMessage pump has handed out paints since all was painted
  std::chrono::steady_clock::time_point roundEnded{};  // when such a round last ended
};

QueueState& Queue() {
  static QueueState state;
  return state;
}

// True when MESSAGE passes the filter of GetMessage and PeekMessage.
bool Matches(const MSG& message, HWND filter, UINT first, UINT last) {
  if (filter && message.hwnd != filter && !IsChild(filter, message.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return message.message >= first && message.message <= last;
}

// The first shown window with an update region, parents before children. Siblings are taken
// from the bottom of the Z order up: controls do not clip their siblings, so a control that lies
// behind another (a backdrop rectangle, a group box) is drawn first and the ones above it over it.
HWND FindWindowToPaint(const std::vector<HWND>& windows) {
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    Window* window = FindWindowObject(*it);
    if (!window || !(window->style & WS_VISIBLE)) continue;
    if (!IsRectEmpty(&window->update) || window->frameDirty) return *it;
    if (HWND child = FindWindowToPaint(window->children)) return child;
  }
  return nullptr;
}

// True while PeekMessage holds pending paints back: within a frame of the end of its last round
// of paints.
bool PaintHeldBack() {
  const QueueState& queue = Queue();
  return std::chrono::steady_clock::now() - queue.roundEnded < queue.paintFrame;
}

enum class Found { Nothing, Message, Delivered };

// One look for a message without waiting: fills MESSAGE and returns Message when there is one.
// PACED holds a paint back within a frame of the end of the last paced round (see kPaintFrame).
// With ROUTE_HELP, messages for the help window are its own: the first one that would be removed
// is handed to the help window instead (Delivered); one that would only be looked at is passed
// over.
Found LookForMessage(MSG* message, HWND filter, UINT first, UINT last, bool remove, bool paced,
                     bool routeHelp) {
  QueueState& queue = Queue();
  for (auto it = queue.posted.begin(); it != queue.posted.end(); ++it) {
    if (!Matches(*it, filter, first, last)) continue;
    const bool forHelp = routeHelp && BelongsToHelp(it->hwnd);
    if (forHelp && !remove) continue;
    *message = *it;
    if (remove) {
      queue.posted.erase(it);
      TrackKeyMessage(*message);
    }
    queue.lastMessageTime = static_cast<LONG>(message->time);
    if (!forHelp) return Found::Message;
    DeliverHelpMessage(*message);
    return Found::Delivered;
  }
  if (queue.quitCode && !filter) {
    *message =
        MSG{nullptr, WM_QUIT, static_cast<WPARAM>(*queue.quitCode), 0, CurrentTickCount(), {}};
    if (remove) queue.quitCode.reset();
    return Found::Message;
  }
  // Within the frame a pump need not even look for windows to paint.
  if (paced && PaintHeldBack()) return Found::Nothing;
  HWND paint = FindWindowToPaint(TopLevelWindows());
  if (!paint) {
    if (queue.pacedRound) queue.roundEnded = std::chrono::steady_clock::now();
    queue.pacedRound = false;
    return Found::Nothing;
  }
  MSG candidate{paint, WM_PAINT, 0, 0, CurrentTickCount(), {}};
  if (!Matches(candidate, filter, first, last)) return Found::Nothing;
  if (paced && remove) queue.pacedRound = true;
  if (routeHelp && BelongsToHelp(paint)) {
    if (!remove) return Found::Nothing;
    DeliverHelpMessage(candidate);
    ValidateRect(paint, nullptr);  // painted, whatever its procedure did
    return Found::Delivered;
  }
  *message = candidate;  // stays until the window validates its update region
  return Found::Message;
}

// Looks for a message without waiting, handing the help window what is its own on the way (see
// LookForMessage); fills MESSAGE and returns true when there is one for the caller.
bool FindMessage(MSG* message, HWND filter, UINT first, UINT last, bool remove, bool paced,
                 bool routeHelp) {
  for (;;) {
    Found found = LookForMessage(message, filter, first, last, remove, paced, routeHelp);
    if (found != Found::Delivered) return found == Found::Message;
  }
}

// Hands on a waiting quit request from the host, or else asks the display driver for input (with
// BLOCKING, waiting for some). Returns false when nothing more can ever arrive.
bool PumpHostInput(bool blocking) {
  if (DeliverHostQuit()) return true;
  return ActiveDisplay().pumpInput(blocking);
}

// GetMessage; ROUTE_HELP as for FindMessage.
BOOL WaitForMessage(MSG* message, HWND filter, UINT first, UINT last, bool routeHelp) {
  if (!message) return FALSE;
  while (!FindMessage(message, filter, first, last, true, false, routeHelp)) {
    if (PumpHostInput(true) || HasPostedMessages() || HasPendingPaint()) continue;
    // Nothing can ever arrive (a display without input and no script): the program would wait
    // forever, so it ends as a failed run. Under the test hook EndProgram posts the quit message
    // instead, which ends the caller's loop.
    std::fputs(
        "display: no input can arrive: windows go to the headless screen (no DISPLAY or\n"
        "  WAYLAND_DISPLAY, or TRAWLER_DISPLAY=headless) and no script feeds it. Run Trawler on a\n"
        "  desktop, or headless with TRAWLER_SCRIPT=FILE (see the README, Automation).\n",
        stderr);
    EndProgram(2);
    if (!FindMessage(message, filter, first, last, true, false, routeHelp))
      *message = MSG{nullptr, WM_QUIT, 0, 0, CurrentTickCount(), {}};
    break;
  }
  return message->message != WM_QUIT;
}

}  // namespace

void PostQueuedMessage(const MSG& message, bool first) {
  if (first) Queue().posted.push_front(message);
  else Queue().posted.push_back(message);
}

bool HasPostedMessages() { return !Queue().posted.empty() || Queue().quitCode.has_value(); }

bool HasPendingPaint() { return FindWindowToPaint(TopLevelWindows()) != nullptr; }

bool HasDuePaint() { return !PaintHeldBack() && HasPendingPaint(); }

DWORD CurrentTickCount() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<DWORD>(
             std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
         Queue().advanced;
}

void AdvanceTickCount(DWORD milliseconds) { Queue().advanced += milliseconds; }

void SetPaintFrameForTests(std::chrono::microseconds frame) { Queue().paintFrame = frame; }

void ResetQueueForTests() {
  Queue().posted.clear();
  Queue().quitCode.reset();
  Queue().paintFrame = std::chrono::microseconds(0);
  Queue().pacedRound = false;
  Queue().roundEnded = {};
  ResetFocusForTests();
}

bool GetModalMessage(MSG* message) {
  // The modal loops of the platform dispatch whatever they do not take themselves, and a loop
  // that tracks the help window's own menu, scroll bar or frame needs its messages.
  if (WaitForMessage(message, nullptr, 0, 0, false)) return true;
  PostQuitMessage(static_cast<int>(message->wParam));
  return false;
}

}  // namespace platform

using namespace platform;

BOOL GetMessage(MSG* message, HWND filter, UINT first, UINT last) {
  return WaitForMessage(message, filter, first, last, true);
}

BOOL PeekMessage(MSG* message, HWND filter, UINT first, UINT last, UINT remove) {
  if (!message) return FALSE;
  if (FindMessage(message, filter, first, last, remove & PM_REMOVE, true, true)) return TRUE;
  PumpHostInput(false);
  return FindMessage(message, filter, first, last, remove & PM_REMOVE, true, true);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !FindWindowObject(window)) return FALSE;
  PostQueuedMessage(MSG{window, message, wParam, lParam, CurrentTickCount(), {}});
  return TRUE;
}

void PostQuitMessage(int exitCode) { Queue().quitCode = exitCode; }

LRESULT SendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window || !window->procedure) return 0;
  return window->procedure(handle, message, wParam, lParam);
}

LRESULT DispatchMessage(const MSG* message) {
  if (!message || !message->hwnd) return 0;
  return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

LONG GetMessageTime() { return Queue().lastMessageTime; }

DWORD GetTickCount() { return CurrentTickCount(); }
