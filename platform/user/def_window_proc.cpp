// DefWindowProc: the default processing of messages, and drawing the window frame.
#include <algorithm>
#include <cstring>

#include "platform/user/control.h"
#include "platform/user/display_driver.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "platform/user/move_size.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/system_menu.h"
#include "platform/user/window_manager.h"

namespace platform {
namespace {

// Draws WINDOW's border, and for a captioned window its caption bar with its boxes and the title
// centred between them, in the active or inactive colours.
void DrawFrame(Window& window) {
  if (!TopLevelOf(&window)->surface) return;
  HDC dc = GetFrameDC(window);
  RECT frame{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
  RECT client = ClientAreaInFrame(window);
  bool active = GetActiveWindow() == TopLevelOf(&window)->handle;
  HBRUSH border = CreateSolidBrush(GetSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
  HBRUSH line = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  if (client.left > 0) {
    // The frame band around the client area (and caption), outlined in the frame colour; the
    // client area itself is left to the window.
    int band = client.left;
    RECT sides[] = {{0, 0, frame.right, band},
                    {0, frame.bottom - band, frame.right, frame.bottom},
                    {0, band, band, frame.bottom - band},
                    {frame.right - band, band, frame.right, frame.bottom - band}};
    for (const RECT& side : sides) FillRect(dc, &side, border);
    FrameRect(dc, &frame, line);
    RECT inner = frame;
    InflateRect(&inner, 1 - band, 1 - band);
    if (band > 1) FrameRect(dc, &inner, line);
  }
  if ((window.style & WS_CAPTION) == WS_CAPTION) {
    int inset = client.left;
    RECT caption{inset, inset, frame.right - inset,
                 inset + GetSystemMetrics(SM_CYCAPTION) - 1};
    HBRUSH fill = CreateSolidBrush(GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    FillRect(dc, &caption, fill);
    DeleteObject(fill);
    RECT below{caption.left, caption.bottom - 1, caption.right, caption.bottom};
    FillRect(dc, &below, line);
    LOGFONT font{};
    font.lfHeight = -13;
    font.lfWeight = FW_BOLD;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    HFONT captionFont = CreateFontIndirect(&font);
    HFONT old = SelectObject(dc, captionFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT title = CaptionTitleRect(window);
    // Frame text is drawn without being recorded as the window's painted text.
    FindDeviceContext(dc)->onText = nullptr;
    DrawText(dc, window.text.c_str(), -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(captionFont);
    DrawCaptionBoxes(window, dc);
  }
  if (!window.IsChild() && window.menu) DrawMenuBarInto(window, dc, window.menuHighlight);
  DrawScrollBars(window, dc);
  DeleteObject(border);
  DeleteObject(line);
  DeleteDC(dc);
}

void EraseBackground(Window& window, HDC dc) {
  bool temporary = false;
  HBRUSH brush = BackgroundBrush(window.windowClass->info.hbrBackground, &temporary);
  if (!brush) return;
  RECT client;
  GetClientRect(window.handle, &client);
  FillRect(dc, &client, brush);
  if (temporary) DeleteObject(brush);
}

// The window command behind a press on caption box HIT, or 0.
UINT CaptionBoxCommand(HWND handle, WPARAM hit) {
  switch (hit) {
    case HTMINBUTTON: return SC_MINIMIZE;
    case HTMAXBUTTON: return IsZoomed(handle) ? SC_RESTORE : SC_MAXIMIZE;
    default: return 0;
  }
}

// SC_KEYMENU: CHARACTER ' ' opens the system menu, another the bar item with that mnemonic, 0
// selects the bar (or the system box of a window without a bar).
void KeyMenu(HWND handle, Window& window, int character) {
  bool bar = FindMenu(window.menu) != nullptr;
  bool system = HasSystemMenu(window);
  if (character == ' ') {
    if (system) TrackWindowMenu(handle, kSystemMenuPosition, true);
    else MessageBeep(0);
  } else if (character) {
    int item = bar ? MenuBarItemForMnemonic(handle, character) : -1;
    if (item < 0) MessageBeep(0);
    else TrackWindowMenu(handle, item, true);
  } else if (bar || system) {
    TrackWindowMenu(handle, bar ? 0 : kSystemMenuPosition, false);
  }
}

LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
  auto* out = reinterpret_cast<char*>(buffer);
  if (!out || size == 0) return 0;
  std::size_t length = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
  return static_cast<LRESULT>(length);
}

}  // namespace
}  // namespace platform

using namespace platform;

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = FindWindowObject(handle);
  if (!window) return 0;
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
      if (create && create->lpszName) window->text = create->lpszName;
      return TRUE;
    }
    case WM_NCPAINT:
      DrawFrame(*window);
      return 0;
    case WM_NCACTIVATE:
      window->frameDirty = true;
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(handle, &paint);
      EndPaint(handle, &paint);
      return 0;
    }
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(wParam));
      if (!FindDeviceContext(dc)) return 0;
      EraseBackground(*window, dc);
      return 1;
    }
    case WM_SETTEXT:
      window->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      if (!window->IsChild()) {
        window->frameDirty = true;
        ActiveDisplay().windowChanged(handle);
      }
      return TRUE;
    case WM_GETTEXT:
      return CopyText(window->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    case WM_CLOSE:
      DestroyWindow(handle);
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(handle, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(handle, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(handle, SW_SHOWMAXIMIZED); break;
        case SC_RESTORE: ShowWindow(handle, SW_RESTORE); break;
        case SC_MOVE: case SC_SIZE: MoveOrSizeByKeyboard(handle, wParam & 0xFFF0); break;
        case SC_KEYMENU:
          if (!window->IsChild()) KeyMenu(handle, *window, static_cast<int>(lParam));
          break;
        default: break;
      }
      return 0;
    case WM_SYSKEYDOWN: {
      HWND top = TopLevelOf(window)->handle;
      // Alt+F4 closes the top-level window through its system menu command.
      if (wParam == VK_F4 && (HIWORD(lParam) & 0x2000)) PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
      if (wParam == VK_F10) SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
      return 0;
    }
    case WM_SYSKEYUP:
      // Alt pressed and released alone selects the menu bar; any other key pressed meanwhile,
      // even one an accelerator took, cancels that.
      if (wParam == VK_MENU && AltPressedAlone()) {
        ForgetAltAlone();
        SendMessage(TopLevelOf(window)->handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      // Alt+letter: the menu bar item with that mnemonic; Alt+Space: the system menu.
      SendMessage(TopLevelOf(window)->handle, WM_SYSCOMMAND, SC_KEYMENU, wParam);
      return 0;
    case WM_NCLBUTTONDOWN:
      if (wParam == HTVSCROLL || wParam == HTHSCROLL) {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClickScrollBar(handle, wParam == HTVSCROLL ? SB_VERT : SB_HORZ, point);
      }
      if (wParam == HTMENU) {
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        std::vector<RECT> items = MenuBarItemRects(*window);
        POINT local{point.x - window->rect.left, point.y - window->rect.top};
        for (std::size_t i = 0; i < items.size(); ++i)
          if (PtInRect(&items[i], local)) TrackWindowMenu(handle, static_cast<int>(i), true, true);
      }
      if (wParam == HTSYSMENU) TrackWindowMenu(handle, kSystemMenuPosition, true, true);
      if (UINT command = CaptionBoxCommand(handle, wParam))
        SendMessage(handle, WM_SYSCOMMAND, command, lParam);
      return 0;
    case WM_NCLBUTTONDBLCLK:
      // A double click on the system box closes the window; on the caption of a window with a
      // maximize box it maximizes or restores.
      if (wParam == HTSYSMENU) SendMessage(handle, WM_SYSCOMMAND, SC_CLOSE, lParam);
      if (wParam == HTCAPTION && !window->IsChild() && (window->style & WS_MAXIMIZEBOX))
        SendMessage(handle, WM_SYSCOMMAND, IsZoomed(handle) ? SC_RESTORE : SC_MAXIMIZE, lParam);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !window->iconic) {
        HWND restore = window->lastFocus;
        if (!IsWindow(restore) || !IsChild(handle, restore)) restore = handle;
        SetFocus(restore);
      }
      return 0;
    case WM_WINDOWPOSCHANGED: {
      auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pos && !(pos->flags & SWP_NOMOVE))
        SendMessage(handle, WM_MOVE, 0, MAKELPARAM(window->rect.left, window->rect.top));
      if (pos && !(pos->flags & SWP_NOSIZE)) {
        RECT client;
        GetClientRect(handle, &client);
        SendMessage(handle, WM_SIZE, SizeCode(*window), MAKELPARAM(client.right, client.bottom));
      }
      return 0;
    }
    case WM_MOUSEACTIVATE:
      // A child lets its parent decide first.
      if (window->IsChild()) {
        if (LRESULT answer = SendMessage(window->parent, WM_MOUSEACTIVATE, wParam, lParam))
          return answer;
      }
      return MA_ACTIVATE;
    case WM_NCHITTEST: {
      POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      RECT frame = ScreenRect(*window);
      if (!PtInRect(&frame, point)) return HTNOWHERE;
      RECT bar = MenuBarRect(*window);
      OffsetRect(&bar, frame.left, frame.top);
      if (PtInRect(&bar, point)) return HTMENU;
      if (int box = CaptionBoxAt(*window, {point.x - frame.left, point.y - frame.top}); box != HTNOWHERE)
        return box;
      for (int which : {SB_VERT, SB_HORZ}) {
        RECT scroll = ScrollBarRect(*window, which);
        OffsetRect(&scroll, frame.left, frame.top);
        if (PtInRect(&scroll, point)) return which == SB_VERT ? HTVSCROLL : HTHSCROLL;
      }
      ScreenToClient(handle, &point);
      RECT client;
      GetClientRect(handle, &client);
      return PtInRect(&client, point) ? HTCLIENT : HTCAPTION;
    }
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_NCDESTROY:
      // The window's system menu goes with it.
      if (window->systemMenu) DestroyMenu(window->systemMenu);
      window->systemMenu = nullptr;
      return 0;
    case WM_SETCURSOR:
      // The parent has the first say; in the client area the class cursor is shown.
      if (window->IsChild() && SendMessage(window->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      if (LOWORD(lParam) == HTCLIENT && window->windowClass->info.hCursor) {
        SetCursor(window->windowClass->info.hCursor);
        return TRUE;
      }
      return FALSE;
    case WM_CTLCOLOR: {
      // Controls draw on the window colour with the window-text colour; with the 3-D look,
      // dialogs, their labels and buttons stand on the button face instead.
      HDC dc = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(wParam));
      int kind = HIWORD(lParam);
      bool face = ThreeDLook() && (kind == CTLCOLOR_DLG || kind == CTLCOLOR_STATIC ||
                                   kind == CTLCOLOR_BTN || kind == CTLCOLOR_MSGBOX);
      int color = face ? COLOR_BTNFACE : COLOR_WINDOW;
      SetBkColor(dc, GetSysColor(color));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      return static_cast<LRESULT>(reinterpret_cast<std::uintptr_t>(SystemColorBrush(color)));
    }
    default:
      return 0;
  }
}
