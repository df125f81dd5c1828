// MessageBox: a modal dialog sized to its text, with an icon, one to three buttons and a default
// button; and the hook that lets unit tests answer it.
#include "platform/user/message_box.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/user/control.h"
#include "platform/user/dialog.h"
#include "platform/user/display_driver.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Answers through the test hook when one is set; otherwise builds the box as an empty dialog,
// measures the text and button labels in that dialog's own font, resizes the frame to fit and adds
// the controls. A record of the box then goes into a shared list, and a modal loop runs until the
// dialog procedure ends it with a button's id, which becomes the result. The procedure reads the
// box's flags from that list, so the record must be there before the loop starts and stay until it
// returns.
platform::MessageBoxAnswer& MessageBoxHook() {
  static platform::MessageBoxAnswer hook;
  return hook;
}

std::vector<OpenMessageBox>& Boxes() {
  static std::vector<OpenMessageBox> boxes;
  return boxes;
}

struct BoxButton {
  int id;
  const char* text;
};

// The order matters: buttons are laid out left to right in it, and the default button is an index
// into it. Unlisted values of the low four bits get a lone OK.
std::vector<BoxButton> ButtonsFor(UINT type) {
  switch (type & 0x000F) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

LPCSTR IconFor(UINT type) {
  switch (type & 0x00F0) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
  }
}

// The answer Esc and the Close command give: Cancel when there is one, OK for a lone OK button,
// otherwise none (the box then stays).
int EscapeAnswer(UINT type) {
  // A Yes/No or Abort/Retry/Ignore box has no Cancel and is not MB_OK, so it yields 0.
  for (const BoxButton& button : ButtonsFor(type))
    if (button.id == IDCANCEL) return IDCANCEL;
  return (type & 0x000F) == MB_OK ? IDOK : 0;
}

BOOL CALLBACK MessageBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  // Looked up by window on each command, since boxes can nest and the list may hold several.
  auto box = std::find_if(Boxes().begin(), Boxes().end(),
                          [dialog](const OpenMessageBox& open) { return open.window == dialog; });
  if (box == Boxes().end()) return FALSE;
  int id = LOWORD(wParam);
  // IDCANCEL can arrive without a Cancel button; it is then translated, so a lone OK box returns
  // IDOK.
  if (id == IDCANCEL && !GetDlgItem(dialog, IDCANCEL)) id = EscapeAnswer(box->type);
  // An id of 0, or one that no control in the box carries, leaves the box open.
  if (id && GetDlgItem(dialog, id)) EndDialog(dialog, id);
  return TRUE;
}

}  // namespace

const std::vector<OpenMessageBox>& OpenMessageBoxes() { return Boxes(); }

void SetMessageBoxHookForTests(MessageBoxAnswer answer) { MessageBoxHook() = std::move(answer); }

}  // namespace platform

using namespace platform;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // The hook sees the arguments as passed, before null texts or a dead owner are replaced.
  if (MessageBoxHook()) return MessageBoxHook()(owner, text, caption, type);
  // A stale owner counts as none, so the modal flags below can still apply.
  if (owner && !IsWindow(owner)) owner = nullptr;
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  std::vector<BoxButton> buttons = ButtonsFor(type);
  // Bits 8 to 11 give the default button's index, capped at the last button: MB_DEFBUTTON3 gives
  // 2, which in a Yes/No box becomes 1, the No button.
  int defaultIndex = std::min<int>((type >> 8) & 0x0F, static_cast<int>(buttons.size()) - 1);

  // An empty dialog in the message box font; the controls are placed in pixels below.
  DialogTemplate shell;
  shell.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_ABSALIGN;
  shell.caption = title;
  shell.fontSize = 8;
  shell.fontFace = "MS Sans Serif";
  shell.width = shell.height = 10;
  // The owner may be a child window; its top-level window is the one used.
  HWND top = owner ? TopLevelOf(FindWindowObject(owner))->handle : nullptr;
  HWND dialog = CreateDialogFromTemplate(nullptr, shell, top, MessageBoxProc, 0);
  if (!dialog) return 0;
  DialogState* state = FindDialogState(dialog);
  HFONT font = state->font;
  SIZE base = state->baseUnits;

  // Measure the text, wrapped at three quarters of the screen.
  HDC dc = GetDC(nullptr);
  // Without the dialog's font selected, the measured sizes would not match what the controls draw.
  HFONT old = SelectObject(dc, font);
  RECT textRect{0, 0, GetSystemMetrics(SM_CXSCREEN) * 3 / 4, 0};
  DrawText(dc, body.c_str(), -1, &textRect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  // Every button shares one width: at least 40 dialog units (60 pixels when base.cx is 6), or more
  // if the widest label plus padding needs it.
  int buttonWidth = 40 * base.cx / 4;
  for (const BoxButton& button : buttons) {
    RECT measure{0, 0, 0, 0};
    DrawText(dc, button.text, -1, &measure, DT_CALCRECT | DT_SINGLELINE);
    buttonWidth = std::max(buttonWidth, static_cast<int>(measure.right) + 2 * base.cx);
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);

  int margin = 2 * base.cx;
  int buttonHeight = 14 * base.cy / 8;
  int gap = base.cx;
  LPCSTR iconName = IconFor(type);
  HICON icon = iconName ? LoadIcon(nullptr, iconName) : nullptr;
  int iconSize = icon ? GetSystemMetrics(SM_CXICON) : 0;
  int textLeft = margin + (icon ? iconSize + margin : 0);
  int textHeight = std::max(static_cast<int>(textRect.bottom), iconSize);
  int rowWidth = static_cast<int>(buttons.size()) * buttonWidth + (static_cast<int>(buttons.size()) - 1) * gap;
  // With base.cx 6 and two 60-pixel buttons, the row takes 126 pixels, so the client area is at
  // least 150 wide however short the text.
  int clientWidth = std::max(textLeft + static_cast<int>(textRect.right) + margin, rowWidth + 2 * margin);
  int clientHeight = margin + textHeight + margin + buttonHeight + margin;

  // Size the frame around that client area and centre the box on the screen.
  RECT frame, client;
  GetWindowRect(dialog, &frame);
  GetClientRect(dialog, &client);
  // The client rectangle starts at 0, so window size minus its right and bottom is what the
  // borders and caption take.
  int width = clientWidth + (frame.right - frame.left - client.right);
  int height = clientHeight + (frame.bottom - frame.top - client.bottom);
  SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

  auto make = [&](LPCSTR className, LPCSTR label, DWORD style, int id, int x, int y, int w, int h) {
    HWND control = CreateWindowEx(WS_EX_NOPARENTNOTIFY, className, label, WS_CHILD | WS_VISIBLE | style,
                                  x, y, w, h, dialog,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    // Each control goes behind the earlier ones, so the Z order follows the order of creation.
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessage(control, WM_SETFONT, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(font)), FALSE);
    return control;
  };
  if (icon) {
    HWND iconControl = make("Static", "", SS_ICON, 0xFFFE, margin, margin, iconSize, iconSize);
    SendMessage(iconControl, STM_SETICON, static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(icon)), 0);
  }
  // Text shorter than the icon is centred beside it: 13 pixels next to 32 starts 9 lower.
  make("Static", body.c_str(), SS_LEFT | SS_NOPREFIX, 0xFFFF, textLeft,
       margin + (textHeight - textRect.bottom) / 2, textRect.right + 1, textRect.bottom);
  int x = (clientWidth - rowWidth) / 2;
  int y = clientHeight - margin - buttonHeight;
  HWND defaultButton = nullptr;
  OpenMessageBox record{dialog, title, body, {}, type};
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    bool isDefault = i == defaultIndex;
    HWND button = make("Button", buttons[i].text,
                       (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                       buttons[i].id, x, y, buttonWidth, buttonHeight);
    if (isDefault) defaultButton = button;
    record.buttons.push_back(buttons[i].text);
    x += buttonWidth + gap;
  }
  state->defaultId = static_cast<WORD>(buttons[defaultIndex].id);
  state->savedFocus = defaultButton;

  // Without an owner, a task- or system-modal box holds off every window of the program.
  std::vector<HWND> heldOff;
  if (!top && (type & (MB_TASKMODAL | MB_SYSTEMMODAL))) {
    // Only windows enabled now are noted, so ones already disabled stay so afterwards.
    for (HWND other : TopLevelWindows())
      if (other != dialog && IsWindowEnabled(other)) heldOff.push_back(other);
    for (HWND other : heldOff) EnableWindow(other, FALSE);
  }
  if (type & 0x00F0) MessageBeep(type & 0x00F0);
  Boxes().push_back(record);
  int answer = RunModalDialog(dialog, top);
  std::erase_if(Boxes(), [dialog](const OpenMessageBox& open) { return open.window == dialog; });
  // A window may have been destroyed while the box was open.
  for (HWND other : heldOff)
    if (IsWindow(other)) EnableWindow(other, TRUE);
  // A negative result from the loop is reported as 0, as when the dialog can't be created.
  return answer < 0 ? 0 : answer;
}

void MessageBeep(UINT) { ActiveDisplay().beep(); }
