/*
 * Tells the local time from a frozen moment or the system clock, and passes each Now() reading
 * through the tap when one is set. The single instance registers an Engine reset hook on
 * construction, which clears both the frozen moment and the tap.
 */
#include "platform/clock/LocalClock.h"

#include <chrono>
#include <ctime>

#include "platform/Assert.h"
#include "platform/Engine.h"

namespace korvex {

LocalClock& LocalClock::Get() {
    static LocalClock clock;
    return clock;
}

LocalClock::LocalClock() {
    Engine::Get().AddResetHook([this] {
        UseSystemTime();
        tap = nullptr;
    });
}

LocalDateTime LocalClock::Now() const {
    const LocalDateTime now = frozen ? *frozen : SystemNow();
    // The tap's result is returned, not stored: the next reading starts again from the frozen or
    // system time.
    return tap ? tap(now) : now;
}

void LocalClock::Freeze(const LocalDateTime& time) {
    KORVEX_ASSERT(time.IsValid(), "LocalClock::Freeze: the time is not a valid date and time");
    frozen = time;
}

void LocalClock::Advance(int64_t milliseconds) {
    KORVEX_ASSERT(frozen.has_value(),
                  "LocalClock::Advance: only a frozen clock can be moved; call Freeze first");
    // Keeps an empty optional from being dereferenced if execution goes on after the assert.
    if (frozen) frozen = frozen->Plus(milliseconds);
}

void LocalClock::UseSystemTime() { frozen.reset(); }

LocalDateTime LocalClock::SystemNow() {
    // localtime_r reads the zone from TZ and /etc/localtime, as the rest of the system does.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    LocalDateTime time;
    // tm counts years from 1900 and months from 0: March 2027 arrives as 127 and 2.
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    time.second = parts.tm_sec < 60 ? parts.tm_sec : 59;  // a leap second reads as the one before it
    // % keeps the sign, so a count before 1970 is shifted into 0..999: -250 gives 750.
    time.millisecond = static_cast<int>(((sinceEpoch % 1000) + 1000) % 1000);
    return time;
}

}  // namespace korvex
