#include "app/LaunchSeries.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <cstdio>

#include "app/GameServices.h"
#include "app/HeadlessLoop.h"
#include "app/QuitSignals.h"
#include "app/RunStats.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/clock/LocalClock.h"

namespace korvex {

namespace {

constexpr int64_t kMillisecondsPerMinute = 60'000;
constexpr int kStartHour = 9;  // a run with time away starts at 09:00 today, whenever it is run

/// The local clock of a run with time away or a given start: set at the run's start to the given
/// moment, else to 09:00 of today's date, so the same seed plays the same run at any hour (a day's
/// launches stay clear of midnight); moved on by each frame's game time, and by the time away
/// between launches.
class AwayClock {
public:
    AwayClock(int awayMinutes, const std::optional<LocalDateTime>& start)
        : away(awayMinutes), now(start ? *start : StartOfRun()) {}
    /// Puts the clock in place for a launch (after Engine::Reset, which frees it).
    void StartLaunch() {
        LocalClock::Get().Freeze(now);
        Engine::Get().AddHook(FramePhase::Input, [this] { Follow(Time::UnscaledDeltaTime()); });
    }
    /// The game was quit: the time away passes before the next launch.
    void QuitLaunch() { now = now.Plus(int64_t{away} * kMillisecondsPerMinute); }

private:
    static LocalDateTime StartOfRun() {
        const LocalDateTime today = LocalClock::SystemNow();
        return LocalDateTime::At(today.year, today.month, today.day, kStartHour);
    }
    void Follow(float seconds) {
        carried += static_cast<double>(seconds) * 1000.0;
        const auto whole = static_cast<int64_t>(carried);
        carried -= static_cast<double>(whole);
        if (whole == 0) return;
        LocalClock::Get().Advance(whole);
        now = LocalClock::Get().Now();
    }

    int away;
    LocalDateTime now;
    double carried = 0.0;  // milliseconds of game time not yet on the clock
};

/// Quits as a player does: the game's quit handlers record the quit, then everything goes.
void Quit() {
    Engine::Get().QuitApplication();
    Engine::Reset();
}

/// Starts the game again as a new process would: fresh cells and engine, the save read again.
void Relaunch(const LaunchOptions& options, int launch) {
    CellStores::ResetAll();
    GameCells::Get().Reload();
    GameServices::Relaunch();
    Random::Seed(options.seed + static_cast<uint64_t>(launch));
    GameContent::Install();
    RunStats::Get().BeginNextLaunch();
}

}  // namespace

std::string LaunchSeries::Run(const LaunchOptions& options, const StartScenes& startScenes,
                             SoundCapture* capture) {
    const bool away = options.awayMinutes >= 0 || options.clockStart.has_value();
    AwayClock clock(std::max(options.awayMinutes, 0), options.clockStart);
    std::string summary;
    for (int launch = 0; launch < options.launches; ++launch) {
        if (launch > 0) Relaunch(options, launch);
        if (away) clock.StartLaunch();
        startScenes();
        summary = HeadlessLoop::Run(options.frames, capture);
        if (options.launches > 1) {
            std::printf("launch %d/%d: %s\n", launch + 1, options.launches, summary.c_str());
            std::fflush(stdout);  // a script follows a long run launch by launch
        }
        Quit();
        if (away) clock.QuitLaunch();
        if (QuitSignals::Requested()) break;
    }
    return summary;
}

}  // namespace korvex
