// DefDlgProc: the window procedure of the dialog class.
#include <cstdint>

#include "platform/gdi/gdi_object.h"
#include "platform/user/control.h"
#include "platform/user/dialog.h"
#include "platform/user/window_manager.h"

namespace platform {

void AdoptPendingDialogState(Window& window);

namespace {

HWND AsWindow(WPARAM value) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value)); }

// Gives the focus to CONTROL inside DIALOG, selecting the whole text of an edit field.
void FocusControl(HWND dialog, HWND control) {
  if (!control || !IsChild(dialog, control)) return;
  SetFocus(control);
  if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
}

// Where the focus goes when DIALOG becomes active or gets the focus itself: the control that
// had it last, else the first tab stop, else (no control takes the focus) the dialog itself, so
// that its keys still reach the dialog manager.
void RestoreFocus(HWND dialog, DialogState& state) {
  HWND target = state.savedFocus;
  if (!IsWindow(target) || !IsChild(dialog, target) || !IsWindowEnabled(target))
    target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  SetFocus(target ? target : dialog);
}

}  // namespace
}  // namespace platform

using namespace platform;

LRESULT DefDlgProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  if (message == WM_NCCREATE) AdoptPendingDialogState(*window);
  DialogState* state = FindDialogState(handle);
  if (state && state->procedure) {
    BOOL handled = state->procedure(handle, message, wParam, lParam);
    if (message == WM_CTLCOLOR && handled) return handled;
    if (handled) return message == WM_INITDIALOG ? handled : 0;
    if (!(state = FindDialogState(handle))) return 0;
  }
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_SETFONT:
      if (state) state->font = FontOfMessage(wParam);
      return 0;
    case WM_GETFONT:
      return state ? FontAnswer(state->font) : 0;
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(wParam));
      HBRUSH brush = ControlColors(handle, dc, CTLCOLOR_DLG);
      RECT client;
      GetClientRect(handle, &client);
      FillRect(dc, &client, brush);
      return 1;
    }
    case WM_ACTIVATE:
      if (!state) break;
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(handle, focus)) state->savedFocus = focus;
      } else {
        RestoreFocus(handle, *state);
      }
      return 0;
    case WM_SETFOCUS:
      if (state) RestoreFocus(handle, *state);
      return 0;
    case WM_CLOSE:
      PostMessage(handle, WM_COMMAND, IDCANCEL,
                  MAKELPARAM(reinterpret_cast<std::uintptr_t>(GetDlgItem(handle, IDCANCEL)), BN_CLICKED));
      return 0;
    case DM_GETDEFID:
      return state && state->defaultId ? MAKELONG(state->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
      if (state) {
        state->defaultId = static_cast<WORD>(wParam);
        UpdateDefaultButton(handle, GetFocus());
      }
      return TRUE;
    case WM_NEXTDLGCTL: {
      HWND target = lParam ? AsWindow(wParam)
                           : GetNextDlgTabItem(handle, GetFocus(), wParam != 0);
      FocusControl(handle, target);
      return 0;
    }
    case WM_NCDESTROY:
      if (state && state->ownedFont) {
        DeleteObject(state->ownedFont);
        state->font = state->ownedFont = nullptr;
      }
      break;
    default:
      break;
  }
  return DefWindowProc(handle, message, wParam, lParam);
}

namespace platform {

const SystemClass kDialogClass{kDialogClassName, DefDlgProc, CS_DBLCLKS | CS_SAVEBITS, true};

}  // namespace platform
