#include <benchmark/benchmark.h>

#include "FreshGame.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "zombies/ZombieManager.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using bench::FreshGame;

// Building the game scene: the first world's template, its zombies and its navigation surface.
void BM_LoadFirstWorld(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FreshGame();
        state.ResumeTiming();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Engine::Get().RunFrame(kFrame);  // the level's components wake and start
    }
    Engine::Reset();
}
BENCHMARK(BM_LoadFirstWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of play (logic, physics, navigation, render submission) with the autopilot driving
// through the first world's crowds.
void BM_FrameDrivingThroughTheCrowd(benchmark::State& state) {
    FreshGame();
    bench::LoadWithAutopilot();
    Engine& engine = Engine::Get();
    for (int i = 0; i < bench::kIntoTheZombiesFrames; ++i) engine.RunFrame(kFrame);
    for (auto _ : state) engine.RunFrame(kFrame);
    if (ZombieManager* zombies = ZombieManager::instance) {
        state.counters["zombies"] = zombies->totalZombies;
        state.counters["kills"] = zombies->KillCount();
    }
    Engine::Reset();
}
BENCHMARK(BM_FrameDrivingThroughTheCrowd)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace korvex
