// LayoutQuickButtons and SizeMainWindow: the quick-button rows and the main window's size.
#include "common/globals.h"
#include "criteria/drives.h"
#include "criteria/find_panel.h"
#include "app/app_state.h"
#include "resources/resource_ids.h"

// Fits the rows of drive buttons and the main window's height to the number of drives present.
// LayoutQuickButtons counts the drives and fills the buttons from the Directories menu;
// SizeMainWindow then reads that count to decide how many rows to push out of sight. With the
// buttons shown, the layout must therefore run first.
WORD presentDriveCount;

namespace {

// Buttons in a row of the template; with at most this many drives the buttons take one row.
enum { ButtonsPerRow = 13, ButtonCount = 26 };

HWND QuickButton(int index) { return GetDlgItem(findPanel, IDC_FIRST_QUICK_BUTTON + index); }

}  // namespace

void LayoutQuickButtons() {
  for (int index = 0; index < ButtonCount; ++index) EnableWindow(QuickButton(index), FALSE);
  // The count stays as it was here, which does no harm: SizeMainWindow ignores it while the
  // buttons are off.
  if (!searchCriteria.options.showQuickbuttons) return;

  presentDriveCount = 0;
  for (int drive = 0; drive < ButtonCount; ++drive)
    if (drivePresent[drive]) ++presentDriveCount;

  const bool oneRow = presentDriveCount <= ButtonsPerRow;
  RECT first;
  GetWindowRect(QuickButton(0), &first);
  const int width = first.right - first.left;
  const int height = first.bottom - first.top;

  HMENU directories = DirectoriesMenu();
  // Button k mirrors the menu item at position k, not drive number k, so gaps between drive
  // letters leave no gaps between buttons.
  for (int k = 0; k < presentDriveCount; ++k) {
    HWND button = QuickButton(k);
    char item[80];
    GetMenuString(directories, k, item, sizeof item, MF_BYPOSITION);
    const char caption[3] = {item[0], item[0] != '\0' ? item[1] : '\0', '\0'};
    EnableWindow(button, TRUE);
    SetWindowText(button, caption);
    if (GetMenuState(directories, k, MF_BYPOSITION) & MF_CHECKED)
      SendMessage(button, BM_SETSTATE, 1, 0);
    if (oneRow) {
      // One button height down is the second row: with buttons 30 wide and 20 high, button 3 goes
      // to (90, 20).
      SetWindowPos(button, nullptr, k * width, height, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  for (int index = presentDriveCount; index < ButtonCount; ++index)
    ShowWindow(QuickButton(index), SW_HIDE);
}

void SizeMainWindow() {
  RECT panel, button, frame, client;
  GetWindowRect(findPanel, &panel);
  GetWindowRect(QuickButton(0), &button);
  const int buttonHeight = button.bottom - button.top;
  // For a button height of 20 the shift is 40 with the buttons off, 20 for up to 13 drives and 0
  // for 14 or more.
  int shift = 2 * buttonHeight;
  if (searchCriteria.options.showQuickbuttons)
    shift = presentDriveCount > ButtonsPerRow ? 0 : buttonHeight;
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
