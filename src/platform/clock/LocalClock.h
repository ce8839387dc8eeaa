#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock/LocalDateTime.h"

namespace korvex {

/// The local calendar clock: today's date and the time of day in the player's time zone. An engine
/// service; tests freeze it at a chosen moment and move it by hand, so they can cross midnight.
/// `Engine::Reset` puts it back on the system clock.
class LocalClock {
public:
    static LocalClock& Get();

    /// The frozen moment when set, else the system's local time.
    LocalDateTime Now() const;

    /// Freezes the clock at `time` (which must be valid) until `Advance`, `UseSystemTime` or a reset.
    void Freeze(const LocalDateTime& time);
    /// Moves a frozen clock by `milliseconds` (either sign). Asserts when the clock is not frozen.
    void Advance(int64_t milliseconds);
    void UseSystemTime();
    bool IsFrozen() const { return frozen.has_value(); }

    /// The system's local time, whatever the clock shows.
    static LocalDateTime SystemNow();

    /// Every reading of Now() passes through `tap`: it may note it (a recording) or replace it (a
    /// replay). Empty to remove; a reset removes it too.
    void SetTap(std::function<LocalDateTime(const LocalDateTime&)> readingTap) { tap = std::move(readingTap); }

private:
    LocalClock();
    std::optional<LocalDateTime> frozen;
    std::function<LocalDateTime(const LocalDateTime&)> tap;
};

}  // namespace korvex
