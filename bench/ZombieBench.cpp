// A crowd frame: thousands of dormant zombies far from the vehicle must cost almost nothing, and the
// few hundred awake around it (navigation, colliders, trigger lists) stay within the frame budget.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>

#include "content/zombies/CrowdAnimationContent.h"
#include "content/zombies/ZombieManagerTuning.h"
#include "content/zombies/ZombieTemplates.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/TemplateRegistry.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavigationService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kAwakeRing = 22.0f;    // metres from the vehicle: inside the navigation reach
constexpr float kDormantFrom = 120.0f;  // metres from the vehicle: far outside it
constexpr float kDormantTo = 400.0f;
constexpr float kGroundHalf = 60.0f;    // the navigation surface around the vehicle
constexpr float kGunRange = 12.0f;
constexpr float kDriveRadius = 6.0f;    // the vehicle circles the origin
constexpr float kDriveTurnsPerSecond = 0.1f;
constexpr double kWarmUpSeconds = 4.0;  // long enough for every awake zombie's slow navigation check

size_t HeapInUse() { return mallinfo2().uordblks; }

/// A level with the shared zombie services, a stand-in vehicle and its two list volumes.
class CrowdLevel {
public:
    CrowdLevel() {
        Engine::Reset();
        Random::Seed(7);
        RegisterZombieTemplates();
        NavGeometry ground;
        ground.AddGround(-kGroundHalf, -kGroundHalf, kGroundHalf, kGroundHalf);
        NavigationService::Get().BuildSurface(ground);

        GameObject* level = GameObject::Create("Level");
        ApplyZombieManagerTuning(*level->AddComponent<ZombieManager>());
        level->AddComponent<ZombieTracker>();
        BuildCrowdAnimation(&level->transform);

        vehicle = GameObject::Create("Vehicle");
        vehicle->SetActive(false);  // only its position is read
        KorvexController::instance = vehicle->AddComponent<KorvexController>();

        volumes = GameObject::Create("Vehicle Volumes");
        volumes->AddComponent<Rigidbody>()->SetKinematic(true);
        auto* range = volumes->AddComponent<SphereCollider>();
        range->SetTrigger(true);
        range->SetRadius(kGunRange);
        volumes->AddComponent<DetectZombiesWithinGunRange>();
        GameObject* front = GameObject::Create("Front");
        front->AddComponent<DetectZombiesTouchingFront>();
    }
    ~CrowdLevel() {
        KorvexController::instance = nullptr;
        Engine::Reset();
    }

    void Spawn(int count, float fromRadius, float toRadius) {
        for (int i = 0; i < count; ++i) {
            const float angle = Random::Range(0.0f, 6.2831853f);
            const float radius = Random::Range(fromRadius, toRadius);
            Engine::Get().Templates().Instantiate(ZombieTemplatePath(i % ZombieTuning::kZombieLevels),
                                                  {radius * std::cos(angle), 0.0f, radius * std::sin(angle)},
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    void Frame() {
        time += kFrame;
        const float angle = 6.2831853f * kDriveTurnsPerSecond * time;
        const glm::vec3 at{kDriveRadius * std::cos(angle), 0.0f, kDriveRadius * std::sin(angle)};
        vehicle->transform.SetPosition(at);
        volumes->transform.SetPosition(at);
        Engine::Get().RunFrame(kFrame);
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) Frame();
    }

private:
    GameObject* vehicle = nullptr;
    GameObject* volumes = nullptr;
    float time = 0.0f;
};

// The frame of the brief: 3,000 dormant zombies far away and 200 awake around the vehicle.
void BM_CrowdFrame3000Dormant200Awake(benchmark::State& state) {
    CrowdLevel level;
    level.Spawn(3000, kDormantFrom, kDormantTo);
    level.Spawn(200, 2.0f, kAwakeRing);
    level.Run(kWarmUpSeconds);
    for (auto _ : state) level.Frame();
    state.counters["agentsInCrowd"] = static_cast<double>(NavigationService::Get().AgentCount());
    state.counters["gunRangeListed"] = static_cast<double>(DetectZombiesWithinGunRange::instance->zombies.size());
}
BENCHMARK(BM_CrowdFrame3000Dormant200Awake)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The frame the level budget speaks of: N zombies in all, 200 of them awake around the vehicle
// as it drives through them.
void BM_CrowdFrameWithZombiesInAll(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    CrowdLevel level;
    level.Spawn(total - 200, kDormantFrom, kDormantTo);
    level.Spawn(200, 2.0f, kAwakeRing);
    level.Run(kWarmUpSeconds);
    for (auto _ : state) level.Frame();
    state.counters["agentsInCrowd"] = static_cast<double>(NavigationService::Get().AgentCount());
}
BENCHMARK(BM_CrowdFrameWithZombiesInAll)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The crowd of a whole late world and more: 50,000 zombies, 200 awake around the vehicle, the rest
// dormant 120-400 m away. The goal: a frame within 4 ms, and a dormant zombie within 1 KB of heap.
void CrowdFrame50000Zombies200Awake(benchmark::State& state, bool drawing) {
    constexpr int kTotal = 50000;
    constexpr int kAwake = 200;
    CrowdLevel level;
    const size_t before = HeapInUse();
    level.Spawn(kTotal - kAwake, kDormantFrom, kDormantTo);
    const size_t after = HeapInUse();
    level.Spawn(kAwake, 2.0f, kAwakeRing);
    Engine::Get().SetPhaseSkipped(FramePhase::Render, !drawing);
    level.Run(kWarmUpSeconds);
    for (auto _ : state) level.Frame();
    Engine::Get().SetPhaseSkipped(FramePhase::Render, false);
    state.counters["bytesPerDormantZombie"] = static_cast<double>(after - before) / (kTotal - kAwake);
    state.counters["nsPerDormantZombie"] =
        benchmark::Counter(kTotal - kAwake, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["asleep"] =
        ZombieManager::instance ? static_cast<double>(ZombieManager::instance->dormant.Count()) : 0.0;
    state.counters["agentsInCrowd"] = static_cast<double>(NavigationService::Get().AgentCount());
}
void BM_CrowdFrame50000Zombies200Awake(benchmark::State& state) { CrowdFrame50000Zombies200Awake(state, true); }
BENCHMARK(BM_CrowdFrame50000Zombies200Awake)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The same frame as a headless run plays it, without drawing: what the crowd's update costs alone.
void BM_CrowdFrame50000Zombies200AwakeUndrawn(benchmark::State& state) { CrowdFrame50000Zombies200Awake(state, false); }
BENCHMARK(BM_CrowdFrame50000Zombies200AwakeUndrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Dormant zombies alone: the per-zombie cost of a frame far from the vehicle, and its memory.
void BM_CrowdFrame3000Dormant(benchmark::State& state) {
    CrowdLevel level;
    const size_t before = HeapInUse();
    level.Spawn(3000, kDormantFrom, kDormantTo);
    const size_t after = HeapInUse();
    level.Run(kWarmUpSeconds);
    for (auto _ : state) level.Frame();
    state.counters["bytesPerDormantZombie"] = static_cast<double>(after - before) / 3000.0;
    state.counters["nsPerDormantZombie"] =
        benchmark::Counter(3000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdFrame3000Dormant)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace korvex
