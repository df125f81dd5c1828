// FINDDLGPROC: the panel's creation, the pattern type, Reset, list movement and the dispatch of
// the other commands.
#include "criteria/find_panel.h"

#include "app/settings.h"
#include "common/globals.h"
#include "criteria/drives.h"
#include "criteria/find_panel_search.h"
#include "criteria/range_fields.h"
#include "resources/resource_ids.h"
#include "results/output_window.h"

HCURSOR arrowCursor;
HCURSOR waitCursor;

namespace {

// The edit controls of the panel: the pattern field and the six range fields.
constexpr int editFields[] = {IDC_PATTERN,    IDC_DATE_FROM,  IDC_DATE_TO, IDC_TIME_FROM,
                              IDC_TIME_TO,    IDC_SIZE_FROM,  IDC_SIZE_TO};

// True when WINDOW is one of the panel's edit controls.
bool IsPanelEditField(HWND window) {
  if (window == nullptr || GetParent(window) != findPanel) return false;
  const int id = GetDlgCtrlID(window);
  for (int field : editFields)
    if (field == id) return true;
  return false;
}

// Sends the output window, when there is one, the navigation code CODE.
void Navigate(WORD code) {
  if (outputWindow != nullptr) SendMessage(outputWindow, WM_CHAR, code, 0);
}

// Home (601) and End (602): the output window's first or last line when it has the focus,
// otherwise the start or end of the focused edit field's text; nothing on other controls.
void MoveToEnd(bool toStart) {
  HWND focus = GetFocus();
  if (outputWindow != nullptr && focus == outputWindow) {
    Navigate(toStart ? NavFirstLine : NavLastLine);
  } else if (IsPanelEditField(focus)) {
    const WORD position = toStart ? 0 : 0xEFFF;
    SendMessage(focus, EM_SETSEL, 0, MAKELPARAM(position, position));
  }
}

// A click on the radio button of pattern type TYPE: the text typed for the other type is kept
// for it, then the field shows the text of TYPE.
void SwitchPatternType(WORD type) {
  if (searchCriteria.patternType == type) return;
  if (searchCriteria.patternType == PatternRegularExpression) {
    GetDlgItemText(findPanel, IDC_PATTERN, searchCriteria.rexPattern,
                   sizeof searchCriteria.rexPattern);
  } else {
    GetDlgItemText(findPanel, IDC_PATTERN, searchCriteria.dosPattern,
                   sizeof searchCriteria.dosPattern);
  }
  searchCriteria.patternType = type;
  ShowPatternType();
}

// Reset (204): the full span of dates, times and sizes, shown in the fields.
void ResetRanges() {
  SearchRanges& ranges = searchCriteria.ranges;
  ranges.startDate = FirstDosDate;
  ranges.endDate = LastDosDate;
  ranges.startTime = 0;
  ranges.endTime = EndOfDayDosTime;
  ranges.startSize = 0;
  ranges.endSize = LargestSize;
  ShowDateRange(findPanel);
  ShowTimeRange(findPanel);
  ShowSizeRange(findPanel);
}

// WM_INITDIALOG: the counters, the settings of trawl.ini (pattern, ranges, drives and the rest),
// then the quick buttons and the main window's size.
void CreatePanel(HWND dialog) {
  arrowCursor = LoadCursor(nullptr, IDC_ARROW);
  waitCursor = LoadCursor(nullptr, IDC_WAIT);
  findPanel = dialog;
  ShowFilesFoundCount();
  accumulatedSeconds = 0;
  LoadSettings();
  LayoutQuickButtons();
  SizeMainWindow();
  DisableListCommands();
}

// Carries out command COMMAND with the notification code NOTIFICATION from control data LPARAM.
void RunPanelCommand(WORD command, WORD notification, LPARAM lParam) {
  if (command >= IDM_FIRST_DRIVE && command <= IDM_LAST_DRIVE) {
    ChooseStartDirectory(command);
    return;
  }
  if (command >= IDC_FIRST_QUICK_BUTTON && command <= IDC_LAST_QUICK_BUTTON) {
    ToggleDriveButton(command, lParam);
    return;
  }
  switch (command) {
    case IDOK:
    case IDCANCEL:
      PostMessage(mainWindow, WM_CLOSE, 0, 0);
      break;
    case IDC_DOS_STANDARD:
      if (notification == BN_CLICKED) SwitchPatternType(PatternDosStandard);
      break;
    case IDC_REGULAR_EXPRESSION:
      if (notification == BN_CLICKED) SwitchPatternType(PatternRegularExpression);
      break;
    case IDC_SEARCH:
      SearchCommand();
      break;
    case IDC_CLEAR:
      ClearCommand();
      break;
    case IDC_RESET:
      ResetRanges();
      break;
    case IDM_PAGE_UP:
      Navigate(NavPageUp);
      break;
    case IDM_PAGE_DOWN:
      Navigate(NavPageDown);
      break;
    case IDM_LINE_UP:
      Navigate(NavLineUp);
      break;
    case IDM_LINE_DOWN:
      Navigate(NavLineDown);
      break;
    case IDM_HOME:
      MoveToEnd(true);
      break;
    case IDM_END:
      MoveToEnd(false);
      break;
    default:
      break;
  }
}

}  // namespace

void ShowPatternType() {
  CheckDlgButton(findPanel, IDC_DOS_STANDARD, 0);
  CheckDlgButton(findPanel, IDC_REGULAR_EXPRESSION, 0);
  const bool regular = searchCriteria.patternType == PatternRegularExpression;
  CheckDlgButton(findPanel, regular ? IDC_REGULAR_EXPRESSION : IDC_DOS_STANDARD, 1);
  SetDlgItemText(findPanel, IDC_PATTERN,
                 regular ? searchCriteria.rexPattern : searchCriteria.dosPattern);
  SendDlgItemMessage(findPanel, IDC_PATTERN, EM_LIMITTEXT,
                     regular ? RexPatternLength : DosPatternLength, 0);
}

void ShowFilesFoundCount() {
  char text[32];
  wsprintf(text, "%lu Files", filesFound);
  SetDlgItemText(findPanel, IDC_FILES_FOUND, text);
}

BOOL CALLBACK FINDDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CreatePanel(dialog);
      return TRUE;
    case WM_COMMAND:
      RunPanelCommand(static_cast<WORD>(wParam), HIWORD(lParam), lParam);
      return TRUE;
    default:
      return FALSE;
  }
}
