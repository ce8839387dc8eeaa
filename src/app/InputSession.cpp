/*
 * Connects a launch to its tape: `LoadReplay` turns a recording into launch options and a replay,
 * `Start` picks the file to record into and hands the recorder to the crash notes, and `Finish`
 * takes both down. `Start` reads the store's path and rows, so the store must be open by then. An
 * empty path stands for "no data folder" throughout.
 */
#include "app/InputSession.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/CrashNotes.h"
#include "app/Version.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

std::filesystem::path DataFolderOfStore() {
    const KeyValueStore& store = KeyValueStore::Instance();
    return store.IsPersistent() ? store.FilePath().parent_path() : std::filesystem::path();
}

InputTape::Header HeaderFor(const LaunchOptions& options) {
    InputTape::Header header;
    header.version = std::string(kVersion);
    header.seed = options.seed;
    // If both drivers are asked for, the autopilot's name is the one recorded.
    header.driver = options.autopilot   ? InputSession::kAutopilotName
                    : options.playerBot ? InputSession::kPlayerBotName
                                        : "";
    header.headless = options.headless;
    header.creative = options.creative;
    header.consoleOpen = options.consoleOpen;
    header.sets = options.sets;
    header.actions = options.actions;
    header.testCrash = options.testCrash;
    header.windowWidth = options.windowWidth;
    header.windowHeight = options.windowHeight;
    // The rows are copied as they are now, so this must run before the game changes the save.
    header.rows = KeyValueStore::Instance().Rows();
    return header;
}

}  // namespace

// On failure `options` and `replay` are left untouched.
bool InputSession::LoadReplay(const LaunchOptions& given, LaunchOptions& options, std::unique_ptr<InputReplay>& replay) {
    std::string error;
    std::optional<InputTape> tape = InputTape::Read(given.replayPath, error);
    if (!tape) {
        std::fprintf(stderr, "korvex: cannot replay: %s\n", error.c_str());
        return false;
    }
    const InputTape::Header& header = tape->header;
    if (header.version != kVersion) {
        std::fprintf(stderr, "korvex: %s was recorded by korvex %s; this is korvex %.*s, which cannot replay it\n",
                     given.replayPath.c_str(), header.version.c_str(), static_cast<int>(kVersion.size()),
                     kVersion.data());
        return false;
    }
    if (tape->frames.empty()) {
        std::fprintf(stderr, "korvex: cannot replay: %s holds no frame\n", given.replayPath.c_str());
        return false;
    }
    // Starting from defaults keeps the replaying command line out of the session; only its
    // headless choice and the tape's path carry over. The driver's name stays in the tape's header
    // and sets no driver option.
    options = LaunchOptions{};
    options.headless = given.headless;
    options.replayPath = given.replayPath;
    options.frames = static_cast<int>(tape->frames.size());
    options.seed = header.seed;
    options.creative = header.creative;
    options.consoleOpen = header.consoleOpen;
    options.sets = header.sets;
    options.actions = header.actions;
    options.testCrash = header.testCrash;
    options.windowWidth = header.windowWidth;
    options.windowHeight = header.windowHeight;
    // `header` refers into the tape, so everything taken from it has to be copied before this
    // move.
    replay = std::make_unique<InputReplay>(std::move(*tape));
    return true;
}

std::unique_ptr<InputRecorder> InputSession::Start(const LaunchOptions& options, bool replaying) {
    if (replaying) {
        CrashNotes::Install({}, options.seed, nullptr, false);
        return nullptr;
    }
    const std::filesystem::path folder = DataFolderOfStore();
    // `InputTapeWriter` empties the file it opens, so what a crash left behind has to be handled
    // before a new recorder is made.
    if (!folder.empty()) CrashNotes::ReportEarlierCrash(folder);
    const bool asked = !options.recordInputsPath.empty();
    std::unique_ptr<InputRecorder> recorder;
    // A series of launches resets the engine between them, and with it the recording's taps.
    if (asked || (!folder.empty() && options.launches == 1)) {
        const std::filesystem::path file = asked ? std::filesystem::path(options.recordInputsPath)
                                                 : folder / std::string(CrashNotes::kSessionTapeName);
        recorder = std::make_unique<InputRecorder>(file, HeaderFor(options));
        if (!recorder->Error().empty()) {
            std::fprintf(stderr, "korvex: the session's inputs are not recorded: %s\n", recorder->Error().c_str());
            // From here a null recorder means nothing is recorded; the game still starts.
            recorder.reset();
        }
    }
    CrashNotes::Install(folder, options.seed, recorder.get(), recorder && !asked);
    return recorder;
}

bool InputSession::Finish(std::unique_ptr<InputRecorder>& recorder, const LaunchOptions& options) {
    // The crash notes were given a raw pointer to the recorder, so they go before it is finished
    // and freed.
    CrashNotes::Uninstall();
    // With no recorder this is a success unless a recording was asked for.
    if (!recorder) return options.recordInputsPath.empty();
    const bool written = recorder->Finish();
    // The error and path are copied because the reset destroys their owner.
    const std::string error = recorder->Error();
    const std::filesystem::path file = recorder->File();
    recorder.reset();
    if (options.recordInputsPath.empty()) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return true;
    }
    if (!written) std::fprintf(stderr, "korvex: the input recording is incomplete: %s\n", error.c_str());
    return written;
}

}  // namespace korvex
