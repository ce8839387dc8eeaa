/*
 * Works the countdown out afresh from the local clock on each update and writes it to a label,
 * carrying no remaining time from one frame to the next.
 */
#include "retention/DailyTimer.h"

#include <cstdio>

#include "platform/ReferenceCheck.h"
#include "platform/clock/LocalClock.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

void DailyTimer::Update() {
    if (timeTillReset) timeTillReset->SetText(CountdownText(LocalClock::Get().Now()));
}

std::string DailyTimer::CountdownText(const LocalDateTime& now) {
    // Integer division drops the fraction: 3,725,900 ms becomes 3725 s, which splits into 1 hour,
    // 2 minutes and 5 seconds and reads 01:02:05.
    const long long left = now.MillisecondsUntilNextMidnight() / 1000;
    // The hours are those of the remainder below a whole day, so midnight itself shows 00:00:00.
    const int hours = static_cast<int>((left / 3600) % 24);
    const int minutes = static_cast<int>((left / 60) % 60);
    const int seconds = static_cast<int>(left % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
    return std::string("Dailies reset in ") + text;
}

void DailyTimer::RequiredReferences(ReferenceCheck& check) const {
    check.Require("timeTillReset", timeTillReset);
}

}  // namespace korvex
