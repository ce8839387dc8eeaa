#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace korvex {

class InputRecorder;

/// What a crash leaves for a bug report. On an assertion, a fatal signal (SIGSEGV, SIGABRT, SIGFPE,
/// SIGILL, SIGBUS) or an uncaught exception the game writes a crash note beside the save: version,
/// seed, frame, the reason, the last log lines and the stack with its symbols; the session's input
/// recording is kept beside it, to replay the crash. The next start says where they are, once.
/// Quit signals are not crashes and are not handled here.
class CrashNotes {
public:
    /// The running session's input recording in the data folder; removed when the session ends well.
    static constexpr std::string_view kSessionTapeName = "session.inputs";
    /// Names the last crash's note and recording until a start has said so.
    static constexpr std::string_view kUnreportedName = "crash-unreported";
    static constexpr int kLogLines = 30;  // last log lines a note keeps

    /// Installs the handlers. `folder` is the data folder, empty when the session keeps nothing (the
    /// note then goes to stderr only); `recorder` is the session's, or null; `tapeIsTheSessions`
    /// when its file is the session's own, kept under the note's name on a crash (a file the player
    /// named stays where it is).
    static void Install(const std::filesystem::path& folder, uint64_t seed, InputRecorder* recorder,
                        bool tapeIsTheSessions);
    /// Takes the handlers down (the session ended without a crash).
    static void Uninstall();
    /// At a start: an unreported crash of an earlier session is named in one line, once.
    static void ReportEarlierCrash(const std::filesystem::path& folder);
    /// For tests: "KIND:FRAME" crashes on purpose when that frame runs (KIND assert, signal or
    /// exception). The caller has checked the text.
    static void ArmTestCrash(const std::string& kindAndFrame);
};

}  // namespace korvex
