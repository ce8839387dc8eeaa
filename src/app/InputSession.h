#pragma once
#include <memory>

#include "app/CommandLine.h"
#include "app/InputRecorder.h"
#include "app/InputReplay.h"

namespace korvex {

/// A launch's input recording or replay, and the crash notes around it.
class InputSession {
public:
    /// Names of the drivers' objects, which a replay's stand-in takes over.
    static constexpr const char* kAutopilotName = "Autopilot";
    static constexpr const char* kPlayerBotName = "Player Bot";

    /// For --replay: reads the recording and gives the options it was made with, headless when
    /// `given` asks for it; false, with one line on stderr, when it cannot be replayed.
    static bool LoadReplay(const LaunchOptions& given, LaunchOptions& options, std::unique_ptr<InputReplay>& replay);
    /// After the store is open: records into --record-inputs, else into the data folder's session
    /// recording (none without a folder or over a series of launches), and installs the crash notes. A replay records nothing; its
    /// crash note goes to stderr.
    static std::unique_ptr<InputRecorder> Start(const LaunchOptions& options, bool replaying);
    /// The session ended without a crash: the recording is finished (the session's own removed) and
    /// the crash notes taken down. False, with one line, when the asked-for recording failed.
    static bool Finish(std::unique_ptr<InputRecorder>& recorder, const LaunchOptions& options);
};

}  // namespace korvex
