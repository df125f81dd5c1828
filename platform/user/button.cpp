// The button control: push buttons, default push buttons, check boxes, radio buttons (plain and
// automatic), three-state boxes and group boxes.
#include <cmath>
#include <cstdint>

#include "platform/user/control.h"
#include "platform/user/dialog.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

struct ButtonState : ControlState {
  UINT check = 0;        // 0, 1 or 2
  bool pushed = false;   // highlighted: the mouse or space bar holds it down
  bool focused = false;
  bool tracking = false; // the left button went down on it
  HFONT font = nullptr;
};

DWORD Kind(const Window& window) { return window.style & 0x0F; }

bool IsPushKind(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }

bool IsRadioKind(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

void Repaint(HWND handle) { InvalidateRect(handle, nullptr, TRUE); }

// A group box leaves its background to its parent, so a new title is drawn over the parent's
// freshly erased background (with the controls inside the box) rather than over the old title.
void RepaintWithBackground(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window->IsChild() || Kind(*window) != BS_GROUPBOX) return Repaint(handle);
  InvalidateRect(window->parent, &window->rect, TRUE);
}

void DrawLabel(HDC dc, const Window& window, const ButtonState& state, RECT box, UINT format) {
  SetBkMode(dc, TRANSPARENT);
  if (window.style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(dc, window.text.c_str(), -1, &box, format);
  if (state.focused && !window.text.empty()) {
    RECT measure = box;
    DrawText(dc, window.text.c_str(), -1, &measure, format | DT_CALCRECT);
    int width = measure.right - measure.left, height = measure.bottom - measure.top;
    RECT focus = box;
    if (format & DT_CENTER) focus.left = box.left + (box.right - box.left - width) / 2;
    focus.right = focus.left + width;
    focus.top = box.top + (box.bottom - box.top - height) / 2;
    focus.bottom = focus.top + height;
    InflateRect(&focus, 1, 1);
    DrawFocusRect(dc, &focus);
  }
}

void PaintPushButton(HDC dc, const Window& window, const ButtonState& state, RECT r) {
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  FillRect(dc, &r, face);
  FrameRect(dc, &r, frame);
  InflateRect(&r, -1, -1);
  if (Kind(window) == BS_DEFPUSHBUTTON) {
    FrameRect(dc, &r, frame);
    InflateRect(&r, -1, -1);
  }
  RECT label = r;
  if (state.pushed) {
    HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    RECT top{r.left, r.top, r.right, r.top + 1}, left{r.left, r.top, r.left + 1, r.bottom};
    FillRect(dc, &top, shadow);
    FillRect(dc, &left, shadow);
    DeleteObject(shadow);
    OffsetRect(&label, 1, 1);
  } else {
    DrawEdge3d(dc, &r, false);
  }
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawLabel(dc, window, state, label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  DeleteObject(face);
  DeleteObject(frame);
}

// Fills the disc of RADIUS pixels around the point (CX, CY), which may fall between pixels:
// every pixel whose centre lies inside the circle, one row at a time.
void FillDisc(HDC dc, double cx, double cy, double radius, HBRUSH brush) {
  for (int y = static_cast<int>(std::floor(cy - radius)); y <= static_cast<int>(std::ceil(cy + radius)); ++y) {
    double dy = y + 0.5 - cy;
    if (std::abs(dy) >= radius) continue;
    double half = std::sqrt(radius * radius - dy * dy);
    RECT row{static_cast<int>(std::ceil(cx - half - 0.5)), y, static_cast<int>(std::floor(cx + half - 0.5)) + 1, y + 1};
    if (row.right > row.left) FillRect(dc, &row, brush);
  }
}

// A radio button's mark: a black ring round a white (grey while pushed) face, with a black dot
// in the middle when checked.
void PaintRadioMark(HDC dc, RECT box, const ButtonState& state, HBRUSH face) {
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  double radius = (box.right - box.left) / 2.0;
  FillDisc(dc, cx, cy, radius, black);
  FillDisc(dc, cx, cy, radius - 1, face);
  if (state.check) FillDisc(dc, cx, cy, radius / 2.5, black);
}

// A check box's mark: a black square round the face, with a cross two pixels thick corner to
// corner when checked, or a grey face when indeterminate.
void PaintCheckMark(HDC dc, RECT box, const ButtonState& state, HBRUSH face) {
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  FillRect(dc, &box, face);
  FrameRect(dc, &box, black);
  int size = box.right - box.left;
  if (state.check == 1) {
    for (int i = 2; i < size - 2; ++i) {
      int lean = i < size - 3 ? 2 : 1;  // two pixels wide, without leaving the face
      RECT down{box.left + i, box.top + i, box.left + i + lean, box.top + i + 1};
      RECT up{box.right - i - lean, box.top + i, box.right - i, box.top + i + 1};
      FillRect(dc, &down, black);
      FillRect(dc, &up, black);
    }
  } else if (state.check == 2) {
    RECT grey{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    FillRect(dc, &grey, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  }
}

void PaintCheckOrRadio(HDC dc, const Window& window, const ButtonState& state, RECT r) {
  int size = 13;
  bool leftText = window.style & BS_LEFTTEXT;
  RECT box{leftText ? r.right - size : r.left, r.top + (r.bottom - r.top - size) / 2, 0, 0};
  box.right = box.left + size;
  box.bottom = box.top + size;
  HBRUSH face = static_cast<HBRUSH>(GetStockObject(state.pushed ? LTGRAY_BRUSH : WHITE_BRUSH));
  if (IsRadioKind(Kind(window))) PaintRadioMark(dc, box, state, face);
  else PaintCheckMark(dc, box, state, face);
  RECT label = r;
  if (leftText) label.right = box.left - 4;
  else label.left = box.right + 4;
  DrawLabel(dc, window, state, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void PaintGroupBox(HDC dc, const Window& window, RECT r) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  RECT frame{r.left, r.top + tm.tmHeight / 2, r.right, r.bottom};
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  if (window.text.empty()) return;
  RECT label{r.left + 8, r.top, r.right - 8, r.top + tm.tmHeight};
  RECT measure = label;
  DrawText(dc, window.text.c_str(), -1, &measure, DT_SINGLELINE | DT_CALCRECT);
  label.right = std::min(label.right, measure.right + 2);
  SetBkMode(dc, OPAQUE);
  label.left -= 2;
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &label, nullptr, 0, nullptr);
  label.left += 2;
  if (window.style & WS_DISABLED) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(dc, window.text.c_str(), -1, &label, DT_SINGLELINE | DT_LEFT);
}

void Paint(HWND handle, HDC dc) {
  Window& window = *FindWindowObject(handle);
  ButtonState& state = ControlStateOf<ButtonState>(handle);
  RECT r;
  GetClientRect(handle, &r);
  HBRUSH background = ControlColors(handle, dc, CTLCOLOR_BTN);
  HFONT old = SelectObject(dc, FontOrSystem(state.font));
  DWORD kind = Kind(window);
  // A group box draws only its frame and title: the controls it surrounds show through it.
  if (!IsPushKind(kind) && kind != BS_GROUPBOX) FillRect(dc, &r, background);
  if (IsPushKind(kind)) PaintPushButton(dc, window, state, r);
  else if (kind == BS_GROUPBOX) PaintGroupBox(dc, window, r);
  else if (kind != BS_OWNERDRAW) PaintCheckOrRadio(dc, window, state, r);
  SelectObject(dc, old);
}

// Unchecks the other radio buttons of HANDLE's group.
void UncheckGroup(HWND handle) {
  Window* window = FindWindowObject(handle);
  if (!window || !window->IsChild()) return;
  HWND parent = window->parent;
  for (HWND other = GetNextDlgGroupItem(parent, handle, FALSE); other && other != handle;
       other = GetNextDlgGroupItem(parent, other, FALSE)) {
    Window* sibling = FindWindowObject(other);
    if (sibling && sibling->windowClass == window->windowClass && IsRadioKind(Kind(*sibling)))
      SendMessage(other, BM_SETCHECK, 0, 0);
  }
}

// The click itself: the automatic kinds change their check, then the parent hears BN_CLICKED.
void Clicked(HWND handle) {
  Window& window = *FindWindowObject(handle);
  ButtonState& state = ControlStateOf<ButtonState>(handle);
  switch (Kind(window)) {
    case BS_AUTOCHECKBOX: SendMessage(handle, BM_SETCHECK, !state.check, 0); break;
    case BS_AUTO3STATE: SendMessage(handle, BM_SETCHECK, (state.check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
      UncheckGroup(handle);
      SendMessage(handle, BM_SETCHECK, 1, 0);
      break;
    default: break;
  }
  NotifyParent(handle, BN_CLICKED);
}

LRESULT CALLBACK ButtonWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  ButtonState& state = ControlStateOf<ButtonState>(handle);
  DWORD kind = Kind(*window);
  switch (message) {
    case WM_GETDLGCODE:
      if (kind == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (kind == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (IsRadioKind(kind)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (kind == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    case WM_NCHITTEST:
      // A group box frames the controls laid over it and leaves their clicks to them.
      if (kind == BS_GROUPBOX) return HTTRANSPARENT;
      return DefWindowProc(handle, message, wParam, lParam);
    case WM_PAINT:
      return PaintControl(handle, Paint);
    case WM_ERASEBKGND:
      return 1;  // painted whole by WM_PAINT
    case WM_SETFONT:
      state.font = FontOfMessage(wParam);
      if (lParam) Repaint(handle);
      return 0;
    case WM_GETFONT:
      return FontAnswer(state.font);
    case WM_SETTEXT:
    case WM_ENABLE: {
      LRESULT result = DefWindowProc(handle, message, wParam, lParam);
      RepaintWithBackground(handle);
      return result;
    }
    case BM_GETCHECK:
      return state.check;
    case BM_SETCHECK:
      if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_GROUPBOX) return 0;
      wParam = std::min<WPARAM>(wParam, (kind == BS_3STATE || kind == BS_AUTO3STATE) ? 2 : 1);
      if (state.check != wParam) {
        state.check = static_cast<UINT>(wParam);
        Repaint(handle);
      }
      // A checked radio button is the group's tab stop.
      if (IsRadioKind(kind)) {
        if (state.check) window->style |= WS_TABSTOP;
        else window->style &= ~WS_TABSTOP;
      }
      return 0;
    case BM_GETSTATE:
      return state.check | (state.pushed ? 0x0004 : 0) | (state.focused ? 0x0008 : 0);
    case BM_SETSTATE:
      if (state.pushed != (wParam != 0)) {
        state.pushed = wParam != 0;
        Repaint(handle);
      }
      return 0;
    case BM_SETSTYLE:
      window->style = (window->style & ~0xFFFFu) | (wParam & 0xFFFF);
      if (lParam) Repaint(handle);
      return 0;
    case WM_SETFOCUS:
      state.focused = true;
      if (IsPushKind(kind) && window->IsChild() && FindDialogState(window->parent))
        UpdateDefaultButton(window->parent, handle);
      Repaint(handle);
      // An automatic radio button reached by the keyboard is chosen.
      if (kind == BS_AUTORADIOBUTTON && !state.check && !state.tracking) Clicked(handle);
      return 0;
    case WM_KILLFOCUS: {
      state.focused = false;
      state.tracking = false;
      HWND next = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(wParam));
      if (IsPushKind(kind) && window->IsChild() && FindDialogState(window->parent))
        UpdateDefaultButton(window->parent, next);
      if (state.pushed) SendMessage(handle, BM_SETSTATE, FALSE, 0);
      Repaint(handle);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (kind == BS_GROUPBOX) return 0;
      state.tracking = true;
      SetFocus(handle);
      if (!IsWindow(handle)) return 0;
      SendMessage(handle, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_LBUTTONUP: {
      if (!state.tracking) return 0;
      state.tracking = false;
      RECT client;
      GetClientRect(handle, &client);
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      bool inside = PtInRect(&client, at);
      SendMessage(handle, BM_SETSTATE, FALSE, 0);
      if (inside) Clicked(handle);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && kind != BS_GROUPBOX) SendMessage(handle, BM_SETSTATE, TRUE, 0);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && state.pushed) {
        SendMessage(handle, BM_SETSTATE, FALSE, 0);
        Clicked(handle);
      }
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace

const SystemClass kButtonClass{"Button", ButtonWindowProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, true};

void ClickButton(HWND button) {
  Window* window = FindWindowObject(button);
  if (!window || !AcceptsInput(*window)) return;
  ControlStateOf<ButtonState>(button).tracking = true;
  SetFocus(button);
  if (!IsWindow(button)) return;
  ControlStateOf<ButtonState>(button).tracking = false;
  Clicked(button);
}

}  // namespace platform
