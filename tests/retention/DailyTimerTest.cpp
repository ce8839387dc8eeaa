/*
 * Checks the countdown to the daily reset twice over: first its text as a plain function of a
 * given local time, then the label that the component rewrites from the frozen local clock as
 * frames run.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/clock/LocalClock.h"
#include "platform/ui/TextLabel.h"
#include "retention/DailyTimer.h"

namespace korvex::test {
namespace {

TEST(DailyTimerCountdown, ShowsTheWholeHoursMinutesAndSecondsLeftUntilLocalMidnight) {
    struct Case {
        LocalDateTime now;
        const char* text;
    };
    for (const Case& c : {
             // At midnight sharp the text reads 00:00:00, not 24:00:00, and one second later
             // 23:59:59. Fractions are cut, not rounded: 12:34:56.789 leaves 11:25:03.211 and
             // shows 11:25:03.
             Case{LocalDateTime::At(2027, 3, 7, 0, 0, 0), "Dailies reset in 00:00:00"},
             Case{LocalDateTime::At(2027, 3, 7, 0, 0, 1), "Dailies reset in 23:59:59"},
             Case{LocalDateTime::At(2027, 3, 7, 0, 0, 0, 500), "Dailies reset in 23:59:59"},
             Case{LocalDateTime::At(2027, 3, 7, 12, 34, 56, 789), "Dailies reset in 11:25:03"},
             Case{LocalDateTime::At(2027, 3, 7, 23, 59, 59), "Dailies reset in 00:00:01"},
             Case{LocalDateTime::At(2027, 3, 7, 23, 59, 59, 999), "Dailies reset in 00:00:00"},
         })
        EXPECT_EQ(DailyTimer::CountdownText(c.now), c.text)
            << c.now.hour << ":" << c.now.minute << ":" << c.now.second;
}

class DailyTimerLabel : public EngineFixture {};

TEST_F(DailyTimerLabel, FollowsTheLocalClockEveryFrameAcrossMidnight) {
    LocalClock::Get().Freeze(LocalDateTime::At(2027, 3, 7, 23, 59, 58));
    GameObject* panel = GameObject::Create("Panel");
    auto* timer = panel->AddComponent<DailyTimer>();
    timer->timeTillReset = GameObject::Create("Countdown", &panel->transform)->AddComponent<TextLabel>();
    Frames(1);
    EXPECT_EQ(timer->timeTillReset->Text(), "Dailies reset in 00:00:02");
    // Advance counts in milliseconds, so 2000 moves 23:59:58 exactly onto midnight; the further
    // 1000 below lands one second into the new day.
    LocalClock::Get().Advance(2000);
    Frames(1);
    EXPECT_EQ(timer->timeTillReset->Text(), "Dailies reset in 00:00:00");
    LocalClock::Get().Advance(1000);
    Frames(1);
    EXPECT_EQ(timer->timeTillReset->Text(), "Dailies reset in 23:59:59");
}

}  // namespace
}  // namespace korvex::test
