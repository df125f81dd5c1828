// The calendar clock as automation sees it. Internal to the platform: the automation script's
// "clock" and "advance" commands call these.
#ifndef TRAWL_PLATFORM_KERNEL_CLOCK_H
#define TRAWL_PLATFORM_KERNEL_CLOCK_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Reads an ISO local date-time: "YYYY-MM-DD", optionally followed by 'T' or a space and "hh:mm"
// or "hh:mm:ss". Returns the calendar seconds (UTC) of that local time, or nullopt when TEXT is
// malformed or names an impossible date or time.
std::optional<std::int64_t> ParseIsoLocalTime(std::string_view text);

// Stops the clock at SECONDS: GetCalendarTime returns it until the clock is set or advanced again.
void SetCalendarClock(std::int64_t seconds);

// Moves the clock forward by SECONDS (backward when negative). A running clock keeps running,
// that much ahead; a stopped clock stays stopped at the new time.
void AdvanceCalendarClock(std::int64_t seconds);

}  // namespace platform

#endif
