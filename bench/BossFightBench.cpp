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
#include "zombies/BossController.h"
#include "zombies/BossLimb.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using bench::FreshGame;

// One frame of a boss fight in the first world: the boss called in, chasing the vehicle while the
// autopilot drives its saws into the limbs, with the level's crowd around. The limbs are made
// tough enough to outlast the measurement, so every measured frame has limbs taking hits.
void BM_FrameBossFight(benchmark::State& state) {
    FreshGame();
    bench::LoadWithAutopilot();
    Engine& engine = Engine::Get();
    for (int i = 0; i < bench::kIntoTheZombiesFrames; ++i) engine.RunFrame(kFrame);
    GameCells::Get().spawnBoss.Invoke();
    engine.RunFrame(kFrame);
    GameObject* bossObject = GameObject::Find("Boss");
    BossController* boss = bossObject ? bossObject->GetComponent<BossController>() : nullptr;
    if (boss)
        for (BossLimb* limb : bossObject->GetComponentsInChildren<BossLimb>()) limb->limbHealth = 1.0e9f;
    for (int i = 0; i < 900; ++i) engine.RunFrame(kFrame);  // the intro, the chase, the first limbs touched
    int chasingFrames = 0;
    for (auto _ : state) {
        engine.RunFrame(kFrame);
        chasingFrames += boss && boss->chasingPlayer ? 1 : 0;
    }
    state.counters["chasingFrames"] = chasingFrames;
    if (boss && bossObject) {
        int hit = 0;
        for (BossLimb* limb : bossObject->GetComponentsInChildren<BossLimb>()) hit += limb->hittingLimb ? 1 : 0;
        state.counters["limbsBeingHit"] = hit;
    }
    Engine::Reset();
}
BENCHMARK(BM_FrameBossFight)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The frame the boss is called in: the boss and its arena switch on, and the arena lays its floor
// and pillars into the first world's navigation surface (a rebuild of the tiles it covers).
void BM_FrameBossCalledIn(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FreshGame();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        for (int i = 0; i < 3; ++i) Engine::Get().RunFrame(kFrame);
        state.ResumeTiming();
        GameCells::Get().activateBossEvent.Invoke();
        Engine::Get().RunFrame(kFrame);
    }
    Engine::Reset();
}
BENCHMARK(BM_FrameBossCalledIn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korvex
