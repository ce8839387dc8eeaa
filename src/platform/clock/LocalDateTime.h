#pragma once
#include <cstdint>
#include <string>

namespace korvex {

/// A date and wall-clock time in the local time zone, to the millisecond. Arithmetic runs on the wall
/// clock (a local day always has 86,400 s), which is what "time left until midnight" means to a player.
struct LocalDateTime {
    int year = 1970;
    int month = 1;        // 1..12
    int day = 1;          // 1..31, valid for the month
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999

    static constexpr int64_t kMillisecondsPerDay = int64_t{86'400'000};

    /// A valid date and time; asserts on a field out of its range.
    static LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
    bool IsValid() const;

    /// "MM/dd/yyyy", e.g. "03/07/2027".
    std::string DateText() const;
    /// hour × 3600 + minute × 60 + second (milliseconds dropped).
    int SecondOfDay() const;
    /// Milliseconds since 1970-01-01 00:00:00.000 on the local wall clock.
    int64_t WallMilliseconds() const;
    static LocalDateTime FromWallMilliseconds(int64_t wallMilliseconds);
    /// This time moved by `milliseconds` (either sign), across days, months and years as needed.
    LocalDateTime Plus(int64_t milliseconds) const;
    /// Milliseconds from this time to the next local midnight: 86,400,000 at midnight itself.
    int64_t MillisecondsUntilNextMidnight() const;

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace korvex
