/*
 * Gives control window procedures their shared steps for colours, fonts, painting and parent
 * notification, and registers the built-in window classes. Colour and event requests go
 * synchronously to the parent window, so its code runs before the helper returns. Font and brush
 * handles are checked against the live GDI objects before use. Two pieces of state last between
 * calls: the brush cache and the flag that marks the classes as registered.
 */
#include "platform/user/control.h"

#include <cctype>
#include <cstdint>
#include <map>

#include "platform/gdi/gdi_object.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/window_manager.h"

namespace platform {

// A window that is not a child, such as a dialog, is sent the message itself.
HBRUSH ControlColors(HWND control, HDC dc, int kind) {
  Window* window = FindWindowObject(control);
  HWND parent = window && window->IsChild() ? window->parent : control;
  LRESULT brush = SendMessage(parent, WM_CTLCOLOR,
                              static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(dc)),
                              MAKELPARAM(reinterpret_cast<std::uintptr_t>(control), kind));
  // A handler may answer with 0 or a plain TRUE, which is no brush; the default processing then
  // sets the DC's colours and supplies one.
  if (!FindGdiObject(reinterpret_cast<HGDIOBJ>(brush))) {
    brush = DefWindowProc(parent, WM_CTLCOLOR,
                          static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(dc)),
                          MAKELPARAM(reinterpret_cast<std::uintptr_t>(control), kind));
  }
  return reinterpret_cast<HBRUSH>(brush);
}

void NotifyParent(HWND control, WORD code) {
  Window* window = FindWindowObject(control);
  if (!window || !window->IsChild()) return;
  // The parent may destroy the control while handling this, so callers must look the window up
  // again before touching its state.
  SendMessage(window->parent, WM_COMMAND, window->id,
              MAKELPARAM(reinterpret_cast<std::uintptr_t>(control), code));
}

HFONT FontOrSystem(HFONT font) {
  return font && FindGdiObject(font) ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

HFONT FontOfMessage(WPARAM wParam) {
  return reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(wParam));
}

LRESULT FontAnswer(HFONT font) { return static_cast<LRESULT>(reinterpret_cast<std::uintptr_t>(font)); }

LRESULT PaintControl(HWND handle, void (*paint)(HWND handle, HDC dc)) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(handle, &ps);
  paint(handle, dc);
  EndPaint(handle, &ps);
  return 0;
}

void DrawEdge3d(HDC dc, RECT* rect, bool sunken) {
  HBRUSH light = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
  HBRUSH dark = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
  HBRUSH topLeft = sunken ? dark : light;
  HBRUSH bottomRight = sunken ? light : dark;
  RECT r = *rect;
  // Top and left stop one pixel short, leaving the shared corners to bottom and right. For
  // {0,0,10,6}, top spans x 0 to 9, right fills column 9, and RECT ends as {1,1,9,5}.
  RECT top{r.left, r.top, r.right - 1, r.top + 1};
  RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
  RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
  RECT right{r.right - 1, r.top, r.right, r.bottom};
  FillRect(dc, &top, topLeft);
  FillRect(dc, &left, topLeft);
  FillRect(dc, &bottom, bottomRight);
  FillRect(dc, &right, bottomRight);
  DeleteObject(light);
  DeleteObject(dark);
  InflateRect(rect, -1, -1);
}

}  // namespace platform

namespace platform {

int MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return std::tolower(static_cast<unsigned char>(text[i + 1]));
    // Skips the second half of a "&&" pair: "A&&B&Cut" passes the pair and yields 'c'. A lone
    // trailing "&" marks nothing.
    ++i;
  }
  return 0;
}

HBRUSH SystemColorBrush(int index) {
  static std::map<std::pair<int, COLORREF>, HBRUSH> brushes;
  COLORREF color = GetSysColor(index);
  // The colour is part of the key, so a changed system colour gets a new brush while handles
  // already given out stay valid.
  HBRUSH& brush = brushes[{index, color}];
  if (!brush) brush = CreateSolidBrush(color);
  return brush;
}

void RegisterSystemClasses() {
  if (SystemClassesRegistered()) return;
  SystemClassesRegistered() = true;
  for (const SystemClass* made : {&kDialogClass, &kButtonClass, &kStaticClass, &kEditClass,
                                  &kListBoxClass, &kComboBoxClass, &kComboDropListClass,
                                  &kPopupMenuClass}) {
    WNDCLASS info{};
    info.style = made->style;
    info.lpfnWndProc = made->procedure;
    info.hCursor = made->arrowCursor ? LoadCursor(nullptr, IDC_ARROW) : nullptr;
    info.lpszClassName = made->name;
    RegisterClass(&info);
  }
}

}  // namespace platform
