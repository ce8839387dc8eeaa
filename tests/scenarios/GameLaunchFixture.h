#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "EngineFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "app/RunStats.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/clock/LocalDateTime.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {

/// The whole game from launch, from the loading screen on, on a fresh in-memory save, with a quiet
/// ad service and the local clock frozen on a winter morning.
class GameLaunchFixture : public EngineFixture {
protected:
    struct LaunchPlan {
        std::function<void(KeyValueStore&)> save = nullptr;  // writes the save before the game reads it
        std::optional<std::uint64_t> seed = std::nullopt;    // seeds the random source; none leaves it be
        bool countRun = false;                               // begins the run's summary counts
        bool autopilot = false;                              // puts the autopilot at the wheel
    };
    void LaunchGame(const LaunchPlan& how) {
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
        if (how.save) how.save(KeyValueStore::Instance());
        AdService::Instance().Reset({});
        LocalClock::Get().Freeze(LocalDateTime::At(2026, 12, 22, 10, 0, 0));
        if (how.seed) Random::Seed(*how.seed);
        GameServices::InstallHooks();
        GameContent::Install();
        if (how.countRun) RunStats::Get().Begin();
        SceneManager& scenes = Engine::Get().Scenes();
        scenes.LoadScene(GameContent::kLoadingScene);
        if (!how.autopilot) return;
        GameObject* driver = GameObject::Create("Autopilot");
        scenes.MoveGameObjectToScene(driver, scenes.PersistentScene());
        driver->AddComponent<Autopilot>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        LocalClock::Get().UseSystemTime();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        KeyValueStore::OpenInstanceInMemory();
    }
};

}  // namespace korvex::test
