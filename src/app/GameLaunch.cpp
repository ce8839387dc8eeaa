#include "app/GameLaunch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Autopilot.h"
#include "app/CrashNotes.h"
#include "app/GameServices.h"
#include "app/InputSession.h"
#include "app/LaunchSeries.h"
#include "app/PlayerBot.h"
#include "app/QuitSignals.h"
#include "app/RunStats.h"
#include "app/SoundCapture.h"
#include "app/StagingOptions.h"
#include "app/StartupFailure.h"
#include "app/WindowLoop.h"
#include "app/CreativeMode.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/render/Window.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

// Found out before a long render, not after it; nothing is created to find it out.
bool CanWriteScreenshot(const std::filesystem::path& file) {
    std::error_code code;
    if (std::filesystem::is_directory(file, code)) return false;
    if (std::filesystem::exists(file, code)) return access(file.c_str(), W_OK) == 0;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return std::filesystem::is_directory(folder, code) && access(folder.c_str(), W_OK | X_OK) == 0;
}

// Opens the game's store, holding in `lock` what keeps a second copy off its folder. False when this
// is the second copy: it says so in one line and the launch stops.
bool OpenStore(const LaunchOptions& options, std::unique_ptr<DataFolderLock>& lock) {
    if (options.noSave) {
        KeyValueStore::OpenInstanceInMemory();
        return true;
    }
    const std::filesystem::path folder = DataFolder::Path();
    std::string ignored;
    // A folder that cannot be made is the store's to report: it then plays in memory.
    if (DataFolder::Ensure(folder, ignored)) {
        lock = std::make_unique<DataFolderLock>(folder);
        if (lock->GetStatus() == DataFolderLock::Status::Busy) {
            const bool playerWindow = !options.headless && options.screenshotPath.empty() &&
                                      options.recordFolder.empty() && options.frames == 0;
            StartupFailure::Report(lock->Reason() + "; quit it first (or run with --headless --no-save)", playerWindow);
            return false;
        }
        // Without the lock a second copy could write the same save unseen: this one only reads it.
        if (lock->GetStatus() == DataFolderLock::Status::Unavailable) {
            KeyValueStore::OpenInstanceAt(folder, "no other copy of the game can be kept off the save (" +
                                                      lock->Reason() + ")");
            return true;
        }
    }
    KeyValueStore::OpenInstanceAt(folder);
    return true;
}

// A frame file of an earlier take: "frame_" + its number + ".png".
bool IsFrameFile(const std::string& name) {
    constexpr std::string_view kPrefix = "frame_", kSuffix = ".png";
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    const std::string_view number(name.data() + kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An earlier, longer take's frames past this one's end (and its clip) would pass for part of it.
bool RemoveEarlierTake(const std::filesystem::path& folder) {
    std::error_code code;
    int removed = 0;
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code))
        if (IsFrameFile(entry.path().filename().string()) || entry.path().filename() == "clip.mp4")
            stale.push_back(entry.path());
    if (code) return false;
    for (const std::filesystem::path& file : stale) {
        if (!std::filesystem::remove(file, code)) {
            std::fprintf(stderr, "korvex: cannot remove %s of an earlier take: %s\n", file.c_str(),
                         code.message().c_str());
            return false;
        }
        ++removed;
    }
    if (removed > 0) std::printf("record: removed %d files of an earlier take from %s\n", removed, folder.c_str());
    return true;
}

// The recording folder is made if missing and emptied of an earlier take; a file in its place or an
// unwritable one is refused before anything runs.
bool PrepareRecordFolder(const std::filesystem::path& folder) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    return std::filesystem::is_directory(folder, code) && access(folder.c_str(), W_OK | X_OK) == 0 &&
           RemoveEarlierTake(folder);
}

// The loading scene, which brings the game scene in, and what the options put beside the scenes.
CreativeMode* StartScenes(const LaunchOptions& options) {
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.LoadScene(GameContent::kLoadingScene);
    if (InputReplay* replay = InputReplay::Active(); replay && !replay->Tape().header.driver.empty()) {
        // The recorded driver's seat, at its place in the update order, makes the driver's presses.
        GameObject* seat = GameObject::Create(replay->Tape().header.driver);
        scenes.MoveGameObjectToScene(seat, scenes.PersistentScene());
        seat->AddComponent<ReplayDriver>();
    }
    if (options.autopilot) {
        // Outside the scenes, so it drives on across level reloads.
        GameObject* driver = GameObject::Create(InputSession::kAutopilotName);
        scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
        driver->AddComponent<Autopilot>();
    }
    if (options.playerBot) {
        // Outside the scenes too; what it knows starts afresh with each game scene it meets.
        GameObject* driver = GameObject::Create(InputSession::kPlayerBotName);
        scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
        driver->AddComponent<PlayerBot>();
    }
    return InstallStaging(options);
}

SoundOutput SoundFor(const LaunchOptions& options) {
    // A replay of a session without sound keeps it so: the mixer's voice counts are in the summary.
    if (InputReplay* replay = InputReplay::Active(); replay && replay->Tape().header.headless) return SoundOutput::Silent;
    if (options.headless) return options.soundCapturePath.empty() ? SoundOutput::Silent : SoundOutput::Mix;
    return options.recordFolder.empty() ? SoundOutput::Speakers : SoundOutput::Mix;
}

}  // namespace

int RunGame(const LaunchOptions& given) {
    LaunchOptions options = given;
    std::unique_ptr<InputReplay> replay;
    if (!given.replayPath.empty() && !InputSession::LoadReplay(given, options, replay)) return 2;
    GameContent::PrepareSounds();  // meanwhile the window opens and the first scenes load
    if (!options.screenshotPath.empty() && !CanWriteScreenshot(options.screenshotPath)) {
        std::fprintf(stderr, "korvex: cannot write the screenshot to %s\n", options.screenshotPath.c_str());
        return 2;
    }
    if (!options.recordFolder.empty() && !PrepareRecordFolder(options.recordFolder)) {
        std::fprintf(stderr, "korvex: cannot record into %s\n", options.recordFolder.c_str());
        return 2;
    }
    const bool windowed = !options.headless;
    if (windowed) {
        // Found out before the data folder is made: a start that cannot show anything leaves nothing.
        std::string error;
        if (!Window::DisplayAvailable(error)) {
            std::fprintf(stderr, "korvex: %s. Without a display, run with --headless.\n", error.c_str());
            return 1;
        }
    }
    QuitSignals::Install();
    std::unique_ptr<DataFolderLock> lock;
    // A replay plays on the recorded save, in memory: the player's own is not touched.
    if (replay) replay->LoadSave();
    else if (!OpenStore(options, lock)) return 1;
    std::unique_ptr<InputRecorder> recorder = InputSession::Start(options, replay != nullptr);
    Random::Seed(options.seed);
    GameServices::Start(SoundFor(options));
    GameContent::Install();
    RunStats::Get().Begin();
    if (!options.testCrash.empty()) CrashNotes::ArmTestCrash(options.testCrash);

    int status = 0;
    if (windowed) {
        // A window's player sees no stderr: the log also goes to a file. Taken after the save's lock,
        // so a second copy that stops does not push the first one's log along.
        std::string logError;
        if (!LogFile::Open(LogFile::Folder(), logError)) Log::Write("Log: " + logError + "; the log is not kept on disk");
        CreativeMode* creative = StartScenes(options);
        WindowLoop::Settings settings;
        settings.frames = options.frames;
        settings.screenshotPath = options.screenshotPath;
        settings.recordFolder = options.recordFolder;
        settings.windowWidth = options.windowWidth;
        settings.windowHeight = options.windowHeight;
        if (creative) settings.drawTools = [creative] { creative->DrawWindow(); };
        status = WindowLoop::Run(settings);
        LogFile::Close();
    } else {
        std::unique_ptr<SoundCapture> capture;
        if (!options.soundCapturePath.empty()) capture = std::make_unique<SoundCapture>(options.soundCapturePath);
        std::printf("%s\n", LaunchSeries::Run(options, [&options] { StartScenes(options); }, capture.get()).c_str());
        if (capture && !capture->Finish()) status = 1;
    }
    if (!InputSession::Finish(recorder, options) && status == 0) status = 1;
    GameServices::Stop();
    if (QuitSignals::Requested())
        std::fprintf(stderr, "korvex: quit on signal %d, the game saved\n", QuitSignals::Received());
    return status;
}

}  // namespace korvex
