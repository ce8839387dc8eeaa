#include <benchmark/benchmark.h>

#include "FreshGame.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The reload at the end of a world change: the first world in play is torn down and the second is
// built in its place (its template, zombies and navigation surface), up to its first frame.
void BM_WorldChangeReload(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::FreshGame(0, 1);
        SceneManager& scenes = Engine::Get().Scenes();
        scenes.LoadScene(GameContent::kGameScene);
        for (int i = 0; i < 60; ++i) Engine::Get().RunFrame(kFrame);
        KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, 1);
        state.ResumeTiming();
        scenes.LoadScene(GameContent::kGameScene, LoadSceneMode::Single);
        Engine::Get().RunFrame(kFrame);  // the old world goes, the new one wakes and starts
    }
    Engine::Reset();
}
BENCHMARK(BM_WorldChangeReload)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvex
