#include "app/GameServices.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSystem.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

void GameServices::Start(SoundOutput sound) {
    KeyValueStore& store = KeyValueStore::Instance();
    // Analytics go beside the save, and nowhere when the save itself runs in memory.
    AdService::Instance().Reset(store.IsPersistent() ? store.FilePath().parent_path() : std::filesystem::path());
    AudioDeviceOptions options;
    options.loopback = sound == SoundOutput::Mix;
    AudioDevice::Open(sound == SoundOutput::Silent ? AudioMode::Silent : AudioMode::Device, options);
    InstallHooks();
}

void GameServices::InstallHooks() {
    Engine& engine = Engine::Get();
    engine.AddHook(FramePhase::Input, [] { AdService::Instance().Advance(Time::UnscaledDeltaTime()); });
    // One transaction per frame: a crash loses at most the frame in progress.
    engine.AddHook(FramePhase::EndOfFrame, [] { KeyValueStore::Instance().CommitFrame(); });
    // The analytics file stays open; its lines go out once a frame rather than one write per event.
    engine.AddHook(FramePhase::EndOfFrame, [] { AdService::Instance().FlushAnalytics(); });
    AudioSystem::Install();
}

void GameServices::Relaunch() {
    AdService::Instance().FlushAnalytics();
    KeyValueStore& store = KeyValueStore::Instance();
    const std::filesystem::path folder = store.IsPersistent() ? store.FilePath().parent_path() : std::filesystem::path();
    if (folder.empty()) {
        store.CommitFrame();
    } else {
        KeyValueStore::OpenInstanceAt(folder);
    }
    AdService::Instance().Reset(folder);
    InstallHooks();
}

void GameServices::Stop() {
    AdService::Instance().FlushAnalytics();
    KeyValueStore::Instance().Close();
    AudioDevice::Close();
}

}  // namespace korvex
