// Writing and reading the date, time and size range fields.
#include "criteria/range_fields.h"

#include "common/globals.h"
#include "criteria/field_scan.h"
#include "locale/intl.h"
#include "resources/resource_ids.h"

namespace {

// The longest text taken from a field, and the buffers that hold it.
constexpr int kFieldTextLength = 159;
constexpr int kFieldBuffer = kFieldTextLength + 2;  // room for the space the time reader appends

constexpr WORD kFirstYear = 1980, kLastYear = 2099;

// The first character of the "intl" setting KEY (DEFAULT when absent). A first character longer
// than one byte counts as a space, as LoadIntlSettings keeps it, so a field written with such a
// separator reads back.
char ReadIntlSeparator(LPCSTR key, LPCSTR defaultValue) {
  char value[64], first[2];
  GetProfileString("intl", key, defaultValue, value, sizeof value);
  lstrcpyn(first, value, sizeof first);
  return value[0] != '\0' && first[0] == '\0' ? ' ' : first[0];
}

std::int16_t ReadIntlNumber(LPCSTR key) {
  return static_cast<std::int16_t>(GetProfileInt("intl", key, 0));
}

void ReportRefusal(LPCSTR text) { MessageBox(mainWindow, text, nullptr, MB_OK); }

void ShowDate(HWND dialog, int field, DosDate date) {
  char text[50];
  FormatShortDate(text, static_cast<WORD>(1980 + (date >> 9)), (date >> 5) & 0x0F, date & 0x1F);
  SetDlgItemText(dialog, field, text);
}

void ShowTime(HWND dialog, int field, DosTime time) {
  char text[40];
  FormatFieldTime(text, time >> 11, (time >> 5) & 0x3F, static_cast<WORD>((time & 0x1F) * 2));
  SetDlgItemText(dialog, field, text);
}

void ShowSize(HWND dialog, int field, LONG size) {
  char text[1024];  // wsprintf's buffer; the grouped number takes at most 13 characters
  wsprintf(text, "%lu", static_cast<DWORD>(size));
  InsertThousandsSeparators(text);
  SetDlgItemText(dialog, field, text);
}

// Reads the date field FIELD into *DATE (see ReadStartDate); WHICH is "From" or "To".
WORD ReadDate(HWND dialog, int field, LPCSTR which, DosDate* date) {
  const std::int16_t order = ReadIntlNumber("iDate");
  const char separator = ReadIntlSeparator("sDate", "/");
  char text[kFieldBuffer];
  GetDlgItemText(dialog, field, text, kFieldTextLength + 1);
  WORD numbers[3] = {0, 0, 0};
  ScanFieldNumbers(text, separator, 3, numbers, nullptr);
  WORD year, month, day;
  if (order == 0) {
    month = numbers[0], day = numbers[1], year = numbers[2];
  } else if (order == 1) {
    day = numbers[0], month = numbers[1], year = numbers[2];
  } else {
    year = numbers[0], month = numbers[1], day = numbers[2];
  }
  if (year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31) {
    char message[1024];
    wsprintf(message, "Invalid %s Date.\nFormat should be %s.\nYear must be from 1980-2099.", which,
             order == 0   ? "M/D/Y"
             : order == 1 ? "D/M/Y"
                          : "Y/M/D");
    ReportRefusal(message);
    return 1;
  }
  *date = static_cast<DosDate>((year - kFirstYear) * 512 + month * 32 + day);
  ShowDate(dialog, field, *date);
  return 0;
}

// Reads the time field FIELD into *TIME (see ReadTimeRange); false when it is refused.
bool ReadTime(HWND dialog, int field, std::int16_t clock, char separator, DosTime* time) {
  constexpr char kNothingRead = 'X';
  WORD numbers[3] = {0, 0, 0};  // hours, minutes, seconds
  char mark = kNothingRead;
  char text[kFieldBuffer];
  GetDlgItemText(dialog, field, text, kFieldTextLength + 1);
  lstrcat(text, " ");  // so an entry without a mark still has a character after its last number
  ScanFieldNumbers(text, separator, 3, numbers, &mark);
  if (mark == kNothingRead) {
    ScanFieldNumbers(text, separator, 2, numbers, &mark);
    numbers[2] = 0;
  }
  WORD& hours = numbers[0];
  if (clock == 1) {
    mark = ' ';
  } else if (clock == 0) {
    if (mark == 'P' && hours < 12) hours += 12;
    if (mark == 'A' && hours == 12) hours = 0;
  }
  if (hours > 23 || numbers[1] > 59 || numbers[2] > 59 || mark == kNothingRead) return false;
  const WORD seconds = numbers[2] == 59 ? 60 : numbers[2];
  *time = static_cast<DosTime>(hours * 2048 + numbers[1] * 32 + seconds / 2);
  return true;
}

LONG ReadSize(HWND dialog, int field) {
  char text[kFieldBuffer];
  GetDlgItemText(dialog, field, text, kFieldTextLength + 1);
  StripThousandsSeparators(text);
  return ScanFieldLong(text);
}

}  // namespace

void ShowStartDate(HWND dialog) {
  ShowDate(dialog, IDC_DATE_FROM, searchCriteria.ranges.startDate);
}
void ShowEndDate(HWND dialog) { ShowDate(dialog, IDC_DATE_TO, searchCriteria.ranges.endDate); }

void ShowDateRange(HWND dialog) {
  ShowStartDate(dialog);
  ShowEndDate(dialog);
}

void ShowTimeRange(HWND dialog) {
  ShowTime(dialog, IDC_TIME_FROM, searchCriteria.ranges.startTime);
  ShowTime(dialog, IDC_TIME_TO, searchCriteria.ranges.endTime);
}

void ShowSizeRange(HWND dialog) {
  ShowSize(dialog, IDC_SIZE_FROM, searchCriteria.ranges.startSize);
  ShowSize(dialog, IDC_SIZE_TO, searchCriteria.ranges.endSize);
}

WORD ReadStartDate(HWND dialog) {
  return ReadDate(dialog, IDC_DATE_FROM, "From", &searchCriteria.ranges.startDate);
}

WORD ReadEndDate(HWND dialog) {
  return ReadDate(dialog, IDC_DATE_TO, "To", &searchCriteria.ranges.endDate);
}

WORD ReadDateRange(HWND dialog) {
  if (ReadStartDate(dialog) != 0) return 1;
  return ReadEndDate(dialog);
}

WORD ReadTimeRange(HWND dialog) {
  const std::int16_t clock = ReadIntlNumber("iTime");
  const char separator = ReadIntlSeparator("sTime", ":");
  SearchRanges& ranges = searchCriteria.ranges;
  if (!ReadTime(dialog, IDC_TIME_FROM, clock, separator, &ranges.startTime)) {
    ReportRefusal("Invalid From Time.");
    return 1;
  }
  if (!ReadTime(dialog, IDC_TIME_TO, clock, separator, &ranges.endTime)) {
    ReportRefusal("Invalid To Time.");
    return 1;
  }
  ShowTimeRange(dialog);
  return 0;
}

WORD ReadSizeRange(HWND dialog) {
  searchCriteria.ranges.startSize = ReadSize(dialog, IDC_SIZE_FROM);
  searchCriteria.ranges.endSize = ReadSize(dialog, IDC_SIZE_TO);
  ShowSizeRange(dialog);
  return 0;
}
