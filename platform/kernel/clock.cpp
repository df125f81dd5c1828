// The calendar clock: the host's, or a stopped one set by $TRAWLER_CLOCK or automation.
#include "platform/kernel/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "platform/kernel/kernel_state.h"
#include "platform/win16.h"

namespace {

// Supplies calendar time in seconds, either from the host clock plus an offset or from a fixed
// value, and packs such times into DOS date and time words. One shared ClockState holds the mode.
// Reading, setting and advancing the clock first run InitialiseClock, which looks at TRAWLER_CLOCK
// once, so a later setting wins over the environment. ResetCalendarClock clears the state, and the
// next use reads the environment again.
struct ClockState {
  bool initialised = false;
  std::optional<std::int64_t> stoppedAt;  // set: the clock stands still here
  std::int64_t offset = 0;                // added to the host clock while it runs
};

ClockState clockState;

void InitialiseClock() {
  if (clockState.initialised) return;
  clockState = ClockState();
  clockState.initialised = true;
  if (const char* fixed = std::getenv("TRAWLER_CLOCK")) {
    // A value that cannot be parsed leaves stoppedAt empty, so the clock simply runs.
    clockState.stoppedAt = platform::ParseIsoLocalTime(fixed);
  }
}

bool ReadNumber(std::string_view text, size_t at, size_t digits, int& value) {
  // The length is checked before any character is read. Signs and spaces are refused, and after a
  // failure value may hold a partial number.
  if (at + digits > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table directly.
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

namespace platform {

std::optional<std::int64_t> ParseIsoLocalTime(std::string_view text) {
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
      !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day)) {
    return std::nullopt;
  }
  // Only lengths 10, 16 and 19 pass: "2024-02-29", "2024-02-29T08:30" and "2024-02-29T08:30:15".
  if (text.size() > 10) {
    if ((text[10] != 'T' && text[10] != ' ') || text.size() < 16 || text[13] != ':' ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute)) {
      return std::nullopt;
    }
    if (text.size() > 16 && (text.size() != 19 || text[16] != ':' ||
                             !ReadNumber(text, 17, 2, second))) {
      return std::nullopt;
    }
  }
  // The month is checked before DaysInMonth is called, which keeps its table index in range.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  std::tm local = {};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime decide whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

void SetCalendarClock(std::int64_t seconds) {
  InitialiseClock();
  clockState.stoppedAt = seconds;
}

void AdvanceCalendarClock(std::int64_t seconds) {
  InitialiseClock();
  // A stopped clock jumps and stays stopped; a running one keeps running with a larger or smaller
  // offset.
  if (clockState.stoppedAt) {
    *clockState.stoppedAt += seconds;
  } else {
    clockState.offset += seconds;
  }
}

void ResetCalendarClock() { clockState = ClockState(); }

}  // namespace platform

LONG GetCalendarTime(void) {
  InitialiseClock();
  std::int64_t seconds = clockState.stoppedAt
                             ? *clockState.stoppedAt
                             : static_cast<std::int64_t>(std::time(nullptr)) + clockState.offset;
  // LONG holds seconds up to January 2038; later times stay at its largest value.
  if (seconds > std::numeric_limits<LONG>::max()) return std::numeric_limits<LONG>::max();
  // Times before 1970 are reported as 0.
  if (seconds < 0) return 0;
  return static_cast<LONG>(seconds);
}

void CalendarToDosDateTime(LONG seconds, WORD* dosDate, WORD* dosTime) {
  std::time_t when = seconds;
  std::tm local = {};
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  // If the conversion fails, the DOS epoch set above, 1 January 1980, is used.
  if (localtime_r(&when, &local) != nullptr) {
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
  }
  // A LONG ends in 2038, long before the DOS range does; only its start needs a clamp.
  if (year < 1980) year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  if (second > 59) second = 59;  // a leap second
  // Either output may be null and is then skipped. The day takes the low 5 bits, the month the
  // next 4 and the year the rest: 29 February 2024 is 44 * 512 + 2 * 32 + 29 = 22621.
  if (dosDate != nullptr) {
    *dosDate = static_cast<WORD>((year - 1980) * 512 + month * 32 + day);
  }
  // Seconds are stored in steps of two to fit 5 bits: 13:45:31 becomes 26624 + 1440 + 15 = 28079,
  // which reads back as 13:45:30.
  if (dosTime != nullptr) *dosTime = static_cast<WORD>(hour * 2048 + minute * 32 + second / 2);
}
