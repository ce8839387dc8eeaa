#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock/LocalDateTime.h"

namespace korvex {

/// What the player or a script asked for on the command line.
struct LaunchOptions {
    bool headless = false;
    /// Frames to run, 1 or more; 0 (not given) means until the window closes. Headless runs need a count.
    int frames = 0;
    uint64_t seed = 1;
    /// Write a PNG of the last frame here and exit.
    std::string screenshotPath;
    /// Record --frames frames into this folder (PNG frames, audio.wav, clip.mp4 with ffmpeg) and exit.
    std::string recordFolder;
    /// Headless only: mix the game's sound and write it here (stereo .wav) with a per-frame log beside it.
    std::string soundCapturePath;
    bool creative = false;
    /// With --creative: the console window starts open (for a screenshot of it).
    bool consoleOpen = false;
    /// --set texts "PATH/Entry=VALUE" in the order given; checked against the console's menu by
    /// CheckStaging before the game starts.
    std::vector<std::string> sets;
    /// --action texts "PATH/Action", run after the level has loaded.
    std::vector<std::string> actions;
    /// The built-in driver plays.
    bool autopilot = false;
    /// The player-like driver plays (wandering drags, short trips, human reading times).
    bool playerBot = false;
    /// Headless only: play on a store in memory, neither reading nor locking the data folder.
    bool noSave = false;
    bool showHelp = false;
    bool showVersion = false;
    /// Headless only: launches played one after another on the same save, each of `frames` frames
    /// and ended as a player quits (scenes torn down, save closed), 1 or more.
    int launches = 1;
    /// With --launches: minutes the local clock moves forward between launches, 0 or more; -1 (not
    /// given) leaves the clock on the system's time.
    int awayMinutes = -1;
    /// Window size in points from --window WxH; 0 x 0 lets the window fit the screen.
    int windowWidth = 0;
    int windowHeight = 0;
    /// Write everything the session reads from outside into this file (an input tape).
    std::string recordInputsPath;
    /// Play the session recorded in this input tape instead of live input; headless with --headless.
    std::string replayPath;
    /// Headless only: the local clock starts at this moment and follows game time; unset, the
    /// system's clock (or 09:00 today with --away-minutes).
    std::optional<LocalDateTime> clockStart;
    /// For tests of the crash notes: "KIND:FRAME" crashes on purpose at that frame, KIND one of
    /// assert, signal, exception.
    std::string testCrash;
};

/// Parses argv; an unknown or repeated flag, a bad number or a combination that cannot run gives an
/// error text instead. Nothing is touched on disk.
struct ParsedCommandLine {
    std::optional<LaunchOptions> options;
    std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();
/// Where the save and the log live for this user, from the environment (printed after UsageText by --help).
std::string WhereFilesLiveText();

}  // namespace korvex
