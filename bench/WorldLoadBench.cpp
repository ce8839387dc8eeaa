#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FreshGame.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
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
constexpr int kHordeWorld = 9;

/// A fresh game whose save opens world `world`.
void FreshGameIn(int world) { bench::FreshGame(world, world); }

// Building the game scene in world N: its level template, its zombies and its navigation surface.
void BM_LoadWorld(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FreshGameIn(world);
        state.ResumeTiming();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Engine::Get().RunFrame(kFrame);  // the level's components wake and start
    }
    if (ZombieManager* zombies = ZombieManager::instance) state.counters["zombies"] = zombies->totalZombies;
    Engine::Reset();
}
BENCHMARK(BM_LoadWorld)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of play in the tenth world with the autopilot sawing through its horde.
void BM_FrameInTheHorde(benchmark::State& state) {
    FreshGameIn(kHordeWorld);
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
BENCHMARK(BM_FrameInTheHorde)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// A minute of play in the tenth world, frame by frame: the spikes are what a player feels, so the
// counters give the median, the 99th percentile and the share of frames over 2.5 ms.
void BM_HordeFrameSpikes(benchmark::State& state) {
    constexpr int kFrames = 3600;
    constexpr double kSpikeMs = 2.5;
    FreshGameIn(kHordeWorld);
    bench::LoadWithAutopilot();
    Engine& engine = Engine::Get();
    engine.SetPhaseSkipped(FramePhase::Render, true);  // as a headless run plays
    for (int i = 0; i < bench::kIntoTheZombiesFrames; ++i) engine.RunFrame(kFrame);
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrame(kFrame);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    engine.SetPhaseSkipped(FramePhase::Render, false);
    std::sort(ms.begin(), ms.end());
    state.counters["p50ms"] = ms[ms.size() / 2];
    state.counters["p99ms"] = ms[ms.size() * 99 / 100];
    state.counters["maxms"] = ms.back();
    state.counters["overSpikeShare"] =
        static_cast<double>(ms.end() - std::upper_bound(ms.begin(), ms.end(), kSpikeMs)) / static_cast<double>(ms.size());
    Engine::Reset();
}
BENCHMARK(BM_HordeFrameSpikes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace korvex
