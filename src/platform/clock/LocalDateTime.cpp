/*
 * Converts between calendar fields and a single count of wall-clock milliseconds, so that moving a
 * time is plain integer addition. Plus goes through WallMilliseconds and back through
 * FromWallMilliseconds, which carries over days, months and years. No time zone or daylight-saving
 * rule enters into it.
 */
#include "platform/clock/LocalDateTime.h"

#include <chrono>
#include <cstdio>

#include "platform/Assert.h"

namespace korvex {

namespace {
using std::chrono::days;
using std::chrono::sys_days;

// Rounds toward negative infinity, where C++ division rounds toward zero: -1 ms belongs to day -1,
// not day 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}
}  // namespace

LocalDateTime LocalDateTime::At(int year, int month, int day, int hour, int minute, int second,
                                int millisecond) {
    LocalDateTime time{year, month, day, hour, minute, second, millisecond};
    KORVEX_ASSERT(time.IsValid(), "LocalDateTime::At: a field is out of its range (" + time.DateText() + ")");
    return time;
}

bool LocalDateTime::IsValid() const {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // `date.ok()` checks the day against the month and leap year: February 29 passes in 2028 and
    // fails in 2027.
    return month >= 1 && day >= 1 && date.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

std::string LocalDateTime::DateText() const {
    char text[32];
    // Prints the fields unchecked, because At also uses this text to report a rejected date.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    return text;
}

int LocalDateTime::SecondOfDay() const { return hour * 3600 + minute * 60 + second; }

int64_t LocalDateTime::WallMilliseconds() const {
    // sys_days serves only as a day counter here, with the local date taken as it stands. January
    // 2, 1970 at 00:00:00.005 gives 86,400,005.
    const sys_days date{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day))};
    const int64_t dayNumber = date.time_since_epoch().count();
    return dayNumber * kMillisecondsPerDay + int64_t{SecondOfDay()} * 1000 + millisecond;
}

LocalDateTime LocalDateTime::FromWallMilliseconds(int64_t wallMilliseconds) {
    const int64_t dayNumber = FloorDiv(wallMilliseconds, kMillisecondsPerDay);
    // The floored day keeps this within 0..86,399,999 for times before 1970 too: -1 ms leaves
    // 86,399,999, which is 23:59:59.999 on December 31, 1969.
    int64_t ofDay = wallMilliseconds - dayNumber * kMillisecondsPerDay;
    const std::chrono::year_month_day date{sys_days{days{dayNumber}}};
    LocalDateTime time;
    time.year = static_cast<int>(date.year());
    time.month = static_cast<int>(static_cast<unsigned>(date.month()));
    time.day = static_cast<int>(static_cast<unsigned>(date.day()));
    time.millisecond = static_cast<int>(ofDay % 1000);
    ofDay /= 1000;
    time.second = static_cast<int>(ofDay % 60);
    time.minute = static_cast<int>((ofDay / 60) % 60);
    time.hour = static_cast<int>(ofDay / 3600);
    return time;
}

LocalDateTime LocalDateTime::Plus(int64_t milliseconds) const {
    return FromWallMilliseconds(WallMilliseconds() + milliseconds);
}

int64_t LocalDateTime::MillisecondsUntilNextMidnight() const {
    return kMillisecondsPerDay - (int64_t{SecondOfDay()} * 1000 + millisecond);
}

}  // namespace korvex
