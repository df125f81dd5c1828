// The calendar clock and DOS date and time conversion.
#include "platform/kernel/clock.h"

#include "platform/win16.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

// zone_ is initialised before the constructor's body runs, so tzset reads the UTC setting. The
// tests rely on this: their expected seconds are those of UTC, whatever zone the host is in.
class ClockTest : public KernelTest {
 protected:
  ClockTest() : zone_("TZ", "UTC") { tzset(); }
  ~ClockTest() override { tzset(); }
  ScopedEnv zone_;
};

TEST_F(ClockTest, ParsesIsoLocalTimes) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> expected;
  } cases[] = {
      {"2026-05-01T09:30:00", 1777627800},
      {"2026-05-01 09:30", 1777627800},
      {"2026-05-01", 1777593600},
      {"2024-02-29T23:59:59", 1709251199},
      {"2023-02-29", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-05-01T24:00", std::nullopt},
      {"2026-05-01T09:30:00Z", std::nullopt},
      {"2026-5-1", std::nullopt},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
  };
  // The date alone means midnight: 1777593600 plus 34200 seconds (9.5 hours) gives the 09:30
  // value. February 29 passes only in a leap year, and hour 24, a zone suffix or unpadded fields
  // give no value.
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ParseIsoLocalTime(c.text), c.expected) << c.text;
  }
}

TEST_F(ClockTest, EnvironmentStopsTheClockAndAutomationMovesIt) {
  ScopedEnv clock("TRAWLER_CLOCK", "2026-05-01T09:30:00");
  // The variable is changed after the fixture was set up, so the platform is reset to take it up.
  platform::ResetPlatformForTests();
  EXPECT_EQ(GetCalendarTime(), 1777627800);
  EXPECT_EQ(GetCalendarTime(), 1777627800);
  platform::AdvanceCalendarClock(90);
  EXPECT_EQ(GetCalendarTime(), 1777627890);
  platform::SetCalendarClock(1000);
  EXPECT_EQ(GetCalendarTime(), 1000);

  ScopedEnv broken("TRAWLER_CLOCK", "not a time");
  platform::ResetPlatformForTests();
  // Sampled before the clock is read, which makes it a firm lower bound; the 5 seconds allow for a
  // slow run.
  LONG before = static_cast<LONG>(time(nullptr));
  platform::AdvanceCalendarClock(3600);  // a running clock runs an hour ahead
  LONG now = GetCalendarTime();
  EXPECT_GE(now, before + 3600);
  EXPECT_LE(now, before + 3600 + 5);
}

TEST_F(ClockTest, ConvertsToDosDateAndTime) {
  struct Case {
    LONG seconds;
    WORD date;
    WORD time;
  } cases[] = {
      {1777627800, (2026 - 1980) * 512 + 5 * 32 + 1, 9 * 2048 + 30 * 32},
      {1777627801, (2026 - 1980) * 512 + 5 * 32 + 1, 9 * 2048 + 30 * 32},  // odd second rounds down
      {315532800, 1 * 32 + 1, 0},                                       // 1980-01-01
      {0, 1 * 32 + 1, 0},                                               // before 1980: clamped
      {-5, 1 * 32 + 1, 0},
      {2147483647, (2038 - 1980) * 512 + 1 * 32 + 19, 3 * 2048 + 14 * 32 + 3},
  };
  // Dates pack as (year - 1980) * 512 + month * 32 + day, times as hour * 2048 + minute * 32 +
  // second / 2. The largest LONG is 2038-01-19 03:14:07, whose 7 seconds are stored as 3.
  for (const Case& c : cases) {
    WORD date = 0, time = 0;
    CalendarToDosDateTime(c.seconds, &date, &time);
    EXPECT_EQ(date, c.date) << c.seconds;
    EXPECT_EQ(time, c.time) << c.seconds;
  }
}

}  // namespace
}  // namespace trawltest
