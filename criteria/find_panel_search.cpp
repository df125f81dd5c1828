// SearchCommand, ClearCommand, the list's File menu commands and DiscardResultList.
#include "criteria/find_panel_search.h"

#include "common/globals.h"
#include "criteria/drives.h"
#include "criteria/find_panel.h"
#include "criteria/range_fields.h"
#include "results/output_window.h"
#include "results/result_store.h"
#include "search/search_run.h"
#include "resources/resource_ids.h"

namespace {

// Caption of the program's own questions and notices.
constexpr char ProgramCaption[] = "Trawler";

// True when some item of the Directories menu is checked.
bool AnyDriveChecked() {
  int position = 0;
  return FindCheckedDriveItem(&position, nullptr, 0) != FALSE;
}

// Shows both counters at zero: "0 Files" and "00:00:00".
void ShowZeroCounters() {
  filesFound = 0;
  ShowFilesFoundCount();
  SetDlgItemText(findPanel, IDC_ELAPSED_TIME, "00:00:00");
}

// Enables or greys the three list commands of the File menu (popup position 0).
void SetListCommands(UINT state) {
  static const UINT listCommands[] = {IDM_COPY, IDM_PRINT, IDM_SAVE_AS};
  HMENU file = GetSubMenu(GetMenu(mainWindow), 0);
  for (UINT command : listCommands) EnableMenuItem(file, command, MF_BYCOMMAND | state);
}

void FocusPatternField() { SetFocus(GetDlgItem(findPanel, IDC_PATTERN)); }

}  // namespace

void DisableListCommands() { SetListCommands(MF_GRAYED); }
void EnableListCommands() { SetListCommands(MF_ENABLED); }

void DiscardResultList() {
  ClearStore();
  if (outputWindow != nullptr) {
    HWND window = outputWindow;
    outputWindow = nullptr;
    DestroyWindow(window);
  }
  SetFocus(mainWindow);
}

void SetRangeFlags() {
  SearchRanges& ranges = searchCriteria.ranges;
  ranges.dateRangeActive = ranges.startDate > 0 || ranges.endDate < LastDosDate;
  ranges.timeRangeActive = ranges.startTime > 0 || ranges.endTime < EndOfDayDosTime;
  ranges.sizeRangeActive = static_cast<DWORD>(ranges.startSize) > 0 ||
                           static_cast<DWORD>(ranges.endSize) != static_cast<DWORD>(LargestSize);
}

void SearchCommand() {
  if (!AnyDriveChecked()) {
    MessageBox(mainWindow,
               "No drives selected.\rPlease use the DIRECTORIES menu to \rselect a drive or "
               "drives to search.",
               ProgramCaption, MB_ICONEXCLAMATION | MB_OK);
    return;
  }
  bool appending = false;
  if (outputWindow != nullptr) {
    switch (MessageBox(outputWindow, "Clear existing list?", ProgramCaption, MB_YESNOCANCEL)) {
      case IDYES:
        // As Clear: the list commands have no list to work on until this search lists files.
        accumulatedSeconds = 0;
        DiscardResultList();
        DisableListCommands();
        ShowZeroCounters();
        break;
      case IDNO:
        appending = true;
        break;
      default:
        return;
    }
  } else {
    InitStore();
  }

  char typed[RexPatternLength + 1];
  GetDlgItemText(findPanel, IDC_PATTERN, typed, sizeof typed);
  AnsiToOem(typed, searchCriteria.pattern);

  if (ReadDateRange(findPanel) != 0) return;
  if (ReadTimeRange(findPanel) != 0) return;
  ReadSizeRange(findPanel);
  SetRangeFlags();

  const DWORD filesBefore = filesFound;
  SetCursor(waitCursor);
  searchBusy = 1;
  const int result = RunSearch();
  searchBusy = 0;
  SetCursor(arrowCursor);
  FocusPatternField();

  // The list grew under a window that still shows its old length: let it measure again.
  if (appending && outputWindow != nullptr) {
    SetScrollRange(outputWindow, SB_VERT, 0, 100, TRUE);
    InvalidateRect(outputWindow, nullptr, TRUE);
    UpdateWindow(outputWindow);
  }
  if (result != 0) return;
  if (filesFound != 0) EnableListCommands();
  if (filesFound == filesBefore) {
    MessageBox(mainWindow, "No matching files found.", ProgramCaption,
               MB_ICONINFORMATION | MB_OK);
  } else {
    ShowOutputWindow();
  }
}

void ClearCommand() {
  accumulatedSeconds = 0;
  DiscardResultList();
  DisableListCommands();
  ShowZeroCounters();
  FocusPatternField();
}
