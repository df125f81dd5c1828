// Times of day: FormatFieldTime and FormatListTime.
#include "locale/intl.h"

namespace {

// The hours, seconds and mark a time is written with: on the 12-hour clock the hours 0 to 11
// give the mark A and 12 and later lose 12 and give P, and an hour of 0 is shown as 12; on the
// 24-hour clock the mark is a space. Seconds of 60 (the end of the default time range) are 59.
struct ShownTime {
  unsigned hours;
  unsigned seconds;
  char mark;
};

ShownTime ShowTime(WORD hours, WORD seconds) {
  ShownTime shown{hours, seconds == 60 ? 59u : seconds, ' '};
  if (intlSettings.timeStyle == 0) {
    if (shown.hours > 11) {
      shown.hours -= 12;
      shown.mark = 'P';
    } else {
      shown.mark = 'A';
    }
    if (shown.hours == 0) shown.hours = 12;
  }
  return shown;
}

}  // namespace

void FormatFieldTime(LPSTR out, WORD hours, WORD minutes, WORD seconds) {
  const ShownTime shown = ShowTime(hours, seconds);
  wsprintf(out, intlSettings.fieldTimeFormat, shown.hours, intlSettings.timeSeparator,
           static_cast<unsigned>(minutes), intlSettings.timeSeparator, shown.seconds, shown.mark);
}

void FormatListTime(LPSTR out, WORD hours, WORD minutes, WORD seconds) {
  const ShownTime shown = ShowTime(hours, seconds);
  LPCSTR mark = shown.mark == 'A' ? intlSettings.morningMark : intlSettings.afternoonMark;
  wsprintf(out, intlSettings.listTimeFormat, shown.hours, intlSettings.timeSeparator,
           static_cast<unsigned>(minutes), intlSettings.timeSeparator, shown.seconds, mark);
}
