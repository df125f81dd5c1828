// Creating dialogs from templates, and the modal loop.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/user/control.h"
#include "platform/user/dialog.h"
#include "platform/user/window_manager.h"
#include "platform/user/message_queue.h"

namespace platform {
namespace {

// The dialog state for the dialog being created: DefDlgProc adopts it on WM_NCCREATE, before any
// message reaches the dialog procedure.
std::unique_ptr<DialogState>& PendingDialogState() {
  static std::unique_ptr<DialogState> pending;
  return pending;
}

HFONT MakeDialogFont(const DialogTemplate& dialog) {
  if (!dialog.fontSize) return nullptr;
  LOGFONT font{};
  font.lfHeight = -static_cast<int>(std::lround(dialog.fontSize * 96 / 72.0));
  font.lfWeight = FW_NORMAL;
  std::strncpy(font.lfFaceName, dialog.fontFace.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirect(&font);
}

// The dialog's base units: the average width of the letters of FONT (rounded) and its height.
// The letters' own average, rather than the face's nominal one, keeps texts inside controls
// sized for the narrower faces of the original platform.
SIZE BaseUnitsOf(HFONT font) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  HDC screen = GetDC(nullptr);
  HFONT old = SelectObject(screen, FontOrSystem(font));
  TEXTMETRIC tm{};
  GetTextMetrics(screen, &tm);
  SIZE letters{0, 0};
  GetTextExtentPoint(screen, kLetters, 52, &letters);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return {(letters.cx + 26) / 52, tm.tmHeight};
}

RECT ToPixels(SIZE base, int x, int y, int width, int height) {
  return {x * base.cx / 4, y * base.cy / 8, (x + width) * base.cx / 4, (y + height) * base.cy / 8};
}

}  // namespace

DialogState* FindDialogState(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window) return nullptr;
  return dynamic_cast<DialogState*>(window->control.get());
}

// Called by DefDlgProc on WM_NCCREATE.
void AdoptPendingDialogState(Window& window) {
  if (PendingDialogState() && !window.control) window.control = std::move(PendingDialogState());
}

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND parent,
                              DLGPROC procedure, LPARAM init) {
  RegisterSystemClasses();
  auto state = std::make_unique<DialogState>();
  state->procedure = procedure;
  state->font = state->ownedFont = MakeDialogFont(dialog);
  state->baseUnits = BaseUnitsOf(state->font);
  SIZE base = state->baseUnits;
  for (const DialogItemTemplate& item : dialog.items)
    if ((item.style & 0x0F) == BS_DEFPUSHBUTTON && !strcasecmp(item.className.c_str(), "button"))
      state->defaultId = item.id;
  HFONT font = state->font;

  // The template gives the client area; the window is that plus its frame.
  DWORD style = dialog.style & ~(WS_VISIBLE | DS_SETFONT | DS_MODALFRAME | DS_ABSALIGN |
                                 DS_SYSMODAL | DS_LOCALEDIT | DS_NOIDLEMSG);
  DWORD exStyle = (dialog.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
  RECT client = ToPixels(base, dialog.x, dialog.y, dialog.width, dialog.height);
  Window measure;
  measure.style = style;
  measure.exStyle = exStyle;
  measure.rect = {0, 0, 1000, 1000};
  measure.menu = dialog.menu.empty() ? nullptr : reinterpret_cast<HMENU>(1);
  RECT inner = ClientAreaInFrame(measure);
  RECT frame{client.left, client.top, client.right + (1000 - (inner.right - inner.left)),
             client.bottom + (1000 - (inner.bottom - inner.top))};
  if (!(dialog.style & WS_CHILD) && !(dialog.style & DS_ABSALIGN) && parent) {
    // A popup dialog is placed relative to its owner's client area.
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    OffsetRect(&frame, origin.x, origin.y);
  }
  const char* className = dialog.className.empty() ? kDialogClassName : dialog.className.c_str();
  PendingDialogState() = std::move(state);
  HWND handle = CreateWindowEx(exStyle, className, dialog.caption.c_str(), style, frame.left,
                               frame.top, frame.right - frame.left, frame.bottom - frame.top,
                               parent, nullptr, instance, nullptr);
  PendingDialogState().reset();
  if (!handle) {
    if (font) DeleteObject(font);
    return nullptr;
  }
  if (font) SendMessage(handle, WM_SETFONT, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(font)), FALSE);
  for (const DialogItemTemplate& item : dialog.items) {
    RECT r = ToPixels(base, item.x, item.y, item.width, item.height);
    HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                  item.style | WS_CHILD, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, handle,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(item.id)),
                                  instance, nullptr);
    if (!control) {
      DestroyWindow(handle);
      return nullptr;
    }
    // Controls stay in template order: each new one goes below the ones before it.
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (font) SendMessage(control, WM_SETFONT, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(font)), FALSE);
  }
  HWND first = GetNextDlgTabItem(handle, nullptr, FALSE);
  BOOL focus = static_cast<BOOL>(SendMessage(handle, WM_INITDIALOG,
                                             static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(first)), init));
  if (!IsWindow(handle)) return nullptr;
  // The control to focus is remembered: a hidden dialog gives it the focus when it is activated.
  if (focus && first && IsWindow(first)) FindDialogState(handle)->savedFocus = first;
  if (dialog.style & WS_VISIBLE) ShowWindow(handle, SW_SHOWNORMAL);
  // The first field starts with its whole text selected, so typing replaces it.
  if (focus && first && IsWindow(first) && IsWindowVisible(first)) {
    SetFocus(first);
    if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
      SendMessage(first, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
  }
  return handle;
}

int RunModalDialog(HWND handle, HWND owner) {
  DialogState* state = FindDialogState(handle);
  if (!state) return -1;
  state->modal = true;
  // A child given as the owner stands for its top-level window: that is what the dialog holds
  // off and hands the activation back to.
  if (owner) owner = TopLevelOf(FindWindowObject(owner))->handle;
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  if (!IsWindowVisible(handle)) ShowWindow(handle, SW_SHOWNORMAL);
  MSG message;
  while ((state = FindDialogState(handle)) && !state->ended) {
    if (!GetModalMessage(&message)) break;
    if (!IsDialogMessage(handle, &message)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
  }
  int result = state ? state->result : -1;
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  if (IsWindow(handle)) DestroyWindow(handle);
  return result;
}

}  // namespace platform

using namespace platform;

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM init) {
  const DialogTemplate* dialog = FindDialogTemplate(templateName);
  if (!dialog || (parent && !IsWindow(parent))) return nullptr;
  return CreateDialogFromTemplate(instance, *dialog, parent, proc, init);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc) {
  return CreateDialogParam(instance, templateName, parent, proc, 0);
}

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc,
                   LPARAM init) {
  const DialogTemplate* found = FindDialogTemplate(templateName);
  if (!found || (owner && !IsWindow(owner))) return -1;
  DialogTemplate dialog = *found;
  dialog.style &= ~WS_VISIBLE;  // shown by the modal loop once the owner is disabled
  dialog.style &= ~WS_CHILD;
  HWND handle = CreateDialogFromTemplate(instance, dialog, owner, proc, init);
  if (!handle) return -1;
  return RunModalDialog(handle, owner);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  return DialogBoxParam(instance, templateName, owner, proc, 0);
}

void EndDialog(HWND dialog, int result) {
  DialogState* state = FindDialogState(dialog);
  if (!state) return;
  state->ended = true;
  state->result = result;
}

void MapDialogRect(HWND dialog, RECT* rect) {
  DialogState* state = FindDialogState(dialog);
  if (!rect) return;
  SIZE base = state ? state->baseUnits : SIZE{LOWORD(GetDialogBaseUnits()), HIWORD(GetDialogBaseUnits())};
  *rect = ToPixels(base, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

DWORD GetDialogBaseUnits() {
  SIZE base = BaseUnitsOf(nullptr);
  return MAKELONG(base.cx, base.cy);
}
