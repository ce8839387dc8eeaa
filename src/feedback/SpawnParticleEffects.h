#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class GameObject;

/// Places every short-lived effect and every drop of the game, all taken from the object pool: splats
/// sized by the kind of zombie, shot hits, explosions, upgrade bursts, the stash puff, and the cash,
/// gas-can and rewarded-video pickups. Effects go back to the pool after a fixed time; pickups are
/// returned by their own behaviour. At start it fills the splat pools for the zombie levels present.
/// One per scene; positions are world positions.
class SpawnParticleEffects : public Component {
public:
    /// The spawner of the play scene; callers use it without testing for its absence.
    static SpawnParticleEffects* instance;

    // Authored: templates (registry paths)
    std::vector<std::string> zombieSplatByLevel;            // airborne blood splat; index: zombie level
    std::vector<std::string> zombieGroundSplatByLevel;      // blood decal on the ground; index: zombie level
    glm::quat splatGroundRotation{1.0f, 0.0f, 0.0f, 0.0f};  // orientation of every ground decal
    std::string bossSplatFX;
    std::string shotHitFX;
    std::string moneyPickup;
    std::string upgradeCarFX;
    std::string upgradePartFX;
    std::string stashPoof;
    glm::quat stashPoofRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the stash puff template's own orientation
    std::string fatZombieBombExplosion;
    glm::quat fatZombieBombExplosionRotation{1.0f, 0.0f, 0.0f, 0.0f};  // that template's own orientation
    std::string rocketExplosion;                                       // carries the blast volume
    std::string rocketShootFX;
    std::string plusOnePopUp;
    std::string gasCan;
    std::string gasCollectFX;
    std::vector<std::string> rvCollectibles;  // one rewarded-video pickup per boost kind

    // Scene references, set by the scene builder
    Ref<GameObject> vehicle;       // the player's vehicle: where vehicle upgrades burst
    Ref<GameObject> gasTargetPos;  // the point on the vehicle that gas-can particles fly to
    /// The zombie tracker's list of live rocket explosions, kept by `SpawnRocketExplosion`.
    std::vector<Ref<GameObject>>* bombs = nullptr;
    /// Scales a fresh rocket explosion to the blast-radius upgrade (its SetSize).
    std::function<void(GameObject& explosion)> sizeExplosion;
    /// The zombie level of every zombie in the scene, active or not, repeats allowed.
    std::function<std::vector<int>()> findZombieLevels;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Splats. A zombie level outside its list uses the nearest entry, with one log line per list and level.
    void SpawnKillZombieEffect(const glm::vec3& position, int zombieLevel);
    void SpawnSplatZombieGround(const glm::vec3& position, int zombieLevel);
    /// Fat zombies and chargers: twice the size for 3 s, then normal size for 3 s, then back to the pool.
    void SpawnFatZombieSplat(const glm::vec3& position, int zombieLevel);
    void SpawnBigSplatZombieGround(const glm::vec3& position, int zombieLevel);
    /// Boss limbs and the boss's death: three times the size, on the same timing as the fat splats.
    void SpawnBossZombieSplat(const glm::vec3& position, int zombieLevel);
    void SpawnBossSplatZombieGround(const glm::vec3& position, int zombieLevel);
    /// A normal-sized level-0 ground decal.
    void SpawnBossSplatZombieGround(const glm::vec3& position);
    void SpawnBossLimbKillEffect(const glm::vec3& position);

    // Weapons
    void SpawnShootFX(const glm::vec3& position);
    void SpawnRocketShootFX(const glm::vec3& position);
    /// Listed in `bombs` and sized to the blast-radius upgrade for its 3 s of life.
    void SpawnRocketExplosion(const glm::vec3& position);
    void SpawnFatZombieExplosion(const glm::vec3& position);

    // Upgrades, banking, pop-ups, pickups
    void SpawnUpgradeCarEffect();
    void SpawnUpgradePartEffect(const GameObject* target);
    void SpawnStashPoof(const glm::vec3& position);
    void SpawnPlusOnePopUp(const glm::vec3& position);
    void CollectGasCanEffect(const glm::vec3& position);
    /// A cash pickup turned about the vertical by a whole number of degrees, 0..359.
    void SpawnMoney(const glm::vec3& position);
    void SpawnGasCan(const glm::vec3& position);
    /// One of `rvCollectibles`, drawn uniformly.
    void SpawnCollectible(const glm::vec3& position);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// Takes `path` from the pool and has it returned after `seconds`; nullptr when the template is missing.
    GameObject* SpawnTimed(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                           float seconds);
    /// The entry of `list` for `zombieLevel`, the nearest one when outside; nullptr for an empty list.
    const std::string* SplatFor(const std::vector<std::string>& list, const char* listName, int zombieLevel);
    void SpawnEnlarged(const std::string* path, const glm::vec3& position, const glm::quat& rotation,
                       float factor);
    void FillSplatPools();
    Sequence DespawnFatSplat(Ref<GameObject> effect, glm::vec3 scaleBefore);
    Sequence DespawnExplosionAndRemoveFromList(Ref<GameObject> effect);

    /// Writes `line` to the log unless this spawner has written it before.
    void ReportOnce(const std::string& line);

    std::vector<std::string> reported;
};

}  // namespace korvex
