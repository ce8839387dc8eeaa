#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

#include "cells/CellStores.h"
#include "content/EffectTemplates.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/SoundManagerContent.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/weapons/WeaponTuning.h"
#include "content/weapons/WeaponsContent.h"
#include "content/zombies/CrowdAnimationContent.h"
#include "content/zombies/ZombieManagerTuning.h"
#include "content/zombies/ZombieTemplates.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/physics/Collider.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "weapons/ExplosionController.h"
#include "weapons/GunController.h"
#include "weapons/RocketLauncherController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kZombieLevel = 3;  // 240 health: several bullets each

// Seconds of this thread's CPU time: the machine is shared, so wall time would count other work.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A level around a parked vehicle at the origin, as the game scene builds its combat parts: the
// zombie manager, tracker, crowd animation, front and gun-range volumes, the particle manager wired
// to the explosions, the sound manager on a silent device, and the vehicle's gun and launcher
// (switched off). The vehicle's controller never wakes; zombies read only its position.
struct CombatScene {
    ZombieManager* zombies = nullptr;
    ZombieTracker* tracker = nullptr;
    DetectZombiesWithinGunRange* range = nullptr;
    SpawnParticleEffects* effects = nullptr;
    GunController* gun = nullptr;
    RocketLauncherController* launcher = nullptr;
    std::vector<Ref<GameObject>> crowd;
};

CombatScene BuildCombatScene() {
    Engine::Reset();
    Log::SetEcho(false);
    CellStores::ResetAll();
    GameCells& cells = GameCells::Get();
    cells.Reload();
    KeyValueStore::OpenInstanceInMemory();
    AudioDevice::Close();
    AudioDevice::Open(AudioMode::Silent);
    Random::Seed(1);
    RegisterEffectTemplates();
    RegisterZombieTemplates();
    RegisterWeaponTemplates();

    CombatScene scene;
    BuildScope build;
    GameObject* level = GameObject::Create("Level");
    scene.zombies = level->AddComponent<ZombieManager>();
    ApplyZombieManagerTuning(*scene.zombies);
    scene.zombies->fireDamageLevel = &cells.fireDamageLevelForZombies;
    scene.zombies->fireDamageValueMultiplier = &cells.fireDamageValueMultiplier;
    scene.zombies->sawQualityLevel = &cells.sawQualityLevel;
    scene.zombies->sawDamageAmountPerLevel = &cells.sawDamageAmountPerLevel;
    scene.tracker = level->AddComponent<ZombieTracker>();
    BuildCrowdAnimation(&level->transform);
    BuildSoundManager(GameContent::Sounds(), &level->transform);
    GameObject* effects = BuildParticleManager(&level->transform);
    scene.effects = effects->GetComponent<SpawnParticleEffects>();
    scene.effects->findZombieLevels = [] { return std::vector<int>{kZombieLevel}; };
    scene.effects->bombs = &scene.tracker->bombs;
    WireWeaponsIntoLevel(*scene.effects, *scene.zombies, cells);

    GameObject* vehicle = GameObject::Create("Player");
    auto* front = GameObject::Create("Front")->AddComponent<DetectZombiesTouchingFront>();
    front->sawQualityLevel = &cells.sawQualityLevel;
    front->hittingToughZombie = &cells.hittingToughZombie;
    scene.range = BuildGunRange(*vehicle);
    GameObject* controllerObject = GameObject::Create("Vehicle Controller");
    controllerObject->SetActive(false);
    KorvexController::instance = controllerObject->AddComponent<KorvexController>();
    scene.gun = BuildGun(vehicle->transform, cells, *scene.range);
    scene.launcher = BuildRocketLauncher(vehicle->transform, cells, *scene.range);
    return scene;
}

// Fills the crowd back up to `count` zombies on a disc of `radius` metres around `centre`.
void TopUpCrowd(CombatScene& scene, int count, float radius, const glm::vec3& centre = glm::vec3(0.0f)) {
    std::erase_if(scene.crowd, [](const Ref<GameObject>& zombie) { return !zombie; });
    BuildScope build;
    while (static_cast<int>(scene.crowd.size()) < count) {
        const float angle = Random::Range(0.0f, 6.2831853f);
        const float distance = radius * std::sqrt(Random::Range(0.0f, 1.0f));
        GameObject* zombie = BuildZombie(kZombieLevel, nullptr);
        zombie->transform.SetPosition(centre + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * distance);
        scene.crowd.emplace_back(zombie);
    }
}

// The bills lying on the ground, taken from the pool.
std::vector<GameObject*> DroppedCash() {
    ObjectPool& pool = Engine::Get().Pool();
    std::vector<GameObject*> dropped;
    for (GameObject* object : Engine::Get().Objects())
        if (object->Name() == "Cash Pickup" && object->ActiveInHierarchy() && pool.Owns(object))
            dropped.push_back(object);
    return dropped;
}

// What the vehicle's money attractor does to the bills on the ground: back to the pool.
void CollectDroppedCash() {
    for (GameObject* bill : DroppedCash()) Engine::Get().Pool().Return(bill);
}

// The bills are left behind with the stretch of level they lie on: the pool forgets them.
void LeaveDroppedCashBehind() {
    for (GameObject* bill : DroppedCash()) Destroy(bill);
}

// One frame of combat with 500 zombies inside the gun range. With weapons (argument 1) the gun and
// the launcher cycle into the crowd and ten explosions are alive at all times; without (argument 0)
// the same crowd and scene stand idle. Between timed frames killed zombies are replaced and dropped
// bills collected, as driving on does.
void BM_CombatFrame(benchmark::State& state) {
    const bool armed = state.range(0) == 1;
    constexpr int kCrowd = 500;
    constexpr int kLiveExplosions = 10;
    const float crowdRadius = WeaponTuning::kGunRangeRadius - 1.0f;
    // Just outside the crowd: live bombs whose blasts catch only stragglers (a blast that kills many
    // is the next benchmark's); the launcher's own rockets still land in the crowd.
    const float explosionRing = crowdRadius + WeaponTuning::kBlastRadius + 1.0f;
    CombatScene scene = BuildCombatScene();
    Engine& engine = Engine::Get();
    TopUpCrowd(scene, kCrowd, crowdRadius);
    for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);  // colliders on, range listed, pools filled
    if (armed) {
        scene.gun->gameObject().SetActive(true);
        scene.launcher->gameObject().SetActive(true);
    }
    int frame = 0;
    for (auto _ : state) {
        if (armed && static_cast<int>(scene.tracker->bombs.size()) < kLiveExplosions) {
            const float angle = Random::Range(0.0f, 6.2831853f);
            scene.effects->SpawnRocketExplosion(glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * explosionRing);
        }
        if (++frame % 30 == 0) {
            CollectDroppedCash();
            TopUpCrowd(scene, kCrowd, crowdRadius);
        }
        const double start = ThreadSeconds();
        engine.RunFrame(kFrame);
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.counters["inRange"] = static_cast<double>(scene.range->zombies.size());
    state.counters["bombs"] = static_cast<double>(scene.tracker->bombs.size());
    state.counters["shots"] = scene.gun->shotsFired + scene.launcher->shotsFired;
    state.counters["kills"] = scene.zombies->KillCount();
    KorvexController::instance = nullptr;
    Engine::Reset();
}
BENCHMARK(BM_CombatFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1800);

// One explosion catching 200 zombies in one step: 200 kills with their splats, cash drops, splat
// sounds and destruction, timed as the frame in which they land minus the same frame without the
// explosion (both totals are in the counters). The splat pools hold what a level's play has already
// made. Argument 0: the dropped bills are never collected, so every drop makes a new bill (the first
// big fight of a level); 1: they are collected between explosions, as driving through does. Either
// way the last explosion's bills are gone from the site before the next: left lying there, each
// explosion would land on all the bills of the ones before it, and the figure would grow with the
// iteration count.
void BM_ExplosionKillingTwoHundred(benchmark::State& state) {
    constexpr int kVictims = 200;
    CombatScene scene = BuildCombatScene();
    Engine& engine = Engine::Get();
    const glm::vec3 site{40.0f, 0.0f, 0.0f};  // away from the vehicle: only the bomb wakes them
    int kills = 0;
    double frameTotal = 0.0;
    double baselineTotal = 0.0;
    for (auto _ : state) {
        // The last explosion, its splats and drops go back to the pools first: the new crowd must not
        // see that bomb, or its colliders would switch off again when it goes.
        for (int i = 0; i < 200; ++i) engine.RunFrame(kFrame);
        if (state.range(0) == 1)
            CollectDroppedCash();
        else
            LeaveDroppedCashBehind();
        TopUpCrowd(scene, kVictims, WeaponTuning::kBlastRadius, site);
        for (const Ref<GameObject>& zombie : scene.crowd)
            if (auto* controller = zombie->GetComponent<ZombieController>()) controller->coll->SetEnabled(true);
        for (int i = 0; i < 5; ++i) engine.RunFrame(kFrame);
        // The same frame without the explosion, to take out what every frame costs anyway.
        double baseline = ThreadSeconds();
        engine.RunFrame(kFrame);
        baseline = ThreadSeconds() - baseline;
        const int before = scene.zombies->KillCount();
        scene.effects->SpawnRocketExplosion(site);
        // A frame of 1/60 s may hold no physics step: time the frame in which the kills land.
        double seconds = 0.0;
        for (int frame = 0; frame < 4 && scene.zombies->KillCount() == before; ++frame) {
            const double start = ThreadSeconds();
            engine.RunFrame(kFrame);
            seconds = ThreadSeconds() - start;
        }
        kills = scene.zombies->KillCount() - before;
        state.SetIterationTime(std::max(0.0, seconds - baseline));
        frameTotal += seconds;
        baselineTotal += baseline;
    }
    state.counters["kills"] = kills;
    state.counters["killFrameUs"] = frameTotal / static_cast<double>(state.iterations()) * 1e6;
    state.counters["baselineFrameUs"] = baselineTotal / static_cast<double>(state.iterations()) * 1e6;
    KorvexController::instance = nullptr;
    Engine::Reset();
}
BENCHMARK(BM_ExplosionKillingTwoHundred)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace korvex
