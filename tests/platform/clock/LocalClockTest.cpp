/*
 * Checks local date arithmetic first, then the clock service that supplies the current local time.
 * LocalDateTime turns its fields into a count of milliseconds and back, which is how carries
 * across days and years are tested. The service tests run inside the engine fixture, with the
 * clock either frozen at a chosen moment or following the system, where the time zone matters.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "platform/clock/LocalClock.h"

namespace korvex::test {
namespace {

TEST(LocalDateTimeText, IsTheDateAsMonthDayYearWithLeadingZeros) {
    EXPECT_EQ(LocalDateTime::At(2027, 3, 7).DateText(), "03/07/2027");
    EXPECT_EQ(LocalDateTime::At(2031, 12, 25, 23, 59, 59).DateText(), "12/25/2031");
    // The year is padded to four digits, so 987 becomes 0987.
    EXPECT_EQ(LocalDateTime::At(987, 1, 1).DateText(), "01/01/0987");
}

TEST(LocalDateTimeArithmetic, CarriesAcrossDaysMonthsLeapDaysAndYears) {
    struct Case {
        LocalDateTime from;
        int64_t milliseconds;
        LocalDateTime to;
    };
    constexpr int64_t kDay = LocalDateTime::kMillisecondsPerDay;
    // The cases cover a step in each direction over midnight, February in a leap year and in a
    // common one, the turn of the year, and a moment before 1970, where the count goes negative.
    for (const Case& c : {
             Case{LocalDateTime::At(2027, 3, 7, 23, 59, 59), 1000, LocalDateTime::At(2027, 3, 8)},
             Case{LocalDateTime::At(2027, 3, 8), -1, LocalDateTime::At(2027, 3, 7, 23, 59, 59, 999)},
             Case{LocalDateTime::At(2028, 2, 28, 12), kDay, LocalDateTime::At(2028, 2, 29, 12)},
             Case{LocalDateTime::At(2027, 2, 28, 12), kDay, LocalDateTime::At(2027, 3, 1, 12)},
             Case{LocalDateTime::At(2027, 12, 31, 23, 30), 3600 * 1000, LocalDateTime::At(2028, 1, 1, 0, 30)},
             Case{LocalDateTime::At(1970, 1, 1), -1000, LocalDateTime::At(1969, 12, 31, 23, 59, 59)},
         }) {
        EXPECT_EQ(c.from.Plus(c.milliseconds), c.to) << c.to.DateText() << " " << c.to.SecondOfDay();
        // The difference between the two moments must give back the milliseconds that were added.
        EXPECT_EQ(c.to.WallMilliseconds() - c.from.WallMilliseconds(), c.milliseconds);
    }
}

TEST(LocalDateTimeArithmetic, MidnightIsAWholeDayFromTheNextOne) {
    // Midnight itself counts as the start of its day, so the answer is a full day and not zero.
    EXPECT_EQ(LocalDateTime::At(2027, 3, 7).MillisecondsUntilNextMidnight(),
              LocalDateTime::kMillisecondsPerDay);
    EXPECT_EQ(LocalDateTime::At(2027, 3, 7, 23, 59, 59, 999).MillisecondsUntilNextMidnight(), 1);
}

TEST(LocalDateTimeValidity, RejectsFieldsOutsideTheirRange) {
    EXPECT_TRUE(LocalDateTime::At(2028, 2, 29).IsValid());
    // These are filled in field by field, each with a single field out of range, such as February
    // 29 in a common year or hour 24.
    for (LocalDateTime bad :
         {LocalDateTime{2027, 2, 29}, LocalDateTime{2027, 13, 1}, LocalDateTime{2027, 0, 1},
          LocalDateTime{2027, 4, 31}, LocalDateTime{2027, 1, 1, 24}, LocalDateTime{2027, 1, 1, 0, 60},
          LocalDateTime{2027, 1, 1, 0, 0, -1}, LocalDateTime{2027, 1, 1, 0, 0, 0, 1000}})
        EXPECT_FALSE(bad.IsValid()) << bad.DateText();
}

class LocalClockService : public EngineFixture {};

TEST_F(LocalClockService, AFrozenClockShowsItsMomentAndMovesOnlyWhenAdvanced) {
    LocalClock& clock = LocalClock::Get();
    clock.Freeze(LocalDateTime::At(2027, 3, 7, 23, 59, 59));
    // Running frames must not move a frozen clock.
    Frames(30);
    EXPECT_EQ(clock.Now(), LocalDateTime::At(2027, 3, 7, 23, 59, 59));
    // 1500 ms from 23:59:59 passes midnight after one second and leaves 500 ms in the next day.
    clock.Advance(1500);
    EXPECT_EQ(clock.Now(), LocalDateTime::At(2027, 3, 8, 0, 0, 0, 500));
}

TEST_F(LocalClockService, AnEngineResetPutsItBackOnTheSystemClock) {
    LocalClock::Get().Freeze(LocalDateTime::At(1999, 12, 31));
    Engine::Reset();
    EXPECT_FALSE(LocalClock::Get().IsFrozen());
    EXPECT_NE(LocalClock::Get().Now().year, 1999);
}

TEST_F(LocalClockService, AdvancingTheSystemClockIsAMistake) {
    // Collects the assert raised by the next call so that it can be counted.
    CapturedAsserts asserts;
    LocalClock::Get().Advance(1000);
    EXPECT_EQ(asserts.Count(), 1);
}

// Sets TZ for the test's duration, so the system reading can be checked against a known offset.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // that getenv returned.
        if (const char* old = getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    ~ZoneOverride() {
        // A variable that was not set before is removed again, which differs from setting it to an
        // empty text.
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST_F(LocalClockService, TheSystemReadingIsTheWallClockOfTheLocalZone) {
    ZoneOverride zone("KVX-3");  // POSIX form: three hours east of UTC, no daylight saving
    // System clock time does not depend on TZ, so it serves as the fixed side of the comparison.
    const auto utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const LocalDateTime local = LocalClock::Get().Now();
    EXPECT_TRUE(local.IsValid());
    // Both counts start in 1970, one in local time and one in UTC, so their difference is the
    // zone's offset, here 10,800,000 ms.
    const int64_t offset = local.WallMilliseconds() - utcMs;
    constexpr int64_t kThreeHours = 3 * 3600 * 1000;
    EXPECT_GE(offset, kThreeHours - 2000);  // the two readings are taken a moment apart
    EXPECT_LE(offset, kThreeHours + 2000);
}

}  // namespace
}  // namespace korvex::test
