// The hub's population: every saved survivor wanders the plaza for good, so fifty of them must stay a
// small share of the frame.
#include <benchmark/benchmark.h>

#include "content/GameCells.h"
#include "content/survivors/SurvivorContent.h"
#include "content/zombies/ZombieManagerTuning.h"
#include "economy/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "survivors/SpawnSurvivors.h"
#include "zombies/ZombieManager.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHubHalf = 18.0f;       // metres, the plaza's half side
constexpr double kWarmUpSeconds = 8.0;  // past every survivor's first wander period

// `count` survivors wandering a hub-sized navigation surface; the frame with none is the reference.
void BM_HubFrameWithSurvivorsWandering(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine::Reset();
    Random::Seed(3);
    GameCells::Get().Reload();
    KeyValueStore::OpenInstanceInMemory().SetInt(SaveKeys::kSurvivorsSaved, count);
    RegisterSurvivorTemplates();
    NavGeometry ground;
    ground.AddGround(-kHubHalf, -kHubHalf, kHubHalf, kHubHalf);
    NavigationService::Get().BuildSurface(ground);
    ApplyZombieManagerTuning(*GameObject::Create("Zombie Manager")->AddComponent<ZombieManager>());

    GameObject* hub = GameObject::Create("Hub");
    SpawnSurvivors* spawner = AddHubSurvivors(*hub);
    spawner->SpawnSurvivorsNow();
    for (int i = 0; i < static_cast<int>(kWarmUpSeconds / kFrame); ++i) Engine::Get().RunFrame(kFrame);
    for (auto _ : state) Engine::Get().RunFrame(kFrame);
    state.counters["survivors"] = static_cast<double>(spawner->survivors.size());
    state.counters["agentsInCrowd"] = static_cast<double>(NavigationService::Get().AgentCount());
    Engine::Reset();
    KeyValueStore::ResetInstance();
}
BENCHMARK(BM_HubFrameWithSurvivorsWandering)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace korvex
