// The dialog manager's keyboard interface: IsDialogMessage, tab and group order, mnemonics and
// the default push button.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/control.h"
#include "platform/user/dialog.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Packs the handle into the low word and the notification code into the high word, as a 16-bit
// WM_COMMAND expects.
LPARAM ControlParam(HWND control, WORD code) {
  return MAKELPARAM(reinterpret_cast<std::uintptr_t>(control), code);
}

// Looks at the control's own style bits only, not at the state of its parents.
bool Usable(const Window& control) {
  return (control.style & WS_VISIBLE) && !(control.style & WS_DISABLED);
}

// The children of DIALOG in tab order.
std::vector<Window*> Controls(HWND dialog) {
  // The pointers are borrowed from the window manager, and handles that no longer resolve are left
  // out.
  std::vector<Window*> controls;
  if (Window* window = FindWindowObject(dialog))
    for (HWND handle : window->children)
      if (Window* control = FindWindowObject(handle)) controls.push_back(control);
  return controls;
}

// The control itself answers, so the callers adapt to what it says it is and wants, not to its
// class name.
UINT DialogCode(HWND control) { return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, 0)); }

bool IsPushButton(HWND control) {
  return control && (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// Handles the mnemonic CHARACTER in DIALOG: clicks the button or focuses the control it marks
// (for a static text, the control after it). Returns true when a control had it.
bool HandleMnemonic(HWND dialog, int character) {
  int wanted = std::tolower(character);
  std::vector<Window*> controls = Controls(dialog);
  // The search begins after the focused control and wraps, so repeating a mnemonic shared by
  // several controls steps through them. With five controls and the focus on index 2, the order is
  // 3, 4, 0, 1, 2.
  std::size_t start = 0;
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i]->handle == GetFocus()) start = i + 1;
  for (std::size_t n = 0; n < controls.size(); ++n) {
    Window* control = controls[(start + n) % controls.size()];
    if (!Usable(*control) || MnemonicOf(control->text) != wanted) continue;
    UINT code = DialogCode(control->handle);
    if (code & DLGC_STATIC) {
      // An icon's text is no label, and with SS_NOPREFIX an ampersand is plain text. The search
      // goes on, as another control may own the character.
      if ((control->style & 0x0F) == SS_ICON || (control->style & SS_NOPREFIX)) continue;
      // A label gives the focus to the control that follows it.
      for (std::size_t k = 1; k < controls.size(); ++k) {
        // k starts at 1 and stays below the count, so the walk wraps past the end but never comes
        // back to the label itself.
        Window* next = controls[(start + n + k) % controls.size()];
        if (Usable(*next) && !(DialogCode(next->handle) & DLGC_STATIC)) {
          SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(next->handle)), TRUE);
          break;
        }
      }
    } else if (code & DLGC_BUTTON) {
      ClickButton(control->handle);
    } else {
      SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(control->handle)), TRUE);
    }
    // The character counts as handled even when a label found no control to take the focus.
    return true;
  }
  return false;
}

void SendCommand(HWND dialog, WORD id) {
  HWND control = GetDlgItem(dialog, id);
  // A disabled control blocks its command, but a missing one does not: Escape sends IDCANCEL, with
  // a null handle, in a dialog without such a button.
  if (control && !IsWindowEnabled(control)) return;
  SendMessage(dialog, WM_COMMAND, id, ControlParam(control, BN_CLICKED));
}

}  // namespace

void UpdateDefaultButton(HWND dialog, HWND newFocus) {
  DialogState* state = FindDialogState(dialog);
  if (!state) return;
  // A focused push button takes over the default look; otherwise it goes back to the button with
  // the dialog's default id. If that does not exist either, every push button is drawn plain.
  HWND owner = IsPushButton(newFocus) && IsChild(dialog, newFocus) ? newFocus
                                                                   : GetDlgItem(dialog, state->defaultId);
  for (Window* control : Controls(dialog)) {
    if (!IsPushButton(control->handle)) continue;
    DWORD kind = control->handle == owner ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    // Only buttons whose kind really changes get the message, which spares the others a redraw.
    if ((control->style & 0x0F) != kind)
      SendMessage(control->handle, BM_SETSTYLE, kind, TRUE);
  }
}

}  // namespace platform

using namespace platform;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<Window*> controls = Controls(dialog);
  if (!FindWindowObject(dialog)) return nullptr;
  int count = static_cast<int>(controls.size());
  // Start values for a control that is not in the list: going forward, -1 makes index 0 the first
  // candidate; going backward, 0 makes it the last index.
  int at = previous ? 0 : -1;
  for (int i = 0; i < count; ++i)
    if (controls[i]->handle == control) at = i;
  for (int n = 1; n <= count; ++n) {
    // The remainder of a negative number is negative in C++, hence the second step. From index 0
    // backward among 4 controls, -1 % 4 is -1, plus 4 is 3. The last round tests the starting
    // control itself.
    int i = ((at + (previous ? -n : n)) % count + count) % count;
    if (Usable(*controls[i]) && (controls[i]->style & WS_TABSTOP)) return controls[i]->handle;
  }
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<Window*> controls = Controls(dialog);
  int count = static_cast<int>(controls.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (controls[i]->handle == control) at = i;
  // Without a place in the list there is no group to search.
  if (at < 0) return control;
  // The group runs from the nearest WS_GROUP control at or before AT to the next WS_GROUP one.
  int first = at;
  while (first > 0 && !(controls[first]->style & WS_GROUP)) --first;
  // Starts one past the control, so that its own WS_GROUP style does not end the group at once.
  int last = at + 1;
  while (last < count && !(controls[last]->style & WS_GROUP)) ++last;
  int size = last - first;
  for (int n = 1; n < size; ++n) {
    // Wraps inside the group only. For a group at indexes 2 to 4, going forward from 4 gives
    // offset 3 % 3 = 0, hence index 2.
    int i = first + ((at - first + (previous ? -n : n)) % size + size) % size;
    if (Usable(*controls[i])) return controls[i]->handle;
  }
  return control;
}

BOOL IsDialogMessage(HWND dialog, MSG* message) {
  if (!message || !FindWindowObject(dialog)) return FALSE;
  // Messages for windows outside the dialog are left to the caller, who must translate and
  // dispatch them.
  if (message->hwnd != dialog && !IsChild(dialog, message->hwnd)) return FALSE;
  HWND focus = message->hwnd;
  UINT code = DialogCode(focus);
  switch (message->message) {
    case WM_KEYDOWN:
      // Leaving the switch sends the key on to the control through the normal dispatch at the end.
      if (code & DLGC_WANTALLKEYS) break;
      switch (message->wParam) {
        case VK_TAB:
          if (code & DLGC_WANTTAB) break;
          // With lParam FALSE, wParam is a direction: nonzero goes back. The other senders pass
          // TRUE with a handle in wParam.
          SendMessage(dialog, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, FALSE);
          return TRUE;
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          bool back = message->wParam == VK_LEFT || message->wParam == VK_UP;
          HWND next = GetNextDlgGroupItem(dialog, focus, back);
          if (next && next != focus)
            SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(next)), TRUE);
          // The arrow key is used up even when the group has no other usable control.
          return TRUE;
        }
        case VK_RETURN: {
          // A focused push button is pressed by Enter itself, whatever the dialog's default id is.
          if (IsPushButton(focus) && IsChild(dialog, focus)) {
            SendCommand(dialog, GetWindowWord(focus, GWW_ID));
          } else {
            DWORD id = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0));
            // The low word counts only when the high word is DC_HASDEFID; otherwise Enter stands
            // for IDOK.
            SendCommand(dialog, HIWORD(id) == DC_HASDEFID ? LOWORD(id) : IDOK);
          }
          return TRUE;
        }
        case VK_ESCAPE:
          SendCommand(dialog, IDCANCEL);
          return TRUE;
        default:
          break;
      }
      break;
    case WM_CHAR:
      if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) break;
      // These keys act on WM_KEYDOWN, so their characters are swallowed here and neither searched
      // as mnemonics nor answered with a beep.
      if (message->wParam == '\t' || message->wParam == '\r' || message->wParam == 27) return TRUE;
      if (!HandleMnemonic(dialog, static_cast<int>(message->wParam))) MessageBeep(0);
      return TRUE;
    case WM_SYSCHAR:
      // An unmatched character is dispatched without a beep, so the default handling still sees
      // it.
      if (HandleMnemonic(dialog, static_cast<int>(message->wParam))) return TRUE;
      break;
    default:
      break;
  }
  TranslateMessage(message);
  DispatchMessage(message);
  // TRUE tells the caller that the message has been dispatched already and must not be dispatched
  // again.
  return TRUE;
}
