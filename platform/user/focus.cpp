// Keyboard focus, activation of top-level windows, and enabling windows.
#include <algorithm>

#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Both fields hold handles, not Window pointers, so code that uses one after sending messages can
// look it up again and notice that the window is gone.
struct FocusState {
  HWND focus = nullptr;
  HWND active = nullptr;
};

FocusState& State() {
  static FocusState state;
  return state;
}

// True when WINDOW is HANDLE or lies inside it.
bool IsSelfOrDescendant(HWND handle, HWND window) {
  return window && (window == handle || IsChild(handle, window));
}

// The next top-level window to activate when OUTGOING stops being active: its owner when that
// is shown and enabled, else the topmost other shown and enabled top-level window.
HWND NextActiveWindow(const Window& outgoing) {
  Window* owner = FindWindowObject(outgoing.owner);
  if (owner && !owner->destroying && (owner->style & WS_VISIBLE) && !(owner->style & WS_DISABLED))
    return owner->handle;
  // The list runs from top to bottom, so the first match is the topmost candidate.
  for (HWND top : TopLevelWindows()) {
    Window* window = FindWindowObject(top);
    if (top != outgoing.handle && !window->destroying && (window->style & WS_VISIBLE) &&
        !(window->style & WS_DISABLED))
      return top;
  }
  return nullptr;
}

}  // namespace

void ReleaseFocusAndActivation(Window& window) {
  // A reference, not a copy: each test below sees what the nested SetFocus and SetActiveWindow
  // calls changed.
  FocusState& state = State();
  if (IsSelfOrDescendant(window.handle, state.focus)) {
    if (window.IsChild()) SetFocus(window.parent);
    else SetFocus(nullptr);
    // The parent may refuse the focus (hidden or disabled): then nobody has it.
    if (IsSelfOrDescendant(window.handle, state.focus)) SetFocus(nullptr);
  }
  if (!window.IsChild() && state.active == window.handle) {
    HWND next = NextActiveWindow(window);
    if (next) {
      SetActiveWindow(next);
    } else {
      // SetActiveWindow refuses a handle without a window, so it cannot clear the activation; the
      // deactivation messages are sent here instead.
      SendMessage(window.handle, WM_NCACTIVATE, FALSE, 0);
      SendMessage(window.handle, WM_ACTIVATE, WA_INACTIVE, 0);
      state.active = nullptr;
    }
  }
}

void ResetFocusForTests() { State() = FocusState{}; }

}  // namespace platform

using namespace platform;

HWND GetFocus() { return State().focus; }
HWND GetActiveWindow() { return State().active; }

// A null result is ambiguous: either the request was refused or no window was active before.
HWND SetActiveWindow(HWND handle) {
  Window* window = FindWindowObject(handle);
  FocusState& state = State();
  HWND previous = state.active;
  if (!window || window->IsChild()) return nullptr;
  if (handle == previous) return previous;
  if (Window* old = FindWindowObject(previous)) {
    // Recorded before the messages below, whose handlers may move the focus.
    old->lastFocus = IsSelfOrDescendant(previous, state.focus) ? state.focus : nullptr;
    SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
    SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(0, 0));
  }
  state.active = handle;
  // The newly active window moves to the top of the top-level windows.
  std::erase(TopLevelWindows(), handle);
  // NextActiveWindow relies on this order: activating C in A, B, C gives C, A, B, so A is tried
  // first once C goes, unless C's owner qualifies.
  TopLevelWindows().insert(TopLevelWindows().begin(), handle);
  SendMessage(handle, WM_NCACTIVATE, TRUE, 0);
  // The WM_NCACTIVATE handler may have activated another window, which makes this message untrue.
  if (state.active == handle)
    SendMessage(handle, WM_ACTIVATE, WA_ACTIVE, MAKELPARAM(0, window->iconic));
  return previous;
}

HWND SetFocus(HWND handle) {
  FocusState& state = State();
  HWND previous = state.focus;
  if (handle) {
    Window* window = FindWindowObject(handle);
    if (!window || !AcceptsInput(*window) || !IsShown(*window)) return nullptr;
    if (handle == previous) return previous;
    Window* top = TopLevelOf(window);
    if (state.active != top->handle) {
      SetActiveWindow(top->handle);
      // Activation runs window procedures, which may have destroyed the target.
      if (!FindWindowObject(handle)) return nullptr;
    }
  }
  // A handler may already have set this focus during activation; that nested call sent the
  // messages.
  if (handle == state.focus) return previous;
  previous = state.focus;
  state.focus = handle;
  if (FindWindowObject(previous)) SendMessage(previous, WM_KILLFOCUS, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(handle)), 0);
  // A WM_KILLFOCUS handler may move the focus again; then only the later target is told.
  if (state.focus == handle && handle)
    SendMessage(handle, WM_SETFOCUS, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(previous)), 0);
  return previous;
}

BOOL EnableWindow(HWND handle, BOOL enable) {
  Window* window = FindWindowObject(handle);
  if (!window) return FALSE;
  BOOL wasDisabled = (window->style & WS_DISABLED) != 0;
  // Any nonzero ENABLE counts as true: with 5, !enable is 0, which equals wasDisabled for an
  // enabled window, so nothing is sent.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable) {
    window->style &= ~WS_DISABLED;
  } else {
    window->style |= WS_DISABLED;
    // A focused child loses the focus too, but the activation stays.
    if (IsSelfOrDescendant(handle, State().focus)) SetFocus(nullptr);
  }
  SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle) {
  Window* window = FindWindowObject(handle);
  // Only the window's own bit counts, not a disabled parent's.
  return window && !(window->style & WS_DISABLED);
}
