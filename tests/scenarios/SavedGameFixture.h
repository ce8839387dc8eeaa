#pragma once
#include <cstdint>

#include "GameLaunchFixture.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/audio/AudioDevice.h"
#include "platform/clock/LocalClock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {

/// The real game scene on a save file of the test's own, started as a launch starts it: fresh
/// cells, the save opened, a quiet ad service, a frozen clock and a seeded random source.
class SavedGameFixture : public GameLaunchFixture {
protected:
    void TearDown() override {
        GameLaunchFixture::TearDown();
        AudioDevice::Close();
    }
    /// Starts the game scene on the save in `folder`, with the local clock frozen at `now`, and runs
    /// its first frame.
    void LaunchOnSave(std::uint64_t seed, const LocalDateTime& now = LocalDateTime::At(2026, 12, 22, 10, 0, 0)) {
        Engine::Reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceAt(folder.Path());
        AdService::Instance().Reset({});
        LocalClock::Get().Freeze(now);
        Random::Seed(seed);
        GameServices::InstallHooks();
        GameContent::Install();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(1);
    }
    const StoreTempFolder folder;  // each test its own: ctest runs them side by side
};

}  // namespace korvex::test
