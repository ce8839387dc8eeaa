/*
 * Takes effects and pickups from the object pool, places them in the world and arranges how they
 * leave it. Plain effects go through SpawnTimed, which books the return at the moment of the take.
 * Enlarged splats and rocket explosions need work done before they go back, so a sequence waits
 * and then returns them. Pickups are only taken. Splat requests first turn a zombie level into a
 * template path through SplatFor, and Start uses the same lookup to fill the pools. Missing setup
 * is logged once per message, and play goes on without the part concerned.
 */
#include "feedback/SpawnParticleEffects.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/Transform.h"

namespace korvex {

SpawnParticleEffects* SpawnParticleEffects::instance = nullptr;

namespace {

// Seconds each effect is out before the pool takes it back.
constexpr float kKillEffectSeconds = 2.0f;
constexpr float kGroundSplatSeconds = 3.0f;
constexpr float kBossLimbKillSeconds = 2.0f;
constexpr float kShotHitSeconds = 1.0f;
constexpr float kRocketShootSeconds = 1.0f;
constexpr float kRocketExplosionSeconds = 3.0f;
constexpr float kFatExplosionSeconds = 5.0f;
constexpr float kUpgradeSeconds = 2.0f;
constexpr float kStashPoofSeconds = 2.0f;
constexpr float kPlusOneSeconds = 2.0f;
constexpr float kGasCollectSeconds = 1.0f;
// An enlarged splat stays large this long, then normal-sized as long again before it goes back.
constexpr float kEnlargedSeconds = 3.0f;
// Counted from the moment the scale is put back, so an enlarged splat is out for 3 + 3 = 6 seconds
// in all.
constexpr float kShrunkSeconds = 3.0f;
constexpr float kFatSplatScale = 2.0f;
constexpr float kBossSplatScale = 3.0f;
constexpr float kGroundSplatLift = 0.1f;  // metres, so the decal does not sink into the ground
constexpr int kSplatPoolSize = 50;        // ready objects per splat template and zombie level present
constexpr int kFullTurnDegrees = 360;
// glm takes w first, so this is the identity rotation and not a turn about x.
const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

ObjectPool& Pool() { return Engine::Get().Pool(); }

glm::vec3 Lifted(const glm::vec3& position) { return position + glm::vec3(0.0f, kGroundSplatLift, 0.0f); }

}  // namespace

void SpawnParticleEffects::Awake() { instance = this; }

void SpawnParticleEffects::Start() {
    // After every Awake of the load, so the level's zombies exist by now.
    FillSplatPools();
}

void SpawnParticleEffects::OnDestroy() {
    // Cleared only while it still points here, so a spawner that woke later and took the pointer
    // over keeps it.
    if (instance == this) instance = nullptr;
}

// Lines are compared by their full text, so messages that differ only in a number are logged
// separately. The memory belongs to this spawner; a new one logs them again.
void SpawnParticleEffects::ReportOnce(const std::string& line) {
    if (std::find(reported.begin(), reported.end(), line) != reported.end()) return;
    reported.push_back(line);
    Log::Write(line);
}

void SpawnParticleEffects::FillSplatPools() {
    if (!findZombieLevels) {
        ReportOnce("SpawnParticleEffects: no zombie finder is set; the splat pools start empty");
        return;
    }
    std::vector<int> levels = findZombieLevels();
    // std::unique drops only neighbouring repeats, so the sort has to come first: 2, 0, 2, 1
    // becomes 0, 1, 2, 2 and then 0, 1, 2.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // A level with an entry in both lists asks for 50 airborne and 50 ground splats, so levels 0
    // and 2 together ask for 200 objects. An empty list skips its half only.
    for (int level : levels) {
        if (const std::string* splat = SplatFor(zombieSplatByLevel, "zombieSplatByLevel", level))
            Pool().Prewarm(*splat, kSplatPoolSize);
        if (const std::string* ground = SplatFor(zombieGroundSplatByLevel, "zombieGroundSplatByLevel", level))
            Pool().Prewarm(*ground, kSplatPoolSize);
    }
}

// The result points into the list itself, so it holds only while that list is not changed; the
// callers here use it at once and do not keep it.
const std::string* SpawnParticleEffects::SplatFor(const std::vector<std::string>& list, const char* listName,
                                                  int zombieLevel) {
    if (list.empty()) {
        ReportOnce(std::string("SpawnParticleEffects: ") + listName + " is empty; no splat is shown");
        return nullptr;
    }
    // Kept signed so that a negative level compares as negative. With 4 entries last is 3: level 2
    // gives entry 2, level 6 gives entry 3 and level -1 gives entry 0, the last two with a log
    // line.
    const int last = static_cast<int>(list.size()) - 1;
    if (zombieLevel >= 0 && zombieLevel <= last) return &list[static_cast<size_t>(zombieLevel)];
    const int nearest = std::clamp(zombieLevel, 0, last);
    ReportOnce("SpawnParticleEffects: zombie level " + std::to_string(zombieLevel) + " is outside " +
               listName + " (" + std::to_string(list.size()) + " entries); using entry " +
               std::to_string(nearest));
    return &list[static_cast<size_t>(nearest)];
}

GameObject* SpawnParticleEffects::SpawnTimed(const std::string& path, const glm::vec3& position,
                                             const glm::quat& rotation, float seconds) {
    GameObject* effect = Pool().Take(path, position, rotation);
    // The return is booked straight away, so callers need not keep the pointer. Whoever does use
    // it has the object for the given seconds only.
    if (effect) Pool().Return(effect, seconds);
    return effect;
}

void SpawnParticleEffects::SpawnEnlarged(const std::string* path, const glm::vec3& position,
                                         const glm::quat& rotation, float factor) {
    // SplatFor's result is passed in untested, so a null path from an empty list ends here.
    if (!path) return;
    GameObject* effect = Pool().Take(*path, position, rotation);
    if (!effect) return;
    // Read before scaling, because the pooled object is used again and must get exactly this scale
    // back. A template scale of 0.5 with factor 3 shows at 1.5 and later returns to 0.5.
    const glm::vec3 scaleBefore = effect->transform.LocalScale();
    effect->transform.SetLocalScale(scaleBefore * factor);
    StartSequence(DespawnFatSplat(Ref<GameObject>(effect), scaleBefore));
}

// Both parameters are taken by value because the sequence outlives the call that starts it;
// references to the caller's locals would dangle after the wait.
Sequence SpawnParticleEffects::DespawnFatSplat(Ref<GameObject> effect, glm::vec3 scaleBefore) {
    co_await WaitSeconds(kEnlargedSeconds);
    // Looked up again after the wait, since the object may be gone by then and there is nothing
    // left to shrink or return.
    GameObject* object = effect.Get();
    if (!object) co_return;
    // Back to the scale it came out with, so its next use is an ordinary one.
    object->transform.SetLocalScale(scaleBefore);
    Pool().Return(object, kShrunkSeconds);
}

void SpawnParticleEffects::SpawnKillZombieEffect(const glm::vec3& position, int zombieLevel) {
    if (const std::string* path = SplatFor(zombieSplatByLevel, "zombieSplatByLevel", zombieLevel))
        SpawnTimed(*path, position, kNoRotation, kKillEffectSeconds);
}

void SpawnParticleEffects::SpawnSplatZombieGround(const glm::vec3& position, int zombieLevel) {
    if (const std::string* path = SplatFor(zombieGroundSplatByLevel, "zombieGroundSplatByLevel", zombieLevel))
        SpawnTimed(*path, Lifted(position), splatGroundRotation, kGroundSplatSeconds);
}

void SpawnParticleEffects::SpawnFatZombieSplat(const glm::vec3& position, int zombieLevel) {
    SpawnEnlarged(SplatFor(zombieSplatByLevel, "zombieSplatByLevel", zombieLevel), position, kNoRotation,
                  kFatSplatScale);
}

void SpawnParticleEffects::SpawnBigSplatZombieGround(const glm::vec3& position, int zombieLevel) {
    SpawnEnlarged(SplatFor(zombieGroundSplatByLevel, "zombieGroundSplatByLevel", zombieLevel),
                  Lifted(position), splatGroundRotation, kFatSplatScale);
}

void SpawnParticleEffects::SpawnBossZombieSplat(const glm::vec3& position, int zombieLevel) {
    SpawnEnlarged(SplatFor(zombieSplatByLevel, "zombieSplatByLevel", zombieLevel), position, kNoRotation,
                  kBossSplatScale);
}

void SpawnParticleEffects::SpawnBossSplatZombieGround(const glm::vec3& position, int zombieLevel) {
    SpawnEnlarged(SplatFor(zombieGroundSplatByLevel, "zombieGroundSplatByLevel", zombieLevel),
                  Lifted(position), splatGroundRotation, kBossSplatScale);
}

// The position is handed on unlifted because SpawnSplatZombieGround lifts it; lifting here too
// would put the decal 0.2 m up.
void SpawnParticleEffects::SpawnBossSplatZombieGround(const glm::vec3& position) {
    SpawnSplatZombieGround(position, 0);
}

void SpawnParticleEffects::SpawnBossLimbKillEffect(const glm::vec3& position) {
    SpawnTimed(bossSplatFX, position, kNoRotation, kBossLimbKillSeconds);
}

void SpawnParticleEffects::SpawnShootFX(const glm::vec3& position) {
    SpawnTimed(shotHitFX, position, kNoRotation, kShotHitSeconds);
}

void SpawnParticleEffects::SpawnRocketShootFX(const glm::vec3& position) {
    SpawnTimed(rocketShootFX, position, kNoRotation, kRocketShootSeconds);
}

// SpawnTimed is not used, because the explosion has to leave the bombs list when it goes back to
// the pool. Without a list or a sizing function it still appears and is still returned.
void SpawnParticleEffects::SpawnRocketExplosion(const glm::vec3& position) {
    GameObject* explosion = Pool().Take(rocketExplosion, position, kNoRotation);
    if (!explosion) return;
    if (bombs) {
        bombs->push_back(Ref<GameObject>(explosion));
    } else {
        ReportOnce("SpawnParticleEffects: no bombs list is set; zombies will not wake near explosions");
    }
    if (sizeExplosion) {
        sizeExplosion(*explosion);
    } else {
        ReportOnce("SpawnParticleEffects: no explosion sizing is set; explosions keep their template size");
    }
    StartSequence(DespawnExplosionAndRemoveFromList(Ref<GameObject>(explosion)));
}

Sequence SpawnParticleEffects::DespawnExplosionAndRemoveFromList(Ref<GameObject> effect) {
    co_await WaitSeconds(kRocketExplosionSeconds);
    if (bombs) {
        // Searched for now instead of remembering an index, since other explosions may have been
        // added or erased during the wait. One entry is removed for the one added at the spawn.
        auto listed = std::find(bombs->begin(), bombs->end(), effect);
        if (listed != bombs->end()) bombs->erase(listed);
    }
    // Returned after the list entry is gone, so the list does not keep naming an explosion that
    // lies in the pool.
    if (GameObject* object = effect.Get()) Pool().Return(object);
}

void SpawnParticleEffects::SpawnFatZombieExplosion(const glm::vec3& position) {
    SpawnTimed(fatZombieBombExplosion, position, fatZombieBombExplosionRotation, kFatExplosionSeconds);
}

void SpawnParticleEffects::SpawnUpgradeCarEffect() {
    const GameObject* car = vehicle.Get();
    if (!car) {
        ReportOnce("SpawnParticleEffects: no vehicle is set; the vehicle upgrade burst is skipped");
        return;
    }
    // The position is read once, at the call.
    SpawnTimed(upgradeCarFX, car->transform.Position(), kNoRotation, kUpgradeSeconds);
}

void SpawnParticleEffects::SpawnUpgradePartEffect(const GameObject* target) {
    if (!target) {
        ReportOnce("SpawnParticleEffects: SpawnUpgradePartEffect without a target; the burst is skipped");
        return;
    }
    SpawnTimed(upgradePartFX, target->transform.Position(), kNoRotation, kUpgradeSeconds);
}

void SpawnParticleEffects::SpawnStashPoof(const glm::vec3& position) {
    SpawnTimed(stashPoof, position, stashPoofRotation, kStashPoofSeconds);
}

void SpawnParticleEffects::SpawnPlusOnePopUp(const glm::vec3& position) {
    SpawnTimed(plusOnePopUp, position, kNoRotation, kPlusOneSeconds);
}

void SpawnParticleEffects::CollectGasCanEffect(const glm::vec3& position) {
    SpawnTimed(gasCollectFX, position, kNoRotation, kGasCollectSeconds);
}

void SpawnParticleEffects::SpawnMoney(const glm::vec3& position) {
    // The upper end is exclusive for whole numbers; including 360 would repeat the 0 degree
    // heading and make it twice as likely.
    const int degrees = Random::Range(0, kFullTurnDegrees);
    Pool().Take(moneyPickup, position, Transform::Euler({0.0f, static_cast<float>(degrees), 0.0f}));
}

void SpawnParticleEffects::SpawnGasCan(const glm::vec3& position) {
    Pool().Take(gasCan, position, kNoRotation);
}

void SpawnParticleEffects::SpawnCollectible(const glm::vec3& position) {
    // Has to come before the draw: with no entries there is no valid index to pick.
    if (rvCollectibles.empty()) {
        ReportOnce("SpawnParticleEffects: rvCollectibles is empty; no pickup is dropped");
        return;
    }
    const int pick = Random::Range(0, static_cast<int>(rvCollectibles.size()));
    Pool().Take(rvCollectibles[static_cast<size_t>(pick)], position, kNoRotation);
}

// Stricter than play itself: bombs, sizeExplosion and findZombieLevels are required here, although
// the methods above log their absence and carry on.
void SpawnParticleEffects::RequiredReferences(ReferenceCheck& check) const {
    check.Require("vehicle", vehicle);
    check.Require("gasTargetPos", gasTargetPos);
    check.Require("bombs", bombs);
    check.Require("sizeExplosion", sizeExplosion);
    check.Require("findZombieLevels", findZombieLevels);
    check.RequireTemplates("zombieSplatByLevel", zombieSplatByLevel);
    check.RequireTemplates("zombieGroundSplatByLevel", zombieGroundSplatByLevel);
    check.RequireTemplate("bossSplatFX", bossSplatFX);
    check.RequireTemplate("shotHitFX", shotHitFX);
    check.RequireTemplate("moneyPickup", moneyPickup);
    check.RequireTemplate("upgradeCarFX", upgradeCarFX);
    check.RequireTemplate("upgradePartFX", upgradePartFX);
    check.RequireTemplate("stashPoof", stashPoof);
    check.RequireTemplate("fatZombieBombExplosion", fatZombieBombExplosion);
    check.RequireTemplate("rocketExplosion", rocketExplosion);
    check.RequireTemplate("rocketShootFX", rocketShootFX);
    check.RequireTemplate("plusOnePopUp", plusOnePopUp);
    check.RequireTemplate("gasCan", gasCan);
    check.RequireTemplate("gasCollectFX", gasCollectFX);
    check.RequireTemplates("rvCollectibles", rvCollectibles);
}

}  // namespace korvex
