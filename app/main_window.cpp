// MAINWNDPROC: the main window's messages and the commands of its menu and accelerators.
#include "app/main_window.h"

#include "app/about_box.h"
#include "app/app_state.h"
#include "app/settings.h"
#include "common/globals.h"
#include "criteria/find_panel.h"
#include "export/clipboard.h"
#include "export/print_list.h"
#include "export/printer_setup.h"
#include "export/save_list.h"
#include "export/save_options.h"
#include "criteria/options_dialog.h"
#include "resources/resource_ids.h"

namespace {

// Gives the keyboard focus to the Find panel's pattern field.
void FocusPatternField() { SetFocus(GetDlgItem(findPanel, IDC_PATTERN)); }

// Ctrl+Tab: to the output window when one exists and lacks the focus, otherwise back to the
// main window, whose WM_SETFOCUS hands the focus on to the pattern field.
void SwitchFocus(HWND window) {
  if (outputWindow != nullptr && GetFocus() != outputWindow) {
    SetFocus(outputWindow);
  } else {
    SetFocus(window);
  }
}

// Carries out menu or accelerator command COMMAND; WPARAM and LPARAM are the message's own.
void RunCommand(HWND window, WPARAM wParam, LPARAM lParam) {
  const UINT command = wParam;
  if (command >= IDM_FIRST_DRIVE && command <= IDM_LAST_DRIVE) {
    SendMessage(findPanel, WM_COMMAND, wParam, lParam);
    return;
  }
  switch (command) {
    case IDM_PAGE_UP:
    case IDM_PAGE_DOWN:
    case IDM_LINE_UP:
    case IDM_LINE_DOWN:
    case IDC_SEARCH:
    case IDC_CLEAR:
    case IDC_RESET:
    case IDM_HOME:
    case IDM_END:
      SendMessage(findPanel, WM_COMMAND, wParam, lParam);
      break;
    case IDM_HELP_INDEX:
      WinHelp(window, helpPath, HELP_INDEX, 0);
      break;
    case IDM_HELP_ON_HELP:
      WinHelp(window, helpPath, HELP_HELPONHELP, 0);
      break;
    case IDM_ABOUT:
      animationArming |= 0x0F;
      ShowAboutBox(window);
      break;
    case IDM_COPY:
      CopyListToClipboard();
      break;
    case IDM_PRINT:
      PrintList();
      break;
    case IDM_EXIT:
      PostMessage(window, WM_CLOSE, 0, 0);
      break;
    case IDM_PRINTER_SETUP:
      ShowPrinterSetup(window);
      break;
    case IDM_SAVE_OPTIONS:
      ShowSaveOptions(window);
      break;
    case IDM_SAVE_AS:
      SaveListToFile();
      break;
    case IDM_OPTIONS:
      ShowOptionsDialog();
      break;
    case IDM_SWITCH_FOCUS:
      SwitchFocus(window);
      break;
    default:  // Ctrl+Home, Ctrl+End, Esc and anything else
      break;
  }
}

}  // namespace

LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      RunCommand(window, wParam, lParam);
      return 0;
    case WM_SETFOCUS:
      if (GetFocus() == window) FocusPatternField();
      return 0;
    case WM_CHAR:
      if (wParam != '\t') break;
      FocusPatternField();
      return 0;
    case WM_SETCURSOR:
      SetCursor(searchBusy ? waitCursor : arrowCursor);
      return 0;
    case WM_SYSCOLORCHANGE:
      Ctl3dColorChange();
      return 0;
    case WM_CLOSE:
      SaveSettings();
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      WinHelp(window, helpPath, HELP_QUIT, 0);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}
