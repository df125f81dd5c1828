// FINDDLGPROC and SizeMainWindow.
#include "criteria/find_panel.h"

#include "app/app_state.h"
#include "common/globals.h"
#include "resources/resource_ids.h"

HCURSOR arrowCursor;
HCURSOR waitCursor;
WORD presentDriveCount;

void SizeMainWindow() {
  RECT panel, button, frame, client;
  GetWindowRect(findPanel, &panel);
  GetWindowRect(GetDlgItem(findPanel, IDC_FIRST_QUICK_BUTTON), &button);
  const int buttonHeight = button.bottom - button.top;
  int shift = 2 * buttonHeight;
  if (searchCriteria.options.showQuickbuttons) shift = presentDriveCount > 13 ? 0 : buttonHeight;
  // The frame, caption and menu bar of the main window, measured rather than assumed.
  GetWindowRect(mainWindow, &frame);
  GetClientRect(mainWindow, &client);
  const int frameWidth = (frame.right - frame.left) - client.right;
  const int frameHeight = (frame.bottom - frame.top) - client.bottom;
  SetWindowPos(mainWindow, nullptr, 0, 0, panel.right - panel.left + frameWidth,
               panel.bottom - panel.top - shift + frameHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(findPanel, nullptr, 0, -shift, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(mainWindow, startupShowCommand);
  UpdateWindow(mainWindow);
}

BOOL CALLBACK FINDDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      arrowCursor = LoadCursor(nullptr, IDC_ARROW);
      waitCursor = LoadCursor(nullptr, IDC_WAIT);
      findPanel = dialog;
      SizeMainWindow();
      return TRUE;
    case WM_COMMAND:
      if (wParam == IDOK || wParam == IDCANCEL) PostMessage(mainWindow, WM_CLOSE, 0, 0);
      return TRUE;
    default:
      return FALSE;
  }
}
