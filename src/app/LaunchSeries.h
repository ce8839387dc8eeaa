#pragma once
#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace korvex {

class SoundCapture;

/// Plays a headless run's launches on one save, as a player who quits and comes back: each launch
/// runs `frames` frames at the fixed frame time, then the game is quit as a player quits it (the quit
/// handlers run, the scenes are torn down, the save is closed) and, while launches are left, started
/// again on the same data folder, seeded with the run's seed plus the launch's number from 0. With
/// `awayMinutes` given, the local clock starts at 09:00 today, follows game time during a launch and
/// jumps that many minutes between launches, so the offline earnings of the time away are paid.
class LaunchSeries {
public:
    /// Puts a launch's scenes and drivers in place once the engine and services are ready.
    using StartScenes = std::function<void()>;

    /// Runs `options.launches` launches on the services the caller started; `startScenes` puts each
    /// launch's scenes in place. With more than one launch, prints "launch I/N: " and the summary line at the end of each.
    /// Returns the summary line of the last launch's end.
    static std::string Run(const LaunchOptions& options, const StartScenes& startScenes,
                           SoundCapture* capture = nullptr);
};

}  // namespace korvex
