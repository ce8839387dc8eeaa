// The crowd lead runs on every game frame: a census of the first world's 1,296 zombies every quarter
// second, and the pointer's look for a zombie on screen every frame.
#include <benchmark/benchmark.h>

#include "FreshGame.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "levels/NearestCrowdPointer.h"
#include "levels/SectionCrowdCensus.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// The game scene with its first world, a few frames in: every section awake, none counted down.
SectionCrowdCensus& LoadedFirstWorld() {
    bench::FreshGame();
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
    for (int i = 0; i < 3; ++i) Engine::Get().RunFrame(kFrame);
    return *SectionCrowdCensus::instance;
}

void BM_CountFirstWorldCrowds(benchmark::State& state) {
    SectionCrowdCensus& census = LoadedFirstWorld();
    for (auto _ : state) {
        census.Count({0.0f, 0.0f, 10.0f});
        benchmark::DoNotOptimize(census.crowds.data());
    }
    state.counters["zombies"] = census.Remaining();
    Engine::Reset();
}
BENCHMARK(BM_CountFirstWorldCrowds)->Unit(benchmark::kMicrosecond);

// The worst case: every awake zombie projected because none is on screen.
void BM_LookForAZombieOnScreen(benchmark::State& state) {
    SectionCrowdCensus& census = LoadedFirstWorld();
    census.Count({0.0f, 0.0f, 10.0f});
    std::vector<glm::vec3> offScreen = census.awakeZombies;
    for (glm::vec3& at : offScreen) at.y -= 10000.0f;  // far below the view
    const Camera& camera = *Camera::Main();
    for (auto _ : state) benchmark::DoNotOptimize(NearestCrowdPointer::AnyOnScreen(camera, offScreen));
    state.counters["zombies"] = static_cast<double>(offScreen.size());
    Engine::Reset();
}
BENCHMARK(BM_LookForAZombieOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
